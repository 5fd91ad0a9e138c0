// The edit history: every later change to an entry leaves one record with who did it and the
// values before and after, written in the change's own transaction, so both or neither stay.
#include "account/accountcommands.h"
#include "account/passwordchange.h"
#include "admin/employeestore.h"
#include "clock/entrystore.h"
#include "clock/forgottenprompt.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/history.h"
#include "data/schema.h"
#include "dialogs/changedialog.h"
#include "shell/timestamptoolbar.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QAction>
#include <QComboBox>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
// Each history row in the order it was written (ORDER BY id): entry and employee, when and by
// whom, the action, then the five old values and the five new values, so a test can compare whole
// records at once.
const QString historyColumns =
    "SELECT entry_id, emp_id, emp_name, changed_at, changed_by, action, old_clock_in, old_clock_out, old_break, "
    "old_desc, old_projects, new_clock_in, new_clock_out, new_break, new_desc, new_projects FROM EntryHistory "
    "ORDER BY id";
// Every column as text, which both stores can put under one another.
const QString everything = "SELECT 'E', id, fullname, password, CAST(ssn AS TEXT), '', '' FROM Employees UNION ALL "
                           "SELECT 'T', id, CAST(emp_id AS TEXT), clock_in, clock_out, CAST(break AS TEXT), "
                           "desc || '|' || projects FROM TimeTracking ORDER BY 1, 2";
} // namespace

// Each test slot runs against a freshly built data file. init builds the file, window and clock,
// and cleanup tears them down again, so no test sees another's entries or history.
class tst_edithistory : public QObject {
    Q_OBJECT
private slots:
    // The German locale is set as the default once, before any window is built, so every test sees
    // the same locale-dependent formatting whatever the machine's own settings are.
    void initTestCase();
    // The order matters here. The schema and history tables must exist before the employee and
    // project rows go in. The connection must point at the file before the window uses it. The
    // fixed clock starts at 2014-12-30 08:00:05, which is where every expected changed_at value
    // comes from.
    void init();
    void cleanup();
    void clockOutIsRecorded();
    void forgottenClockOutIsRecordedWhenMade();
    void editIsRecordedWithWho_data();
    void editIsRecordedWithWho();
    void unchangedEditRecordsNothing();
    void newPeriodKeepsEveryDeletedEntry_data();
    void newPeriodKeepsEveryDeletedEntry();
    void employeeDeletionKeepsEntries();
    void failedRecordUndoesTheChange_data();
    void failedRecordUndoesTheChange();
    void fileWithoutHistoryStillWorks();

private:
    void addEntries();
    void edit(int row, const std::function<void(changeDialog *)> &change);

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<frmTimestamp> m_window;
    std::unique_ptr<ModalDriver> m_driver;
    QString m_path;
};

void tst_edithistory::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_edithistory::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    // The history tables are created with the statements for the dialect actually in use, so the
    // same test runs on either store.
    for (const QString &statement : statementsFor(testStore::postgres() ? Dialect::PostgreSQL : Dialect::SQLite).createHistory)
        fixtures::exec(m_path, statement);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ''), "
                           "(2, 'Bert Cole', '')");
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (2, 'Beta'), (5, 'Epsilon')");
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(8, 0, 5)));
    m_window = std::make_unique<frmTimestamp>(*m_db);
    // The window is owned by the unique_ptr. If it also deleted itself on close, it would be freed
    // twice.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->initiateUser(1);
    m_driver = std::make_unique<ModalDriver>();
}

// The driver's findings are read before it is destroyed. They are checked only after every object
// is reset, because a failing QVERIFY2 returns at once and would otherwise skip the teardown.
void tst_edithistory::cleanup()
{
    const QStringList failures = m_driver->failures();
    const bool allHandled = m_driver->allHandled();
    m_driver.reset();
    // The window is reset before the connection it was built on, and the folder holding the data
    // file goes last.
    m_window.reset();
    m_clock.reset();
    m_db.reset();
    m_folder.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
    QVERIFY2(allHandled, "an expected dialog never appeared");
}

