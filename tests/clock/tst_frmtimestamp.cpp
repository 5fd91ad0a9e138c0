// The time registration window: list cells, rounding per setting, totals, show modes, the
// clock and the command state.
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/entryrows.h"
#include "ui/plaintextdelegate.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QRegularExpression>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace {
// Every separator is six spaces, a bar and six spaces, and the text must match exactly.
const QString totalsZero = "Total hours: 0      |      Total break hours: 0      |      Total working days: 0";

// Hours and break hours come in as already formatted strings, so each test spells out the exact
// rounded text it expects. Days come in as a number.
QString totals(const QString &hours, const QString &breaks, int days)
{
    return QString("Total hours: %1      |      Total break hours: %2      |      Total working days: %3")
        .arg(hours, breaks)
        .arg(days);
}
} // namespace

// Drives frmTimestamp straight on a DbConnection, without the start window. Each test gets a fresh
// data file with employees 1 ("Anna Berg") and 2 ("Bo"), both with empty passwords.
class tst_frmtimestamp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noEntries();
    void workedValues_data();
    void workedValues();
    void entryCells_data();
    void entryCells();
    void totalsOfTenthsPrintCleanly();
    void commandState_data();
    void commandState();
    void projectsAndShowModes();
    void unusualRoundingSettings_data();
    void unusualRoundingSettings();
    void clockLabelAndFullTime();
    void unusableDataFileShowsEmptyWindow();
    void layoutFollowsTheWindow();
    void storedValuesOfEveryKind_data();
    void storedValuesOfEveryKind();
    void dateFormatsFollowTheLocaleAtEachRebuild();
    void projectListsOfEveryForm_data();
    void rowsAreReadThroughSqliteDirectly();
    void listLooksAsTheStyleDrawsIt();
    void projectListsOfEveryForm();
    void tabLeavesTheList();
    void showModeFromTheKeyboard_data();
    void showModeFromTheKeyboard();
    void accessKeysAreUnique();
    void clockInShowsTheNewRow();
    void breakRuleMarksShortBreaks_data();
    void breakRuleMarksShortBreaks();

private:
    // An invalid QVariant is stored as NULL. This is how open entries, missing breaks and absent
    // comments or projects are written. The employee defaults to 1, the one most tests load.
    void addEntry(const QString &in, const QVariant &out, const QVariant &breakMinutes,
                  const QVariant &desc = {}, const QVariant &projects = {}, int employee = 1);
    void setRounding(const QString &value);
    // Reads every model column through cell(), including the hidden Id column, so the expected
    // lists hold six values ending in the row's id.
    QStringList row(int r) const;

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    std::unique_ptr<frmTimestamp> m_window;
    QString m_path;
};

void tst_frmtimestamp::initTestCase()
{
    // German for the whole run: dates print as "30.12.14 - 08:00", the break-rule hours as "5,5"
    // and the clock as "31. Dezember 2014". Worked hours keep a decimal point ("7.5") regardless.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_frmtimestamp::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ''), (2, 'Bo', '')");
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
    m_window = std::make_unique<frmTimestamp>(*m_db);
    // The unique_ptr owns the window. Deleting itself on close would destroy it while the pointer
    // still holds it.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
}

void tst_frmtimestamp::cleanup()
{
    m_window.reset();
    m_db.reset();
    m_folder.reset();
}

