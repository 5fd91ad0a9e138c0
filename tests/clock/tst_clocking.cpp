// Clocking in and out and editing finished entries, through the real window and editor:
// what is stored, what the list shows and which commands are offered afterwards.
#include "admin/employeestore.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "dialogs/changedialog.h"
#include "shell/menurouter.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
// Rows are read in id order and NULL columns come back as "<NULL>", so a stored row can be
// compared as one list of strings.
const QString entryColumns = "SELECT emp_id, clock_in, clock_out, break, desc, projects FROM TimeTracking ORDER BY id";
// Apostrophes, quotes, SQL words, non-ASCII letters and a symbol in one comment let the tests
// check that the stored text matches the typed text character for character.
const QString typedText = "Robert'); DROP TABLE TimeTracking;-- \"quoted\" SELECT * Grüße ✓";

// Returns null when a different dialog appears, so the caller's QVERIFY fails. The warning shows
// what did appear.
changeDialog *editor(QWidget *w)
{
    auto *dialog = qobject_cast<changeDialog *>(w);
    if (!dialog)
        qWarning("expected the entry editor, saw \"%s\"", qPrintable(ModalDriver::textOf(w)));
    return dialog;
}

// Column 1 of the project list holds the project id. The ids come out in list order, not in the
// order they were stored.
QStringList checkedIds(const changeDialog *dialog)
{
    QStringList ids;
    for (int i = 0; i < dialog->chlProjects->topLevelItemCount(); ++i) {
        if (dialog->chlProjects->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << dialog->chlProjects->topLevelItem(i)->text(1);
    }
    return ids;
}
} // namespace

// The runner repeats each slot once per _data row, with init() and cleanup() around every run, so
// each run starts from a new data file with one employee and three projects.
class tst_clocking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clockIn_data();
    void clockIn();
    void clockOut_data();
    void clockOut();
    void clockOutCancelled_data();
    void clockOutCancelled();
    void clockOutWithoutEntriesDoesNothing();
    void clockOutOfEntryClosedElsewhereWritesNothing();
    void staleWindowOpensNoSecondEntry();
    void listFollowsIdsNotTimes();
    void unusableDataFileDoesNothing_data();
    void unusableDataFileDoesNothing();
    void editFinishedEntry_data();
    void editFinishedEntry();
    void editCancelledWritesNothing();
    void openEntryCannotBeEdited();
    void editOfEntryDeletedElsewhere();
    void databaseError_data();
    void databaseError();
    void deletedEmployeeGetsNothingWritten_data();
    void deletedEmployeeGetsNothingWritten();

private:
    // The commands as offered: clock in (toolbar, menu), clock out (toolbar, menu).
    QList<bool> commands() const;
    QStringList row(int r) const;
    void addFinishedEntry();
    void doubleClickRow(int r);

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<frmTimestamp> m_window;
    std::unique_ptr<ModalDriver> m_driver;
    QString m_path;
};

void tst_clocking::initTestCase()
{
    // The German locale gives the dd.MM.yy display that the list rows are compared with.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_clocking::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (2, 'Beta'), (3, 'Gamma'), (5, 'Epsilon')");
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
    // The clock exists before the window is built, so the window's first reading of the time is
    // already the fixed moment.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(8, 0, 5)));
    m_window = std::make_unique<frmTimestamp>(*m_db);
    // The window stays owned by m_window; if it deleted itself on close, the reset in cleanup
    // would delete it a second time after the deleted-employee test closes it.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Loads employee 1's entries into the list and sets the commands from whether an entry is
    // open.
    m_window->initiateUser(1);
    m_driver = std::make_unique<ModalDriver>();
}

void tst_clocking::cleanup()
{
    // A dialog nobody expected (a message during a clock-in that otherwise worked, say) fails
    // the test it appeared in, also where the test itself looks at no dialog.
    const QStringList failures = m_driver->failures();
    const bool allHandled = m_driver->allHandled();
    m_driver.reset();
    m_window.reset();
    m_clock.reset();
    m_db.reset();
    m_folder.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
    QVERIFY2(allHandled, "an expected dialog never appeared");
}

QList<bool> tst_clocking::commands() const
{
    return {m_window->toolClockIn->isEnabled(), m_window->clockInItem->isEnabled(),
            m_window->toolClockOut->isEnabled(), m_window->clockOutItem->isEnabled()};
}

