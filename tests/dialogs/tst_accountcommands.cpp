// The employee's password change and new period, driven through the real prompts and messages.
#include "account/accountcommands.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "dialogs/inputanswer.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// An answer equal to this text makes answerPrompts press Cancel on that prompt instead of typing
// into it.
const QString cancel = QStringLiteral("<Cancel>");
// Prompts are checked by position, so the i-th answer in a list is matched with the i-th question
// here, and an answer list may hold at most three entries.
const QStringList questions{"Type your old password:", "Type your new password:",
                            "Retype your new password to confirm:"};
} // namespace

// Each test runs AccountCommands::changePassword or newPeriod against a fresh data file built in
// init, while a ModalDriver answers every modal dialog those calls open, in the order they were
// queued.
class tst_accountcommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void changePassword_data();
    void changePassword();
    void deletedEmployeeIsRefused();
    void failedUpdateIsReported();
    void unreadableFileIsReportedAndLeftAlone();
    void newPeriod_data();
    void newPeriod();
    void failedDeleteIsReported();

private:
    // Answers the prompts in order: the typed text, or Cancel pressed.
    void answerPrompts(ModalDriver &driver, const QStringList &answers);
    void expectExactMessage(ModalDriver &driver, const QString &text, const QString &button);
    QString storedHash(int id) const;
    int entryCount(int empId) const;

    // Owns the temporary folder holding the data file; it is reset last in cleanup, after the
    // connection that uses the file.
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    std::unique_ptr<QWidget> m_window;
    QString m_path;
    // Fixed employee id whose rows must never change. After Bert is deleted,
    // deletedEmployeeIsRefused expects exactly one employee, so the built file holds this one as
    // its only other employee.
    int m_anna = 1;
    // Assigned in init from the row the database creates for Bert, not assumed.
    int m_bert = 0;
};

void tst_accountcommands::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    // The folder is created first so that the file can be built inside it.
    QVERIFY(QDir().mkpath(m_folder->dataFolder()));
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("rev3", m_path);
    fixtures::exec(m_path, "UPDATE Settings SET value='2' WHERE setting='dbVersion'");
    fixtures::exec(m_path, "INSERT INTO Employees (fullname, password) VALUES (?, ?)",
                   {"Bert Carlsson", cmnFunc::GenerateHash("Secret")});
    // The id is read back because the database assigns it when the row is inserted.
    m_bert = fixtures::scalar(m_path, "SELECT id FROM Employees WHERE fullname='Bert Carlsson'").toInt();
    const QString entry = "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES (?, ?, ?, ?)";
    // Anna and Bert each get two entries, so every test can check that only Bert's side changes.
    fixtures::exec(m_path, entry, {m_anna, "2024-03-04 08:00:00", "2024-03-04 16:00:00", 30});
    fixtures::exec(m_path, entry, {m_bert, "2024-03-04 08:00:00", "2024-03-04 16:00:00", 30});
    fixtures::exec(m_path, entry, {m_anna, "2024-03-05 08:00:00", "2024-03-05 12:00:00", 0});
    // Bert's second entry has no clock_out. newPeriod checks that this open entry is removed along
    // with the closed one.
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (?, ?)",
                   {m_bert, "2024-03-05 08:00:00"});

    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
    m_window = std::make_unique<QWidget>();
    m_window->resize(600, 400);
    m_window->show();
    // The window is shown and exposed before any test, because every dialog is checked to have it
    // as parent.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_accountcommands::cleanup()
{
    // Teardown runs in reverse order of setup: the window first, then the connection, then the
    // folder, so the file is no longer in use when its folder goes.
    m_window.reset();
    m_db.reset();
    m_folder.reset();
}

void tst_accountcommands::answerPrompts(ModalDriver &driver, const QStringList &answers)
{
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QString answer = answers.at(i);
        const QString question = questions.at(i);
        // The handler captures answer and question by value, because it runs later, when the
        // driver sees the dialog, after this loop has ended.
        driver.expect([this, answer, question](QWidget *dialog) {
            QCOMPARE(dialog->findChild<QLabel *>("lblMessage")->text(), question);
            auto *field = dialog->findChild<QLineEdit *>("inputField");
            // A prompt must open empty and masked every time, including the repeated ones for the
            // new password.
            QCOMPARE(field->text(), QString());
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            QCOMPARE(dialog->parentWidget(), m_window.get());
            if (answer == cancel) {
                QVERIFY(ModalDriver::press(dialog, "Cancel"));
                return;
            }
            QTest::keyClicks(field, answer);
            QVERIFY(ModalDriver::press(dialog, "OK"));
        });
    }
}