void tst_frmtimestamp::addEntry(const QString &in, const QVariant &out, const QVariant &breakMinutes,
                                const QVariant &desc, const QVariant &projects, int employee)
{
    fixtures::exec(m_path,
                   "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc, projects) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {employee, in, out, breakMinutes, desc, projects});
}

void tst_frmtimestamp::setRounding(const QString &value)
{
    fixtures::exec(m_path, "UPDATE Settings SET value = ? WHERE setting = 'rounding'", {value});
}

QStringList tst_frmtimestamp::row(int r) const
{
    QStringList cells;
    for (int c = 0; c < TimeEntriesModel::ColumnCount; ++c)
        cells << m_window->entries()->cell(r, c);
    return cells;
}

void tst_frmtimestamp::noEntries()
{
    // This entry belongs to employee 2, so loading employee 1 shows no rows: entries are filtered
    // by employee.
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:00:00", 30, {}, {}, 2);
    m_window->initiateUser(1);
    QCOMPARE(m_window->windowTitle(), QString("Time Registration for Anna Berg"));
    QCOMPARE(m_window->lblName->text(), QString("Anna Berg - Id: 1"));
    QCOMPARE(m_window->entries()->rowCount(), 0);
    QCOMPARE(m_window->lblStatus->text(), totalsZero);
    // With no rows, newestID is 0, clock-in is enabled and clock-out is disabled, on both the
    // toolbar and the menu.
    QCOMPARE(m_window->newestID, 0);
    QCOMPARE(m_window->userID, 1);
    QVERIFY(m_window->toolClockIn->isEnabled());
    QVERIFY(m_window->clockInItem->isEnabled());
    QVERIFY(!m_window->toolClockOut->isEnabled());
    QVERIFY(!m_window->clockOutItem->isEnabled());

    // An unknown id still loads. The name part is empty while the fixed text and the id remain.
    m_window->initiateUser(99); // no such employee
    QCOMPARE(m_window->lblName->text(), QString(" - Id: 99"));
    QCOMPARE(m_window->windowTitle(), QString("Time Registration for "));
}

// The same 08:00 to 16:10 entry with a 30-minute break, under rounding settings of 1, 2, 4, 5 and
// 10 steps per hour. Span and break are rounded separately and then subtracted. With 5 steps,
// 8.1667 h becomes 41/5 = 8.2 and 0.5 h becomes 2.5, rounded up to 3, giving 3/5 = 0.6, so the row
// shows 7.6. With 1 step, 8 - 1 gives 7.
void tst_frmtimestamp::workedValues_data()
{
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("breakHours");
    QTest::newRow("hour") << "1" << "7" << "1";
    QTest::newRow("half hour") << "2" << "7.5" << "0.5";
    QTest::newRow("quarter") << "4" << "7.75" << "0.5";
    QTest::newRow("fifth") << "5" << "7.6" << "0.6";
    QTest::newRow("tenth") << "10" << "7.7" << "0.5";
}

void tst_frmtimestamp::workedValues()
{
    QFETCH(QString, rounding);
    QFETCH(QString, hours);
    QFETCH(QString, breakHours);
    setRounding(rounding);
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:10:00", 30, "Meeting");
    m_window->initiateUser(1);
    QCOMPARE(m_window->entries()->rowCount(), 1);
    QCOMPARE(row(0), QStringList({"30.12.14 - 08:00", "30.12.14 - 16:10", hours, "30", "Meeting", "1"}));
    QCOMPARE(m_window->lblStatus->text(), totals(hours, breakHours, 1));
    QCOMPARE(m_window->newestID, 1);
}

void tst_frmtimestamp::entryCells_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QVariant>("out");
    QTest::addColumn<QVariant>("breakMinutes");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("breakCell");
    QTest::addColumn<QString>("breakTotal");
    // With the script's default rounding, 7.25 h shows as 7.5. In the next row -2.25 h becomes
    // -2.5, so a half goes away from zero. Seven seconds round to 0, and a 30-minute break gives
    // -0.5. An unreadable clock-out counts as no time but still shows a cell.
    QTest::newRow("no break, exact half rounds up")
        << "2014-12-30 08:00:00" << QVariant("2014-12-30 15:15:00") << QVariant() << "7.5" << "" << "0";
    QTest::newRow("out before in")
        << "2014-12-30 10:15:00" << QVariant("2014-12-30 08:00:00") << QVariant() << "-2.5" << "" << "0";
    QTest::newRow("short entry with default break")
        << "2014-12-30 08:00:00" << QVariant("2014-12-30 08:00:07") << QVariant(30) << "-0.5" << "30" << "0.5";
    QTest::newRow("open entry")
        << "2014-12-30 08:00:00" << QVariant() << QVariant() << "0" << "" << "0";
    QTest::newRow("across midnight")
        << "2014-12-30 22:00:00" << QVariant("2014-12-31 06:00:00") << QVariant(30) << "7.5" << "30" << "0.5";
    QTest::newRow("unreadable clock-out counts no time")
        << "2014-12-30 08:00:00" << QVariant("2014-13-45 16:00:00") << QVariant() << "0" << "" << "0";
    // Europe/Berlin leaves summer time that night: nine hours pass on the wall clock, ten in fact.
    QTest::newRow("across the end of summer time")
        << "2014-10-25 22:00:00" << QVariant("2014-10-26 07:00:00") << QVariant() << "10" << "" << "0";
    // And enters it in spring: nine hours on the wall clock, eight in fact.
    QTest::newRow("across the start of summer time")
        << "2014-03-29 22:00:00" << QVariant("2014-03-30 07:00:00") << QVariant(30) << "7.5" << "30" << "0.5";
}