// Adds three entries. Entry 17 is Anna's finished entry, with its projects stored unsorted as
// '5;2;'. Entry 18 is Bert's. Entry 19 is Anna's entry that is still open, with no clock-out.
// Tests refer to these ids in their expected rows.
void tst_edithistory::addEntries()
{
    fixtures::exec(m_path,
                   "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out, break, desc, projects) VALUES "
                   "(17, 1, '2014-12-29 08:00:12', '2014-12-29 16:00:47', 30, 'Meeting', '5;2;'), "
                   "(18, 2, '2014-12-29 09:00:00', '2014-12-29 17:00:00', 15, 'Bert''s', ''), "
                   "(19, 1, '2014-12-30 07:30:00', NULL, NULL, NULL, NULL)");
    // initiateUser(1) is called again because the rows were inserted directly into the file after
    // the window had loaded user 1, and the tests pick list rows by position.
    m_window->initiateUser(1);
}

// The handler is queued before the double-click because the change dialog is modal and opens
// inside lstTimeTracking_DoubleClick. If it were queued afterwards, nothing would answer the
// dialog. A QVERIFY inside the lambda only leaves the lambda, so the driver is checked once the
// dialog is done.
void tst_edithistory::edit(int row, const std::function<void(changeDialog *)> &change)
{
    m_driver->expect([change](QWidget *w) {
        auto *dialog = qobject_cast<changeDialog *>(w);
        QVERIFY(dialog);
        change(dialog);
        dialog->btnOK->click();
    });
    m_window->lstTimeTracking->selectRow(row);
    m_window->lstTimeTracking_DoubleClick();
    QUORVEL_VERIFY_DRIVER(*m_driver);
}

// Clocking in at 08:00:05 and advancing eight hours puts the clock-out, and the time of the
// record, at 16:00:05. The old side holds only the clock-in, because the entry had no clock-out,
// break, description or projects yet.
void tst_edithistory::clockOutIsRecorded()
{
    m_window->userClockIn();
    // The entry id is taken right after clocking in, because the new entry's id is not fixed by
    // the test.
    const QString id = QString::number(m_window->newestID);
    m_clock->advance(8 * 3600);
    m_driver->expect([](QWidget *w) {
        auto *dialog = qobject_cast<changeDialog *>(w);
        QVERIFY(dialog);
        dialog->cboBreak->setCurrentText("45");
        dialog->txtInput->setPlainText("it's done");
        // The second project in the dialog's list is the one stored as '5;'.
        dialog->chlProjects->topLevelItem(1)->setCheckState(0, Qt::Checked);
        dialog->btnOK->click();
    });
    m_window->toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(fixtures::rows(m_path, historyColumns),
             QList<QStringList>({{id, "1", "Anna Berg", "2014-12-30 16:00:05", "employee", "clockOut",
                                  "2014-12-30 08:00:05", "<NULL>", "<NULL>", "<NULL>", "<NULL>",
                                  "2014-12-30 08:00:05", "2014-12-30 16:00:05", "45", "it's done", "5;"}}));
}

// Entry 19 was left open on 2014-12-30. The record's changed_at is the moment the fix is made
// (2015-01-01 09:15:30), while the new clock-out, 16:00, stays on the entry's own day.
void tst_edithistory::forgottenClockOutIsRecordedWhenMade()
{
    addEntries();
    // Two days after the forgotten clock-out, the time left is set.
    m_clock->set(QDateTime(QDate(2015, 1, 1), QTime(9, 15, 30)));
    m_driver->expect([](QWidget *box) { QVERIFY(ModalDriver::press(box, "Set clock-out time")); });
    m_driver->expect([](QWidget *w) {
        auto *dialog = qobject_cast<changeDialog *>(w);
        QVERIFY(dialog);
        dialog->cboOut->setCurrentText("16:00");
        dialog->btnOK->click();
    });
    // The connection must open successfully before forgottenPrompt::offer is handed it directly,
    // without going through the window.
    QVERIFY(m_db->openOrCreate());
    forgottenPrompt::offer(*m_db, 1, m_window.get());
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(fixtures::rows(m_path, "SELECT entry_id, changed_at, action, new_clock_out FROM EntryHistory"),
             QList<QStringList>({{"19", "2015-01-01 09:15:30", "clockOut", "2014-12-30 16:00:00"}}));
}