void tst_accountcommands::expectExactMessage(ModalDriver &driver, const QString &text,
                                             const QString &button)
{
    // The whole message text is compared, not a part of it, so any added or changed wording fails
    // the test.
    driver.expect([this, text, button](QWidget *dialog) {
        QCOMPARE(ModalDriver::textOf(dialog), text);
        QCOMPARE(dialog->parentWidget(), m_window.get());
        QVERIFY(ModalDriver::press(dialog, button));
    });
}

QString tst_accountcommands::storedHash(int id) const
{
    // Returns the stored column as text. Callers compare it with GenerateHash of the expected
    // plain password, never with the plain password itself.
    return fixtures::scalar(m_path, QString("SELECT password FROM Employees WHERE id=%1").arg(id));
}

int tst_accountcommands::entryCount(int empId) const
{
    return fixtures::scalar(m_path, QString("SELECT COUNT(*) FROM TimeTracking WHERE emp_id=%1").arg(empId))
        .toInt();
}

void tst_accountcommands::changePassword_data()
{
    QTest::addColumn<QStringList>("answers");
    // An empty message also means no message dialog is queued. In that case the driver must see
    // only the prompts.
    QTest::addColumn<QString>("message"); // empty: the change ends silently
    QTest::addColumn<QString>("passwordAfter");

    const QString changed = "Password changed!";
    const QString wrong = "Wrong password.\nThe typed password did not match the old password.";
    const QString notIdentical = "The passwords are not identical.\nThe new passwords did not match.";
    QTest::newRow("changed") << QStringList{"Secret", "n3w", "n3w"} << changed << "n3w";
    QTest::newRow("cancel at old") << QStringList{cancel} << "" << "Secret";
    QTest::newRow("cancel at new") << QStringList{"Secret", cancel} << "" << "Secret";
    QTest::newRow("cancel at confirm") << QStringList{"Secret", "n3w", cancel} << "" << "Secret";
    QTest::newRow("wrong old password") << QStringList{"Sekret"} << wrong << "Secret";
    // The old password is compared with its case: "secret" is refused for "Secret".
    QTest::newRow("old password in other case") << QStringList{"secret"} << wrong << "Secret";
    QTest::newRow("confirmation differs") << QStringList{"Secret", "n3w", "n3x"} << notIdentical << "Secret";
    // The confirmation is accepted here even though it differs from the new password in case, and
    // the first spelling is the one stored.
    QTest::newRow("confirmation differs in case only, first kept")
        << QStringList{"Secret", "NewPass", "newpass"} << changed << "NewPass";
    // Empty new passwords are accepted and stored as the hash of the empty string.
    QTest::newRow("empty new password") << QStringList{"Secret", "", ""} << changed << "";
    // Typing this text, in any case, ends the change silently just as pressing Cancel does.
    QTest::newRow("sentinel typed at old, other case")
        << QStringList{"%OPERATIONCANCELED%%"} << "" << "Secret";
    QTest::newRow("sentinel typed at confirm, other case")
        << QStringList{"Secret", "n3w", "%operationcanceled%%"} << "" << "Secret";
}

void tst_accountcommands::changePassword()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    QFETCH(QString, passwordAfter);
    // Anna's hash is read before the call, to prove that only Bert's row is written.
    const QString annaBefore = storedHash(m_anna);

    ModalDriver driver;
    answerPrompts(driver, answers);
    if (!message.isEmpty())
        expectExactMessage(driver, message, "OK");
    AccountCommands::changePassword(m_window.get(), *m_db, m_bert);
    QUORVEL_VERIFY_DRIVER(driver);
    // The count rules out extra dialogs. For example, "wrong old password" expects 1 prompt plus 1
    // message, which makes 2.
    QCOMPARE(driver.seen().size(), answers.size() + (message.isEmpty() ? 0 : 1));

    QCOMPARE(storedHash(m_bert), cmnFunc::GenerateHash(passwordAfter));
    QCOMPARE(storedHash(m_anna), annaBefore);
}

void tst_accountcommands::deletedEmployeeIsRefused()
{
    fixtures::exec(m_path, "DELETE FROM Employees WHERE id=?", {m_bert});
    // Told to the window, which says so in its own way, rather than as a wrong password.
    ModalDriver driver;
    // Only the old-password prompt is expected. The outcome Gone is returned without any message
    // box.
    answerPrompts(driver, {"Secret"});
    QCOMPARE(AccountCommands::changePassword(m_window.get(), *m_db, m_bert), account::PasswordOutcome::Gone);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // A count of 1 shows that Anna's row is untouched and that no row for Bert was recreated.
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM Employees"), QString("1"));
}