void tst_frmtimestamp::entryCells()
{
    QFETCH(QString, in);
    QFETCH(QVariant, out);
    QFETCH(QVariant, breakMinutes);
    QFETCH(QString, hours);
    QFETCH(QString, breakCell);
    QFETCH(QString, breakTotal);
    addEntry(in, out, breakMinutes);
    m_window->initiateUser(1);
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::Hours), hours);
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::Break), breakCell);
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::Out).isEmpty(), out.isNull());
    // Total hours equal the row's hours, except for an open entry, which adds nothing yet still
    // counts as one working day.
    QCOMPARE(m_window->lblStatus->text(), totals(out.isNull() ? "0" : hours, breakTotal, 1));
}

// Three 6-minute entries at tenths each give 0.1. Adding 0.1 three times in binary floating point
// is not exactly 0.3, yet the total must print as "0.3".
void tst_frmtimestamp::totalsOfTenthsPrintCleanly()
{
    setRounding("10");
    for (int day = 1; day <= 3; ++day)
        addEntry(QString("2014-12-0%1 08:00:00").arg(day), QString("2014-12-0%1 08:06:00").arg(day), 0);
    m_window->initiateUser(1);
    QCOMPARE(m_window->lblStatus->text(), totals("0.3", "0", 3));
}

// lastOpen leaves the newest entry without clock-out or break. earlierOpen does the same to the
// older entry while the newest is closed.
void tst_frmtimestamp::commandState_data()
{
    QTest::addColumn<bool>("lastOpen");
    QTest::addColumn<bool>("earlierOpen");
    QTest::newRow("clocked out") << false << false;
    QTest::newRow("clocked in") << true << false;
    QTest::newRow("earlier entry left open") << false << true;
}

void tst_frmtimestamp::commandState()
{
    QFETCH(bool, lastOpen);
    QFETCH(bool, earlierOpen);
    addEntry("2014-12-29 08:00:00", earlierOpen ? QVariant() : QVariant("2014-12-29 16:00:00"), 30);
    addEntry("2014-12-30 08:00:00", lastOpen ? QVariant() : QVariant("2014-12-30 16:00:00"), lastOpen ? QVariant() : QVariant(30));
    m_window->initiateUser(1);
    // The clock-in and clock-out state follows the newest entry only. An older open entry still
    // reads as clocked out, and both entries count as working days.
    QCOMPARE(m_window->toolClockIn->isEnabled(), !lastOpen);
    QCOMPARE(m_window->clockInItem->isEnabled(), !lastOpen);
    QCOMPARE(m_window->toolClockOut->isEnabled(), lastOpen);
    QCOMPARE(m_window->clockOutItem->isEnabled(), lastOpen);
    QCOMPARE(m_window->newestID, 2);
    QVERIFY(m_window->lblStatus->text().endsWith("Total working days: 2"));

    // An emptied list changes nothing but the clock-out button.
    fixtures::exec(m_path, "DELETE FROM TimeTracking");
    m_window->initiateUser(1);
    QVERIFY(!m_window->toolClockOut->isEnabled());
    QCOMPARE(m_window->toolClockIn->isEnabled(), !lastOpen);
    QCOMPARE(m_window->clockInItem->isEnabled(), !lastOpen);
    QCOMPARE(m_window->clockOutItem->isEnabled(), lastOpen);
    // newestID drops back to 0 once no rows are left.
    QCOMPARE(m_window->newestID, 0);
}

// Project cells are built from ids separated by ';'. "3;5;" gives "Filed in: Alpha, Beta. " and
// the unknown 9 gives an empty name. NULL comment and projects give an empty cell, and markup in a
// comment is shown as literal text.
void tst_frmtimestamp::projectsAndShowModes()
{
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (3, 'Alpha'), (5, 'Beta'), (6, 'Gamma')");
    addEntry("2014-12-29 08:00:00", "2014-12-29 16:00:00", 30, "Met <b>them</b>", "3;5;");
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:00:00", 30, "Alone", "9;");
    addEntry("2014-12-31 08:00:00", "2014-12-31 16:00:00", 30, QVariant(), QVariant());
    m_window->initiateUser(1);
    const QString before = m_window->lblStatus->text();

    struct Mode {
        QRadioButton *button;
        QString heading;
        QStringList cells;
    };
    // Before each switch the data file changes: a project name and a comment take the pass's
    // number, which the list shows only when the switch rebuilds it.
    const QList<Mode> modes = {
        {m_window->rbProjects, "Projects", {"Filed in: Alpha, Beta 1. ", "Filed in: . ", ""}},
        {m_window->rbDescription, "Comments", {"Met <b>them</b>", "Alone 2", ""}},
        {m_window->rbBoth, "Projects and comments", {"Filed in: Alpha, Beta 3. Met <b>them</b>", "Filed in: . Alone 3", ""}},
    };
    // Both projects and comments are shown by default.
    QVERIFY(m_window->rbBoth->isChecked());
    int pass = 0;
    for (const Mode &mode : modes) {
        ++pass;
        fixtures::exec(m_path, "UPDATE Projects SET name = ? WHERE id = 5", {QString("Beta %1").arg(pass)});
        fixtures::exec(m_path, "UPDATE TimeTracking SET desc = ? WHERE id = 2", {QString("Alone %1").arg(pass)});
        mode.button->click();
        QVERIFY(mode.button->isChecked());
        QCOMPARE(m_window->entries()->headerData(TimeEntriesModel::ProjectsAndComments, Qt::Horizontal).toString(),
                 mode.heading);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(m_window->entries()->cell(r, TimeEntriesModel::ProjectsAndComments), mode.cells.at(r));
        // Switching modes leaves the totals line exactly as it was first computed.
        QCOMPARE(m_window->lblStatus->text(), before);
    }
    // rbProjects is not checked at this point, so the click is a change. The renamed project
    // shows, so names are not kept from one rebuild to the next.
    fixtures::exec(m_path, "UPDATE Projects SET name = 'Renamed' WHERE id = 3");
    m_window->rbProjects->click();
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::ProjectsAndComments), QString("Filed in: Renamed, Beta 3. "));
}

