#pragma once

#include "dbconnection.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <optional>

// Making a new data file and judging an existing one before anything is written to it.
namespace dataFile {

struct Creation {
    bool attempted = false; // false when not even a temporary file could be made there
    bool created = false;   // the finished file now stands at the path
    DbError error;          // the first statement that failed, if any
};
// Runs the statements in order on a temporary file in the same folder and only then moves
// it to `path`, so an interruption leaves either no file or a complete one. A file that
// appeared at `path` meanwhile is kept and the new one dropped; an empty one is replaced.
Creation createAtomically(const QString &path, const QStringList &statements);

struct Inspection {
    enum Verdict {
        Own,     // holds this program's tables and passed the quick check
        Foreign, // not a database, or another program's database
        Busy,    // another program holds a lock; nothing is known yet
        Damaged, // readable in part; must not be written
        Failed,  // cannot be read for another reason (disk, permissions)
    };
    Verdict verdict = Failed;
    DbError error;  // what SQLite or the layout check said
    QString damage; // the quick check's findings for a damaged file
};
// Reads only: the layout of the tables this program relies on, then SQLite's quick check.
Inspection inspect(DbConnection &db);
// Its two parts: the layout alone, and the quick check alone (Own when either finds nothing
// wrong). The quick check reads the whole file, so the start may run it later.
Inspection inspectLayout(DbConnection &db);
// Whether the database holds none of this program's tables, as a server database before its
// first use; nothing when that could not be read.
std::optional<bool> holdsNoOwnTable(DbConnection &db);
Inspection inspectDamage(DbConnection &db);
// Until a file has passed its damage check, the open connection refuses every write (SQLite
// reports it as read-only); false when that cannot be set. A reopened connection writes again.
bool holdWrites(DbConnection &db, bool hold);

// How long the start keeps trying a file that another program holds before asking.
class BusyWait {
public:
    explicit BusyWait(qint64 patienceMs) : m_patienceMs(patienceMs) { m_timer.start(); }
    bool keepWaiting() const { return m_timer.elapsed() < m_patienceMs; }

private:
    QElapsedTimer m_timer;
    qint64 m_patienceMs;
};

} // namespace dataFile
