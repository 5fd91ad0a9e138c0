// The text prompt: answers, cancelling by every road, masking and its one instance.
#include "dialogs/inputanswer.h"
#include "dialogs/inputdialog.h"

#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// Searches all of the dialog's descendants for a line edit named "inputField" and returns null if
// there is none, so every test that types through it depends on the prompt keeping that object
// name.
QLineEdit *fieldOf(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>("inputField");
}
} // namespace

// Each test hands ModalDriver::expect a callback that acts on the dialog which inputDialog::Create
// shows. The callback is registered before Create is called, and QUORVEL_VERIFY_DRIVER checks the
// driver once Create has returned.
class tst_inputdialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void showsQuestionWithinParent_data();
    void showsQuestionWithinParent();
    void closingCountsAsCancel();
    void secondPromptWhileOpenIsCancelled();
    void everyPromptStartsAfresh();
    void sentinelMatchesAnyLetterCase_data();
    void sentinelMatchesAnyLetterCase();

private:
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<QWidget> m_window;
};

// Runs before each test function and gives it a fresh data folder and a shown 600x400 parent
// window; if the window is not exposed in time, the test fails here.
void tst_inputdialog::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_window = std::make_unique<QWidget>();
    m_window->resize(600, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The parent window is destroyed before the folder. The instance check then fails any test that
// left a prompt alive or did not clear the single-instance pointer, whichever way the prompt
// ended.
void tst_inputdialog::cleanup()
{
    m_window.reset();
    m_folder.reset();
    QCOMPARE(inputDialog::instance(), nullptr);
}

// Each row gives the prefilled text, the text typed, how the prompt is finished and the expected
// result.
void tst_inputdialog::answers_data()
{
    QTest::addColumn<QString>("defaultAnswer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish"); // a button caption or a key name
    QTest::addColumn<QString>("answer");

    // Cancelling returns this sentinel rather than an empty string, so an empty answer confirmed
    // with OK stays distinguishable from a cancel.
    const QString canceled = inputAnswer::operationCanceled;
    QTest::newRow("OK returns the text") << "" << "secret" << "OK" << "secret";
    QTest::newRow("OK with empty field is no cancel") << "" << "" << "OK" << "";
    QTest::newRow("Return answers OK") << "" << "secret" << "Return" << "secret";
    QTest::newRow("Enter answers OK") << "" << "pw" << "Enter" << "pw";
    // The answer is not trimmed: leading, inner and trailing blanks come back as typed.
    QTest::newRow("blanks are kept") << "" << "  a b  " << "Return" << "  a b  ";
    QTest::newRow("Cancel button") << "" << "secret" << "Cancel" << canceled;
    QTest::newRow("Escape cancels") << "" << "secret" << "Escape" << canceled;
    // Typing an empty string sends no keys, so OK returns the prefilled "old" unchanged.
    QTest::newRow("default answer kept") << "old" << "" << "OK" << "old";
    // keyClicks types at the cursor, so this row passes only if the prefilled "old" is replaced
    // rather than extended to "oldnew".
    QTest::newRow("typing replaces default") << "old" << "new" << "Return" << "new";
}

void tst_inputdialog::answers()
{
    QFETCH(QString, defaultAnswer);
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(QString, answer);

    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        QTest::keyClicks(fieldOf(dialog), typed);
        // Key names are sent to the dialog itself. Any other value is treated as a button caption
        // and pressed through ModalDriver::press, and a false result fails the test inside the
        // callback.
        if (finish == "Return")
            QTest::keyClick(dialog, Qt::Key_Return);
        else if (finish == "Enter")
            QTest::keyClick(dialog, Qt::Key_Enter);
        else if (finish == "Escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QVERIFY(ModalDriver::press(dialog, finish));
    });
    // The third argument asks for a masked field, and the test window is the parent.
    QCOMPARE(inputDialog::Create("Question?", defaultAnswer, true, m_window.get()), answer);
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_inputdialog::showsQuestionWithinParent_data()
{
    // The echo mode goes through the data column as an int: a masked prompt expects Password and a
    // plain one expects Normal.
    QTest::addColumn<bool>("masked");
    QTest::addColumn<int>("echoMode");
    QTest::newRow("masked") << true << int(QLineEdit::Password);
    QTest::newRow("plain") << false << int(QLineEdit::Normal);
}

void tst_inputdialog::showsQuestionWithinParent()
{
    QFETCH(bool, masked);
    QFETCH(int, echoMode);

    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        QCOMPARE(dialog->findChild<QLabel *>("lblMessage")->text(), QString("Type your old password:"));
        QCOMPARE(int(fieldOf(dialog)->echoMode()), echoMode);
        // Activation reaches the dialog a moment after it shows, later on a busy machine.
        QTRY_VERIFY(fieldOf(dialog)->hasFocus());
        QCOMPARE(dialog->windowTitle(), QString("nameDialog"));
        QCOMPARE(dialog->size(), QSize(420, 118));
        // Equal minimum and maximum sizes fix the dialog at 420x118, so it cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->parentWidget(), m_window.get());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog->findChild<QPushButton *>("btnOK")->isDefault(), true);
        QCOMPARE(dialog->findChild<QPushButton *>("btnCancel")->isDefault(), false);
        // Both buttons are 80x20 on the same row, with Cancel to the left of OK: Cancel ends at
        // 228+80=308, which leaves a 12-pixel gap before OK at 320.
        QCOMPARE(dialog->findChild<QPushButton *>("btnCancel")->geometry(), QRect(228, 86, 80, 20));
        QCOMPARE(dialog->findChild<QPushButton *>("btnOK")->geometry(), QRect(320, 86, 80, 20));
        // Pressing Cancel ends the prompt so Create returns; this test does not check the answer.
        QVERIFY(ModalDriver::press(dialog, "Cancel"));
    });
    inputDialog::Create("Type your old password:", "", masked, m_window.get());
    QUORVEL_VERIFY_DRIVER(driver);
}