// The entries are 8 h 10 min and 20 min, with no breaks. Zero, negative and non-numeric settings
// all round to whole hours: 8.17 + 0.33 becomes 8 + 0. Thirds give 24.5 rounded to 25, so 8.33,
// plus exactly 1/3, for a total of 26/3, shown with two decimals as 8.67.
void tst_frmtimestamp::unusualRoundingSettings_data()
{
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("total"); // with a second entry of 20 minutes
    QTest::newRow("zero counts whole hours") << "0" << "8" << "8";
    QTest::newRow("negative") << "-2" << "8" << "8";
    QTest::newRow("text") << "abc" << "8" << "8";
    QTest::newRow("thirds") << "3" << "8.33" << "8.67";
}

void tst_frmtimestamp::unusualRoundingSettings()
{
    QFETCH(QString, rounding);
    QFETCH(QString, hours);
    QFETCH(QString, total);
    setRounding(rounding);
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:10:00", 0);
    addEntry("2014-12-31 08:00:00", "2014-12-31 08:20:00", 0);
    m_window->initiateUser(1);
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::Hours), hours);
    QCOMPARE(m_window->lblStatus->text(), totals(total, "0", 2));
}

void tst_frmtimestamp::clockLabelAndFullTime()
{
    // The clock is pinned one second before midnight. Before initiateUser and show, the label
    // still holds its placeholder, while getFullTime(true) already gives the database-style text.
    FixedClock clock(QDateTime(QDate(2014, 12, 30), QTime(23, 59, 59)));
    QCOMPARE(m_window->lblClock->text(), QString("Getting current time..."));
    QCOMPARE(m_window->getFullTime(true), QString("2014-12-30 23:59:59"));
    const QLocale locale;
    const auto longText = [&](const QDateTime &t) {
        return locale.toString(t.date(), QLocale::LongFormat) + " - " + locale.toString(t.time(), QLocale::LongFormat);
    };
    m_window->initiateUser(1);
    m_window->show();
    QCOMPARE(m_window->lblClock->text(), longText(clock.now()));
    QVERIFY(m_window->tmrClock->isActive());
    QCOMPARE(m_window->tmrClock->interval(), 1000);
    // Moving one second ahead rolls the date to 31 December. The label must follow within 3 s,
    // driven by the 1000 ms timer.
    clock.advance(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->lblClock->text(), longText(clock.now()), 3000);
    QVERIFY(m_window->lblClock->text().contains("31. Dezember 2014"));
}

void tst_frmtimestamp::unusableDataFileShowsEmptyWindow()
{
    addEntry("2014-12-30 08:00:00", QVariant(), QVariant());
    m_window->initiateUser(1);
    QVERIFY(m_window->toolClockOut->isEnabled());
    // refuse() makes the connection fail from now on. The window then shows no rows, zero totals
    // and a disabled clock-out, while userID and the title stay those of the last successful load.
    m_db->refuse();
    m_window->initiateUser(2);
    QCOMPARE(m_window->entries()->rowCount(), 0);
    QCOMPARE(m_window->lblStatus->text(), totalsZero);
    QVERIFY(!m_window->toolClockOut->isEnabled());
    QCOMPARE(m_window->userID, 1);
    QCOMPARE(m_window->windowTitle(), QString("Time Registration for Anna Berg"));
}

