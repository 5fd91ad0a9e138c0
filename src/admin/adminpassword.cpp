/*
 * Reads, checks and changes the administrator password hash in the record that
 * account::adminPassword describes. read classifies the stored value as unreadable, missing (no
 * row or an empty hash) or found. check compares a typed password's hash with it, and isInitial
 * does the same for the build's initial password. change asks for the old password through the
 * given Ask and admits it through check, then asks for the new one twice and writes its hash.
 */
#include "adminpassword.h"

#include "data/cmnfunc.h"
#include "config.h"
#include "dialogs/inputanswer.h"

namespace adminPassword {
namespace {

// SQLite's "unable to open the database file", for a connection that has no file at all.
constexpr int cantOpenCode = 14;

int failureCode(const DbConnection &db)
{
    // A failed select with no error on the connection is reported as cantOpenCode, so an
    // unreadable result always carries a nonzero code.
    return db.error().isSet ? db.error().code : cantOpenCode;
}

bool matches(const QString &typed, const QString &storedHash)
{
    // Case is ignored when the two hashes are compared.
    return cmnFunc::GenerateHash(typed).compare(storedHash, Qt::CaseInsensitive) == 0;
}

} // namespace

StoredHash read(DbConnection &db)
{
    auto result = db.select(account::adminPassword(db.statements()).selectSql);
    if (!result)
        return {Stored::Unreadable, QString(), failureCode(db)};
    if (result->eof())
        return {Stored::Missing, QString(), 0};
    const QString hash = result->column(account::adminPassword(db.statements()).column);
    // An empty hash matches no password's hash; it means the password was never set.
    if (hash.isEmpty())
        return {Stored::Missing, QString(), 0};
    return {Stored::Found, hash, 0};
}

GateResult check(DbConnection &db, const QString &typed)
{
    const StoredHash stored = read(db);
    switch (stored.state) {
    case Stored::Missing:
        return {GateOutcome::Missing};
    case Stored::Unreadable:
        return {GateOutcome::Unreadable, stored.errorCode};
    case Stored::Found:
        break;
    }
    return {matches(typed, stored.hash) ? GateOutcome::Admitted : GateOutcome::WrongPassword};
}

bool isInitial(DbConnection &db)
{
    const StoredHash stored = read(db);
    // A missing or unreadable hash counts as not initial.
    return stored.state == Stored::Found
        && matches(QString::fromUtf8(buildConfig::initialAdminPassword), stored.hash);
}

ChangeResult change(DbConnection &db, const account::Ask &ask)
{
    using account::Question;
    const QString oldPassword = ask(Question::OldPassword);
    if (inputAnswer::isCanceled(oldPassword))
        return {ChangeOutcome::Canceled};
    // check reads the stored hash afresh, so a row deleted since the dialog opened gives Missing
    // here.
    const GateResult old = check(db, oldPassword);
    switch (old.outcome) {
    case GateOutcome::Missing:
        return {ChangeOutcome::Missing};
    case GateOutcome::Unreadable:
        return {ChangeOutcome::Unreadable, old.errorCode};
    case GateOutcome::WrongPassword:
        return {ChangeOutcome::WrongPassword};
    case GateOutcome::Admitted:
        break;
    }

    const QString newPassword = ask(Question::NewPassword);
    if (inputAnswer::isCanceled(newPassword))
        return {ChangeOutcome::Canceled};
    const QString confirmation = ask(Question::ConfirmPassword);
    if (inputAnswer::isCanceled(confirmation))
        return {ChangeOutcome::Canceled};
    // The two answers only have to agree apart from case.
    if (newPassword.compare(confirmation, Qt::CaseInsensitive) != 0)
        return {ChangeOutcome::NotIdentical};

    // No openOrCreate comes first here: reaching this line needs the select in check to have
    // succeeded on this connection.
    db.execute(account::adminPassword(db.statements()).updateSql, {cmnFunc::GenerateHash(newPassword)});
    if (db.error().isSet)
        return {ChangeOutcome::DatabaseError, db.error().code};
    // The row may have gone while the questions were open; then nothing was changed.
    if (db.rowsAffected() == 0)
        return {ChangeOutcome::Missing};
    return {ChangeOutcome::Changed};
}

} // namespace adminPassword