QStringList tst_clocking::row(int r) const
{
    QStringList cells;
    for (int c = 0; c < TimeEntriesModel::ColumnCount; ++c)
        cells << m_window->entries()->cell(r, c);
    return cells;
}

// Entry 17 stores its projects as "5;2;", ids separated by semicolons in this order, and the
// list's comment column shows them in that order.
void tst_clocking::addFinishedEntry()
{
    fixtures::exec(m_path,
                   "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out, break, desc, projects) "
                   "VALUES (17, 1, '2014-12-30 08:00:12', '2014-12-30 16:00:47', 30, 'Meeting', '5;2;')");
    // Reloading makes the window list the entry inserted behind its back.
    m_window->initiateUser(1);
}

void tst_clocking::doubleClickRow(int r)
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTableView *list = m_window->lstTimeTracking;
    const QPoint centre = list->visualRect(m_window->entries()->index(r, 0)).center();
    // A person's double-click: the first click selects the row, the second one opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    // The row was already selected by the single click, so the double-click only opens it.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void tst_clocking::clockIn_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("toolbar") << "toolClockIn";
    QTest::newRow("menu") << "clockInItem";
}

void tst_clocking::clockIn()
{
    QFETCH(QString, command);
    QCOMPARE(commands(), QList<bool>({true, true, false, false}));
    // The command is found by object name, so each data row triggers a different action.
    m_window->findChild<QAction *>(command)->trigger();

    // Clock-in stores the fixed moment with its seconds; every other column stays NULL until
    // clock-out.
    QCOMPARE(fixtures::rows(m_path, entryColumns),
             QList<QStringList>({{"1", "2014-12-30 08:00:05", "<NULL>", "<NULL>", "<NULL>", "<NULL>"}}));
    const QString id = fixtures::scalar(m_path, "SELECT id FROM TimeTracking");
    QCOMPARE(m_window->entries()->rowCount(), 1);
    // An open entry shows no out time and 0 hours. The last column is the entry's id.
    QCOMPARE(row(0), QStringList({"30.12.14 - 08:00", "", "0", "", "", id}));
    QCOMPARE(QString::number(m_window->newestID), id);
    QCOMPARE(commands(), QList<bool>({false, false, true, true}));
    QVERIFY(m_window->lblStatus->text().endsWith("Total working days: 1"));
}

void tst_clocking::clockOut_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("workedSeconds"); // before clock-out is chosen
    QTest::addColumn<int>("editorSeconds"); // while the editor is open
    QTest::addColumn<QString>("breakText"); // typed into the break field; empty: left as offered
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("storedBreak");
    QTest::addColumn<QString>("hours");

    // The default break makes an entry of no time negative: 0 steps less 1 break step.
    QTest::newRow("at once with defaults") << "toolClockOut" << 0 << 0 << "" << "" << "30" << "-0.5";
    // 8 h 10 min is 16 whole half-hour steps. A 45-minute break counts as 2 steps, leaving 14,
    // which is 7 hours; with the 30-minute default it is 15 steps, 7.5 hours.
    QTest::newRow("break 45 and an apostrophe") << "clockOutItem" << 8 * 3600 + 600 << 0 << "45"
                                                << "it's done" << "45" << "7";
    QTest::newRow("typed text kept exactly") << "toolClockOut" << 8 * 3600 + 600 << 0 << "" << typedText
                                             << "30" << "7.5";
    // The clock moves on while the editor is open. The stored out time is the moment OK is
    // pressed, while the editor shows the moment the command was chosen.
    QTest::newRow("editor open for minutes") << "toolClockOut" << 8 * 3600 << 600 << "" << "Meeting"
                                             << "30" << "7.5";
}

