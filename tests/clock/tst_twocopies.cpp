// Two copies of the program on one data file, as two connections in this process and as two
// processes: a clock-out is never overwritten, a stale window never opens a second entry and a
// stale editor never undoes another copy's save.
#include "clock/entrystore.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/statements.h"
#include "dialogs/changedialog.h"

#include "support/employeewindow.h"
#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QAction>
#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {
// Ordered by id so the expected lists compare row for row in the order of insertion; as the
// expectations below show, fixtures::rows gives an empty column back as the text <NULL>.
const QString entries = "SELECT emp_id, clock_in, clock_out, desc FROM TimeTracking ORDER BY id";

// The other copy, run as its own process.
int runOtherCopy(const QStringList &args)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/quorvel_testhelper", args);
    // A run that outlasts two minutes, or that crashes, gives -1; no caller expects that value, so
    // the comparison with 0 fails.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    // The helper's standard error is read only when it exits with a nonzero code, so a passing run
    // prints nothing.
    if (process.exitCode() != 0)
        qWarning("%s", process.readAllStandardError().constData());
    return process.exitCode();
}

// One copy of the program with Anna's window open.
using Copy = EmployeeWindow;
} // namespace

// Each test starts from a freshly built data file that holds employee 1, under a fixed clock and a
// driver that answers the dialogs the windows open.
class tst_twocopies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clockOutIsNotOverwritten_data();
    void clockOutIsNotOverwritten();
    void staleWindowOpensNoSecondEntry_data();
    void staleWindowOpensNoSecondEntry();
    void staleEditorKeepsTheOtherSave_data();
    void staleEditorKeepsTheOtherSave();

private:
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ModalDriver> m_driver;
    QString m_path;
};

void tst_twocopies::initTestCase()
{
    // The German locale is why the window shows a clock-out as "30.12.14 - 16:00" rather than in
    // another date format.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_twocopies::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
    // A window that clocks in under this clock records "2014-12-30 08:00:05", which is the
    // clock_in the first test expects.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(8, 0, 5)));
    m_driver = std::make_unique<ModalDriver>();
}

void tst_twocopies::cleanup()
{
    // The objects are released in the reverse order of their creation, so the data folder goes
    // last.
    m_driver.reset();
    m_clock.reset();
    m_folder.reset();
}

void tst_twocopies::clockOutIsNotOverwritten_data()
{
    QTest::addColumn<bool>("otherProcess");
    QTest::newRow("two connections") << false;
    QTest::newRow("two processes") << true;
}

void tst_twocopies::clockOutIsNotOverwritten()
{
    QFETCH(bool, otherProcess);
    Copy a(m_path);
    Copy b(m_path);
    a.window->toolClockIn->trigger();
    // B loads Anna after A's clock-in, so B's clock-out button is enabled only if B saw the entry
    // A opened.
    b.window->initiateUser(1);
    QVERIFY(b.window->toolClockOut->isEnabled());
    const QString entryId = QString::number(a.window->newestID);
    // A's own clock-out would carry 17:00, apart from B's 16:00, so the stored clock_out shows
    // whose write stood.
    m_clock->set(QDateTime(QDate(2014, 12, 30), QTime(17, 0, 0)));

    // A's editor is open while B clocks the same entry out.
    m_driver->expect([&](QWidget *w) {
        auto *editor = qobject_cast<changeDialog *>(w);
        QVERIFY(editor);
        editor->txtInput->setPlainText("from A");
        // The same clock-out from B either comes from the helper process or goes straight through
        // B's connection with a pause of 15.
        if (otherProcess) {
            QCOMPARE(runOtherCopy({"clockout", fixtures::storeArgument(m_path), "1", "2014-12-30 16:00:00", "from B"}), 0);
        } else {
            clockItem item;
            item.isCanceled = false;
            item.givenInput = "from B";
            item.pause = 15;
            const auto written = entryStore::clockOut(b.db, 1, b.window->newestID, "2014-12-30 16:00:00", item,
                                                      history::Who::Employee);
            QVERIFY(!written.error.isSet);
            QVERIFY(written.done);
        }
        // The OK click lands after B has already closed the entry, so A's save finds nothing open
        // to write.
        editor->btnOK->click();
    });
    m_driver->expect([&](QWidget *w) {
        const QString text = ModalDriver::textOf(w);
        QVERIFY2(text.contains("This entry was already clocked out."), qPrintable(text));
        QVERIFY2(text.contains("another computer"), qPrintable(text));
        // Said over the rebuilt window, which shows the entry as B finished it.
        QCOMPARE(a.window->entries()->cell(0, TimeEntriesModel::Out), QString("30.12.14 - 16:00"));
        // The dialog is checked only after the window has reloaded, so the test can read B's
        // clock-out from A's list before dismissing it.
        QVERIFY(ModalDriver::press(w, "OK"));
    });
    // Both expected dialogs appear during this trigger and are answered by the driver in the order
    // they were registered.
    a.window->toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);

    QCOMPARE(fixtures::rows(m_path, entries),
             QList<QStringList>({{"1", "2014-12-30 08:00:05", "2014-12-30 16:00:00", "from B"}}));
    // The entry keeps the id A created, so B's clock-out changed that entry and no row was added.
    QCOMPARE(fixtures::scalar(m_path, "SELECT id FROM TimeTracking"), entryId);
    // After the rejected save, A's buttons follow the store's state rather than the state A held
    // before.
    QVERIFY(a.window->toolClockIn->isEnabled());
    QVERIFY(!a.window->toolClockOut->isEnabled());
}

