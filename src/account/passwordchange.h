#pragma once

#include "data/dbconnection.h"
#include "data/history.h"

#include <QString>

#include <functional>
#include <optional>

// Changing a stored password hash and starting a new period, without any window: questions
// go out through a function, outcomes come back as values for the window to show.
namespace account {

enum class Question { OldPassword, NewPassword, ConfirmPassword };
// Returns the typed answer, or the cancel sentinel.
using Ask = std::function<QString(Question)>;

// Where one password hash is read and written.
struct PasswordRecord {
    QString selectSql;  // yields the stored hash in `column`
    QString column;
    QString updateSql;  // takes the new hash as its one bound value
};
PasswordRecord employeePassword(const Statements &sql, qint64 userID);
PasswordRecord adminPassword(const Statements &sql);

enum class PasswordOutcome {
    Canceled,      // a question was cancelled; nothing written
    WrongPassword, // the old password did not match; the new one was not asked for
    NotIdentical,  // the new password and its confirmation differ; nothing written
    DatabaseError, // the hash could not be read or written; see errorCode
    Gone,          // the record's row no longer exists (its employee was deleted); nothing written
    Changed,
};
struct PasswordChangeResult {
    PasswordOutcome outcome = PasswordOutcome::Canceled;
    int errorCode = 0;
};

// Asks for the old password, checks it, asks for the new one twice and stores its hash.
PasswordChangeResult changePassword(DbConnection &db, const PasswordRecord &record, const Ask &ask);

struct NewPeriodResult {
    DbError error;             // set when that failed; then nothing was deleted
    bool employeeGone = false; // the employee was deleted meanwhile; nothing was done
};
// Deletes every entry of the employee, open ones included, keeping them in the history as
// deleted by `who` and their worked hours per day in the working-time account.
NewPeriodResult startNewPeriod(DbConnection &db, qint64 userID, history::Who who);

} // namespace account
