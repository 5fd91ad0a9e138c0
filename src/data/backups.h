#pragma once

#include "dbconnection.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Copies of the data file in the folder "backups" beside it, made before anything that
// removes or rewrites data, and putting one of them back.
namespace backups {

// How many copies are kept; older ones are removed after each new copy, except those made
// within the last day.
inline constexpr int keep = 30;

struct Backup {
    QString name;     // the file name inside the backups folder
    QDateTime moment; // when it was made, as its name says
    qint64 size = 0;  // in bytes
};

struct Made {
    bool ok = false;
    QString name;  // the new copy's file name
    DbError error; // why no copy was made
};

// The folder the copies of this data file go to.
QString folderFor(const QString &dataFile);
// True for names this program gives its copies; nothing else in the folder is touched.
bool isBackupName(const QString &name);

// Writes a consistent copy of the connection's file, then removes the oldest copies beyond
// `keep`, going by when each was written; never the new one. Must not run inside a transaction.
Made make(DbConnection &db);
// The copies beside this data file, newest first.
QList<Backup> list(const QString &dataFile);

struct Restored {
    enum Outcome {
        Done,
        NotFound,      // no copy of that name in the backups folder
        NotUsable,     // the copy is no data file of this program, or is damaged
        OtherRevision, // the copy has another layout than this program works with
        NoSafetyCopy,  // the current file could not be copied first; nothing was changed
        NotReplaced,   // the file could not be put in place; the current file stays
    };
    Outcome outcome = NotFound;
    QString safetyCopy; // the copy of the file as it was before
    DbError error;
};
// Makes a copy of the current file first, then puts the named copy in its place and reopens
// the connection. The current file stays as it was unless the outcome is Done.
Restored restore(DbConnection &db, const QString &name);

// Why a copy failed, in plain words.
QString failureCause(const DbError &error, const QString &dataFile);

} // namespace backups
