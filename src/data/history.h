#pragma once

#include "dbconnection.h"

#include <QList>
#include <QString>

#include <optional>

// The record of what happened to entries after they were written: who changed what, and the
// values before and after. Each change is recorded inside the transaction that makes it, so
// the change and its record are kept both or neither.
namespace history {

enum class Who { Employee, Administrator };
enum class Action { ClockOut, Edit, NewPeriod, EmployeeDeleted, Unknown };

// Whether the file keeps a history; none when that could not be read (the error state says
// why). A file of a revision this program does not know has none and is used without one.
// Ask before the transaction: the transaction's first statement must be a write.
std::optional<bool> isKept(DbConnection &db);

// One entry's change, recorded around the statement that makes it.
class EntryChange {
public:
    // `kept` from isKept; without a history both steps do nothing and succeed.
    EntryChange(bool kept, Who who, Action action, QString moment);

    // Notes the entry's values as they stand. Run it first in the transaction: as a write it
    // takes the write lock at once, so no other copy changes the entry in between.
    // `condition` narrows the entry as the change's own statement does (fixed SQL text).
    bool begin(DbConnection &db, qint64 entryId, const QString &condition = QString());
    // Adds the values as they stand after the change; drops the record when nothing changed.
    bool finish(DbConnection &db);

private:
    bool m_kept;
    Who m_who;
    Action m_action;
    QString m_moment;
    qint64 m_entryId = 0;
    qint64 m_recordId = 0; // 0: no entry matched, nothing recorded
};

// Records every entry of the employee as deleted. Run it before the delete, in its transaction.
bool recordDeletions(DbConnection &db, bool kept, qint64 employeeId, Who who, Action action,
                     const QString &moment);

// An entry's values as stored; NULL reads as the empty text.
struct EntryValues {
    QString clockIn;
    QString clockOut;
    QString breakMinutes;
    QString desc;
    QString projects;
};

struct Change {
    qint64 entryId = 0;
    QString employeeName; // as it was at the change
    QString changedAt;    // SQL date-time
    Who who = Who::Employee;
    Action action = Action::Unknown;
    EntryValues before;
    EntryValues after; // empty for a deletion
};
// The employee's changes, newest first. Empty without a history; none when the read failed.
std::optional<QList<Change>> changesOf(DbConnection &db, qint64 employeeId);

struct Person {
    qint64 id = 0;
    QString name;
    bool deleted = false; // known only from the history
};
// Every employee, and every deleted one the history remembers. None when the read failed.
std::optional<QList<Person>> people(DbConnection &db);

} // namespace history
