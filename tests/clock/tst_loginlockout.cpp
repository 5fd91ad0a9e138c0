// Wrong passwords in a row lock a name for a while, at the start window and at the
// administrator's door; the store keeps the count, through a restart and for every terminal.
#include "admin/frmsettings.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "clock/loginthrottle.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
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
#include <thread>

// Each test starts from a fresh store with an administrator password and two employees who share
// one password, with the clock fixed and a start window shown.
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
    void lockOutlastsARestart();
    void terminalsShareTheCount();
    void failuresAtOnceAllCount();
    void storeWithoutTheTableLocksForTheRun();

private:
    // Logs in with a password at a start window (the test's own when none is given) and answers
    // the one message that follows, if any.
    void login(const QString &name, const QString &password, const QString &message, frmMain *window = nullptr);
    // Opens the preferences through the menu: a null password means no prompt is expected, as when
    // the gate is locked, and an empty message means no message box is expected.
    void openPreferences(const QString &password, const QString &message);
    // Counts only the visible time registration windows, which a successful login opens.
    int timestampWindows() const;
    void closeWindows();
    // Quits the program and starts it again on the same store.
    void restart();

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
    // The program whose connection the start window and the throttles use; it must outlive those
    // windows.
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_window;
};

void tst_loginlockout::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    const QString path = m_folder->dataFile();
    fixtures::buildFromScript("current", path);
    // The administrator's door checks passwords against this hash.
    fixtures::exec(path, "UPDATE Settings SET value=? WHERE setting='password'", {cmnFunc::GenerateHash("Admin1")});
    for (const QString name : {"Anna", "Bo"})
        fixtures::exec(path, "INSERT INTO Employees (fullname, password) VALUES (?, ?)",
                       {name, cmnFunc::GenerateHash("Secret")});
    // Lock times are measured against this fixed clock, which m_clock->advance moves forward.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_window = std::make_unique<frmMain>(m_app->quorvelDB);
    m_window->show();
}

void tst_loginlockout::cleanup()
{
    // Windows go first because they use the program's connection, and the folder with the store
    // goes last.
    closeWindows();
    m_app.reset();
    m_clock.reset();
    m_folder.reset();
}

void tst_loginlockout::closeWindows()
{
    // Deleting a null pointer does nothing, so this holds whether or not the preferences were
    // opened.
    delete frmSettings::instance();
    // Held as QPointer: a window already deleted along with an earlier one reads as null, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmTimestamp *>(w))
            windows << w;
    qDeleteAll(windows);
    m_window.reset();
}

void tst_loginlockout::restart()
{
    // Windows use the old connection, so they close before the program is reset; anything the
    // count carries past this point must live in the store.
    closeWindows();
    m_app.reset();
    m_app = std::make_unique<Quorvel>();
    QVERIFY(m_app->open());
    m_window = std::make_unique<frmMain>(m_app->quorvelDB);
    m_window->show();
}

int tst_loginlockout::timestampWindows() const
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<frmTimestamp *>(w) && w->isVisible() ? 1 : 0;
    return count;
}

void tst_loginlockout::login(const QString &name, const QString &password, const QString &message, frmMain *window)
{
    if (!window)
        window = m_window.get();
    const auto items = window->lstEmployee->findItems(name, Qt::MatchExactly, frmMain::NameColumn);
    QCOMPARE(items.size(), 1);
    window->lstEmployee->setCurrentItem(items.first());
    window->txtPassword->setText(password);
    ModalDriver driver;
    // With an empty message no box is expected, so a successful login must raise none.
    if (!message.isEmpty())
        driver.expect([message](QWidget *box) {
            QCOMPARE(ModalDriver::textOf(box), message);
            QVERIFY(ModalDriver::press(box, "OK"));
        });
    window->btnLogin->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // Every attempt, whether accepted or refused, leaves the password field empty.
    QCOMPARE(window->txtPassword->text(), QString());
}