void tst_clocking::clockOut()
{
    QFETCH(QString, command);
    QFETCH(int, workedSeconds);
    QFETCH(int, editorSeconds);
    QFETCH(QString, breakText);
    QFETCH(QString, comment);
    QFETCH(QString, storedBreak);
    QFETCH(QString, hours);

    m_window->userClockIn();
    const QString id = QString::number(m_window->newestID);
    m_clock->advance(workedSeconds);
    // The moment the command is chosen; the editor's out field must show this time.
    const QDateTime chosen = m_clock->now();
    m_driver->expect([&](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->lblMessage->text(), QString("Add a comment and break?"));
        QCOMPARE(dialog->lblIn->text(), QString("In: 30.12.14"));
        QCOMPARE(dialog->cboIn->currentText(), QString("08:00"));
        QCOMPARE(dialog->cboOut->currentText(), chosen.toString("HH:mm"));
        // For a clock-out both times are fixed; only break, comment and projects can be changed.
        QVERIFY(!dialog->cboIn->isEnabled());
        QVERIFY(!dialog->cboOut->isEnabled());
        QCOMPARE(dialog->cboBreak->currentText(), QString("30"));
        QCOMPARE(dialog->txtInput->toPlainText(), QString());
        QCOMPARE(dialog->chlProjects->topLevelItemCount(), 3);
        QCOMPARE(checkedIds(dialog), QStringList());
        if (!breakText.isEmpty())
            dialog->cboBreak->setCurrentText(breakText);
        dialog->txtInput->setPlainText(comment);
        // The time passes before OK, so the value stored is this later time.
        m_clock->advance(editorSeconds);
        dialog->btnOK->click();
    });
    m_window->findChild<QAction *>(command)->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);

    // The stored clock-out is the moment of OK: the chosen time plus the seconds the editor was
    // open.
    const QString out = chosen.addSecs(editorSeconds).toString("yyyy-MM-dd HH:mm:ss");
    QCOMPARE(fixtures::rows(m_path, entryColumns),
             QList<QStringList>({{"1", "2014-12-30 08:00:05", out, storedBreak, comment, ""}}));
    QCOMPARE(row(0), QStringList({"30.12.14 - 08:00", QLocale().toString(chosen.addSecs(editorSeconds), "dd.MM.yy - HH:mm"),
                                  hours, storedBreak, comment, id}));
    // After clock-out the commands switch back to clock-in.
    QCOMPARE(commands(), QList<bool>({true, true, false, false}));
}

void tst_clocking::clockOutCancelled_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("window closed") << "close";
}

void tst_clocking::clockOutCancelled()
{
    QFETCH(QString, way);
    m_window->userClockIn();
    // Snapshot of the open entry's row, compared after the editor is left without OK.
    const QStringList before = row(0);
    m_clock->advance(3600);
    m_driver->expect([way](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        dialog->cboBreak->setCurrentText("45");
        dialog->txtInput->setPlainText("it's done");
        // The Cancel button, Escape and closing the window must all leave the same way: nothing
        // written.
        if (way == "button")
            dialog->btnCancel->click();
        else if (way == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    m_window->toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);

    // Break and comment were typed but not stored; the entry is still open.
    QCOMPARE(fixtures::rows(m_path, entryColumns),
             QList<QStringList>({{"1", "2014-12-30 08:00:05", "<NULL>", "<NULL>", "<NULL>", "<NULL>"}}));
    QCOMPARE(row(0), before);
    QCOMPARE(commands(), QList<bool>({false, false, true, true}));
}

void tst_clocking::clockOutWithoutEntriesDoesNothing()
{
    // Any editor shown here would be an unexpected dialog for the driver.
    m_window->userClockOut();
    // The short wait gives any dialog posted from the event loop a chance to appear, so the driver
    // would see it.
    QTest::qWait(50);
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM TimeTracking"), QString("0"));
}

void tst_clocking::clockOutOfEntryClosedElsewhereWritesNothing()
{
    m_window->userClockIn();
    // Another window of the same employee closes the entry; this one still shows it open.
    fixtures::exec(m_path, "UPDATE TimeTracking SET clock_out = '2014-12-30 12:00:00', break = 15, desc = 'Lunch', projects = '3;'");
    // This window still offers clock-out, because it has not reloaded since clock-in.
    QCOMPARE(commands(), QList<bool>({false, false, true, true}));
    m_clock->advance(5 * 3600);
    // Clock-out reads the entry again, finds it already closed, and shows no editor.
    m_window->userClockOut();
    QTest::qWait(50);
    QUORVEL_VERIFY_DRIVER(*m_driver);

    // The values written by the other window stay as they are.
    QCOMPARE(fixtures::rows(m_path, entryColumns),
             QList<QStringList>({{"1", "2014-12-30 08:00:05", "2014-12-30 12:00:00", "15", "Lunch", "3;"}}));
    // The list now shows the other window's out time, and the commands switch to clock-in.
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::Out), QString("30.12.14 - 12:00"));
    QCOMPARE(commands(), QList<bool>({true, true, false, false}));
}