// At the starting size the list is 560 by 296. Growing the window by 100 by 50 grows the list by
// the same amount from a fixed top-left corner. It moves the show buttons right by 100 and the
// status line down by 50 (widening it by 100), and leaves the clock label untouched.
void tst_frmtimestamp::layoutFollowsTheWindow()
{
    m_window->initiateUser(1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect list = m_window->lstTimeTracking->geometry();
    const QRect both = m_window->rbBoth->geometry();
    const QRect status = m_window->lblStatus->geometry();
    const QRect clock = m_window->lblClock->geometry();
    QCOMPARE(list.size(), QSize(560, 296));
    QVERIFY(m_window->lstTimeTracking->isColumnHidden(TimeEntriesModel::Id));
    QCOMPARE(m_window->lstTimeTracking->horizontalHeader()->sectionSize(TimeEntriesModel::In), 160);
    QCOMPARE(m_window->lstTimeTracking->horizontalHeader()->sectionSize(TimeEntriesModel::Hours), 50);

    m_window->resize(m_window->width() + 100, m_window->height() + 50);
    QTRY_COMPARE(m_window->lstTimeTracking->geometry().size(), QSize(660, 346));
    QCOMPARE(m_window->rbBoth->geometry(), both.translated(100, 0));
    QCOMPARE(m_window->lblStatus->geometry(), QRect(status.x(), status.y() + 50, status.width() + 100, status.height()));
    QCOMPARE(m_window->lblClock->geometry(), clock);
    QCOMPARE(m_window->lstTimeTracking->geometry().topLeft(), list.topLeft());
    QVERIFY(m_window->minimumWidth() >= 600);
}


// The data file holds break and comment values of mismatched types. A text break "45" still
// counts: 45 min is 0.75 h, which rounds to 1, and 8.17 h rounds to 8, leaving 7. A break of "abc"
// or NULL subtracts nothing, leaving 8. A break of 30.5 min rounds to 0.5 h and shows as "30.5".
void tst_frmtimestamp::storedValuesOfEveryKind_data()
{
    QTest::addColumn<QVariant>("breakMinutes");
    QTest::addColumn<QVariant>("desc");
    QTest::addColumn<QString>("breakCell");
    QTest::addColumn<QString>("descCell");
    QTest::addColumn<QString>("hours");
    QTest::newRow("integer break, text comment") << QVariant(30) << QVariant("Meeting") << "30" << "Meeting" << "7.5";
    QTest::newRow("break stored as text") << QVariant("45") << QVariant("x") << "45" << "x" << "7";
    QTest::newRow("break stored as a real") << QVariant(30.5) << QVariant("x") << "30.5" << "x" << "7.5";
    QTest::newRow("break text that is no number") << QVariant("abc") << QVariant("x") << "abc" << "x" << "8";
    QTest::newRow("comment stored as a number") << QVariant(30) << QVariant(42) << "30" << "42" << "7.5";
    QTest::newRow("comment stored as a real") << QVariant(30) << QVariant(2.5) << "30" << "2.5" << "7.5";
    QTest::newRow("NULL comment and break") << QVariant() << QVariant() << "" << "" << "8";
    QTest::newRow("comment beyond ASCII")
        << QVariant(30) << QVariant(QString::fromUtf8("Grüße, 東京 ✓ 😀")) << "30" << QString::fromUtf8("Grüße, 東京 ✓ 😀") << "7.5";
}

void tst_frmtimestamp::storedValuesOfEveryKind()
{
    QFETCH(QVariant, breakMinutes);
    // The condition lets through invalid (NULL) values, integers and all-digit text. Reals and
    // other text are skipped on the server store.
    if (testStore::postgres() && breakMinutes.isValid() && breakMinutes.typeId() != QMetaType::Int
        && !breakMinutes.toString().contains(QRegularExpression("^\\d+$")))
        QSKIP("the server's break column holds whole numbers only");
    QFETCH(QVariant, desc);
    QFETCH(QString, breakCell);
    QFETCH(QString, descCell);
    QFETCH(QString, hours);
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (3, 'Alpha'), (5, 'Beta')");
    // Both rows carry the same values. Only the first has projects, so only it gets the "Filed
    // in:" prefix.
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:10:00", breakMinutes, desc, "3;5;");
    addEntry("2014-12-31 08:00:00", "2014-12-31 16:10:00", breakMinutes, desc);
    m_window->initiateUser(1);
    QCOMPARE(row(0), QStringList({"30.12.14 - 08:00", "30.12.14 - 16:10", hours, breakCell,
                                  "Filed in: Alpha, Beta. " + descCell, "1"}));
    QCOMPARE(row(1), QStringList({"31.12.14 - 08:00", "31.12.14 - 16:10", hours, breakCell, descCell, "2"}));
    QCOMPARE(m_window->newestID, 2);
}

// Cells take their date and time format from the default locale at each rebuild. Cells built under
// US English stay that way after German is set back, and German is restored at once so later tests
// keep it.
void tst_frmtimestamp::dateFormatsFollowTheLocaleAtEachRebuild()
{
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:10:00", 30, "Meeting");
    m_window->initiateUser(1);
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::In), QString("30.12.14 - 08:00"));
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(us);
    m_window->initiateUser(1);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::Out),
             us.toString(QDate(2014, 12, 30), QLocale::ShortFormat) + " - " + us.toString(QTime(16, 10), QLocale::ShortFormat));
}

