// The working-time account on a real store: worked hours per day as the time registration
// window counts them, the account's rows read and written, a new period that keeps the
// account, and the line under the window's totals.
#include "account/passwordchange.h"
#include "admin/userspage.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/history.h"
#include "data/statements.h"
#include "timesheet/monthstatement.h"
#include "worktime/accountline.h"
#include "worktime/worktimestore.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace worktime;

// Qt Test runs each private slot as a test function, and init and cleanup run around every one of
// them. So each test starts on a new data file with the same two employees and the same fixed
// clock.
class tst_account : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void workedAsTheWindowCounts_data();
    void workedAsTheWindowCounts();
    void rowsReadBackAsWritten();
    void newPeriodKeepsTheAccount();
    void newPeriodKeepsTheStatement();
    void windowShowsTheLineOnlyWithAContract();
    void storeWithoutTheTablesHasNoAccount();
    void usersPageShowsBalances();

private:
    void addEntry(const QString &in, const QVariant &out, const QVariant &breakMinutes, int employee = 1);
    // Anna from 2 March 2026: 8 h Monday to Friday, an opening balance of one hour, 20 days
    // of vacation, a vacation day on Thursday the 5th, a holiday on Friday the 6th, and the
    // entries of the first week plus today's (Monday the 9th), one of them still open.
    void annasMarch();
    int entryCount(int employee) const;

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    std::unique_ptr<FixedClock> m_clock;
    QString m_path;
};

void tst_account::initTestCase()
{
    // Set once before all tests, so every expected text below, such as "-2.5 h", is compared under
    // the German default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_account::init()
{
    // A new temporary folder for each test keeps one test's rows out of the next.
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    // The base tables come from the script. The history and working-time tables are created after
    // it, with the statements for whichever store the tests run against, PostgreSQL or SQLite.
    fixtures::buildFromScript("current", m_path);
    const Statements &sql = statementsFor(testStore::postgres() ? Dialect::PostgreSQL : Dialect::SQLite);
    for (const QString &statement : sql.createHistory + sql.createWorktime)
        fixtures::exec(m_path, statement);
    // Employee 1 is Anna and employee 2 is Bo; the tests below write their rows by these ids.
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ''), (2, 'Bo', '')");
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
    QVERIFY(m_db->openOrCreate());
    // Noon on Monday 9 March 2026 is "now" for every test until one of them moves the clock.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 9), QTime(12, 0)));
}

void tst_account::cleanup()
{
    // Released in reverse order of creation, so the connection goes before the folder that holds
    // its data file.
    m_clock.reset();
    m_db.reset();
    m_folder.reset();
}

void tst_account::addEntry(const QString &in, const QVariant &out, const QVariant &breakMinutes, int employee)
{
    // Writes straight into the table, past the window. The tests pass an invalid QVariant for out
    // or break to leave an entry open or without a break.
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES (?, ?, ?, ?)",
                   {employee, in, out, breakMinutes});
}

int tst_account::entryCount(int employee) const
{
    // Counts the rows of one employee, so a new period can be checked to empty Anna's entries
    // while Bo's stay.
    return fixtures::scalar(m_path, QStringLiteral("SELECT COUNT(*) FROM TimeTracking WHERE emp_id=%1").arg(employee))
        .toInt();
}

