// An untouched time registration window closes itself after a visible countdown; input stops
// the countdown, an open dialog of the window keeps it open, and 0 minutes means never.
#include "clock/frmtimestamp.h"
#include "clock/idleguard.h"
#include "data/dbconnection.h"
#include "data/officesettings.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace std::chrono_literals;

// Tests for the IdleGuard that a time registration window finds among its children by the object
// name "idleGuard".
class tst_idleguard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingIsRead_data();
    void settingIsRead();
    void closesAfterCountdown();
    void inputCancelsCountdown_data();
    void inputCancelsCountdown();
    void inputElsewhereDoesNotCount();
    void openEditorKeepsWindow();
    void zeroTurnsItOff();

private:
    // A shown window for employee 1 whose guard waits `idle` and counts down `steps` short steps.
    IdleGuard *openWindow(std::chrono::milliseconds idle, int steps = 3);

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    // A QPointer turns null once the window deletes itself, so QTRY_VERIFY(!m_window) is how the
    // tests see the idle close happen.
    QPointer<frmTimestamp> m_window;
    QString m_path;
};

// Runs before every test function and every data row, so each one starts from a fresh database
// with one employee and one finished entry.
void tst_idleguard::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->home() + "/t.qvf";
    fixtures::buildFromScript("current", m_path);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc) "
                           "VALUES (1, '2014-12-30 08:00:00', '2014-12-30 16:00:00', 30, 'first')");
    m_db = std::make_unique<DbConnection>();
    m_db->setDatabaseFile(m_path);
}

void tst_idleguard::cleanup()
{
    // The window holds a reference to *m_db, so it goes first, then the connection, then the
    // folder holding the file; deleting a null QPointer after an idle close does nothing.
    delete m_window;
    m_db.reset();
    m_folder.reset();
}

// Timings are set before show(), because showing the window is what arms the guard; returns
// nullptr when no guard child exists, and each caller checks it with QVERIFY.
IdleGuard *tst_idleguard::openWindow(std::chrono::milliseconds idle, int steps)
{
    m_window = new frmTimestamp(*m_db);
    m_window->initiateUser(1);
    auto *guard = m_window->findChild<IdleGuard *>("idleGuard");
    if (!guard)
        return nullptr;
    // With the default of 3 steps of 20 ms, a 50 ms idle time leads to a close after roughly 50 +
    // 60 ms.
    guard->setCountdown(steps, 20ms);
    guard->setIdleTime(idle);
    m_window->show();
    return guard;
}

void tst_idleguard::settingIsRead_data()
{
    // With -1 nothing is stored, so the row expects the default of 5 minutes.
    QTest::addColumn<int>("stored"); // -1: no row
    QTest::addColumn<int>("minutes");
    QTest::newRow("default") << -1 << 5;
    QTest::newRow("stored") << 7 << 7;
    QTest::newRow("never") << 0 << 0;
}

void tst_idleguard::settingIsRead()
{
    QFETCH(int, stored);
    QFETCH(int, minutes);
    if (stored >= 0)
        QVERIFY(!officeSettings::store(*m_db, officeSettings::Key::IdleMinutes, stored));
    m_window = new frmTimestamp(*m_db);
    auto *guard = m_window->findChild<IdleGuard *>("idleGuard");
    QVERIFY(guard);
    // Minutes are compared as milliseconds, so a stored 7 must read back as 420000 ms.
    QCOMPARE(guard->idleTime(), std::chrono::milliseconds(std::chrono::minutes(minutes)));
    QVERIFY(!guard->isArmed()); // a hidden window is not watched yet
    m_window->show();
    QCOMPARE(guard->isArmed(), minutes > 0);
}

void tst_idleguard::closesAfterCountdown()
{
    IdleGuard *guard = openWindow(50ms);
    QVERIFY(guard);
    QStringList banners;
    QList<int> steps;
    // Records each step and the banner text at that moment, or an empty string if the banner is
    // hidden.
    connect(guard, &IdleGuard::countdownChanged, this, [&](int left) {
        steps << left;
        banners << (guard->banner()->isVisible() ? guard->banner()->text() : QString());
    });
    QSignalSpy closing(guard, &IdleGuard::closingIdleWindow);
    // Polls until the window object is deleted, which only happens once the whole countdown has
    // run.
    QTRY_VERIFY(!m_window);
    QCOMPARE(closing.count(), 1);
    // The countdown reports 3, 2 and 1 only; no 0 is emitted before the close.
    QCOMPARE(steps, (QList<int>{3, 2, 1}));
    QCOMPARE(banners.first(), QString("This window closes in 3 seconds because no one is using it. "
                                      "Move the mouse or press a key to keep it open."));
    // At one step left the banner uses the singular "second".
    QVERIFY(banners.last().startsWith("This window closes in 1 second because"));
}