// The only difference between the two rows is the window's openedByAdministrator flag. The who
// column gives the changed_by value expected for each.
void tst_edithistory::editIsRecordedWithWho_data()
{
    QTest::addColumn<bool>("byAdministrator");
    QTest::addColumn<QString>("who");
    QTest::newRow("the employee's own window") << false << "employee";
    QTest::newRow("opened from the administration") << true << "administrator";
}

// Advancing one hour makes changed_at 09:00:05. Setting the clock-out to 17:15 keeps the original
// seconds, so 16:00:47 becomes 17:15:47. Projects read as '5;2;' are written back in ascending
// order as '2;5;'. The test relies on row 0 of the list being entry 17.
void tst_edithistory::editIsRecordedWithWho()
{
    QFETCH(bool, byAdministrator);
    QFETCH(QString, who);
    addEntries();
    m_window->openedByAdministrator = byAdministrator;
    m_clock->advance(3600);
    edit(0, [](changeDialog *dialog) {
        dialog->cboOut->setCurrentText("17:15");
        dialog->cboBreak->setCurrentText("45");
        dialog->txtInput->setPlainText("Meeting, longer");
    });
    QCOMPARE(fixtures::rows(m_path, historyColumns),
             QList<QStringList>({{"17", "1", "Anna Berg", "2014-12-30 09:00:05", who, "edit",
                                  "2014-12-29 08:00:12", "2014-12-29 16:00:47", "30", "Meeting", "5;2;",
                                  "2014-12-29 08:00:12", "2014-12-29 17:15:47", "45", "Meeting, longer",
                                  "2;5;"}}));
}

void tst_edithistory::unchangedEditRecordsNothing()
{
    // Stored in ascending order already, so OK writes back exactly what is there.
    fixtures::exec(m_path, "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out, break, desc, projects) "
                           "VALUES (20, 1, '2014-12-29 08:00:12', '2014-12-29 16:00:47', 30, 'Meeting', '2;5;')");
    m_window->initiateUser(1);
    // OK is pressed with nothing changed, so every stored value is written back as it was, and no
    // record may appear.
    edit(0, [](changeDialog *) {});
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM EntryHistory"), QString("0"));
    // Changing only the break from 30 to 35 must leave exactly one record, which is why a single
    // scalar can read it.
    edit(0, [](changeDialog *dialog) { dialog->cboBreak->setCurrentText("35"); });
    QCOMPARE(fixtures::scalar(m_path, "SELECT old_break || '>' || new_break FROM EntryHistory"), QString("30>35"));
}

void tst_edithistory::newPeriodKeepsEveryDeletedEntry_data()
{
    QTest::addColumn<bool>("byAdministrator");
    QTest::addColumn<QString>("who");
    QTest::newRow("employee") << false << "employee";
    QTest::newRow("administrator") << true << "administrator";
}

