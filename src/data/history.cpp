/*
 * Records and reads back the change history of time entries, using statements from db.statements()
 * for the connection's dialect. isKept tells whether history is kept at all, and every writer does
 * nothing when it is not. A change is recorded in two calls on one EntryChange: begin runs
 * historyRecord for the entry before it is changed; finish afterwards runs historyFinish with the
 * entry and record ids, then drops the record if nothing changed. recordDeletions records every
 * entry of one employee in a single statement. changesOf and people read the history back.
 */
#include "history.h"

#include <algorithm>

namespace history {
namespace {

// Any value other than Administrator is stored as "employee"; changesOf likewise reads any text
// other than "administrator" as Employee.
QString whoText(Who who)
{
    return who == Who::Administrator ? QStringLiteral("administrator") : QStringLiteral("employee");
}

QString actionText(Action action)
{
    switch (action) {
    case Action::ClockOut:
        return QStringLiteral("clockOut");
    case Action::Edit:
        return QStringLiteral("edit");
    case Action::NewPeriod:
        return QStringLiteral("newPeriod");
    case Action::EmployeeDeleted:
        return QStringLiteral("employeeDeleted");
    case Action::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

// The inverse of actionText over the four known actions. Any other stored text, "unknown"
// included, gives Unknown.
Action actionOf(const QString &text)
{
    for (Action action : {Action::ClockOut, Action::Edit, Action::NewPeriod, Action::EmployeeDeleted}) {
        if (text == actionText(action))
            return action;
    }
    return Action::Unknown;
}

// The prefix selects the before or after columns: with "old_" it reads old_clock_in,
// old_clock_out, old_break, old_desc and old_projects.
EntryValues values(const DbResult &row, const QString &prefix)
{
    return {row.column(prefix + QStringLiteral("clock_in")), row.column(prefix + QStringLiteral("clock_out")),
            row.column(prefix + QStringLiteral("break")), row.column(prefix + QStringLiteral("desc")),
            row.column(prefix + QStringLiteral("projects"))};
}

} // namespace

// Nothing when the query fails; true when it returns at least one row.
std::optional<bool> isKept(DbConnection &db)
{
    auto result = db.select(db.statements().historyKept);
    if (!result)
        return std::nullopt;
    return !result->eof();
}

EntryChange::EntryChange(bool kept, Who who, Action action, QString moment)
    : m_kept(kept), m_who(who), m_action(action), m_moment(std::move(moment))
{
}

bool EntryChange::begin(DbConnection &db, qint64 entryId, const QString &condition)
{
    // Resetting the record id means a finish after a begin that recorded nothing does nothing.
    m_entryId = entryId;
    m_recordId = 0;
    if (!m_kept)
        return true;
    // condition is appended after "t.id=<entry>". The three bound values follow the order moment,
    // who, action.
    db.execute(db.statements().historyRecord + QStringLiteral("t.id=") + QString::number(entryId) + condition,
               {m_moment, whoText(m_who), actionText(m_action)});
    if (db.error().isSet)
        return false;
    // No row matched, because the entry is gone or the condition excluded it. That counts as
    // success, and the zero record id makes finish skip.
    if (db.rowsAffected() == 0)
        return true;
    auto id = db.select(db.statements().historyLastId);
    if (!id)
        return false;
    m_recordId = id->column(QStringLiteral("id")).toLongLong();
    return true;
}

bool EntryChange::finish(DbConnection &db)
{
    // Nothing to finish when history is not kept or begin recorded no row.
    if (!m_kept || m_recordId == 0)
        return true;
    // Only the two numeric ids are put into the statement text; moment, who and action were bound
    // in begin.
    db.execute(db.statements().historyFinish.arg(m_entryId).arg(m_recordId));
    if (db.error().isSet)
        return false;
    // An editor confirmed without a change changed nothing worth telling.
    db.execute(db.statements().historyDropUnchanged.arg(m_recordId));
    return !db.error().isSet;
}

bool recordDeletions(DbConnection &db, bool kept, qint64 employeeId, Who who, Action action,
                     const QString &moment)
{
    if (!kept)
        return true;
    // Selects by emp_id, so every history row this makes belongs to that employee, and there is no
    // finish step.
    db.execute(db.statements().historyRecord + QStringLiteral("t.emp_id=") + QString::number(employeeId),
               {moment, whoText(who), actionText(action)});
    return !db.error().isSet;
}

std::optional<QList<Change>> changesOf(DbConnection &db, qint64 employeeId)
{
    const auto kept = isKept(db);
    if (!kept)
        return std::nullopt;
    // History that is not kept gives an empty list; only a failed query gives nothing.
    if (!*kept)
        return QList<Change>();
    // Newest first by the order of recording: the clock may have been set back meanwhile.
    auto result = db.select(db.statements().historyOfEmployee,
                            {employeeId});
    if (!result)
        return std::nullopt;
    QList<Change> changes;
    for (; !result->eof(); result->moveNext()) {
        Change change;
        change.entryId = result->column(QStringLiteral("entry_id")).toLongLong();
        change.employeeName = result->column(QStringLiteral("emp_name"));
        change.changedAt = result->column(QStringLiteral("changed_at"));
        change.who = result->column(QStringLiteral("changed_by")) == whoText(Who::Administrator)
            ? Who::Administrator
            : Who::Employee;
        change.action = actionOf(result->column(QStringLiteral("action")));
        change.before = values(*result, QStringLiteral("old_"));
        change.after = values(*result, QStringLiteral("new_"));
        changes.append(change);
    }
    return changes;
}

std::optional<QList<Person>> people(DbConnection &db)
{
    auto employees = db.select(db.statements().historyPeople);
    if (!employees)
        return std::nullopt;
    QList<Person> found;
    for (; !employees->eof(); employees->moveNext())
        found.append({employees->column(QStringLiteral("id")).toLongLong(), employees->column(QStringLiteral("fullname"))});
    // The employees result is released before the next statements run on the same connection.
    employees.reset();
    const auto kept = isKept(db);
    if (!kept)
        return std::nullopt;
    // Deleted employees are only known from history, so without history the list holds current
    // employees alone.
    if (*kept) {
        auto gone = db.select(db.statements().historyGone);
        if (!gone)
            return std::nullopt;
        for (; !gone->eof(); gone->moveNext())
            found.append({gone->column(QStringLiteral("emp_id")).toLongLong(), gone->column(QStringLiteral("emp_name")), true});
    }
    // Current employees come before deleted ones, each group sorted by locale-aware name. Because
    // the sort is stable, equal names keep the order in which they were read.
    std::stable_sort(found.begin(), found.end(), [](const Person &a, const Person &b) {
        if (a.deleted != b.deleted)
            return !a.deleted;
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return found;
}

} // namespace history
