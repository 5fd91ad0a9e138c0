#include "passwordchange.h"

#include "data/appclock.h"
#include "data/cmnfunc.h"
#include "data/sqldatetime.h"
#include "data/storechanges.h"
#include "dialogs/inputanswer.h"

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

    // A missing row reads as the empty hash and so refuses every password; a file that
    // cannot be read at all is reported instead, and nothing is written to it.
    auto stored = db.select(record.selectSql);
    if (!stored)
        return {PasswordOutcome::DatabaseError, openFailure(db).code};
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
    db.execute(record.updateSql, {cmnFunc::GenerateHash(newPassword)});
    if (db.error().isSet)
        return {PasswordOutcome::DatabaseError, db.error().code};
    return {PasswordOutcome::Changed};
}

std::optional<DbError> startNewPeriod(DbConnection &db, qint64 userID, history::Who who)
{
    if (!db.openOrCreate())
        return openFailure(db);
    const auto kept = history::isKept(db);
    if (!kept)
        return db.error();
    const QString moment = sqlDateTime::format(appClock::now());
    db.transaction([&] {
        // What the employee worked stays traceable after the delete.
        if (!history::recordDeletions(db, *kept, userID, who, history::Action::NewPeriod, moment))
            return false;
        db.execute(db.statements().newPeriodDelete.arg(userID));
        return !db.error().isSet && storeChanges::announce(db);
    });
    if (db.error().isSet)
        return db.error();
    return std::nullopt;
}

} // namespace account