void tst_clocking::staleWindowOpensNoSecondEntry()
{
    // The second window loads before clock-in, so it shows no open entry and offers clock-in.
    frmTimestamp stale(*m_db);
    stale.setAttribute(Qt::WA_DeleteOnClose, false);
    stale.initiateUser(1);
    m_window->userClockIn();
    m_clock->advance(60);
    // The second window still shows the employee clocked out; its clock-in adds nothing and
    // shows the entry that is open.
    QVERIFY(stale.toolClockIn->isEnabled());
    m_driver->expectMessage("You are already clocked in.", "OK");
    // The refused clock-in also reloads this window, which then shows the open entry and offers
    // clock-out.
    stale.toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(fixtures::rows(m_path, "SELECT clock_in, clock_out FROM TimeTracking ORDER BY id"),
             QList<QStringList>({{"2014-12-30 08:00:05", "<NULL>"}}));
    QCOMPARE(stale.entries()->rowCount(), 1);
    QVERIFY(!stale.toolClockIn->isEnabled());
    QVERIFY(stale.toolClockOut->isEnabled());

    m_clock->advance(3600);
    m_driver->expect([](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        // The editor of the stale window shows the entry that the other window opened.
        QCOMPARE(dialog->cboIn->currentText(), QString("08:00"));
        dialog->btnOK->click();
    });
    stale.toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    // The out time is the clock-in time plus the 60 and 3600 seconds advanced: one hour and one
    // minute later.
    QCOMPARE(fixtures::rows(m_path, "SELECT clock_in, clock_out FROM TimeTracking ORDER BY id"),
             QList<QStringList>({{"2014-12-30 08:00:05", "2014-12-30 09:01:05"}}));
    QVERIFY(stale.toolClockIn->isEnabled());
}

void tst_clocking::listFollowsIdsNotTimes()
{
    // The open entry has the highest id but the earliest time; the entry with a lower id lies
    // later in time, and another employee's entry has a higher id still.
    fixtures::exec(m_path, "INSERT INTO TimeTracking (id, emp_id, clock_in) VALUES (20, 1, '2014-12-29 08:00:00')");
    fixtures::exec(m_path, "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out, break) "
                           "VALUES (4, 1, '2014-12-31 08:00:00', '2014-12-31 16:00:00', 30)");
    fixtures::exec(m_path, "INSERT INTO TimeTracking (id, emp_id, clock_in) VALUES (25, 2, '2014-12-28 08:00:00')");
    m_window->initiateUser(1);
    // Only employee 1's two entries are listed; the entry of employee 2 is left out.
    QCOMPARE(m_window->entries()->rowCount(), 2);
    // Rows follow ascending id, so id 4 comes first even though it lies later in time.
    QCOMPARE(row(0), QStringList({"31.12.14 - 08:00", "31.12.14 - 16:00", "7.5", "30", "", "4"}));
    QCOMPARE(row(1), QStringList({"29.12.14 - 08:00", "", "0", "", "", "20"}));
    // newestID is employee 1's highest id, 20, and not the higher 25 of the other employee.
    QCOMPARE(m_window->newestID, 20);
    QCOMPARE(commands(), QList<bool>({false, false, true, true}));

    m_driver->expect([](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->lblIn->text(), QString("In: 29.12.14"));
        QCOMPARE(dialog->cboIn->currentText(), QString("08:00"));
        dialog->btnOK->click();
    });
    // Clock-out closes the entry with the highest id, whose clock-in lies earliest.
    m_window->toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    // Entry 20 is closed at the fixed clock's moment; entry 4 and the other employee's open entry
    // stay unchanged.
    QCOMPARE(fixtures::rows(m_path, "SELECT id, clock_in, clock_out FROM TimeTracking ORDER BY id"),
             QList<QStringList>({{"4", "2014-12-31 08:00:00", "2014-12-31 16:00:00"},
                                 {"20", "2014-12-29 08:00:00", "2014-12-30 08:00:05"},
                                 {"25", "2014-12-28 08:00:00", "<NULL>"}}));
    QCOMPARE(m_window->entries()->cell(1, TimeEntriesModel::Out), QString("30.12.14 - 08:00"));
    QCOMPARE(commands(), QList<bool>({true, true, false, false}));
}

