#pragma once

#include <QString>

// What a failed statement means for the person at the computer, by SQLite's primary code
// (and the one extended code that tells a replaced file from a read-only one).
namespace dbFault {

enum class Kind {
    None,
    Busy,         // another program holds a lock for now (5, 6)
    NotADatabase, // the file is no SQLite database at all (26)
    Damaged,      // the database file is malformed (11)
    DiskFull,     // 13
    ReadOnly,     // the file may only be read (8)
    NoAccess,     // permission or opening refused (3, 14, 23)
    InputOutput,  // the disk failed to read or write (10)
    Replaced,     // the file was replaced since it was opened, as by a restore elsewhere (1032)
    Other,
};

Kind classify(int code);
// The cause in plain words; empty for codes without a cause worth explaining.
QString cause(int code);
// For a change whose commit was sent but never confirmed: it may or may not be stored.
QString unknownOutcome();
// Whether the causes speak of a database server rather than the data file; a terminal uses
// one store for its whole run.
void setServerWording(bool server);

} // namespace dbFault