void tst_frmtimestamp::projectListsOfEveryForm_data()
{
    QTest::addColumn<QString>("projects");
    QTest::addColumn<QString>("cell");
    // Repeated ids are kept and unknown ids give empty names. Empty pieces are skipped, and
    // leading zeros or trailing non-digits still find the number. An id beyond int range names
    // nothing. A list with no pieces gives no "Filed in" part at all, only the comment.
    QTest::newRow("twice the same") << "3;3;" << "Filed in: Alpha, Alpha. x";
    QTest::newRow("two that no longer exist") << "9;8;" << "Filed in: , . x";
    QTest::newRow("empty pieces skipped") << ";3;;5" << "Filed in: Alpha, Beta. x";
    QTest::newRow("leading zero") << "05;" << "Filed in: Beta. x";
    QTest::newRow("number then text") << "5x;" << "Filed in: Beta. x";
    // A number value starts at the first character, so " 3" names no project.
    QTest::newRow("blank before the number") << " 3;" << "Filed in: . x";
    QTest::newRow("id beyond int") << "99999999999;3;" << "Filed in: , Alpha. x";
    QTest::newRow("only separators") << ";;" << "x";
    QTest::newRow("empty list") << "" << "x";
}

void tst_frmtimestamp::projectListsOfEveryForm()
{
    QFETCH(QString, projects);
    QFETCH(QString, cell);
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (3, 'Alpha'), (5, 'Beta')");
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:10:00", 30, "x", projects);
    // The same list again: a list met before gives the same text.
    addEntry("2014-12-31 08:00:00", "2014-12-31 16:10:00", 30, "x", projects);
    m_window->initiateUser(1);
    // Both rows, built from the same list, must read identically.
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::ProjectsAndComments), cell);
    QCOMPARE(m_window->entries()->cell(1, TimeEntriesModel::ProjectsAndComments), cell);
}

void tst_frmtimestamp::rowsAreReadThroughSqliteDirectly()
{
    // The program links the same SQLite and server client libraries as Qt's drivers here, so
    // the list must not fall back to the slower reading.
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:10:00", 30, "x");
    addEntry("2014-12-31 08:00:00", QVariant(), QVariant(), QVariant());
    // Reads the window's entry statement for employee 1 through EntryRows, which must report
    // direct reading. The checks then cover each typed accessor on real values.
    auto rows = EntryRows::select(*m_db, m_db->statements().entryList.arg(1));
    QVERIFY(rows.has_value());
    QVERIFY(rows->readsDirectly());
    QVERIFY(rows->next());
    QCOMPARE(rows->text(rows->columnIndex("clock_in")), QString("2014-12-30 08:00:00"));
    QCOMPARE(rows->number(rows->columnIndex("break")), 30.0);
    QCOMPARE(rows->id(rows->columnIndex("emp_id")), 1);
    QVERIFY(rows->isText(rows->columnIndex("desc")));
    QVERIFY(rows->next());
    // NULL clock-out reads as an empty string. A NULL comment gives no bytes and does not count as
    // text.
    QCOMPARE(rows->text(rows->columnIndex("clock_out")), QString());
    QVERIFY(rows->bytes(rows->columnIndex("desc")).isEmpty());
    QVERIFY(!rows->isText(rows->columnIndex("desc")));
    QVERIFY(!rows->next());
}

