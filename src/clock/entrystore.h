#pragma once

#include "data/dbconnection.h"
#include "data/history.h"
#include "dialogs/clockitem.h"

#include <QString>

#include <optional>

// The statements of clocking in and out and of editing an entry. Each expects an open
// connection and returns the error state of its write, so the window decides what to show.
namespace entryStore {

// The entry that clocking out closes, as it stands in the data file now.
struct EntryToClose {
    QString clockIn;
    bool finished = false; // already closed, e.g. from another window
};
// None when no entry has that id.
std::optional<EntryToClose> entryToClose(DbConnection &db, qint64 entryId);

// The default break offered at clock-out, in whole minutes.
int defaultBreak(DbConnection &db);
// Whether employees may change the times of finished entries.
bool canEditTime(DbConnection &db);

// A stored entry as the editor is given it.
struct StoredEntry {
    QString desc;
    QString clockIn;
    QString clockOut;
    int pause = 0;
    QString projects;
    // The break as stored, so a save can tell whether the entry still holds it.
    QString breakStored;
};
// None when no entry has that id.
std::optional<StoredEntry> entryForEdit(DbConnection &db, qint64 entryId);

// The outcome of a clocking write.
struct Written {
    DbError error;
    // False without an error when the file had changed meanwhile (another window or another
    // computer clocked first), so nothing was written.
    bool done = false;
    // The employee was deleted meanwhile, so nothing was written.
    bool employeeGone = false;
};

// Each write below first finds its employee in its own transaction and holds the row until
// it ends, so an employee deleted meanwhile gets no entries written in their name.

// Adds an open entry for the employee, unless the employee's newest entry is open already.
Written clockIn(DbConnection &db, qint64 userId, const QString &moment);
// Finishes the employee's entry at `moment` with the editor's break, comment and projects,
// unless it has been finished meanwhile. The history records it as done by `who`, in the same
// transaction.
Written clockOut(DbConnection &db, qint64 userId, qint64 entryId, const QString &moment,
                 const clockItem &item, history::Who who);
// Writes every value of the employee's edited entry, and records the change as done by `who`,
// unless the entry no longer holds what the editor was given (`shown`): then nothing is written.
Written updateEntry(DbConnection &db, qint64 userId, qint64 entryId, const StoredEntry &shown,
                    const clockItem &item, history::Who who);
// Whether the employee still exists; false also when the read failed (the error state tells).
bool employeeExists(DbConnection &db, qint64 userId);

} // namespace entryStore
