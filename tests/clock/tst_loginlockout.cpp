// Wrong passwords in a row lock a name for a while, at the start window and at the
// administrator's door.
#include "admin/frmsettings.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "clock/loginthrottle.h"
#include "data/cmnfunc.h"
#include "shell/menurouter.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class tst_loginlockout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lockGrowsWithEachWrongPassword_data();
    void lockGrowsWithEachWrongPassword();
    void lockEndsAfterItsTime();
    void rightPasswordResetsTheCount();
    void startWindowLocksOneEmployee();
    void adminGateLocksToo();

private:
    // Logs in with a password and answers the one message that follows, if any.
    void login(const QString &name, const QString &password, const QString &message);
    void openPreferences(const QString &password, const QString &message);
    int timestampWindows() const;

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_window;
};

void tst_loginlockout::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    const QString path = m_folder->dataFile();
    fixtures::buildFromScript("current", path);
    fixtures::exec(path, "UPDATE Settings SET value=? WHERE setting='password'", {cmnFunc::GenerateHash("Admin1")});
    for (const QString name : {"Anna", "Bo"})
        fixtures::exec(path, "INSERT INTO Employees (fullname, password) VALUES (?, ?)",
                       {name, cmnFunc::GenerateHash("Secret")});
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_window = std::make_unique<frmMain>(m_app->quorvelDB);
    m_window->show();
}

void tst_loginlockout::cleanup()
{
    delete frmSettings::instance();
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmTimestamp *>(w))
            windows << w;
    qDeleteAll(windows);
    m_window.reset();
    m_app.reset();
    m_clock.reset();
    m_folder.reset();
}

int tst_loginlockout::timestampWindows() const
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<frmTimestamp *>(w) && w->isVisible() ? 1 : 0;
    return count;
}

void tst_loginlockout::login(const QString &name, const QString &password, const QString &message)
{
    const auto items = m_window->lstEmployee->findItems(name, Qt::MatchExactly, frmMain::NameColumn);
    QCOMPARE(items.size(), 1);
    m_window->lstEmployee->setCurrentItem(items.first());
    m_window->txtPassword->setText(password);
    ModalDriver driver;
    if (!message.isEmpty())
        driver.expect([message](QWidget *box) {
            QCOMPARE(ModalDriver::textOf(box), message);
            QVERIFY(ModalDriver::press(box, "OK"));
        });
    m_window->btnLogin->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(m_window->txtPassword->text(), QString());
}

void tst_loginlockout::openPreferences(const QString &password, const QString &message)
{
    // A refused window goes a moment after its message.
    QTRY_VERIFY(!frmSettings::instance());
    ModalDriver driver;
    if (!password.isNull())
        driver.expect([password](QWidget *prompt) {
            QCOMPARE(prompt->findChild<QLabel *>("lblMessage")->text(), QString("Please type the admin password."));
            prompt->findChild<QLineEdit *>("inputField")->setText(password);
            QVERIFY(ModalDriver::press(prompt, "OK"));
        });
    if (!message.isEmpty())
        driver.expect([message](QWidget *box) {
            QCOMPARE(ModalDriver::textOf(box), message);
            QVERIFY(ModalDriver::press(box, "OK"));
        });
    menuItem(m_window->menuBar(), "toolPrefs")->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_loginlockout::lockGrowsWithEachWrongPassword_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<qint64>("lockSeconds");
    QTest::newRow("4th") << 4 << qint64(0);
    QTest::newRow("5th") << 5 << qint64(30);
    QTest::newRow("6th") << 6 << qint64(60);
    QTest::newRow("7th") << 7 << qint64(120);
    QTest::newRow("9th") << 9 << qint64(480);
    QTest::newRow("10th capped") << 10 << qint64(900);
    QTest::newRow("40th capped") << 40 << qint64(900);
}

void tst_loginlockout::lockGrowsWithEachWrongPassword()
{
    QFETCH(int, failures);
    QFETCH(qint64, lockSeconds);
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
    LoginThrottle throttle([&now] { return now; });
    qint64 started = 0;
    for (int i = 0; i < failures; ++i) {
        started = throttle.failed("7");
        // Each try waits out the lock before, as a patient guesser would.
        now = now.addSecs(started);
    }
    now = now.addSecs(-started);
    QCOMPARE(started, lockSeconds);
    QCOMPARE(throttle.secondsLocked("7"), lockSeconds);
    QCOMPARE(throttle.secondsLocked("8"), qint64(0));
}

void tst_loginlockout::lockEndsAfterItsTime()
{
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
    LoginThrottle throttle([&now] { return now; });
    for (int i = 0; i < 5; ++i)
        throttle.failed("a");
    now = now.addMSecs(29001);
    QCOMPARE(throttle.secondsLocked("a"), qint64(1)); // rounded up, never shorter than said
    now = now.addMSecs(999);
    QCOMPARE(throttle.secondsLocked("a"), qint64(0));
}

void tst_loginlockout::rightPasswordResetsTheCount()
{
    for (int i = 0; i < 4; ++i)
        login("Anna", "wrong", "Incorrect password.\nPlease enter the correct password.");
    login("Anna", "Secret", QString());
    QCOMPARE(timestampWindows(), 1);
    // Four more wrong ones are again only wrong.
    for (int i = 0; i < 4; ++i)
        login("Anna", "wrong", "Incorrect password.\nPlease enter the correct password.");
}

void tst_loginlockout::startWindowLocksOneEmployee()
{
    const QString wrong = "Incorrect password.\nPlease enter the correct password.";
    for (int i = 0; i < 4; ++i)
        login("Anna", "wrong", wrong);
    login("Anna", "wrong", wrong + " Too many wrong passwords. You can try again in 30 seconds.");
    // Locked: even the right password is not taken, and the wait is said.
    m_clock->advance(10);
    login("Anna", "Secret", "Too many wrong passwords.\nYou can try again in 20 seconds.");
    QCOMPARE(timestampWindows(), 0);
    // Another employee is not held up.
    login("Bo", "Secret", QString());
    QCOMPARE(timestampWindows(), 1);

    m_clock->advance(20);
    login("Anna", "wrong", wrong + " Too many wrong passwords. You can try again in 1 minute.");
    m_clock->advance(59);
    login("Anna", "Secret", "Too many wrong passwords.\nYou can try again in 1 second.");
    m_clock->advance(1);
    login("Anna", "Secret", QString());
    QCOMPARE(timestampWindows(), 2);
    // The right password started the count afresh.
    login("Anna", "wrong", wrong);
}

void tst_loginlockout::adminGateLocksToo()
{
    for (int i = 0; i < 4; ++i)
        openPreferences("nope", "Wrong password!");
    openPreferences("nope", "Wrong password!\nYou can try again in 30 seconds.");
    QTRY_VERIFY(!frmSettings::instance());
    // While locked the password is not even asked for.
    m_clock->advance(29);
    openPreferences(QString(), "Too many wrong passwords.\nYou can try again in 1 second.");
    QTRY_VERIFY(!frmSettings::instance());
    // Employees are counted apart from the administrator.
    login("Anna", "Secret", QString());
    m_clock->advance(1);
    openPreferences("Admin1", QString());
    QVERIFY(frmSettings::instance());
    QVERIFY(frmSettings::instance()->isVisible());
}

QTEST_MAIN(tst_loginlockout)
#include "tst_loginlockout.moc"