void tst_twocopies::staleWindowOpensNoSecondEntry_data()
{
    QTest::addColumn<bool>("otherProcess");
    QTest::newRow("two connections") << false;
    QTest::newRow("two processes") << true;
}

void tst_twocopies::staleWindowOpensNoSecondEntry()
{
    QFETCH(bool, otherProcess);
    // A finished entry first, so the stale list is not simply empty.
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) "
                           "VALUES (1, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 30)");
    Copy a(m_path);
    QVERIFY(a.window->toolClockIn->isEnabled());
    if (otherProcess) {
        // The other copy clocks in at 07:55 while A's window still shows Anna as clocked out.
        QCOMPARE(runOtherCopy({"clockin", fixtures::storeArgument(m_path), "1", "2014-12-30 07:55:00"}), 0);
    } else {
        Copy b(m_path);
        m_clock->set(QDateTime(QDate(2014, 12, 30), QTime(7, 55, 0)));
        b.window->toolClockIn->trigger();
        // The clock goes back to 08:00:05, so a clock-in that slipped through from A would show up
        // as a third row.
        m_clock->set(QDateTime(QDate(2014, 12, 30), QTime(8, 0, 5)));
    }
    m_driver->expectMessage("You are already clocked in.", "OK");
    a.window->toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);

    // Only the 07:55 entry is open; A's attempt added no row.
    QCOMPARE(fixtures::rows(m_path, entries),
             QList<QStringList>({{"1", "2014-12-29 08:00:00", "2014-12-29 16:00:00", "<NULL>"},
                                 {"1", "2014-12-30 07:55:00", "<NULL>", "<NULL>"}}));
    // A's list was reloaded and now holds both the old entry and the other copy's entry.
    QCOMPARE(a.window->entries()->rowCount(), 2);
    QVERIFY(!a.window->toolClockIn->isEnabled());
    QVERIFY(a.window->toolClockOut->isEnabled());
}

void tst_twocopies::staleEditorKeepsTheOtherSave_data()
{
    QTest::addColumn<bool>("byAdministrator");
    QTest::newRow("employee's window") << false;
    QTest::newRow("administrator's timetable") << true;
}

void tst_twocopies::staleEditorKeepsTheOtherSave()
{
    QFETCH(bool, byAdministrator);
    // The history tables are created in the dialect of the store under test, so the save can be
    // recorded.
    for (const QString &statement : statementsFor(testStore::postgres() ? Dialect::PostgreSQL : Dialect::SQLite).createHistory)
        fixtures::exec(m_path, statement);
    fixtures::exec(m_path, "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out, break, desc, projects) "
                           "VALUES (17, 1, '2014-12-29 08:00:12', '2014-12-29 16:00:47', 30, 'Meeting', '')");
    Copy b(m_path);
    // The same conflict is checked both for the employee's window and for the administrator's
    // timetable view.
    b.window->openedByAdministrator = byAdministrator;

    m_driver->expect([&](QWidget *w) {
        auto *editor = qobject_cast<changeDialog *>(w);
        QVERIFY(editor);
        QCOMPARE(editor->cboBreak->currentText(), QString("30"));
        // While this editor is open, the other copy gives the entry another break and saves.
        QCOMPARE(runOtherCopy({"edit", fixtures::storeArgument(m_path), "1", "0", "45"}), 0);
        editor->txtInput->setPlainText("from B");
        editor->btnOK->click();
    });
    m_driver->expect([&](QWidget *w) {
        const QString text = ModalDriver::textOf(w);
        QVERIFY2(text.contains("This entry was changed elsewhere."), qPrintable(text));
        // Said over the rebuilt list, which shows the entry as the other copy saved it.
        QCOMPARE(b.window->entries()->cell(0, TimeEntriesModel::Break), QString("45"));
        QVERIFY(ModalDriver::press(w, "OK"));
    });
    b.window->lstTimeTracking->selectRow(0);
    // Return on the selected row opens the editor that the first expectation handles.
    QTest::keyClick(b.window->lstTimeTracking, Qt::Key_Return);
    QUORVEL_VERIFY_DRIVER(*m_driver);

    // B's "from B" was never written; the break and the description stand as the other copy saved
    // them.
    QCOMPARE(fixtures::rows(m_path, "SELECT break, desc FROM TimeTracking"), QList<QStringList>({{"45", "Meeting"}}));
    // The history holds the one save that was made, the other copy's.
    QCOMPARE(fixtures::rows(m_path, "SELECT changed_by, old_break, new_break, new_desc FROM EntryHistory"),
             QList<QStringList>({{"employee", "30", "45", "Meeting"}}));
}

QTEST_MAIN(tst_twocopies)
#include "tst_twocopies.moc"