void tst_account::workedAsTheWindowCounts_data()
{
    // Each string is in|out|break; an empty out or break is passed on as an invalid QVariant.
    QTest::addColumn<QStringList>("entries"); // in|out|break
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("minutes");
    // Half hours, as a new data file rounds.
    QTest::newRow("rounded as listed") << QStringList{"2026-03-02 08:00:00|2026-03-02 16:10:00|30"}
                                       << QDate(2026, 3, 2) << 450;
    // Each entry is rounded on its own: 08:00 to 12:00 gives 240 minutes, and 13:00 to 17:20 gives
    // 260, rounded to 270, so the day has 510. The row above likewise turns 460 minutes into 450.
    QTest::newRow("entries of a day add up rounded each")
        << QStringList{"2026-03-02 08:00:00|2026-03-02 12:00:00|0", "2026-03-02 13:00:00|2026-03-02 17:20:00|"}
        << QDate(2026, 3, 2) << 510;
    // A night shift from 22:00 to 06:00 counts all 480 minutes on the day it was clocked in.
    QTest::newRow("across midnight on the clock-in day")
        << QStringList{"2026-03-02 22:00:00|2026-03-03 06:00:00|0"} << QDate(2026, 3, 2) << 480;
    QTest::newRow("nothing on the day it ends")
        << QStringList{"2026-03-02 22:00:00|2026-03-03 06:00:00|0"} << QDate(2026, 3, 3) << 0;
    // The wall clock shows three hours that night, but one of them is skipped, so 120 minutes are
    // expected. In October one hour repeats, so the same three wall hours give 240.
    QTest::newRow("spring clock change: two real hours")
        << QStringList{"2026-03-29 01:00:00|2026-03-29 04:00:00|0"} << QDate(2026, 3, 29) << 120;
    QTest::newRow("autumn clock change: four real hours")
        << QStringList{"2026-10-25 01:00:00|2026-10-25 04:00:00|0"} << QDate(2026, 10, 25) << 240;
    // Without a clock-out the entry counts nothing, even on its own day.
    QTest::newRow("open entry counts nothing") << QStringList{"2026-03-02 08:00:00||"} << QDate(2026, 3, 2) << 0;
}

void tst_account::workedAsTheWindowCounts()
{
    QFETCH(QStringList, entries);
    QFETCH(QDate, day);
    QFETCH(int, minutes);
    for (const QString &entry : entries) {
        const QStringList f = entry.split(u'|');
        addEntry(f[0], f[1].isEmpty() ? QVariant() : QVariant(f[1]), f[2].isEmpty() ? QVariant() : QVariant(f[2]));
    }
    // Worked times come back in seconds per day, hence the minutes times 60 below.
    const auto worked = worktimeStore::workedDays(*m_db, 1);
    QVERIFY(worked);
    QCOMPARE(worked->value(day), qint64(minutes) * 60);
}