void tst_clocking::unusableDataFileDoesNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("clock in") << "in";
    QTest::newRow("clock out") << "out";
    QTest::newRow("double-click") << "edit";
}

void tst_clocking::unusableDataFileDoesNothing()
{
    QFETCH(QString, operation);
    addFinishedEntry();
    // A finished and an open entry give every operation something to act on, including the
    // double-click on a finished row.
    m_window->userClockIn();
    const QList<QStringList> stored = fixtures::rows(m_path, entryColumns);
    const QList<QStringList> shown = {row(0), row(1)};
    const QString status = m_window->lblStatus->text();
    // The file goes out of reach: a plain file stands where its folder should be.
    const QString blocker = m_folder->home() + "/gone";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The connection now points inside the plain file, where no data file can be opened.
    m_db->setDatabaseFile(blocker + "/t.qvf");

    if (operation == "in")
        m_window->userClockIn();
    else if (operation == "out")
        m_window->userClockOut();
    else
        doubleClickRow(0);
    // Nothing is shown: the driver fails the test in cleanup on any dialog.
    QVERIFY(m_driver->seen().isEmpty());
    QCOMPARE(m_window->entries()->rowCount(), 2);
    QCOMPARE((QList<QStringList>{row(0), row(1)}), shown);
    QCOMPARE(m_window->lblStatus->text(), status);
    // The window still shows the employee clocked in, because the failed operation left its state
    // alone.
    QCOMPARE(commands(), QList<bool>({false, false, true, true}));
    QCOMPARE(fixtures::rows(m_path, entryColumns), stored);
}

void tst_clocking::editFinishedEntry_data()
{
    QTest::addColumn<QString>("canEditTime");
    QTest::addColumn<bool>("timesEditable");
    QTest::addColumn<QString>("storedIn");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("comment");

    // 07:45:12 to 16:00:47 less a 45-minute break: 16.5 half-hour steps less 2 round to 15.
    QTest::newRow("times editable") << "y" << true << "2014-12-30 07:45:12" << "7.5" << "it's done";
    // The setting is read without regard to case, so "Y" also makes the times editable.
    QTest::newRow("times editable, any case") << "Y" << true << "2014-12-30 07:45:12" << "7.5" << typedText;
    // The fixed fields give back the stored moments, seconds included.
    QTest::newRow("times fixed") << "n" << false << "2014-12-30 08:00:12" << "7" << "it's done";
}

void tst_clocking::editFinishedEntry()
{
    QFETCH(QString, canEditTime);
    QFETCH(bool, timesEditable);
    QFETCH(QString, storedIn);
    QFETCH(QString, hours);
    QFETCH(QString, comment);
    // The value is bound as a parameter, so each data row sets its own letter.
    fixtures::exec(m_path, "UPDATE Settings SET value = ? WHERE setting = 'canEditTime'", {canEditTime});
    addFinishedEntry();
    // The list names the projects in stored order, Epsilon before Beta.
    QCOMPARE(row(0), QStringList({"30.12.14 - 08:00", "30.12.14 - 16:00", "7.5", "30",
                                  "Filed in: Epsilon, Beta. Meeting", "17"}));

    m_driver->expect([&](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->lblMessage->text(), QString("Settings for this item:"));
        QCOMPARE(dialog->lblIn->text(), QString("In: 30.12.14"));
        QCOMPARE(dialog->lblOut->text(), QString("Out: 30.12.14"));
        QCOMPARE(dialog->cboIn->currentText(), QString("08:00"));
        QCOMPARE(dialog->cboOut->currentText(), QString("16:00"));
        QCOMPARE(dialog->cboIn->isEnabled(), timesEditable);
        QCOMPARE(dialog->cboOut->isEnabled(), timesEditable);
        QCOMPARE(dialog->cboBreak->currentText(), QString("30"));
        QCOMPARE(dialog->txtInput->toPlainText(), QString("Meeting"));
        // The editor checks the stored projects 5 and 2, listed in list order as 2 and 5.
        QCOMPARE(checkedIds(dialog), QStringList({"2", "5"}));
        if (timesEditable)
            dialog->cboIn->setCurrentText("7:45");
        dialog->cboBreak->setCurrentText("45");
        dialog->txtInput->setPlainText(comment);
        // Row 1 (Gamma, id 3) is checked and row 2 (Epsilon, id 5) unchecked, so the projects are
        // stored as "2;3;".
        dialog->chlProjects->topLevelItem(1)->setCheckState(0, Qt::Checked);
        dialog->chlProjects->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        dialog->btnOK->click();
    });
    doubleClickRow(0);
    QUORVEL_VERIFY_DRIVER(*m_driver);

    // The out field was not touched, so its stored seconds, 16:00:47, are written back as they
    // were.
    QCOMPARE(fixtures::rows(m_path, entryColumns),
             QList<QStringList>({{"1", storedIn, "2014-12-30 16:00:47", "45", comment, "2;3;"}}));
    QCOMPARE(row(0), QStringList({QLocale().toString(QDateTime::fromString(storedIn, "yyyy-MM-dd HH:mm:ss"), "dd.MM.yy - HH:mm"),
                                  "30.12.14 - 16:00", hours, "45", "Filed in: Beta, Gamma. " + comment, "17"}));
    QCOMPARE(commands(), QList<bool>({true, true, false, false}));
}