// The dialog has no close button, but a programmatic close still has to give the cancel sentinel,
// even after text was typed.
void tst_inputdialog::closingCountsAsCancel()
{
    ModalDriver driver;
    driver.expect([](QWidget *dialog) {
        QTest::keyClicks(fieldOf(dialog), "typed");
        dialog->close();
    });
    QCOMPARE(inputDialog::Create("Question?", "", true, m_window.get()),
             inputAnswer::operationCanceled);
    QUORVEL_VERIFY_DRIVER(driver);
}

// A Create called while a prompt is open must return at once with the sentinel. The callback then
// goes on to answer the first prompt, which must still return "first".
void tst_inputdialog::secondPromptWhileOpenIsCancelled()
{
    ModalDriver driver;
    QString nested;
    driver.expect([&](QWidget *dialog) {
        QCOMPARE(inputDialog::instance(), dialog);
        nested = inputDialog::Create("Another question?", "", true, m_window.get());
        QTest::keyClicks(fieldOf(dialog), "first");
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QCOMPARE(inputDialog::Create("Question?", "", true, m_window.get()), QString("first"));
    QCOMPARE(nested, inputAnswer::operationCanceled);
    QUORVEL_VERIFY_DRIVER(driver);
}

// The two expectations are used in order, one for each Create call.
void tst_inputdialog::everyPromptStartsAfresh()
{
    ModalDriver driver;
    driver.expect([](QWidget *dialog) {
        QTest::keyClicks(fieldOf(dialog), "first");
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    driver.expect([](QWidget *dialog) {
        // The second prompt shows an empty field and the new question, so nothing typed into the
        // first prompt carries over.
        QCOMPARE(fieldOf(dialog)->text(), QString());
        QCOMPARE(dialog->findChild<QLabel *>("lblMessage")->text(), QString("Second?"));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QCOMPARE(inputDialog::Create("First?", "", true, m_window.get()), QString("first"));
    QCOMPARE(inputDialog::instance(), nullptr);
    // Pressing Return on an empty field answers with an empty string, not the sentinel.
    QCOMPARE(inputDialog::Create("Second?", "", true, m_window.get()), QString());
    QUORVEL_VERIFY_DRIVER(driver);
}

// The sentinel matches in any letter case, but the whole text must match: dropping one trailing
// percent sign, or giving an empty string, does not count as a cancel.
void tst_inputdialog::sentinelMatchesAnyLetterCase_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("canceled");
    QTest::newRow("sentinel") << "%operationCanceled%%" << true;
    QTest::newRow("upper case") << "%OPERATIONCANCELED%%" << true;
    QTest::newRow("lower case") << "%operationcanceled%%" << true;
    QTest::newRow("one % short") << "%operationCanceled%" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_inputdialog::sentinelMatchesAnyLetterCase()
{
    QFETCH(QString, answer);
    QFETCH(bool, canceled);
    QCOMPARE(inputAnswer::isCanceled(answer), canceled);
}

QTEST_MAIN(tst_inputdialog)
#include "tst_inputdialog.moc"