void tst_loginlockout::openPreferences(const QString &password, const QString &message)
{
    // A refused window goes a moment after its message.
    QTRY_VERIFY(!frmSettings::instance());
    ModalDriver driver;
    // isNull, not isEmpty: an empty but non-null password would still expect the prompt.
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

// Up to the fourth wrong password nothing is locked; from the fifth the lock starts at 30 seconds
// and doubles each time, so the 8th gives 240 and the 9th 480, and from the 10th on the 960 is
// capped at 900.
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
    // This throttle reads the local now, so the test moves time without touching the shared clock.
    LoginThrottle throttle(m_app->quorvelDB, [&now] { return now; });
    qint64 started = 0;
    for (int i = 0; i < failures; ++i) {
        // failed returns the lock it started, in seconds.
        started = throttle.failed("7");
        // Each try waits out the lock before, as a patient guesser would.
        now = now.addSecs(started);
    }
    // Going back by the last lock puts now at its start, so secondsLocked reports the whole lock:
    // 480 for the 9th.
    now = now.addSecs(-started);
    QCOMPARE(started, lockSeconds);
    QCOMPARE(throttle.secondsLocked("7"), lockSeconds);
    // Another door keeps a count of its own.
    QCOMPARE(throttle.secondsLocked("8"), qint64(0));
}

void tst_loginlockout::lockEndsAfterItsTime()
{
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
    LoginThrottle throttle(m_app->quorvelDB, [&now] { return now; });
    for (int i = 0; i < 5; ++i)
        throttle.failed("a");
    // The fifth failure locks for 30 s; 29.001 s later 0.999 s remain.
    now = now.addMSecs(29001);
    QCOMPARE(throttle.secondsLocked("a"), qint64(1)); // rounded up, never shorter than said
    // At exactly 30.000 s the lock is over.
    now = now.addMSecs(999);
    QCOMPARE(throttle.secondsLocked("a"), qint64(0));
}

void tst_loginlockout::rightPasswordResetsTheCount()
{
    // Four failures stay below the lock.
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
    // The fifth failure both reports the wrong password and starts the 30-second lock.
    login("Anna", "wrong", wrong + " Too many wrong passwords. You can try again in 30 seconds.");
    // Locked: even the right password is not taken, and the wait is said.
    m_clock->advance(10);
    login("Anna", "Secret", "Too many wrong passwords.\nYou can try again in 20 seconds.");
    QCOMPARE(timestampWindows(), 0);
    // Another employee is not held up.
    login("Bo", "Secret", QString());
    QCOMPARE(timestampWindows(), 1);

    // At 30 s the lock has passed but the count stays at five, so the sixth wrong password locks
    // for 60 seconds, shown as 1 minute.
    m_clock->advance(20);
    login("Anna", "wrong", wrong + " Too many wrong passwords. You can try again in 1 minute.");
    // 59 of the 60 seconds are gone, which leaves 1.
    m_clock->advance(59);
    login("Anna", "Secret", "Too many wrong passwords.\nYou can try again in 1 second.");
    m_clock->advance(1);
    login("Anna", "Secret", QString());
    // The second employee's window from earlier plus this one.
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
    // The 30th second ends the admin lock.
    m_clock->advance(1);
    openPreferences("Admin1", QString());
    QVERIFY(frmSettings::instance());
    QVERIFY(frmSettings::instance()->isVisible());
}

