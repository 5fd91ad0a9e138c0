/*
 * Turns edits made in the working-time dialogs into the fewest store calls. The save functions
 * compare a before list with an after list by key (settings as a whole, contracts by first day,
 * absences by day). Inside one db.transaction they remove what has gone and store what is new or
 * changed, and outcome maps the transaction's result to no value or an error. The put functions
 * and absencesFor build those lists, ascending by date with one entry per key.
 */
#include "worktimeedits.h"

#include "data/statements.h"
#include "worktime/worktimestore.h"

#include <QSet>

#include <algorithm>

namespace worktimeEdits {
namespace {

using worktime::Absence;
using worktime::Contract;
using worktime::Holiday;

// No value means success; otherwise the result is the connection's current error.
std::optional<DbError> outcome(DbConnection &db, bool done)
{
    if (done)
        return std::nullopt;
    DbError error = db.error();
    // A transaction that failed always says so, even where the store gave no code.
    error.isSet = true;
    return error;
}

// Searches the list in order by day. The pointer points into list and holds only while list is
// unchanged.
const Absence *findDay(const QList<Absence> &list, const QDate &day)
{
    for (const Absence &item : list) {
        if (item.day == day)
            return &item;
    }
    return nullptr;
}

} // namespace

bool sameContract(const Contract &a, const Contract &b)
{
    // Two contracts are the same when both the first day and the minutes compare equal.
    return a.validFrom == b.validFrom && a.minutes == b.minutes;
}

bool sameSettings(const worktime::AccountSettings &a, const worktime::AccountSettings &b)
{
    return a.start == b.start && a.openingMinutes == b.openingMinutes
        && a.vacationDaysPerYear == b.vacationDaysPerYear;
}

bool sameAbsence(const Absence &a, const Absence &b)
{
    return a.day == b.day && a.kind == b.kind && a.half == b.half;
}

std::optional<AccountValues> accountValues(DbConnection &db, qint64 employeeId)
{
    const auto settings = worktimeStore::settings(db, employeeId);
    if (!settings)
        return std::nullopt;
    const auto contracts = worktimeStore::contracts(db, employeeId);
    if (!contracts)
        return std::nullopt;
    // Contracts go through putContract, so the list is ascending with one contract per first day,
    // whatever order the store returns.
    AccountValues values{*settings, {}};
    for (const Contract &c : *contracts)
        putContract(values.contracts, c);
    return values;
}

std::optional<DbError> saveAccount(DbConnection &db, qint64 employeeId, const AccountValues &before,
                                   const AccountValues &after)
{
    // Returning false from the lambda ends the transaction as failed, and the return value of
    // transaction reports that.
    const bool done = db.transaction([&] {
        if (!sameSettings(before.settings, after.settings)
            && !worktimeStore::storeSettings(db, employeeId, after.settings))
            return false;
        // Contracts whose first day is gone are removed first. A contract whose day stays but
        // whose minutes change is not removed, only stored again below. For example, with before
        // {1 Jan, 1 Jun} and after {1 Jan, 1 Jun with other minutes, 1 Sep}, nothing is removed
        // and 1 Jun and 1 Sep are stored.
        for (const Contract &old : before.contracts) {
            const bool kept = std::any_of(after.contracts.cbegin(), after.contracts.cend(),
                                          [&](const Contract &c) { return c.validFrom == old.validFrom; });
            if (!kept && !worktimeStore::removeContract(db, employeeId, old.validFrom))
                return false;
        }
        for (const Contract &c : after.contracts) {
            const bool unchanged = std::any_of(before.contracts.cbegin(), before.contracts.cend(),
                                               [&](const Contract &old) { return sameContract(old, c); });
            if (!unchanged && !worktimeStore::storeContract(db, employeeId, c))
                return false;
        }
        return true;
    });
    return outcome(db, done);
}

std::optional<DbError> saveAbsences(DbConnection &db, qint64 employeeId, const QList<Absence> &before,
                                    const QList<Absence> &after)
{
    const bool done = db.transaction([&] {
        // The same scheme keyed by day: days missing from after are removed, then new days and
        // days whose kind or half changed are stored.
        for (const Absence &old : before) {
            if (!findDay(after, old.day) && !worktimeStore::removeAbsence(db, employeeId, old.day))
                return false;
        }
        for (const Absence &a : after) {
            const Absence *old = findDay(before, a.day);
            if ((!old || !sameAbsence(*old, a)) && !worktimeStore::storeAbsence(db, employeeId, a))
                return false;
        }
        return true;
    });
    return outcome(db, done);
}

void putContract(QList<Contract> &contracts, const Contract &contract)
{
    // Dropping any entry with the same first day keeps one contract per day. Inserting before the
    // first later one keeps the list ascending, e.g. putting 1 Jun into {1 Jan, 1 Sep} gives {1
    // Jan, 1 Jun, 1 Sep}.
    contracts.removeIf([&](const Contract &c) { return c.validFrom == contract.validFrom; });
    const auto at = std::find_if(contracts.begin(), contracts.end(),
                                 [&](const Contract &c) { return c.validFrom > contract.validFrom; });
    contracts.insert(at, contract);
}

Contract fortyHourWeek(const QDate &validFrom)
{
    Contract contract;
    contract.validFrom = validFrom;
    // Seven entries, five of 480 minutes and then two of 0, so 5 × 480 = 2400 minutes, or 40
    // hours.
    contract.minutes = {8 * 60, 8 * 60, 8 * 60, 8 * 60, 8 * 60, 0, 0};
    return contract;
}

QList<Absence> absencesFor(const QDate &from, const QDate &through, worktime::AbsenceKind kind, bool half,
                           const QList<Contract> &contracts)
{
    QList<Absence> absences;
    // daysTo counts the gap, so at most 366 days inclusive pass. 1 Jan to 31 Dec of a leap year
    // has daysTo 365 and is accepted; one day more is not.
    if (!from.isValid() || !through.isValid() || through < from || from.daysTo(through) >= maxAbsenceDays)
        return absences;
    for (QDate day = from; day <= through; day = day.addDays(1)) {
        const auto contract = worktime::contractOn(contracts, day);
        // Days whose contract asks 0 minutes, such as a Saturday under fortyHourWeek, get no
        // absence.
        if (!contract || contract->minutesOn(day) > 0)
            absences << Absence{day, kind, half};
    }
    return absences;
}

void putAbsences(QList<Absence> &absences, const QList<Absence> &added)
{
    for (const Absence &a : added) {
        // Absences are applied one at a time, so when added has two entries for one day, the later
        // one wins.
        absences.removeIf([&](const Absence &old) { return old.day == a.day; });
        const auto at = std::find_if(absences.begin(), absences.end(),
                                     [&](const Absence &old) { return old.day > a.day; });
        absences.insert(at, a);
    }
}

QList<Holiday> copiedHolidays(const QList<Holiday> &all, int year)
{
    // taken holds the dates already used in year, both existing and copied ones, so no date gets
    // two holidays.
    QSet<QDate> taken;
    for (const Holiday &h : all) {
        if (h.day.year() == year)
            taken.insert(h.day);
    }
    QList<Holiday> copied;
    for (const Holiday &h : all) {
        if (h.day.year() != year - 1)
            continue;
        // 29 February of a leap year makes an invalid date in a common year and is skipped.
        const QDate day(year, h.day.month(), h.day.day());
        if (day.isValid() && !taken.contains(day)) {
            copied << Holiday{day, h.name};
            taken.insert(day);
        }
    }
    // Copies come out in the order of all; sorting makes them ascending by day whatever that order
    // was.
    std::sort(copied.begin(), copied.end(), [](const Holiday &a, const Holiday &b) { return a.day < b.day; });
    return copied;
}

std::optional<DbError> addHolidays(DbConnection &db, const QList<Holiday> &holidays)
{
    // The loop stops at the first store that fails, and the transaction then reports failure.
    const bool done = db.transaction([&] {
        for (const Holiday &h : holidays) {
            if (!worktimeStore::storeHoliday(db, h))
                return false;
        }
        return true;
    });
    return outcome(db, done);
}

} // namespace worktimeEdits