void tst_accountcommands::failedUpdateIsReported()
{
    // The trigger aborts every UPDATE on Employees, so the final write of the change fails after
    // all three prompts have been answered.
    fixtures::exec(m_path, "CREATE TRIGGER keep BEFORE UPDATE ON Employees BEGIN SELECT RAISE(ABORT, 'kept'); END");
    ModalDriver driver;
    answerPrompts(driver, {"Secret", "n3w", "n3w"});
    expectExactMessage(driver, "Database Error: 19", "OK");
    AccountCommands::changePassword(m_window.get(), *m_db, m_bert);
    QUORVEL_VERIFY_DRIVER(driver);
    // The stored hash stays that of "Secret" after the refused write.
    QCOMPARE(storedHash(m_bert), cmnFunc::GenerateHash("Secret"));
}

void tst_accountcommands::unreadableFileIsReportedAndLeftAlone()
{
    // A file that is not a database is copied in, and its bytes are recorded, so the test can
    // prove the call leaves it byte for byte unchanged.
    const QString notes = m_folder->dataFolder() + "/notes.qvf";
    QVERIFY(QFile::copy(fixtures::file("notadb.txt"), notes));
    QFile original(notes);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    m_db->setDatabaseFile(notes);

    ModalDriver driver;
    answerPrompts(driver, {"Secret"});
    // The error is reported after the first prompt, and no further prompts are expected.
    expectExactMessage(driver, "Database Error: 26", "OK");
    AccountCommands::changePassword(m_window.get(), *m_db, m_bert);
    QUORVEL_VERIFY_DRIVER(driver);
    // The connection is closed before the file is reread, so nothing it still holds open can
    // affect the comparison.
    m_db->close();

    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

void tst_accountcommands::newPeriod_data()
{
    // "Escape" is sent as a key press. Any other value is the caption of the button to press.
    QTest::addColumn<QString>("answer"); // a button caption, or "Escape"
    QTest::addColumn<bool>("started");
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("No") << "No" << false;
    QTest::newRow("Escape is No") << "Escape" << false;
}

void tst_accountcommands::newPeriod()
{
    QFETCH(QString, answer);
    QFETCH(bool, started);

    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        QCOMPARE(ModalDriver::textOf(dialog),
                 QString("Are you sure you want to start a new time period?\n"
                         "Doing this will remove all current entries in the table. Make sure you "
                         "have printed the time sheet first."));
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        // The confirmation must offer exactly two buttons, with Yes as the default and No taken on
        // Escape. That is why the "Escape is No" row expects no new period.
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->defaultButton()->text(), QString("Yes"));
        QCOMPARE(box->escapeButton()->text(), QString("No"));
        QCOMPARE(dialog->parentWidget(), m_window.get());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        if (answer == "Escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QVERIFY(ModalDriver::press(dialog, answer));
    });
    // The outcome is reduced to a bool and compared with started, so every answer other than Yes
    // must give something other than Started.
    QCOMPARE(AccountCommands::newPeriod(m_window.get(), *m_db, m_bert, history::Who::Employee)
                 == AccountCommands::PeriodOutcome::Started,
             started);
    QUORVEL_VERIFY_DRIVER(driver);

    // The open entry goes too; the other employee keeps everything.
    QCOMPARE(entryCount(m_bert), started ? 0 : 2);
    // Anna keeps both entries in every row, whatever was answered.
    QCOMPARE(entryCount(m_anna), 2);
}

void tst_accountcommands::failedDeleteIsReported()
{
    // The trigger aborts every DELETE on TimeTracking, so confirming with Yes leads to the error
    // message.
    fixtures::exec(m_path, "CREATE TRIGGER keep BEFORE DELETE ON TimeTracking BEGIN SELECT RAISE(ABORT, 'kept'); END");
    ModalDriver driver;
    driver.expect([](QWidget *dialog) { QVERIFY(ModalDriver::press(dialog, "Yes")); });
    driver.expectMessage("Database Error: 19", "OK");
    // The window still rebuilds afterwards, from what the file holds.
    QCOMPARE(AccountCommands::newPeriod(m_window.get(), *m_db, m_bert, history::Who::Employee),
             AccountCommands::PeriodOutcome::Started);
    QUORVEL_VERIFY_DRIVER(driver);
    // With a postgres store the message also carries the trigger's text after a blank line. With
    // other stores it is the code alone.
    QCOMPARE(driver.seen().last(), testStore::postgres() ? QString("Database Error: 19\n\nkept") : QString("Database Error: 19"));
    // Bert keeps both entries even though the outcome was Started.
    QCOMPARE(entryCount(m_bert), 2);
}

QTEST_MAIN(tst_accountcommands)
#include "tst_accountcommands.moc"