void tst_account::rowsReadBackAsWritten()
{
    DbConnection &db = *m_db;
    // Settings are start day, opening balance in minutes and vacation days per year, in that
    // order, as the reads below confirm.
    QVERIFY(worktimeStore::storeSettings(db, 1, {QDate(2026, 1, 5), -90, 27}));
    // Contracts are written out of date order; the load below still lists the January one first.
    QVERIFY(worktimeStore::storeContract(db, 1, {QDate(2026, 4, 1), {300, 300, 300, 300, 0, 0, 0}}));
    QVERIFY(worktimeStore::storeContract(db, 1, {QDate(2026, 1, 5), {480, 480, 480, 480, 480, 0, 0}}));
    // The same first day replaces the contract, as another day's name replaces the holiday's.
    QVERIFY(worktimeStore::storeContract(db, 1, {QDate(2026, 4, 1), {360, 360, 360, 360, 0, 0, 0}}));
    // Holidays behave the same way: the second name on 1 May replaces the first. Its quotes and
    // SQL text read back letter for letter, and the table is still there to load from.
    QVERIFY(worktimeStore::storeHoliday(db, {QDate(2026, 5, 1), "May Day"}));
    QVERIFY(worktimeStore::storeHoliday(db, {QDate(2026, 5, 1), "O'Brien's day'); DROP TABLE Holidays; --"}));
    // Anna gets a half sick day and a whole vacation day, and Bo an unpaid day on the date of
    // Anna's vacation. Bo's absence must not show in Anna's list.
    QVERIFY(worktimeStore::storeAbsence(db, 1, {QDate(2026, 3, 4), AbsenceKind::Sick, true}));
    QVERIFY(worktimeStore::storeAbsence(db, 1, {QDate(2026, 3, 2), AbsenceKind::Vacation, false}));
    QVERIFY(worktimeStore::storeAbsence(db, 2, {QDate(2026, 3, 2), AbsenceKind::Unpaid, false}));

    const auto data = worktimeStore::load(db, 1);
    QVERIFY(data);
    QCOMPARE(data->settings.start, QDate(2026, 1, 5));
    QCOMPARE(data->settings.openingMinutes, qint64(-90));
    QCOMPARE(data->settings.vacationDaysPerYear, 27);
    QCOMPARE(data->contracts.size(), 2);
    QCOMPARE(data->contracts[0].validFrom, QDate(2026, 1, 5));
    // The April contract holds 360, the value of the second write for that first day, not 300.
    QCOMPARE(data->contracts[1].minutes[0], 360);
    QCOMPARE(data->holidays.size(), 1);
    QCOMPARE(data->holidays[0].name, QString("O'Brien's day'); DROP TABLE Holidays; --"));
    QCOMPARE(data->absences.size(), 2);
    // Absences come back ordered by day: 2 March before 4 March.
    QCOMPARE(data->absences[0].day, QDate(2026, 3, 2));
    QCOMPARE(data->absences[1].kind, AbsenceKind::Sick);
    QVERIFY(data->absences[1].half);
    // Only Anna has a contract, so only her id is listed.
    QCOMPARE(worktimeStore::employeesWithContract(db), std::optional<QList<qint64>>(QList<qint64>{1}));

    // Each remove takes one row by its key. Afterwards Anna keeps the January contract and the
    // sick day, no holiday is left, and her settings are gone, which reads back as an invalid
    // start day.
    QVERIFY(worktimeStore::removeContract(db, 1, QDate(2026, 4, 1)));
    QVERIFY(worktimeStore::removeAbsence(db, 1, QDate(2026, 3, 2)));
    QVERIFY(worktimeStore::removeHoliday(db, QDate(2026, 5, 1)));
    QVERIFY(worktimeStore::removeSettings(db, 1));
    const auto after = worktimeStore::load(db, 1);
    QVERIFY(after);
    QCOMPARE(after->contracts.size(), 1);
    QCOMPARE(after->absences.size(), 1);
    QVERIFY(after->holidays.isEmpty());
    QVERIFY(!after->settings.start.isValid());
    // Removing Anna's vacation on 2 March leaves Bo's absence on the same day.
    QCOMPARE(worktimeStore::absences(db, 2)->size(), 1);

    // An account that starts with its first contract has no start day of its own.
    QVERIFY(worktimeStore::storeSettings(db, 2, {QDate(), -90, 25}));
    // Stored with an invalid start day, Bo's settings still keep their opening balance and
    // vacation days.
    const auto noStart = worktimeStore::load(db, 2);
    QVERIFY(noStart);
    QVERIFY(!noStart->settings.start.isValid());
    QCOMPARE(noStart->settings.openingMinutes, -90);
    QCOMPARE(noStart->settings.vacationDaysPerYear, 25);
}

void tst_account::annasMarch()
{
    DbConnection &db = *m_db;
    // Anna's account opens on Monday 2 March with 60 minutes and 20 vacation days, and her
    // contract starts the same day.
    QVERIFY(worktimeStore::storeSettings(db, 1, {QDate(2026, 3, 2), 60, 20}));
    QVERIFY(worktimeStore::storeContract(db, 1, {QDate(2026, 3, 2), {480, 480, 480, 480, 480, 0, 0}}));
    QVERIFY(worktimeStore::storeAbsence(db, 1, {QDate(2026, 3, 5), AbsenceKind::Vacation, false}));
    QVERIFY(worktimeStore::storeHoliday(db, {QDate(2026, 3, 6), "Holiday"}));
    addEntry("2026-03-02 08:00:00", "2026-03-02 16:30:00", 30); // 8 h: 0
    addEntry("2026-03-03 08:00:00", "2026-03-03 17:00:00", 30); // 8.5 h: +0.5
    // The shift crosses midnight into the vacation day but counts entirely on Wednesday, so
    // Thursday stays a plain vacation day.
    addEntry("2026-03-04 22:00:00", "2026-03-05 02:00:00", 0);  // 4 h on Wednesday: -4
    addEntry("2026-03-09 08:00:00", "2026-03-09 10:00:00", 0);  // today
    // Still clocked in since 11:00. It counts nothing, so today stays at the 2 h above.
    addEntry("2026-03-09 11:00:00", QVariant(), QVariant());
    // Bo works 10 h without any contract, so nothing of his belongs to an account.
    addEntry("2026-03-02 08:00:00", "2026-03-02 18:00:00", 0, 2);
}

