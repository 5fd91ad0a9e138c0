/*
 * Reads and writes an employee's working-time account (settings, contracts, holidays, absences and
 * the seconds kept from deleted entries) through the connection's statement set, and turns time
 * entries into net seconds per day. Each reader walks EntryRows and skips rows whose day or kind
 * does not parse. readOne wraps a single select and turns a failed select, or a failed walk
 * through its rows, into none. Each write runs one statement and takes its success from the
 * connection's error state. load starts all five reads together and then adds the given worked
 * days onto the kept ones; keepWorkedDays has to run before a new period deletes entries, because
 * it reads those entries as they are stored.
 */
#include "worktimestore.h"

#include "clock/sharedbreaks.h"
#include "clock/timeentries.h"
#include "data/entryrows.h"
#include "data/history.h"
#include "data/hours.h"
#include "data/localseconds.h"
#include "data/statements.h"

#include <array>
#include <vector>

namespace worktimeStore {
namespace {

using worktime::Absence;
using worktime::AccountSettings;
using worktime::Contract;
using worktime::Holiday;
using worktime::WorkedDays;

// Days are stored as ISO text; dayText writes this layout and dayOf reads it back, so the two must
// agree.
const QString dayFormat = QStringLiteral("yyyy-MM-dd");

QString dayText(const QDate &day)
{
    return day.toString(dayFormat);
}

// Read digit by digit: QDate::fromString with a format costs thousands of instructions a
// call, which the holidays and absences of years add up to in every rebuild of the window.
QDate dayOf(QByteArrayView text)
{
    // Only the exact "yyyy-MM-dd" shape passes: ten bytes with dashes at offsets 4 and 7. Anything
    // else gives an invalid date, which every reader skips.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    // Returns -1 at the first byte that is not a digit, so "2026-1x-05" yields month -1 and the
    // check below rejects it.
    const auto number = [text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    // Month 0 or day 0 passes this check, but QDate then comes back invalid, as it does for
    // "2026-02-30". Year 0 is rejected here.
    if (year < 1 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

// The writes return nothing themselves, so this must be asked right after the statement, before
// anything else can touch the error state.
bool written(const DbConnection &db)
{
    return !db.error().isSet;
}

// In the order of Contract::minutes, Monday first, which minutesOn indexes with dayOfWeek() - 1.
constexpr std::array<const char *, 7> weekdayColumns{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// The rows of each reader below come from EntryRows, which reads the same on both stores.
AccountSettings readSettings(EntryRows &rows)
{
    // With no row the defaults remain: an invalid start and zero opening minutes and vacation
    // days. Only the first row is read.
    AccountSettings settings;
    if (rows.next()) {
        // An empty stored start day fails dayOf and reads back as an invalid date, which is the
        // counterpart of storeSettings.
        settings.start = dayOf(rows.bytes(rows.columnIndex("start_day")));
        settings.openingMinutes = qint64(rows.number(rows.columnIndex("opening_minutes")));
        settings.vacationDaysPerYear = int(rows.number(rows.columnIndex("vacation_days")));
    }
    return settings;
}

QList<Contract> readContracts(EntryRows &rows)
{
    QList<Contract> contracts;
    // The column indices are looked up once, before the loop, and not for each row.
    const int cFrom = rows.columnIndex("valid_from");
    std::array<int, 7> cDays{};
    for (std::size_t i = 0; i < cDays.size(); ++i)
        cDays[i] = rows.columnIndex(weekdayColumns[i]);
    while (rows.next()) {
        Contract contract;
        contract.validFrom = dayOf(rows.bytes(cFrom));
        // A contract whose first day cannot be read is dropped rather than kept with an invalid
        // date.
        if (!contract.validFrom.isValid())
            continue;
        for (std::size_t i = 0; i < cDays.size(); ++i)
            contract.minutes[i] = int(rows.number(cDays[i]));
        contracts << contract;
    }
    return contracts;
}

QList<Holiday> readHolidays(EntryRows &rows)
{
    QList<Holiday> holidays;
    const int cDay = rows.columnIndex("day");
    const int cName = rows.columnIndex("name");
    while (rows.next()) {
        const QDate day = dayOf(rows.bytes(cDay));
        if (day.isValid())
            holidays << Holiday{day, rows.text(cName)};
    }
    return holidays;
}

QList<Absence> readAbsences(EntryRows &rows)
{
    QList<Absence> absences;
    const int cDay = rows.columnIndex("day");
    const int cKind = rows.columnIndex("kind");
    const int cHalf = rows.columnIndex("half");
    while (rows.next()) {
        const QDate day = dayOf(rows.bytes(cDay));
        // An absence is kept only when its day parses and its kind word is known. Any nonzero
        // number in half counts as a half day.
        const auto kind = worktime::kindFromWord(rows.text(cKind));
        if (day.isValid() && kind)
            absences << Absence{day, *kind, rows.number(cHalf) != 0};
    }
    return absences;
}

WorkedDays readKept(EntryRows &rows)
{
    WorkedDays kept;
    const int cDay = rows.columnIndex("day");
    const int cSeconds = rows.columnIndex("seconds");
    while (rows.next()) {
        const QDate day = dayOf(rows.bytes(cDay));
        // Rows that share a day are summed; for example, 3600 and 1800 on the same day give 5400.
        if (day.isValid())
            kept[day] += qint64(rows.number(cSeconds));
    }
    return kept;
}

// Runs one select and hands its rows to the reader. The reader's value is returned only when the
// select started and the walk through its rows did not fail. The return type follows whatever the
// reader returns.
template <typename Reader>
auto readOne(DbConnection &db, const QString &sql, Reader reader) -> std::optional<decltype(reader(std::declval<EntryRows &>()))>
{
    std::optional<EntryRows> rows = EntryRows::select(db, sql);
    if (!rows)
        return std::nullopt;
    auto value = reader(*rows);
    // Checked only after reading, because a step through the rows can fail partway and leave a
    // partial list.
    if (rows->failed())
        return std::nullopt;
    return value;
}

// The employee id goes into the read statements as text through arg; the writes bind it as a value
// instead.
QString id(qint64 employeeId)
{
    return QString::number(employeeId);
}

} // namespace

std::optional<bool> isKept(DbConnection &db)
{
    auto result = db.select(db.statements().worktimeKept);
    if (!result)
        return std::nullopt;
    // True when the statement returns at least one row.
    return !result->eof();
}

std::optional<AccountSettings> settings(DbConnection &db, qint64 employeeId)
{
    return readOne(db, db.statements().worktimeAccountOf.arg(id(employeeId)), readSettings);
}

bool storeSettings(DbConnection &db, qint64 employeeId, const AccountSettings &settings)
{
    // No start day is stored as an empty day, which reads back as none; the column takes no NULL.
    const QString start = settings.start.isValid() ? dayText(settings.start) : QStringLiteral("");
    // Bound in the order employee, start day, opening minutes, vacation days.
    db.execute(db.statements().worktimeAccountStore,
               {employeeId, start, settings.openingMinutes, settings.vacationDaysPerYear});
    return written(db);
}

bool removeSettings(DbConnection &db, qint64 employeeId)
{
    db.execute(db.statements().worktimeAccountDelete, {employeeId});
    return written(db);
}

std::optional<QList<Contract>> contracts(DbConnection &db, qint64 employeeId)
{
    return readOne(db, db.statements().worktimeContractsOf.arg(id(employeeId)), readContracts);
}

bool storeContract(DbConnection &db, qint64 employeeId, const Contract &contract)
{
    // The employee and the first day come first, followed by the seven weekday minutes from Monday
    // to Sunday: nine values in all.
    QVariantList values{employeeId, dayText(contract.validFrom)};
    for (int minutes : contract.minutes)
        values << minutes;
    db.execute(db.statements().worktimeContractStore, values);
    return written(db);
}

bool removeContract(DbConnection &db, qint64 employeeId, const QDate &validFrom)
{
    db.execute(db.statements().worktimeContractDelete, {employeeId, dayText(validFrom)});
    return written(db);
}

std::optional<QList<qint64>> employeesWithContract(DbConnection &db)
{
    return readOne(db, db.statements().worktimeContractEmployees, [](EntryRows &rows) {
        QList<qint64> ids;
        const int cId = rows.columnIndex("emp_id");
        while (rows.next())
            ids << rows.id(cId);
        return ids;
    });
}

std::optional<QList<Holiday>> holidays(DbConnection &db)
{
    return readOne(db, db.statements().worktimeHolidays, readHolidays);
}

bool storeHoliday(DbConnection &db, const Holiday &holiday)
{
    db.execute(db.statements().worktimeHolidayStore, {dayText(holiday.day), holiday.name});
    return written(db);
}

bool removeHoliday(DbConnection &db, const QDate &day)
{
    db.execute(db.statements().worktimeHolidayDelete, {dayText(day)});
    return written(db);
}

std::optional<QList<Absence>> absences(DbConnection &db, qint64 employeeId)
{
    return readOne(db, db.statements().worktimeAbsencesOf.arg(id(employeeId)), readAbsences);
}

bool storeAbsence(DbConnection &db, qint64 employeeId, const Absence &absence)
{
    db.execute(db.statements().worktimeAbsenceStore,
               {employeeId, dayText(absence.day), worktime::kindWord(absence.kind), absence.half ? 1 : 0});
    return written(db);
}

bool removeAbsence(DbConnection &db, qint64 employeeId, const QDate &day)
{
    db.execute(db.statements().worktimeAbsenceDelete, {employeeId, dayText(day)});
    return written(db);
}

std::optional<WorkedDays> keptDays(DbConnection &db, qint64 employeeId)
{
    return readOne(db, db.statements().worktimeKeptOf.arg(id(employeeId)), readKept);
}

WorkedDays workedDays(const QVector<TimeEntry> &entries, int roundingSteps)
{
    // Whole steps per day first, as the window's totals add them, then seconds once. The days
    // are summed in a plain array over the entries' span, so a long list costs no map lookups.
    qint64 first = 0, last = -1;
    // This first pass only finds the span of clock-in days among the closed, dated entries. A last
    // value below first means no such day has been seen yet.
    for (const TimeEntry &entry : entries) {
        if (entry.isOpen() || !entry.inDate.isValid())
            continue;
        const qint64 day = entry.inDate.toJulianDay();
        if (last < first) {
            first = last = day;
        } else {
            first = qMin(first, day);
            last = qMax(last, day);
        }
    }
    WorkedDays worked;
    // With no closed, dated entry the map stays empty.
    if (last < first)
        return worked;
    // An entry mistyped centuries away would make the span huge: such lists take the map.
    constexpr qint64 spanLimit = 100 * 366;
    // A rounding value below 1 is treated as 1, so the division below never divides by zero.
    const int r = qMax(1, roundingSteps);
    // Rounds half away from zero. With r = 4 and 30 steps, (108000 + 2) / 4 gives 27000 seconds,
    // which is 7.5 h; with -3 steps, (-10800 - 2) / 4 truncates to -2700.
    const auto seconds = [r](qint64 steps) { return (steps * 3600 + (steps >= 0 ? r / 2 : -(r / 2))) / r; };
    if (last - first > spanLimit) {
        QMap<QDate, qint64> steps;
        for (const TimeEntry &entry : entries) {
            if (!entry.isOpen() && entry.inDate.isValid())
                steps[entry.inDate] += entry.netSteps;
        }
        for (auto it = steps.cbegin(); it != steps.cend(); ++it)
            worked.insert(it.key(), seconds(it.value()));
        return worked;
    }
    // Indexed by the day's offset from first. listed keeps a day whose entries net to zero steps
    // apart from a day that has no entry, so the zero day still gets a row.
    std::vector<qint64> steps(std::size_t(last - first + 1), 0);
    std::vector<bool> listed(steps.size(), false);
    for (const TimeEntry &entry : entries) {
        if (entry.isOpen() || !entry.inDate.isValid())
            continue;
        const std::size_t at = std::size_t(entry.inDate.toJulianDay() - first);
        steps[at] += entry.netSteps;
        listed[at] = true;
    }
    // In ascending order, each insert goes at the end.
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (listed[at])
            worked.insert(worked.cend(), QDate::fromJulianDay(first + qint64(at)), seconds(steps[at]));
    }
    return worked;
}

std::optional<WorkedDays> workedDays(DbConnection &db, qint64 employeeId)
{
    TimeRegistration reg = timeEntries::load(db, employeeId, {false, false});
    // When no entries were read, or the load reports damage, the result is none rather than a
    // partial count.
    if (!reg.entries || reg.damaged)
        return std::nullopt;
    return workedDays(*reg.entries, reg.roundingSteps);
}

std::optional<worktime::AccountData> load(DbConnection &db, qint64 employeeId, const WorkedDays &worked)
{
    const Statements &sql = db.statements();
    const QString emp = id(employeeId);
    // Asked together: on the server that is one round trip. The contracts come first, so an
    // employee without one costs a single empty read.
    std::vector<std::optional<EntryRows>> rows = EntryRows::selectAll(
        db, {sql.worktimeContractsOf.arg(emp), sql.worktimeAccountOf.arg(emp), sql.worktimeAbsencesOf.arg(emp),
             sql.worktimeHolidays, sql.worktimeKeptOf.arg(emp)});
    // If any of the five statements could not be started, the whole load gives none.
    for (const auto &r : rows) {
        if (!r)
            return std::nullopt;
    }
    worktime::AccountData data;
    // These indices follow the order of the list above; changing one order means changing the
    // other.
    data.contracts = readContracts(*rows[0]);
    data.settings = readSettings(*rows[1]);
    data.absences = readAbsences(*rows[2]);
    data.holidays = readHolidays(*rows[3]);
    data.worked = readKept(*rows[4]);
    // A failure shows only after the rows have been walked, so all five are checked after every
    // reader has run.
    for (const auto &r : rows) {
        if (r->failed())
            return std::nullopt;
    }
    // A day found both in the kept days and in `worked` sums both; for example, 3600 kept plus
    // 7200 current gives 10800.
    for (auto it = worked.cbegin(); it != worked.cend(); ++it)
        data.worked[it.key()] += it.value();
    return data;
}

std::optional<worktime::AccountData> load(DbConnection &db, qint64 employeeId)
{
    // The entries are read in a separate load, before the five account reads.
    const auto worked = workedDays(db, employeeId);
    if (!worked)
        return std::nullopt;
    return load(db, employeeId, *worked);
}

std::optional<QVector<TimeEntry>> keptEntries(DbConnection &db, qint64 employeeId, int roundingSteps,
                                              EntryTexts &texts)
{
    const auto kept = history::isKept(db);
    if (!kept)
        return std::nullopt;
    // Without a history the result is an empty list; a failed check gives none.
    if (!*kept)
        return QVector<TimeEntry>();
    return readOne(db, db.statements().worktimeKeptEntriesOf.arg(id(employeeId)), [&](EntryRows &rows) {
        QVector<TimeEntry> entries;
        const int cId = rows.columnIndex("entry_id");
        const int cIn = rows.columnIndex("old_clock_in");
        const int cOut = rows.columnIndex("old_clock_out");
        const int cBreak = rows.columnIndex("old_break");
        // Both of these live for the whole walk, so every row shares them.
        LocalSeconds localSeconds;
        timeEntries::SharedBreaks breaks(texts);
        while (rows.next()) {
            TimeEntry e;
            e.id = rows.id(cId);
            const qint64 seconds = timeEntries::readMoments(rows, cIn, cOut, e, texts, localSeconds);
            e.breakAt = breaks.get(rows, cBreak);
            // Open entries keep their default steps; workedDays skips them anyway.
            if (!e.isOpen())
                e.netSteps = hours::entrySteps(seconds, texts.breakText(e), roundingSteps).net;
            entries.append(e);
        }
        return entries;
    });
}

bool keepWorkedDays(DbConnection &db, bool kept, qint64 employeeId)
{
    if (!kept)
        return true;
    // Reads the entries as they are stored now, so this call has to come before the delete.
    const auto worked = workedDays(db, employeeId);
    if (!worked)
        return false;
    for (auto it = worked->cbegin(); it != worked->cend(); ++it) {
        // Days that net to zero seconds write no row.
        if (it.value() == 0)
            continue;
        db.execute(db.statements().worktimeKeptAdd, {employeeId, dayText(it.key()), it.value()});
        // Stops at the first failing statement. Rows already added stay unless the surrounding
        // transaction is rolled back.
        if (db.error().isSet)
            return false;
    }
    return true;
}

} // namespace worktimeStore
