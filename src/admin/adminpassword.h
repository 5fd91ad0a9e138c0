#pragma once

#include "account/passwordchange.h"
#include "data/dbconnection.h"

#include <QString>

// The administrator password: the check at the settings window's door and its change.
namespace adminPassword {

// How the stored hash could be read.
enum class Stored {
    Found,
    Missing,    // no row, or a row without a value: nobody can be admitted
    Unreadable, // the select failed (no Settings table, a locked or foreign file)
};
struct StoredHash {
    Stored state = Stored::Unreadable;
    QString hash;
    int errorCode = 0; // SQLite's code when Unreadable
};
StoredHash read(DbConnection &db);

enum class GateOutcome { Admitted, WrongPassword, Missing, Unreadable };
struct GateResult {
    GateOutcome outcome = GateOutcome::Unreadable;
    int errorCode = 0;
};
// Compares the hash of the typed password with the stored one, ignoring letter case. Only a
// stored hash that was actually read can admit anyone.
GateResult check(DbConnection &db, const QString &typed);

enum class ChangeOutcome {
    Canceled,      // a question was cancelled; nothing written
    WrongPassword, // the old password did not match
    Missing,       // no stored password to check against; nothing written
    Unreadable,    // the stored password could not be read; see errorCode
    NotIdentical,  // the new password and its confirmation differ
    DatabaseError, // the new hash could not be written; see errorCode
    Changed,
};
struct ChangeResult {
    ChangeOutcome outcome = ChangeOutcome::Canceled;
    int errorCode = 0;
};
// True while the stored hash is that of the password every new data file starts with.
bool isInitial(DbConnection &db);

// Asks for the old password, checks it, asks for the new one twice and stores its hash.
ChangeResult change(DbConnection &db, const account::Ask &ask);

} // namespace adminPassword