void tst_account::newPeriodKeepsTheAccount()
{
    annasMarch();
    const QDate today(2026, 3, 9);
    const auto before = worktimeStore::load(*m_db, 1);
    QVERIFY(before);
    // The summary for the 9th leaves today's entries out of the balance and reports them apart as
    // today so far.
    const Summary was = summary(*before, today);
    // By hand: one hour opening, +0.5 on Tuesday, -4 on Wednesday; vacation and holiday even.
    QCOMPARE(was.balance, qint64(-150 * 60));
    // Only the closed 08:00 to 10:00 entry counts today: 120 minutes.
    QCOMPARE(was.todaySoFar, qint64(120 * 60));
    // Thursday's whole vacation day comes off the 20, leaving 19.
    QCOMPARE(was.vacationLeft, 19.0);
    // Every March day before the new period, kept to compare day by day after it.
    const QList<DayRow> monthWas = dayRows(*before, QDate(2026, 3, 1), QDate(2026, 3, 31));

    // A new period for Anna deletes only her entries; Bo's single entry stays.
    QVERIFY(!account::startNewPeriod(*m_db, 1, history::Who::Employee).error.isSet);
    QCOMPARE(entryCount(1), 0);
    QCOMPARE(entryCount(2), 1);
    const auto after = worktimeStore::load(*m_db, 1);
    QVERIFY(after);
    // The entries are gone, yet the loaded account gives the same balance, today and vacation.
    // What the account needs of the entries has therefore been kept.
    const Summary is = summary(*after, today);
    QCOMPARE(is.balance, was.balance);
    QCOMPARE(is.todaySoFar, was.todaySoFar);
    QCOMPARE(is.vacationTaken, was.vacationTaken);
    const QList<DayRow> monthIs = dayRows(*after, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // Each day of the month keeps its worked time and its running balance.
    for (int i = 0; i < monthWas.size(); ++i) {
        QCOMPARE(monthIs[i].worked, monthWas[i].worked);
        QCOMPARE(monthIs[i].balance, monthWas[i].balance);
    }

    // A second period on the same day adds to what the first one kept.
    addEntry("2026-03-09 13:00:00", "2026-03-09 14:00:00", 0);
    // The hour from 13:00 falls on the same Monday for which the first period already kept 2 h.
    // After the second period that day holds 3 h.
    QVERIFY(!account::startNewPeriod(*m_db, 1, history::Who::Employee).error.isSet);
    // Moving to Tuesday turns Monday from today into a counted day: -150 + 180 worked - 480 target
    // = -450 minutes.
    m_clock->set(QDateTime(QDate(2026, 3, 10), QTime(8, 0)));
    const auto later = worktimeStore::load(*m_db, 1);
    QVERIFY(later);
    QCOMPARE(summary(*later, QDate(2026, 3, 10)).balance, qint64((-150 + 180 - 480) * 60));
    // Bo's account is his own.
    QVERIFY(worktimeStore::keptDays(*m_db, 2)->isEmpty());
}

void tst_account::newPeriodKeepsTheStatement()
{
    annasMarch();
    // A break below the rule, marked while the rule is on, and an entry of the month before.
    fixtures::exec(m_path, "INSERT INTO Settings (setting, value) VALUES ('breakRule', 'on;360:30;540:45')");
    // Seven hours on Wednesday without a break.
    addEntry("2026-03-04 08:00:00", "2026-03-04 15:00:00", 0);
    // A February entry, so two months are compared.
    addEntry("2026-02-27 08:00:00", "2026-02-27 12:15:00", 15);
    // An edit's record holds values the statement no longer shows.
    const qint64 edited = fixtures::scalar(m_path, "SELECT id FROM TimeTracking WHERE clock_in='2026-03-03 08:00:00'")
                              .toLongLong();
    // begin runs before the row changes and finish after it, so the history holds the edit made by
    // the direct UPDATE in between.
    history::EntryChange change(true, history::Who::Administrator, history::Action::Edit, "2026-03-20 10:00:00");
    QVERIFY(change.begin(*m_db, edited));
    fixtures::exec(m_path, "UPDATE TimeTracking SET clock_out='2026-03-03 16:40:00' WHERE id=?", {edited});
    QVERIFY(change.finish(*m_db));
    const QDate today(2026, 4, 2);
    // On 2 April both February and March lie in the past.
    m_clock->set(QDateTime(today, QTime(9, 0)));
    const QList<QDate> months{QDate(2026, 2, 1), QDate(2026, 3, 1)};
    QStringList was;
    for (const QDate &month : months) {
        // Each month's statement as HTML, taken before the new period.
        const auto statement = monthStatement::load(*m_db, 1, month, today);
        QVERIFY(statement);
        was << monthStatement::html({*statement});
    }
    // February shows its 12:15 clock-out. March shows the 22:00 night shift, the break mark and
    // only the edited 16:40, not the former 17:00.
    QVERIFY(was[0].contains("12:15"));
    QVERIFY(was[1].contains("22:00"));
    QVERIFY(was[1].contains("(!)"));
    QVERIFY(was[1].contains("16:40") && !was[1].contains("17:00"));
    const auto accountWas = worktimeStore::load(*m_db, 1);
    QVERIFY(accountWas);

    // Once Anna's entries are deleted, each month's statement must render the same HTML, and the
    // account must give the same balance and vacation.
    QVERIFY(!account::startNewPeriod(*m_db, 1, history::Who::Employee).error.isSet);
    QCOMPARE(entryCount(1), 0);
    for (int i = 0; i < months.size(); ++i) {
        const auto statement = monthStatement::load(*m_db, 1, months[i], today);
        QVERIFY(statement);
        QCOMPARE(monthStatement::html({*statement}), was[i]);
    }
    const auto accountIs = worktimeStore::load(*m_db, 1);
    QVERIFY(accountIs);
    QCOMPARE(summary(*accountIs, today).balance, summary(*accountWas, today).balance);
    QCOMPARE(summary(*accountIs, today).vacationTaken, summary(*accountWas, today).vacationTaken);
}

void tst_account::windowShowsTheLineOnlyWithAContract()
{
    annasMarch();
    // The window lives on the stack, so it must not be deleted when closed.
    frmTimestamp anna(*m_db);
    anna.setAttribute(Qt::WA_DeleteOnClose, false);
    anna.initiateUser(1);
    anna.show();
    // Null when the window has no account line.
    QLabel *line = accountLine::label(&anna);
    QVERIFY(line);
    // Polled until the line is shown.
    QTRY_VERIFY(line->isVisible());
    // -150 minutes are -2.5 h, today's closed 2 h show apart, and one of 20 vacation days is
    // taken.
    QCOMPARE(line->text(), QString("Balance: -2.5 h · Today so far: 2 h · Vacation left: 19 days"));
    // The line lies under the totals.
    QVERIFY(line->mapToGlobal(QPoint()).y() > anna.lblStatus->mapToGlobal(QPoint()).y());

    // Starting a new period from the window keeps the line as it was.
    ModalDriver driver;
    // The driver answers the confirmation box with Yes, so newPeriod goes on without a user.
    driver.expectMessage("Are you sure you want to start a new time period?", "Yes");
    anna.newPeriod();
    // Fails if the expected message never appeared.
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(entryCount(1), 0);
    // The same label, updated after the entries are deleted, shows unchanged figures.
    QCOMPARE(line->text(), QString("Balance: -2.5 h · Today so far: 2 h · Vacation left: 19 days"));

    // Without a contract the window has no line and no bar for it.
    frmTimestamp bo(*m_db);
    bo.setAttribute(Qt::WA_DeleteOnClose, false);
    bo.initiateUser(2);
    // Bo has no contract: no label and no status bar at all.
    QVERIFY(!accountLine::label(&bo));
    QVERIFY(!bo.findChild<QStatusBar *>());

    // A contract ended by removing it takes the line away at the next rebuild.
    QVERIFY(worktimeStore::removeContract(*m_db, 1, QDate(2026, 3, 2)));
    // Rebuilding for Anna without her only contract hides the label. The pointer taken earlier is
    // still used here.
    anna.initiateUser(1);
    QTRY_VERIFY(!line->isVisible());
}

void tst_account::storeWithoutTheTablesHasNoAccount()
{
    // An entry and a contract exist before the tables are dropped. The window has something to
    // list, and there is a contract that can no longer be read.
    addEntry("2026-03-02 08:00:00", "2026-03-02 16:30:00", 30);
    QVERIFY(worktimeStore::storeContract(*m_db, 1, {QDate(2026, 3, 2), {480, 480, 480, 480, 480, 0, 0}}));
    for (const char *table : {"WorkAccounts", "WorkContracts", "Holidays", "Absences", "KeptWorkDays"})
        fixtures::exec(m_path, QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    // With the tables gone the store reports that nothing is kept, rather than failing.
    QCOMPARE(worktimeStore::isKept(*m_db), std::optional<bool>(false));
    frmTimestamp anna(*m_db);
    anna.setAttribute(Qt::WA_DeleteOnClose, false);
    anna.initiateUser(1);
    // The window still lists the one entry but has no account line.
    QCOMPARE(anna.entries()->rowCount(), 1);
    QVERIFY(!accountLine::label(&anna));
    // The missing tables leave no error behind for the window's and the page's own checks.
    QVERIFY(!m_db->error().isSet);
    UsersPage page(*m_db);
    QVERIFY(page.loadUsers());
    // No balance column while the account tables are missing.
    QCOMPARE(page.lstUsers->columnCount(), 3);
    QVERIFY(!m_db->error().isSet);
    // A new period works as before, without the account.
    QVERIFY(!account::startNewPeriod(*m_db, 1, history::Who::Employee).error.isSet);
    // The new period still deletes the entry.
    QCOMPARE(entryCount(1), 0);
}

void tst_account::usersPageShowsBalances()
{
    UsersPage page(*m_db);
    page.show();
    // Waiting until the page is on screen gives the list its real width for the column checks
    // below.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.loadUsers());
    // No contract anywhere: the list keeps its three columns.
    QCOMPARE(page.lstUsers->columnCount(), 3);

    // Anna's contract arrives while the page is open, and the next load adds the fourth column.
    annasMarch();
    QVERIFY(page.loadUsers());
    QCOMPARE(page.lstUsers->columnCount(), 4);
    QCOMPARE(page.lstUsers->headerItem()->text(3), QString("Balance"));
    QCOMPARE(page.lstUsers->topLevelItemCount(), 2);
    // Anna comes first, with her name in column 1 and -2.5 h in column 3. Bo has no contract and
    // shows an empty balance cell.
    QCOMPARE(page.lstUsers->topLevelItem(0)->text(1), QString("Anna Berg"));
    QCOMPARE(page.lstUsers->topLevelItem(0)->text(3), QString("-2.5 h"));
    QCOMPARE(page.lstUsers->topLevelItem(1)->text(3), QString());
    // Every column, the balance too, is seen without scrolling the list sideways.
    QHeaderView *header = page.lstUsers->header();
    // The balance column ends inside the visible width and is at least as wide as its header word.
    QVERIFY(header->sectionPosition(3) + header->sectionSize(3) <= page.lstUsers->viewport()->width());
    QVERIFY(header->sectionSize(3) >= header->fontMetrics().horizontalAdvance("Balance"));

    // The clocked-in view shows Anna with her balance too.
    QTest::mouseClick(page.btnShowActive, Qt::LeftButton);
    QTRY_COMPARE(page.lstUsers->topLevelItemCount(), 1);
    QCOMPARE(page.lstUsers->topLevelItem(0)->text(3), QString("-2.5 h"));
}

// QTEST_MAIN creates the application that the windows and the page need.
QTEST_MAIN(tst_account)
#include "tst_account.moc"
