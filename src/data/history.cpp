#include "history.h"

#include <algorithm>

namespace history {
namespace {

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

Action actionOf(const QString &text)
{
    for (Action action : {Action::ClockOut, Action::Edit, Action::NewPeriod, Action::EmployeeDeleted}) {
        if (text == actionText(action))
            return action;
    }
    return Action::Unknown;
}

// The old values of the entries the WHERE text picks, with the employee's name of the moment.
const QString recordOldValues = QStringLiteral(
    "INSERT INTO 'EntryHistory' (entry_id, emp_id, emp_name, changed_at, changed_by, action, "
    "old_clock_in, old_clock_out, old_break, old_desc, old_projects) "
    "SELECT t.id, t.emp_id, (SELECT fullname FROM 'Employees' WHERE id=t.emp_id), ?, ?, ?, "
    "t.clock_in, t.clock_out, t.[break], t.[desc], t.projects FROM 'TimeTracking' t WHERE ");

EntryValues values(const DbResult &row, const QString &prefix)
{
    return {row.column(prefix + QStringLiteral("clock_in")), row.column(prefix + QStringLiteral("clock_out")),
            row.column(prefix + QStringLiteral("break")), row.column(prefix + QStringLiteral("desc")),
            row.column(prefix + QStringLiteral("projects"))};
}

} // namespace

std::optional<bool> isKept(DbConnection &db)
{
    auto result = db.select(
        QStringLiteral("SELECT 1 AS kept FROM sqlite_master WHERE type='table' AND name='EntryHistory'"));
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
    m_entryId = entryId;
    m_recordId = 0;
    if (!m_kept)
        return true;
    db.execute(recordOldValues + QStringLiteral("t.id=") + QString::number(entryId) + condition,
               {m_moment, whoText(m_who), actionText(m_action)});
    if (db.error().isSet)
        return false;
    if (db.rowsAffected() == 0)
        return true;
    auto id = db.select(QStringLiteral("SELECT last_insert_rowid() AS id"));
    if (!id)
        return false;
    m_recordId = id->column(QStringLiteral("id")).toLongLong();
    return true;
}

bool EntryChange::finish(DbConnection &db)
{
    if (!m_kept || m_recordId == 0)
        return true;
    const QString record = QString::number(m_recordId);
    db.execute(QStringLiteral("UPDATE 'EntryHistory' SET (new_clock_in, new_clock_out, new_break, new_desc, "
                              "new_projects) = (SELECT clock_in, clock_out, [break], [desc], projects "
                              "FROM 'TimeTracking' WHERE id=")
               + QString::number(m_entryId) + QStringLiteral(") WHERE id=") + record);
    if (db.error().isSet)
        return false;
    // An editor confirmed without a change changed nothing worth telling. NULL and the
    // empty text (or a break of 0) read the same everywhere, so they count as equal here.
    db.execute(QStringLiteral("DELETE FROM 'EntryHistory' WHERE id=") + record
               + QStringLiteral(" AND old_clock_in IS new_clock_in AND ifnull(old_clock_out,'')=ifnull(new_clock_out,'') "
                                "AND ifnull(old_break,0)=ifnull(new_break,0) AND ifnull(old_desc,'')=ifnull(new_desc,'') "
                                "AND ifnull(old_projects,'')=ifnull(new_projects,'')"));
    return !db.error().isSet;
}

bool recordDeletions(DbConnection &db, bool kept, qint64 employeeId, Who who, Action action,
                     const QString &moment)
{
    if (!kept)
        return true;
    db.execute(recordOldValues + QStringLiteral("t.emp_id=") + QString::number(employeeId),
               {moment, whoText(who), actionText(action)});
    return !db.error().isSet;
}

std::optional<QList<Change>> changesOf(DbConnection &db, qint64 employeeId)
{
    const auto kept = isKept(db);
    if (!kept)
        return std::nullopt;
    if (!*kept)
        return QList<Change>();
    // Newest first by the order of recording: the clock may have been set back meanwhile.
    auto result = db.select(QStringLiteral("SELECT * FROM 'EntryHistory' WHERE emp_id=? ORDER BY id DESC"),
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
    auto employees = db.select(QStringLiteral("SELECT id, fullname FROM 'Employees'"));
    if (!employees)
        return std::nullopt;
    QList<Person> found;
    for (; !employees->eof(); employees->moveNext())
        found.append({employees->column(QStringLiteral("id")).toLongLong(), employees->column(QStringLiteral("fullname"))});
    employees.reset();
    const auto kept = isKept(db);
    if (!kept)
        return std::nullopt;
    if (*kept) {
        // The name of the latest record, for an employee no longer in the file.
        auto gone = db.select(QStringLiteral(
            "SELECT emp_id, emp_name, MAX(id) FROM 'EntryHistory' "
            "WHERE emp_id NOT IN (SELECT id FROM 'Employees') GROUP BY emp_id"));
        if (!gone)
            return std::nullopt;
        for (; !gone->eof(); gone->moveNext())
            found.append({gone->column(QStringLiteral("emp_id")).toLongLong(), gone->column(QStringLiteral("emp_name")), true});
    }
    std::stable_sort(found.begin(), found.end(), [](const Person &a, const Person &b) {
        if (a.deleted != b.deleted)
            return !a.deleted;
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return found;
}

} // namespace history