void tst_idleguard::inputCancelsCountdown_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("key") << "key";
    QTest::newRow("mouse move") << "move";
    QTest::newRow("click") << "click";
    QTest::newRow("wheel") << "wheel";
}

void tst_idleguard::inputCancelsCountdown()
{
    QFETCH(QString, input);
    // A long countdown, so the input surely comes while it runs.
    IdleGuard *guard = openWindow(50ms, 1000);
    QVERIFY(guard);
    QSignalSpy cancelled(guard, &IdleGuard::countdownCancelled);
    QTRY_VERIFY(guard->isCountingDown());
    QVERIFY(guard->banner()->isVisible());

    // Mouse input goes to the table's viewport, the widget that receives it, while the key goes to
    // the table itself.
    QWidget *list = m_window->lstTimeTracking->viewport();
    const QPoint at(20, 10);
    if (input == "key") {
        QTest::keyClick(m_window->lstTimeTracking, Qt::Key_Down);
    } else if (input == "move") {
        QTest::mouseMove(list, at);
    } else if (input == "click") {
        QTest::mouseClick(list, Qt::LeftButton, {}, at);
    } else {
        // An empty pixel delta and an angle delta of -120 make one standard wheel notch downwards.
        QWheelEvent wheel(at, list->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }
    // sendEvent and the QTest input calls are synchronous, so the cancel is checked at once
    // without polling.
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!guard->isCountingDown());
    QVERIFY(guard->banner()->isHidden());
    QVERIFY(m_window && m_window->isVisible());
    // After a cancel the guard is armed again, so a later idle period would start a new countdown.
    QVERIFY(guard->isArmed()); // watching again from the input on
}

void tst_idleguard::inputElsewhereDoesNotCount()
{
    IdleGuard *guard = openWindow(50ms, 1000);
    QVERIFY(guard);
    QWidget other;
    other.show();
    QTRY_VERIFY(guard->isCountingDown());
    // Input to a different top-level widget must leave the countdown running.
    QTest::keyClick(&other, Qt::Key_A);
    QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(guard->isCountingDown());
}

void tst_idleguard::openEditorKeepsWindow()
{
    IdleGuard *guard = openWindow(50ms, 2);
    QVERIFY(guard);
    QSignalSpy busy(guard, &IdleGuard::keptOpenWhileBusy);
    QSignalSpy closing(guard, &IdleGuard::closingIdleWindow);
    ModalDriver driver;
    // The callback runs while the entry editor is open as a modal dialog.
    driver.expect([&](QWidget *editor) {
        auto *text = editor->findChild<QPlainTextEdit *>("txtInput");
        QVERIFY(text);
        text->setPlainText("typed, not yet saved");
        // Several idle periods pass while the editor is open.
        QTRY_VERIFY(busy.count() >= 2);
        QVERIFY(m_window && m_window->isVisible());
        QVERIFY(editor->isVisible());
        QCOMPARE(text->toPlainText(), QString("typed, not yet saved"));
        QCOMPARE(closing.count(), 0);
        QVERIFY(ModalDriver::press(editor, "OK"));
    });
    m_window->lstTimeTracking->selectRow(0);
    // Calls the double-click handler directly on the selected first row, which opens the editor.
    m_window->lstTimeTracking_DoubleClick();
    QUORVEL_VERIFY_DRIVER(driver);
    // Pressing OK saved the text typed during the idle periods into the only entry.
    QCOMPARE(fixtures::scalar(m_path, "SELECT desc FROM TimeTracking"), QString("typed, not yet saved"));
    // Once the editor is gone the window is idle again and closes.
    QTRY_VERIFY(!m_window);
    QCOMPARE(closing.count(), 1);
}

void tst_idleguard::zeroTurnsItOff()
{
    IdleGuard *guard = openWindow(50ms);
    QVERIFY(guard);
    QVERIFY(guard->isArmed());
    // Zero disarms at once, with no countdown.
    guard->setIdleTime(0ms);
    QVERIFY(!guard->isArmed());
    QVERIFY(!guard->isCountingDown());
    // Even a countdown under way stops.
    guard->setIdleTime(50ms);
    QTRY_VERIFY(guard->isCountingDown());
    // Setting zero also stops a countdown that has already started and hides its banner.
    guard->setIdleTime(0ms);
    QVERIFY(!guard->isCountingDown());
    QVERIFY(guard->banner()->isHidden());
}

QTEST_MAIN(tst_idleguard)
#include "tst_idleguard.moc"