void tst_loginlockout::lockOutlastsARestart()
{
    const QString wrong = "Incorrect password.\nPlease enter the correct password.";
    // Interleaving the two doors shows that each keeps its own count, since both reach five
    // together.
    for (int i = 0; i < 4; ++i) {
        login("Anna", "wrong", wrong);
        openPreferences("nope", "Wrong password!");
    }
    login("Anna", "wrong", wrong + " Too many wrong passwords. You can try again in 30 seconds.");
    openPreferences("nope", "Wrong password!\nYou can try again in 30 seconds.");

    // Both 30-second locks were started before the restart.
    restart();
    m_clock->advance(10);
    login("Anna", "Secret", "Too many wrong passwords.\nYou can try again in 20 seconds.");
    // The admin gate also still knows its lock after the restart.
    openPreferences(QString(), "Too many wrong passwords.\nYou can try again in 20 seconds.");
    QCOMPARE(timestampWindows(), 0);

    // 30 seconds after the locks started, both doors open.
    m_clock->advance(20);
    login("Anna", "Secret", QString());
    QCOMPARE(timestampWindows(), 1);
    openPreferences("Admin1", QString());
    QVERIFY(frmSettings::instance());
    // The right passwords started both counts afresh, also for the next start.
    restart();
    login("Anna", "wrong", wrong);
    openPreferences("nope", "Wrong password!");
}

void tst_loginlockout::terminalsShareTheCount()
{
    // A second connection to the same data file stands for another terminal with a start window of
    // its own.
    DbConnection db;
    fixtures::useStore(db, m_folder->dataFile());
    frmMain other(db);
    other.show();
    const QString wrong = "Incorrect password.\nPlease enter the correct password.";
    // The attempts alternate between the two windows, the first and third here and the second and
    // fourth at the other, so the lock can come at the fifth only if both share one count.
    for (int i = 0; i < 4; ++i)
        login("Anna", "wrong", wrong, i % 2 ? &other : nullptr);
    login("Anna", "wrong", wrong + " Too many wrong passwords. You can try again in 30 seconds.");
    // The lock started at the test's window holds at the other one as well, with the clock
    // unchanged, so the full 30 seconds remain.
    login("Anna", "Secret", "Too many wrong passwords.\nYou can try again in 30 seconds.", &other);

    // A right password at one terminal starts the count afresh at the other.
    m_clock->advance(30);
    login("Anna", "Secret", QString());
    QCOMPARE(timestampWindows(), 1);
    for (int i = 0; i < 4; ++i)
        login("Anna", "wrong", wrong, &other);
}

void tst_loginlockout::failuresAtOnceAllCount()
{
    // Two threads with connections of their own fail 20 times each at one door at the same time;
    // 40 stored failures shows that no failure overwrote another.
    constexpr int perTerminal = 20;
    const QString path = m_folder->dataFile();
    const QString door = LoginThrottle::employeeDoor(1);
    const auto terminal = [&] {
        DbConnection db;
        fixtures::useStore(db, path);
        LoginThrottle throttle(db);
        for (int i = 0; i < perTerminal; ++i)
            throttle.failed(door);
        // Each thread closes the connection it used.
        db.close();
    };
    std::thread first(terminal);
    std::thread second(terminal);
    first.join();
    second.join();
    QCOMPARE(fixtures::scalar(path, "SELECT failures FROM LoginFailures WHERE door='" + door + "'"),
             QString::number(2 * perTerminal));
}

void tst_loginlockout::storeWithoutTheTableLocksForTheRun()
{
    // As in a store of a later revision, which the start leaves as it is.
    fixtures::exec(m_folder->dataFile(), "DROP TABLE LoginFailures");
    const QString wrong = "Incorrect password.\nPlease enter the correct password.";
    for (int i = 0; i < 4; ++i)
        login("Anna", "wrong", wrong);
    // Without the table the lock still starts at the fifth failure and ends after 30 seconds, held
    // only for this run.
    login("Anna", "wrong", wrong + " Too many wrong passwords. You can try again in 30 seconds.");
    login("Anna", "Secret", "Too many wrong passwords.\nYou can try again in 30 seconds.");
    m_clock->advance(30);
    login("Anna", "Secret", QString());
    QCOMPARE(timestampWindows(), 1);
}

QTEST_MAIN(tst_loginlockout)
#include "tst_loginlockout.moc"
