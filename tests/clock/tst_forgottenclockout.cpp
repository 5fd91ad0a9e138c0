// At login, an entry left open for longer than the office's limit is pointed out, and can
// be closed at the time the employee really left.
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/cmnfunc.h"
#include "data/officesettings.h"
#include "dialogs/changedialog.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QPointer>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
// The clock-in has 12 seconds, so the stored moments show whether seconds are kept when the
// clock-out is set by the minute.
const QDateTime clockedIn(QDate(2026, 3, 1), QTime(8, 0, 12));
// clock_in, clock_out and break joined by '|' as entryRow returns them, with the last two empty.
const QString openRow = "2026-03-01 08:00:12|<NULL>|<NULL>";
} // namespace

class tst_forgottenclockout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pointedOutOnlyAboveTheLimit_data();
    void pointedOutOnlyAboveTheLimit();
    void settingTheTimeClosesTheEntry();
    void leavingItOpenChangesNothing_data();
    void leavingItOpenChangesNothing();
    void closedElsewhereMeanwhileIsKept();
    void nightShiftEndsOnTheDayChosen();
    void clockOutOutsideTheShiftIsRefused_data();
    void clockOutOutsideTheShiftIsRefused();

private:
    // Logs Anna in at `secondsOpen` after her clock-in; the handlers answer what comes up.
    frmTimestamp *logIn(qint64 secondsOpen, ModalDriver &driver);
    QString entryRow() const;

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_window;
};

void tst_forgottenclockout::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    // The data folder must exist before the file is built in it, so that Quorvel finds the file
    // when it opens.
    QDir().mkpath(m_folder->dataFolder());
    const QString path = m_folder->dataFile();
    fixtures::buildFromScript("current", path);
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna', ?)",
                   {cmnFunc::GenerateHash("")});
    // Entry 5 is open, with no clock_out and no break.
    fixtures::exec(path, "INSERT INTO TimeTracking (id, emp_id, clock_in) VALUES (5, 1, ?)",
                   {clockedIn.toString("yyyy-MM-dd HH:mm:ss")});
    // The clock starts at the clock-in moment, and logIn moves it forward.
    m_clock = std::make_unique<FixedClock>(clockedIn);
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    // The start window uses the connection the app opened.
    m_window = std::make_unique<frmMain>(m_app->quorvelDB);
    m_window->show();
}

