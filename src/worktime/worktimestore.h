#pragma once

#include "balance.h"

#include "data/dbconnection.h"

#include <QList>
#include <QVector>

#include <optional>

class EntryTexts;
struct TimeEntry;

// Reading and writing the working-time account. Each function expects an open connection;
// a read gives none when the store cannot be read (the error state says why), a write
// returns false the same way. Typed text (a holiday's name) is always a bound value.
namespace worktimeStore {

// Whether the store has the account's tables (a file of a revision this program does not
// know has none); none when that could not be read. Ask before a transaction.
std::optional<bool> isKept(DbConnection &db);

// The employee's settings; none when the read failed, default values when there is no row.
std::optional<worktime::AccountSettings> settings(DbConnection &db, qint64 employeeId);
bool storeSettings(DbConnection &db, qint64 employeeId, const worktime::AccountSettings &settings);
bool removeSettings(DbConnection &db, qint64 employeeId);

// The employee's contracts, ascending by first day.
std::optional<QList<worktime::Contract>> contracts(DbConnection &db, qint64 employeeId);
// Adds the contract, or replaces the one with the same first day.
bool storeContract(DbConnection &db, qint64 employeeId, const worktime::Contract &contract);
bool removeContract(DbConnection &db, qint64 employeeId, const QDate &validFrom);
// Every employee with at least one contract.
std::optional<QList<qint64>> employeesWithContract(DbConnection &db);

// The office's holidays, ascending.
std::optional<QList<worktime::Holiday>> holidays(DbConnection &db);
// Adds the holiday, or renames the one on that day.
bool storeHoliday(DbConnection &db, const worktime::Holiday &holiday);
bool removeHoliday(DbConnection &db, const QDate &day);

// The employee's absences, ascending.
std::optional<QList<worktime::Absence>> absences(DbConnection &db, qint64 employeeId);
// Adds the absence, or replaces the one on that day.
bool storeAbsence(DbConnection &db, qint64 employeeId, const worktime::Absence &absence);
bool removeAbsence(DbConnection &db, qint64 employeeId, const QDate &day);

// Worked seconds per day of the entries a new period deleted.
std::optional<worktime::WorkedDays> keptDays(DbConnection &db, qint64 employeeId);

// Net seconds per day of clock-in of the entries, as the time registration window rounds
// them; open entries count nothing.
worktime::WorkedDays workedDays(const QVector<TimeEntry> &entries, int roundingSteps);
// The same for the employee's entries as stored now.
std::optional<worktime::WorkedDays> workedDays(DbConnection &db, qint64 employeeId);

// Everything the account needs, with `worked` (the employee's entries, from workedDays)
// and the kept days added together. Without a contract the data has none, and hasAccount()
// tells so.
std::optional<worktime::AccountData> load(DbConnection &db, qint64 employeeId, const worktime::WorkedDays &worked);
// The same, reading the employee's entries as well.
std::optional<worktime::AccountData> load(DbConnection &db, qint64 employeeId);

// The entries new periods deleted, read back from the edit history as the time registration
// window reads entries: ascending id, hours rounded by `roundingSteps`, texts kept in `texts`.
// Empty without a history.
std::optional<QVector<TimeEntry>> keptEntries(DbConnection &db, qint64 employeeId, int roundingSteps,
                                              EntryTexts &texts);

// Run inside a new period's transaction, before its delete: keeps the worked seconds per day
// of the entries about to be deleted. Does nothing and succeeds where `kept` (isKept) is false.
bool keepWorkedDays(DbConnection &db, bool kept, qint64 employeeId);

} // namespace worktimeStore
