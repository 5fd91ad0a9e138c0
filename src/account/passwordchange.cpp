#include "passwordchange.h"

#include "data/appclock.h"
#include "data/cmnfunc.h"
#include "data/sqldatetime.h"
#include "data/storechanges.h"
#include "dialogs/inputanswer.h"
#include "worktime/worktimestore.h"

namespace account {
namespace {

// SQLite's "unable to open the database file", for a connection that has no file at all.
constexpr int cantOpenCode = 14;

DbError openFailure(const DbConnection &db)
{
    DbError error = db.error();
    if (!error.isSet)
        error = {true, cantOpenCode, QString()};
    return error;
}

} // namespace

PasswordRecord employeePassword(const Statements &sql, qint64 userID)
{
    return {sql.employeePassword.arg(userID), QStringLiteral("password"), sql.employeePasswordUpdate.arg(userID)};
}

PasswordRecord adminPassword(const Statements &sql)
{
    return {sql.adminPassword, QStringLiteral("value"), sql.adminPasswordUpdate};
}

PasswordChangeResult changePassword(DbConnection &db, const PasswordRecord &record, const Ask &ask)
{
    const QString oldPassword = ask(Question::OldPassword);
    if (inputAnswer::isCanceled(oldPassword))
        return {PasswordOutcome::Canceled};

    // A file that cannot be read at all is reported, and nothing is written to it.
    auto stored = db.select(record.selectSql);
    if (!stored)
        return {PasswordOutcome::DatabaseError, openFailure(db).code};
    if (stored->eof())
        return {PasswordOutcome::Gone};
    const QString storedHash = stored->column(record.column);
    stored.reset();
    if (cmnFunc::GenerateHash(oldPassword).compare(storedHash, Qt::CaseInsensitive) != 0)
        return {PasswordOutcome::WrongPassword};

    const QString newPassword = ask(Question::NewPassword);
    if (inputAnswer::isCanceled(newPassword))
        return {PasswordOutcome::Canceled};
    const QString confirmation = ask(Question::ConfirmPassword);
    if (inputAnswer::isCanceled(confirmation))
        return {PasswordOutcome::Canceled};
    if (newPassword.compare(confirmation, Qt::CaseInsensitive) != 0)
        return {PasswordOutcome::NotIdentical};

    if (!db.openOrCreate())
        return {PasswordOutcome::DatabaseError, openFailure(db).code};
    // The update's own WHERE finds the row: one deleted while the questions were open is
    // told, not reported as changed.
    db.execute(record.updateSql, {cmnFunc::GenerateHash(newPassword)});
    if (db.error().isSet)
        return {PasswordOutcome::DatabaseError, db.error().code};
    if (db.rowsAffected() == 0)
        return {PasswordOutcome::Gone};
    return {PasswordOutcome::Changed};
}

NewPeriodResult startNewPeriod(DbConnection &db, qint64 userID, history::Who who)
{
    if (!db.openOrCreate())
        return {openFailure(db)};
    const auto kept = history::isKept(db);
    if (!kept)
        return {db.error()};
    const auto accountKept = worktimeStore::isKept(db);
    if (!accountKept)
        return {db.error()};
    const QString moment = sqlDateTime::format(appClock::now());
    NewPeriodResult result;
    db.transaction([&] {
        // The employee's row is held to the end, so a deletion cannot slip in between.
        auto employee = db.select(db.statements().lockEmployee, {QString::number(userID)});
        if (!employee)
            return false;
        result.employeeGone = employee->eof();
        employee.reset();
        // What the employee worked stays traceable after the delete.
        if (result.employeeGone
            || !history::recordDeletions(db, *kept, userID, who, history::Action::NewPeriod, moment))
            return false;
        // The working-time account still counts the hours of the entries about to go.
        if (!worktimeStore::keepWorkedDays(db, *accountKept, userID))
            return false;
        db.execute(db.statements().newPeriodDelete.arg(userID));
        return !db.error().isSet && storeChanges::announce(db);
    });
    result.error = db.error();
    return result;
}

} // namespace account