// Nine over-long comments force elided cells, and row 1 is selected. The list is grabbed with its
// PlainTextDelegate and again with a QStyledItemDelegate parented to the list, and the two images
// must match pixel for pixel.
void tst_frmtimestamp::listLooksAsTheStyleDrawsIt()
{
    // The list's own cell painting must look exactly like the style's general one: plain,
    // selected and elided cells.
    for (int day = 1; day <= 9; ++day)
        addEntry(QString("2014-12-0%1 08:00:00").arg(day), QString("2014-12-0%1 16:10:00").arg(day), 30,
                 QString("A comment long enough to be cut off at the right edge of its column, day %1").arg(day));
    addEntry("2014-12-10 08:00:00", QVariant(), QVariant(), "Still here");
    m_window->initiateUser(1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->lstTimeTracking->selectRow(1);
    QVERIFY(dynamic_cast<PlainTextDelegate *>(m_window->lstTimeTracking->itemDelegate()));
    const QImage own = m_window->lstTimeTracking->grab().toImage();
    m_window->lstTimeTracking->setItemDelegate(new QStyledItemDelegate(m_window->lstTimeTracking));
    const QImage general = m_window->lstTimeTracking->grab().toImage();
    QCOMPARE(own, general);
}

void tst_frmtimestamp::tabLeavesTheList()
{
    for (int day = 1; day <= 3; ++day)
        addEntry(QString("2014-12-0%1 08:00:00").arg(day), QString("2014-12-0%1 16:00:00").arg(day), 30, "x");
    m_window->initiateUser(1);
    m_window->show();
    // The window must be active for focus and key events to reach the list.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTableView *list = m_window->lstTimeTracking;
    list->setFocus();
    list->selectRow(1);
    QTRY_COMPARE(QApplication::focusWidget(), list);

    // Out to the show buttons, the window's other control, and back.
    QTest::keyClick(list, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    QVERIFY(qobject_cast<QRadioButton *>(next));
    // Tab leaves the list for a show button rather than stepping through cells. Backtab returns to
    // the list with row 1 still the only selected row.
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->selectionModel()->selectedRows().first().row(), 1);
}

void tst_frmtimestamp::showModeFromTheKeyboard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("accessKey");
    QTest::addColumn<QString>("heading");
    // Alt+R, Alt+M and Alt+B choose projects, comments and both. Each mode has its own column
    // heading.
    QTest::newRow("projects") << "rbProjects" << Qt::Key_R << "Projects";
    QTest::newRow("comments") << "rbDescription" << Qt::Key_M << "Comments";
    QTest::newRow("both") << "rbBoth" << Qt::Key_B << "Projects and comments";
}

void tst_frmtimestamp::showModeFromTheKeyboard()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, accessKey);
    QFETCH(QString, heading);
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (3, 'Alpha')");
    addEntry("2014-12-30 08:00:00", "2014-12-30 16:00:00", 30, "Counted", "3;");
    m_window->initiateUser(1);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *target = m_window->findChild<QRadioButton *>(button);
    QVERIFY(target);
    const auto heading4 = [this] {
        return m_window->entries()->headerData(TimeEntriesModel::ProjectsAndComments, Qt::Horizontal).toString();
    };
    const QMap<QString, QString> cells = {{"Projects", "Filed in: Alpha. "},
                                          {"Comments", "Counted"},
                                          {"Projects and comments", "Filed in: Alpha. Counted"}};

    // Start from another mode, so that choosing this one is a change.
    QRadioButton *other = target == m_window->rbBoth ? m_window->rbProjects : m_window->rbBoth;
    other->click();
    QVERIFY(heading4() != heading);

    // Assistive tools toggle the button rather than click it; the list follows all the same.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
    QVERIFY(accessible && accessible->actionInterface());
    QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The toggle may be delivered through the event queue, hence the QTRY_VERIFY.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(target->isChecked());
    QCOMPARE(heading4(), heading);
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::ProjectsAndComments), cells.value(heading));

    // The access key, as a person types it.
    other->click();
    QVERIFY(heading4() != heading);
    QTest::keyClick(m_window.get(), accessKey, Qt::AltModifier);
    QTRY_VERIFY(target->isChecked());
    QCOMPARE(heading4(), heading);
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::ProjectsAndComments), cells.value(heading));
}

// Collects the character after the first '&' in every show button and every top-level menu title.
// Each show button must have one, while menus without one are skipped. After duplicates are
// removed the count must stay the same.
void tst_frmtimestamp::accessKeysAreUnique()
{
    // Within the window: the show buttons and the menu bar's menus.
    QStringList keys;
    const auto keyOf = [&keys](const QString &caption) {
        const qsizetype at = caption.indexOf('&');
        if (at >= 0 && at + 1 < caption.size())
            keys << caption.at(at + 1).toLower();
        return at >= 0;
    };
    for (QRadioButton *rb : {m_window->rbProjects, m_window->rbDescription, m_window->rbBoth})
        QVERIFY2(keyOf(rb->text()), qPrintable(rb->text()));
    for (QAction *menu : m_window->menuBar()->actions())
        keyOf(menu->text());
    const qsizetype all = keys.size();
    keys.removeDuplicates();
    QCOMPARE(keys.size(), all);
}