void tst_forgottenclockout::cleanup()
{
    // Guarded pointers: deleting one window may delete others, and deleting a pointer that has
    // become null does nothing.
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

frmTimestamp *tst_forgottenclockout::logIn(qint64 secondsOpen, ModalDriver &driver)
{
    // now = clock-in + secondsOpen, e.g. 15 * 3600 gives 2026-03-01 23:00:12.
    m_clock->set(clockedIn.addSecs(secondsOpen));
    m_window->lstEmployee->setCurrentItem(m_window->lstEmployee->topLevelItem(0));
    // Dialogs from the login come up inside this click and are answered by the driver's queued
    // handlers.
    m_window->btnLogin->click();
    [&] { QUORVEL_VERIFY_DRIVER(driver); }();
    // The time window the login opened, or nullptr when none opened.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<frmTimestamp *>(w))
            return t;
    return nullptr;
}

QString tst_forgottenclockout::entryRow() const
{
    const auto rows = fixtures::rows(m_folder->dataFile(), "SELECT clock_in, clock_out, break FROM TimeTracking");
    // The one row joined with '|', or "N rows" so that a wrong row count shows in the failure.
    return rows.size() == 1 ? rows.first().join('|') : QString("%1 rows").arg(rows.size());
}

void tst_forgottenclockout::pointedOutOnlyAboveTheLimit_data()
{
    QTest::addColumn<int>("storedHours"); // 0: no row, the default of 14
    QTest::addColumn<qint64>("secondsOpen");
    QTest::addColumn<bool>("pointedOut");
    QTest::newRow("default, below") << 0 << qint64(14 * 3600 - 1) << false;
    // Exactly at the limit is not pointed out; only strictly above it is.
    QTest::newRow("default, at") << 0 << qint64(14 * 3600) << false;
    QTest::newRow("default, above") << 0 << qint64(14 * 3600 + 1) << true;
    // Three days is far over 14 hours.
    QTest::newRow("days later") << 0 << qint64(3 * 24 * 3600) << true;
    QTest::newRow("4 hours, at") << 4 << qint64(4 * 3600) << false;
    QTest::newRow("4 hours, above") << 4 << qint64(4 * 3600 + 1) << true;
}

void tst_forgottenclockout::pointedOutOnlyAboveTheLimit()
{
    QFETCH(int, storedHours);
    QFETCH(qint64, secondsOpen);
    QFETCH(bool, pointedOut);
    if (storedHours)
        QVERIFY(!officeSettings::store(m_app->quorvelDB, officeSettings::Key::ForgottenClockOutHours, storedHours));
    ModalDriver driver;
    if (pointedOut) {
        // The message names the clock-in in the default locale's long date and short time, so the
        // expected text is built the same way.
        const QString since = QLocale().toString(clockedIn.date(), QLocale::LongFormat) + " "
            + QLocale().toString(clockedIn.time(), QLocale::ShortFormat);
        driver.expect([since](QWidget *box) {
            QCOMPARE(ModalDriver::textOf(box),
                     "You have been clocked in since " + since + ".\nDid you forget to clock out? You can set "
                     "the time you left now, or leave the entry open.");
            QVERIFY(ModalDriver::press(box, "Leave open"));
        });
    }
    frmTimestamp *window = logIn(secondsOpen, driver);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Leave open keeps the row unchanged.
    QCOMPARE(entryRow(), openRow);
}

void tst_forgottenclockout::settingTheTimeClosesTheEntry()
{
    ModalDriver driver;
    // Two days later the message comes first, and this answer opens the editor.
    driver.expect([](QWidget *box) { QVERIFY(ModalDriver::press(box, "Set clock-out time")); });
    driver.expect([](QWidget *editor) {
        auto *dialog = qobject_cast<changeDialog *>(editor);
        QVERIFY(dialog);
        QCOMPARE(dialog->lblMessage->text(), QString("Set the time you clocked out:"));
        // Only the clock-out can change, starting on the day of the clock-in.
        QVERIFY(!dialog->cboIn->isEnabled());
        QVERIFY(dialog->cboOut->isEnabled());
        // The clock-in is shown to the minute, without its 12 seconds.
        QCOMPARE(dialog->cboIn->currentText(), QString("08:00"));
        QCOMPARE(dialog->lblOut->text(), QString("Out:"));
        QCOMPARE(dialog->findChild<QDateEdit *>("dateOut")->date(), clockedIn.date());
        // The break offered is 30 minutes.
        QCOMPARE(dialog->cboBreak->currentText(), QString("30"));
        dialog->cboOut->setCurrentText("17:30");
        dialog->cboBreak->setCurrentText("45");
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    frmTimestamp *window = logIn(2 * 24 * 3600, driver);
    QVERIFY(window);
    // The clock-out takes the typed minutes and the clock-in's seconds, so 17:30 becomes 17:30:12,
    // and the break is 45 as typed.
    QCOMPARE(entryRow(), QString("2026-03-01 08:00:12|2026-03-01 17:30:12|45"));
    // The window that opens shows the closed entry.
    QCOMPARE(window->entries()->rowCount(), 1);
    QVERIFY(!window->entries()->cell(0, TimeEntriesModel::Out).isEmpty());
    // The entry is closed, so clock-in is offered again.
    QVERIFY(window->toolClockIn->isEnabled());
    QVERIFY(!window->toolClockOut->isEnabled());
}

void tst_forgottenclockout::leavingItOpenChangesNothing_data()
{
    QTest::addColumn<bool>("cancelEditor"); // else "Leave open"
    QTest::newRow("leave open") << false;
    QTest::newRow("cancel in the editor") << true;
}

void tst_forgottenclockout::leavingItOpenChangesNothing()
{
    QFETCH(bool, cancelEditor);
    ModalDriver driver;
    driver.expect([cancelEditor](QWidget *box) {
        QVERIFY(ModalDriver::press(box, cancelEditor ? "Set clock-out time" : "Leave open"));
    });
    // Cancel after a time was typed must discard that time.
    if (cancelEditor)
        driver.expect([](QWidget *editor) {
            qobject_cast<changeDialog *>(editor)->cboOut->setCurrentText("17:30");
            QVERIFY(ModalDriver::press(editor, "Cancel"));
        });
    // 15 hours open is above the default 14-hour limit.
    frmTimestamp *window = logIn(15 * 3600, driver);
    QVERIFY(window);
    QCOMPARE(entryRow(), openRow);
    // Still open: clock-out is offered, not clock-in.
    QVERIFY(window->toolClockOut->isEnabled());
    QVERIFY(!window->toolClockIn->isEnabled());
}

void tst_forgottenclockout::closedElsewhereMeanwhileIsKept()
{
    const QString path = m_folder->dataFile();
    ModalDriver driver;
    driver.expect([](QWidget *box) { QVERIFY(ModalDriver::press(box, "Set clock-out time")); });
    driver.expect([path](QWidget *editor) {
        // Another writer closes entry 5 while the editor is open.
        fixtures::exec(path, "UPDATE TimeTracking SET clock_out='2026-03-01 16:00:00', break=0 WHERE id=5");
        qobject_cast<changeDialog *>(editor)->cboOut->setCurrentText("17:30");
        QVERIFY(ModalDriver::press(editor, "OK"));
    });
    // On OK the entry is found already closed; the message says so, and nothing is written over
    // it.
    driver.expectMessage("This entry was already clocked out.", "OK");
    QVERIFY(logIn(15 * 3600, driver));
    // The other writer's values survive.
    QCOMPARE(entryRow(), QString("2026-03-01 08:00:12|2026-03-01 16:00:00|0"));
}

void tst_forgottenclockout::nightShiftEndsOnTheDayChosen()
{
    // A clock-in at 22:00:12, so the shift runs past midnight.
    fixtures::exec(m_folder->dataFile(), "UPDATE TimeTracking SET clock_in='2026-03-01 22:00:12'");
    ModalDriver driver;
    driver.expect([](QWidget *box) { QVERIFY(ModalDriver::press(box, "Set clock-out time")); });
    driver.expect([](QWidget *editor) {
        auto *dialog = qobject_cast<changeDialog *>(editor);
        QVERIFY(dialog);
        auto *day = dialog->findChild<QDateEdit *>("dateOut");
        QVERIFY(day);
        QVERIFY(day->isVisible() && day->isEnabled());
        // Offered from the clock-in day up to today.
        QCOMPARE(day->date(), QDate(2026, 3, 1));
        QCOMPARE(day->minimumDate(), QDate(2026, 3, 1));
        // logIn two days after the clock-in makes today 2026-03-03.
        QCOMPARE(day->maximumDate(), QDate(2026, 3, 3));
        day->setDate(QDate(2026, 3, 2));
        dialog->cboOut->setCurrentText("06:00");
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    frmTimestamp *window = logIn(2 * 24 * 3600, driver);
    QVERIFY(window);
    // 22:00:12 to 06:00:12 the next day is 8 hours, and minus the 30-minute break that gives 7.5.
    QCOMPARE(entryRow(), QString("2026-03-01 22:00:12|2026-03-02 06:00:12|30"));
    QCOMPARE(window->entries()->cell(0, TimeEntriesModel::Hours), QString("7.5"));
}

void tst_forgottenclockout::clockOutOutsideTheShiftIsRefused_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("message");
    // 07:59 on the clock-in day is before 08:00:12.
    QTest::newRow("before the clock-in, same day")
        << QDate(2026, 3, 1) << "07:59" << "The clock-out is before the clock-in!";
    // 23:30 on 2026-03-02 is after now, which is 16:00:12 that day.
    QTest::newRow("later than now") << QDate(2026, 3, 2) << "23:30" << "The clock-out is later than now!";
}

void tst_forgottenclockout::clockOutOutsideTheShiftIsRefused()
{
    QFETCH(QDate, day);
    QFETCH(QString, time);
    QFETCH(QString, message);
    ModalDriver driver;
    driver.expect([](QWidget *box) { QVERIFY(ModalDriver::press(box, "Set clock-out time")); });
    driver.expect([day, time](QWidget *editor) {
        auto *dialog = qobject_cast<changeDialog *>(editor);
        QVERIFY(dialog);
        auto *dateOut = dialog->findChild<QDateEdit *>("dateOut");
        QVERIFY(dateOut);
        dateOut->setDate(day);
        dialog->cboOut->setCurrentText(time);
        // Queued: the message it brings comes up in the driver's own turn.
        QMetaObject::invokeMethod(dialog->btnOK, &QAbstractButton::click, Qt::QueuedConnection);
    });
    driver.expect([message](QWidget *box) {
        // The message begins with the reason, followed by a line break and further text.
        QVERIFY2(ModalDriver::textOf(box).startsWith(message + "\n"), qPrintable(ModalDriver::textOf(box)));
        QVERIFY(ModalDriver::press(box, "OK"));
    });
    // Back in the editor with the values as they were; the entry is still open.
    driver.expect([this, day, time](QWidget *editor) {
        auto *dialog = qobject_cast<changeDialog *>(editor);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QDateEdit *>("dateOut")->date(), day);
        QCOMPARE(dialog->cboOut->currentText(), time);
        // The row is still open while the editor is back.
        QCOMPARE(entryRow(), openRow);
        QVERIFY(ModalDriver::press(dialog, "Cancel"));
    });
    // 2026-03-02 16:00:12.
    QVERIFY(logIn(32 * 3600, driver));
    // Cancel after the refusal writes nothing.
    QCOMPARE(entryRow(), openRow);
}

QTEST_MAIN(tst_forgottenclockout)
#include "tst_forgottenclockout.moc"