// The first action in the toolbar's actions menu starts a new period once the confirmation is
// answered "Yes". Each of Anna's entries, 17 and 19, is deleted and leaves one newPeriod record.
// Its old side is filled, its new side is all NULL, and its changed_at is the unadvanced clock at
// 08:00:05.
void tst_edithistory::newPeriodKeepsEveryDeletedEntry()
{
    QFETCH(bool, byAdministrator);
    QFETCH(QString, who);
    addEntries();
    m_window->openedByAdministrator = byAdministrator;
    m_driver->expectMessage("Are you sure you want to start a new time period?", "Yes");
    m_window->tmToolInstance->actionsMenu->actions().at(0)->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(m_window->entries()->rowCount(), 0);
    QCOMPARE(fixtures::rows(m_path, historyColumns),
             QList<QStringList>({{"17", "1", "Anna Berg", "2014-12-30 08:00:05", who, "newPeriod",
                                  "2014-12-29 08:00:12", "2014-12-29 16:00:47", "30", "Meeting", "5;2;",
                                  "<NULL>", "<NULL>", "<NULL>", "<NULL>", "<NULL>"},
                                 {"19", "1", "Anna Berg", "2014-12-30 08:00:05", who, "newPeriod",
                                  "2014-12-30 07:30:00", "<NULL>", "<NULL>", "<NULL>", "<NULL>",
                                  "<NULL>", "<NULL>", "<NULL>", "<NULL>", "<NULL>"}}));
    // Another employee's entries are neither deleted nor recorded.
    QCOMPARE(fixtures::scalar(m_path, "SELECT group_concat(id) FROM TimeTracking"), QString("18"));
}

// employeeStore::remove returns an error that is unset on success. No who is passed to it, and its
// records are marked administrator. emp_name keeps "Anna Berg" even though her Employees row is
// gone.
void tst_edithistory::employeeDeletionKeepsEntries()
{
    addEntries();
    QVERIFY(m_db->openOrCreate());
    QVERIFY(!employeeStore::remove(*m_db, 1).isSet);
    QCOMPARE(fixtures::scalar(m_path, "SELECT group_concat(id) FROM Employees"), QString("2"));
    QCOMPARE(fixtures::rows(m_path, "SELECT entry_id, emp_id, emp_name, changed_by, action, old_clock_in, "
                                    "old_clock_out, old_desc FROM EntryHistory ORDER BY id"),
             QList<QStringList>({{"17", "1", "Anna Berg", "administrator", "employeeDeleted",
                                  "2014-12-29 08:00:12", "2014-12-29 16:00:47", "Meeting"},
                                 {"19", "1", "Anna Berg", "administrator", "employeeDeleted",
                                  "2014-12-30 07:30:00", "<NULL>", "<NULL>"}}));
    // The deleted employee stays findable by name, after those still employed.
    const auto people = history::people(*m_db);
    QVERIFY(people);
    QCOMPARE(people->size(), 2);
    QCOMPARE(people->at(0).name, QString("Bert Cole"));
    QVERIFY(!people->at(0).deleted);
    QCOMPARE(people->at(1).id, 1);
    QCOMPARE(people->at(1).name, QString("Anna Berg"));
    QVERIFY(people->at(1).deleted);
    const auto changes = history::changesOf(*m_db, 1);
    QVERIFY(changes);
    QCOMPARE(changes->size(), 2);
    QCOMPARE(changes->first().entryId, qint64(19)); // newest first
}

// Every change is paired with each statement it issues, and a trigger makes just that one
// statement fail. The row named "edit: UPDATE ON TimeTracking", for instance, refuses the entry's
// own update rather than the history write.
void tst_edithistory::failedRecordUndoesTheChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("failing"); // the statement that fails, on its table
    const QList<QPair<const char *, QStringList>> cases{
        {"clock-out", {"INSERT ON EntryHistory", "UPDATE ON EntryHistory", "UPDATE ON TimeTracking"}},
        {"edit", {"INSERT ON EntryHistory", "UPDATE ON EntryHistory", "UPDATE ON TimeTracking"}},
        {"new period", {"INSERT ON EntryHistory", "DELETE ON TimeTracking"}},
        {"employee deletion", {"INSERT ON EntryHistory", "DELETE ON Employees", "DELETE ON TimeTracking"}},
    };
    for (const auto &[change, failing] : cases) {
        for (const QString &statement : failing)
            QTest::newRow(qPrintable(QString(change) + ": " + statement)) << change << statement;
    }
}