void tst_frmtimestamp::clockInShowsTheNewRow()
{
    for (int day = 1; day <= 28; ++day)
        addEntry(QString("2014-11-%1 08:00:00").arg(day, 2, 10, QChar('0')),
                 QString("2014-11-%1 16:00:00").arg(day, 2, 10, QChar('0')), 30);
    // 28 November entries make the list taller than its viewport. The fixed clock dates the new
    // clock-in 1 December.
    FixedClock clock(QDateTime(QDate(2014, 12, 1), QTime(8, 0, 5)));
    m_window->initiateUser(1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTableView *list = m_window->lstTimeTracking;
    const auto shown = [list](int row) {
        return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
    };
    // Row 27 being out of view also shows the list starts scrolled to the top.
    QVERIFY(!shown(27)); // the list is longer than its window

    m_window->toolClockIn->trigger();
    QCOMPARE(m_window->entries()->rowCount(), 29);
    // The new row, index 28, must be scrolled into view after clock-in.
    QTRY_VERIFY(shown(28));
}

void tst_frmtimestamp::breakRuleMarksShortBreaks_data()
{
    // Rule text is an on or off flag followed by minutes:break pairs. 360 minutes reads as "6" h
    // and 330 as "5,5" in German.
    QTest::addColumn<QString>("stored"); // the break rule's Settings row; empty: none
    QTest::addColumn<QStringList>("tips"); // per row: its tooltip, empty when not marked
    const QString rule = "The break is shorter than the rule: more than %1 h of work need a break of at least %2 min.";
    QTest::newRow("no rule stored") << "" << QStringList({"", "", "", ""});
    QTest::newRow("rule off") << "off;360:30;540:45" << QStringList({"", "", "", ""});
    QTest::newRow("rule on") << "on;360:30;540:45"
                             << QStringList({"", rule.arg("6", "30"), rule.arg("9", "45"), ""});
    QTest::newRow("rule on, after 5.5 h and 10 h")
        << "on;330:20;600:60" << QStringList({"", rule.arg("5,5", "20"), "", ""});
}

void tst_frmtimestamp::breakRuleMarksShortBreaks()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, tips);
    if (!stored.isEmpty())
        fixtures::exec(m_path, "INSERT INTO Settings (setting, value) VALUES ('breakRule', ?)", {stored});
    addEntry("2014-12-01 08:00:00", "2014-12-01 16:00:00", 30);  // 7.5 h worked
    addEntry("2014-12-02 08:00:00", "2014-12-02 15:00:00", 15);  // 6.75 h worked
    addEntry("2014-12-03 07:00:00", "2014-12-03 17:00:00", 30);  // 9.5 h worked
    addEntry("2014-12-04 07:00:00", QVariant(), QVariant());     // still open
    m_window->initiateUser(1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTableView *list = m_window->lstTimeTracking;
    // Grabbed once before the loop, so the tooltips cannot affect the pixels checked.
    const QImage painted = list->viewport()->grab().toImage();
    for (int r = 0; r < tips.size(); ++r) {
        const bool marked = !tips[r].isEmpty();
        // Nothing is changed: the cells read as before.
        QCOMPARE(m_window->entries()->cell(r, TimeEntriesModel::Break), QStringList({"30", "15", "30", ""})[r]);
        // The break cell is tinted where the rule is not met.
        const QRect breakCell = list->visualRect(m_window->entries()->index(r, TimeEntriesModel::Break));
        const QColor corner = painted.pixelColor(breakCell.topLeft() + QPoint(1, 1));
        // The pixel one step inside the break cell's corner must carry the tint exactly when the
        // row is marked.
        QCOMPARE(corner == QColor(255, 200, 120), marked);
        // Hovering the row says the rule.
        const QRect inCell = list->visualRect(m_window->entries()->index(r, TimeEntriesModel::In));
        // A tooltip event at the centre of the row's In cell stands in for hovering the row.
        QHelpEvent help(QEvent::ToolTip, inCell.center(), list->viewport()->mapToGlobal(inCell.center()));
        QApplication::sendEvent(list->viewport(), &help);
        if (marked)
            QTRY_COMPARE(QToolTip::text(), tips[r]);
        else
            QTRY_VERIFY(!QToolTip::isVisible());
        // Hidden between rows, so a tip left over from one row cannot satisfy or upset the next
        // row's check.
        QToolTip::hideText();
    }
    // The 15-minute break rounds up to 0.5 h, so the second row adds 6.5, and 7.5 + 6.5 + 9.5
    // gives 23.5. The open row adds nothing, and marks do not change the totals.
    QVERIFY(m_window->lblStatus->text().startsWith("Total hours: 23.5 "));
}

QTEST_MAIN(tst_frmtimestamp)
#include "tst_frmtimestamp.moc"
