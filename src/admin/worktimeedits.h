#pragma once

#include "data/dbconnection.h"
#include "worktime/balance.h"

#include <QList>

#include <optional>

// What the administrator's working-time dialogs change, kept out of the dialogs: reading
// their values, writing only what changed, in one transaction, and the helps that make
// several rows at once.
namespace worktimeEdits {

struct AccountValues {
    worktime::AccountSettings settings;
    QList<worktime::Contract> contracts; // ascending by first day
};

bool sameContract(const worktime::Contract &a, const worktime::Contract &b);
bool sameSettings(const worktime::AccountSettings &a, const worktime::AccountSettings &b);
bool sameAbsence(const worktime::Absence &a, const worktime::Absence &b);

// Expects an open connection; none when the read failed (the error state says why).
std::optional<AccountValues> accountValues(DbConnection &db, qint64 employeeId);
// Writes the changes from `before` to `after`: the settings when they changed, contracts
// added, changed or removed. All or nothing; the error when it failed.
std::optional<DbError> saveAccount(DbConnection &db, qint64 employeeId, const AccountValues &before,
                                   const AccountValues &after);
// The same for the employee's absences.
std::optional<DbError> saveAbsences(DbConnection &db, qint64 employeeId, const QList<worktime::Absence> &before,
                                    const QList<worktime::Absence> &after);

// Puts the contract into the list, in the place of its first day, replacing one that starts
// the same day. A later contract leaves the days before it as they were.
void putContract(QList<worktime::Contract> &contracts, const worktime::Contract &contract);
// The quick choice: 8 hours Monday to Friday.
worktime::Contract fortyHourWeek(const QDate &validFrom);

// The longest range of days added as absences at once.
inline constexpr int maxAbsenceDays = 366;
// The absences of a range of days, one per day the contract in force asks work of; days
// without any contract count as working days, so nothing meant is left out. Empty when the
// range is reversed or longer than maxAbsenceDays.
QList<worktime::Absence> absencesFor(const QDate &from, const QDate &through, worktime::AbsenceKind kind,
                                     bool half, const QList<worktime::Contract> &contracts);
// Puts absences into the list by day, replacing one on the same day; the list stays ascending.
void putAbsences(QList<worktime::Absence> &absences, const QList<worktime::Absence> &added);

// The holidays of the year before `year`, on the same dates in `year`, where that year has
// none on that date yet (29 February only where it exists).
QList<worktime::Holiday> copiedHolidays(const QList<worktime::Holiday> &all, int year);
// Stores the holidays; all or nothing.
std::optional<DbError> addHolidays(DbConnection &db, const QList<worktime::Holiday> &holidays);

} // namespace worktimeEdits