void tst_clocking::editCancelledWritesNothing()
{
    addFinishedEntry();
    const QList<QStringList> before = fixtures::rows(m_path, entryColumns);
    m_driver->expect([](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        dialog->cboIn->setCurrentText("07:00");
        dialog->cboBreak->setCurrentText("0");
        dialog->txtInput->setPlainText("changed");
        dialog->chlProjects->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        dialog->btnCancel->click();
    });
    doubleClickRow(0);
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(fixtures::rows(m_path, entryColumns), before);
    // The list still shows the stored break, not the 0 typed into the cancelled editor.
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::Break), QString("30"));
}

void tst_clocking::openEntryCannotBeEdited()
{
    m_window->userClockIn();
    // An open entry gets this message instead of the editor.
    m_driver->expectMessage("Cannot edit this item.\nThe item is not clocked out yet. Clock out before you edit.", "OK");
    doubleClickRow(0);
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(fixtures::rows(m_path, entryColumns),
             QList<QStringList>({{"1", "2014-12-30 08:00:05", "<NULL>", "<NULL>", "<NULL>", "<NULL>"}}));
}

void tst_clocking::editOfEntryDeletedElsewhere()
{
    addFinishedEntry();
    // Another window started a new period; this one still lists the entry.
    fixtures::exec(m_path, "DELETE FROM TimeTracking");
    // The entry is gone from the store, so no editor opens and the list is rebuilt empty.
    doubleClickRow(0);
    QTest::qWait(50);
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(m_window->entries()->rowCount(), 0);
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM TimeTracking"), QString("0"));
}

void tst_clocking::databaseError_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("clock in") << "in";
    QTest::newRow("clock out") << "out";
    QTest::newRow("edit") << "edit";
}

