/*
 * Turns recorded history::Change values into text for display. who() and action() map enum values
 * to words, and any action the switch does not name reads "Changed". moment() shows a stored
 * date-time in the locale's short form. details() builds one part per shown field and joins the
 * parts with "; ". Its small lambdas give empty values readable words, such as "none", "open" or
 * "0 min".
 */
#include "historywords.h"

#include "data/sqldatetime.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

// Used when a joined project list comes out empty.
QString orNone(const QString &text, const QString &none)
{
    return text.isEmpty() ? none : text;
}

} // namespace

QString HistoryWords::who(history::Who who)
{
    // Every value other than Administrator reads as Employee.
    return who == history::Who::Administrator ? tr("Administrator") : tr("Employee");
}

QString HistoryWords::action(history::Action action)
{
    switch (action) {
    case history::Action::ClockOut:
        return tr("Clocked out");
    case history::Action::Edit:
        return tr("Edited");
    case history::Action::NewPeriod:
        return tr("Deleted by a new period");
    case history::Action::EmployeeDeleted:
        return tr("Deleted with the employee");
    case history::Action::Unknown:
        break;
    }
    return tr("Changed");
}

QString HistoryWords::moment(const QString &sqlDateTime)
{
    QDate date;
    QTime time;
    if (!sqlDateTime::parse(sqlDateTime, date, time))
        return sqlDateTime;
    // QLocale() is the default locale at the time of the call.
    return QLocale().toString(QDateTime(date, time), QLocale::ShortFormat);
}

QString HistoryWords::details(const history::Change &change, const QHash<int, QString> &projectNames)
{
    // The stored list is ids separated by ';'. For example, "7;3" with names {3: "Sales"} gives
    // "Sales, project 7". Duplicate ids are kept, and an empty list gives "none".
    const auto projects = [&](const QString &list) {
        // In id order, as the editor lists them, so a reordered list reads as unchanged.
        QList<int> ids;
        for (const QString &id : list.split(u';', Qt::SkipEmptyParts))
            ids << id.toInt();
        std::sort(ids.begin(), ids.end());
        QStringList names;
        for (const int id : ids)
            names << projectNames.value(id, tr("project %1").arg(id));
        return orNone(names.join(QStringLiteral(", ")), tr("none"));
    };
    const auto breakText = [](const QString &minutes) {
        // An empty stored break reads as "0 min".
        return tr("%1 min").arg(minutes.isEmpty() ? QStringLiteral("0") : minutes);
    };
    const auto comment = [](const QString &text) {
        // The quotes show where the comment text starts and ends.
        return text.isEmpty() ? tr("none") : u'"' + text + u'"';
    };
    // An empty clock-out means the entry is still open.
    const auto out = [](const QString &when) { return when.isEmpty() ? tr("open") : moment(when); };

    const history::EntryValues &a = change.before;
    const history::EntryValues &b = change.after;
    QStringList parts;
    switch (change.action) {
    // A clock-out only shows the values given at clock-out, that is, the after-state.
    case history::Action::ClockOut:
        parts << tr("Out: %1").arg(out(b.clockOut)) << tr("Break: %1").arg(breakText(b.breakMinutes))
              << tr("Comment: %1").arg(comment(b.desc)) << tr("Projects: %1").arg(projects(b.projects));
        break;
    case history::Action::Edit:
    // Unknown actions are shown as edits: only the fields that differ are listed, so a change with
    // no differences gives an empty string.
    case history::Action::Unknown: {
        const QString arrow = QStringLiteral(" → ");
        if (a.clockIn != b.clockIn)
            parts << tr("In: %1").arg(moment(a.clockIn) + arrow + moment(b.clockIn));
        if (a.clockOut != b.clockOut)
            parts << tr("Out: %1").arg(out(a.clockOut) + arrow + out(b.clockOut));
        // Compared as numbers, so a break stored as "" and one stored as "0" count as equal (toInt
        // gives 0 for both).
        if (a.breakMinutes.toInt() != b.breakMinutes.toInt())
            parts << tr("Break: %1").arg(breakText(a.breakMinutes) + arrow + breakText(b.breakMinutes));
        if (a.desc != b.desc)
            parts << tr("Comment: %1").arg(comment(a.desc) + arrow + comment(b.desc));
        // Compared after sorting and naming, so the same projects in a different stored order do
        // not count as a change.
        if (projects(a.projects) != projects(b.projects))
            parts << tr("Projects: %1").arg(projects(a.projects) + arrow + projects(b.projects));
        break;
    }
    // A deleted entry has no after-state worth showing, so the before values are listed.
    case history::Action::NewPeriod:
    case history::Action::EmployeeDeleted:
        parts << tr("In: %1").arg(moment(a.clockIn)) << tr("Out: %1").arg(out(a.clockOut))
              << tr("Break: %1").arg(breakText(a.breakMinutes)) << tr("Comment: %1").arg(comment(a.desc))
              << tr("Projects: %1").arg(projects(a.projects));
        break;
    }
    return parts.join(QStringLiteral("; "));
}