void tst_edithistory::failedRecordUndoesTheChange()
{
    QFETCH(QString, change);
    QFETCH(QString, failing);
    addEntries();
    // The trigger aborts the chosen statement with its own message, so the error that comes back
    // can be told apart from any other failure.
    fixtures::exec(m_path, "CREATE TRIGGER refuse BEFORE " + failing
                               + " BEGIN SELECT RAISE(ABORT, 'history refused'); END");
    // A snapshot of both tables, taken through the same connection-independent helper. It is
    // compared afterwards to show that statements which ran before the failing one were undone.
    const QList<QStringList> before = fixtures::rows(m_path, everything);
    QVERIFY(m_db->openOrCreate());
    DbError error;
    // The item moves the clock-in an hour earlier (07:00:12), shortens the break to 10 and changes
    // the description, so every branch has real values to write.
    clockItem item;
    item.isCanceled = false;
    item.sqlDateIn = "2014-12-29 07:00:12";
    item.sqlDateOut = "2014-12-29 16:00:47";
    item.pause = 10;
    item.givenInput = "changed";
    if (change == "clock-out") {
        const auto written = entryStore::clockOut(*m_db, 1, 19, "2014-12-30 16:00:00", item, history::Who::Employee);
        // The clock-out reports failure through done as well as through its error.
        QVERIFY(!written.done);
        error = written.error;
    } else if (change == "edit") {
        // Entry 17 is read back through entryForEdit, which serves as the old values the update is
        // compared against.
        error = entryStore::updateEntry(*m_db, 1, 17, *entryStore::entryForEdit(*m_db, 17), item, history::Who::Employee).error;
    } else if (change == "new period") {
        error = account::startNewPeriod(*m_db, 1, history::Who::Employee).error;
    } else {
        error = employeeStore::remove(*m_db, 1);
    }
    QVERIFY(error.isSet);
    QCOMPARE(error.code, 19);
    QCOMPARE(error.message, QString("history refused"));
    // Unchanged rows together with an empty history show that the change and its record were kept
    // together or dropped together.
    QCOMPARE(fixtures::rows(m_path, everything), before);
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM EntryHistory"), QString("0"));
    // Nothing is left half-done on the connection: the next change goes through whole.
    fixtures::exec(m_path, "DROP TRIGGER refuse");
    // The same edit that a trigger may just have refused now succeeds on the same connection and
    // writes exactly one record.
    QVERIFY(entryStore::updateEntry(*m_db, 1, 17, *entryStore::entryForEdit(*m_db, 17), item, history::Who::Employee).done);
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM EntryHistory"), QString("1"));
}

void tst_edithistory::fileWithoutHistoryStillWorks()
{
    // A file this program may not extend (a newer revision's) is changed as before, unrecorded.
    fixtures::exec(m_path, "DROP TABLE EntryHistory");
    // The entries are added after the table is dropped. addEntries only touches TimeTracking, so
    // it does not depend on the history table.
    addEntries();
    QVERIFY(m_db->openOrCreate());
    clockItem item;
    item.isCanceled = false;
    item.givenInput = "done";
    const auto written = entryStore::clockOut(*m_db, 1, 19, "2014-12-30 16:00:00", item, history::Who::Employee);
    QVERIFY(!written.error.isSet);
    QVERIFY(written.done);
    QCOMPARE(fixtures::scalar(m_path, "SELECT clock_out FROM TimeTracking WHERE id=19"),
             QString("2014-12-30 16:00:00"));
    // The new period removes Anna's entries 17 and 19. Removing employee 2 also removes Bert's
    // entry 18, which is why TimeTracking ends empty.
    QVERIFY(!account::startNewPeriod(*m_db, 1, history::Who::Employee).error.isSet);
    QVERIFY(!employeeStore::remove(*m_db, 2).isSet);
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM TimeTracking"), QString("0"));
    // The history table is not created again by any of these changes.
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM sqlite_master WHERE name='EntryHistory'"),
             QString("0"));
    // Reading history from a file without the table still returns a value, just an empty one.
    const auto changes = history::changesOf(*m_db, 1);
    QVERIFY(changes);
    QVERIFY(changes->isEmpty());
}

// QTEST_MAIN builds main, which runs every private slot with init before it and cleanup after it.
QTEST_MAIN(tst_edithistory)
#include "tst_edithistory.moc"