void tst_clocking::databaseError()
{
    QFETCH(QString, operation);
    // Clock-out needs an open entry, and the edit needs a finished one.
    if (operation == "out")
        m_window->userClockIn();
    if (operation == "edit")
        addFinishedEntry();
    const QList<QStringList> before = fixtures::rows(m_path, entryColumns);
    // A clock-in test starts with an empty list, so there may be no row to keep.
    const QStringList rowBefore = m_window->entries()->rowCount() ? row(0) : QStringList();
    // The triggers make every insert and update on the table fail inside the database, so the
    // failure comes from the write itself.
    fixtures::exec(m_path, "CREATE TRIGGER refuse_insert BEFORE INSERT ON TimeTracking "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    fixtures::exec(m_path, "CREATE TRIGGER refuse_update BEFORE UPDATE ON TimeTracking "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    // Clock-out and the edit show the editor before they write; clock-in writes at once.
    if (operation != "in") {
        m_driver->expect([](QWidget *w) {
            auto *dialog = editor(w);
            QVERIFY(dialog);
            dialog->txtInput->setPlainText("it's done");
            dialog->btnOK->click();
        });
    }
    m_driver->expect([&](QWidget *w) {
        // When testStore::postgres() is true, the message also carries the trigger's text.
        QCOMPARE(ModalDriver::textOf(w),
                 testStore::postgres() ? QString("Database Error: 19\nrefused") : QString("Database Error: 19"));
        if (operation == "edit") // reported over the rebuilt list
            QCOMPARE(row(0), rowBefore);
        QVERIFY(ModalDriver::press(w, "OK"));
    });
    if (operation == "in")
        m_window->toolClockIn->trigger();
    else if (operation == "out")
        m_window->toolClockOut->trigger();
    else
        doubleClickRow(0);
    QUORVEL_VERIFY_DRIVER(*m_driver);

    // Nothing was written, and the list has exactly as many rows as the store.
    QCOMPARE(fixtures::rows(m_path, entryColumns), before);
    QCOMPARE(m_window->entries()->rowCount(), before.size());
    if (operation == "out") // still clocked in
        QCOMPARE(commands(), QList<bool>({false, false, true, true}));
    else
        QCOMPARE(commands(), QList<bool>({true, true, false, false}));
}

void tst_clocking::deletedEmployeeGetsNothingWritten_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("beforeCommand"); // else while the command's dialog is open
    QTest::newRow("clock in") << "clockInItem" << true;
    QTest::newRow("clock out") << "clockOutItem" << false;
    QTest::newRow("clock out, deleted before") << "clockOutItem" << true;
    QTest::newRow("edit") << "edit" << false;
    QTest::newRow("edit, deleted before") << "edit" << true;
    QTest::newRow("new period") << "newPeriodItem" << false;
    QTest::newRow("password change") << "changePassItem" << false;
}

void tst_clocking::deletedEmployeeGetsNothingWritten()
{
    QFETCH(QString, command);
    QFETCH(bool, beforeCommand);
    // The hash of "old" matches the first answer given in the password-change case.
    fixtures::exec(m_path, "UPDATE Employees SET password = ?", {cmnFunc::GenerateHash("old")});
    if (command == "clockOutItem")
        m_window->userClockIn();
    else
        addFinishedEntry();
    // The window must be visible for the check at the end that it closed.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // The administrator deletes the employee on another connection, the way the settings
    // window does: before the command, or while its dialog is open.
    const auto deleteEmployee = [this] {
        // A connection of its own, as another window would have, so the window under test is not
        // told of the removal.
        DbConnection admin;
        fixtures::useStore(admin, m_path);
        // remove() returns an error state; isSet must be false for the deletion to count.
        QVERIFY(!employeeStore::remove(admin, 1).isSet);
    };
    // Queues a handler for the next dialog; with deleteFirst the employee is removed while that
    // dialog is open. The editor gets OK, a prompt with an input field gets the typed text and OK,
    // and any other dialog gets Yes.
    const auto answer = [this](const QString &typed, bool deleteFirst, const std::function<void()> &remove) {
        m_driver->expect([typed, deleteFirst, remove](QWidget *w) {
            if (deleteFirst)
                remove();
            if (auto *dialog = qobject_cast<changeDialog *>(w)) {
                dialog->btnOK->click();
            } else if (auto *field = w->findChild<QLineEdit *>("inputField")) {
                QTest::keyClicks(field, typed);
                QVERIFY(ModalDriver::press(w, "OK"));
            } else {
                QVERIFY(ModalDriver::press(w, "Yes"));
            }
        });
    };
    if (beforeCommand)
        deleteEmployee();
    else if (command == "changePassItem") {
        answer("old", false, deleteEmployee);
        answer("new", true, deleteEmployee);
        answer("new", false, deleteEmployee);
    } else {
        // Every other command opens one dialog, and the employee is removed while it is open.
        answer(QString(), true, deleteEmployee);
    }
    // Every case ends with this message, whether the deletion came before the command or during
    // its dialog.
    m_driver->expectMessage("This employee was deleted.\nNothing was saved. This window closes now.", "OK");
    if (command == "edit")
        doubleClickRow(0);
    else
        menuItem(m_window->menuBar(), command)->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    // The window closes after the message is answered, which may happen after an event-loop turn,
    // so the check retries.
    QTRY_VERIFY(!m_window->isVisible());
    // The removal took the employee's entries with it, and the command wrote no new ones.
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM TimeTracking"), QString("0"));
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM Employees"), QString("0"));
}

QTEST_MAIN(tst_clocking)
#include "tst_clocking.moc"
