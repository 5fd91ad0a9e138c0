/*
 * Serves a list of TimeEntry rows to Qt views, forming each cell's text on demand from the row's
 * numbers and the shared EntryTexts. setEntries replaces rows, texts and rounding in one model
 * reset and drops the cached texts. cell() builds display strings, caching hour texts by net steps
 * and project parts through ProjectParts. data() adds a tooltip and a marking role from
 * breakShortfall, which checks finished entries against the rule set by setBreakRule.
 */
#include "timeentriesmodel.h"

#include "data/numbers.h"

#include <QDateTime>

void TimeEntriesModel::setEntries(QVector<TimeEntry> entries, EntryTexts texts, int roundingSteps)
{
    beginResetModel();
    m_entries = std::move(entries);
    // The parts cache is built from the project names before texts is moved away.
    m_parts = ProjectParts(texts.projectNames);
    m_texts = std::move(texts);
    m_roundingSteps = roundingSteps;
    // A fresh MomentTexts per rebuild, so date and time formats are looked up again.
    m_moments = MomentTexts();
    // Cached hour texts depend on m_roundingSteps, so they cannot outlive a rebuild.
    m_hoursTexts.clear();
    endResetModel();
}

void TimeEntriesModel::clear()
{
    beginResetModel();
    m_entries.clear();
    m_texts = EntryTexts();
    m_parts = ProjectParts();
    endResetModel();
}

void TimeEntriesModel::setProjectsHeading(const QString &heading)
{
    m_projectsHeading = heading;
    emit headerDataChanged(Qt::Horizontal, ProjectsAndComments, ProjectsAndComments);
}

void TimeEntriesModel::setBreakRule(const breakRules::Rule &rule)
{
    if (rule == m_breakRule)
        return;
    m_breakRule = rule;
    // Any row's marking may change with the rule, so every cell is reported. An empty list is
    // skipped, since index(-1, ...) would be invalid.
    if (!m_entries.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

std::optional<breakRules::Step> TimeEntriesModel::breakShortfall(int row) const
{
    if (!m_breakRule.on)
        return std::nullopt;
    const TimeEntry &e = m_entries.at(row);
    // Open entries and those with an unreadable moment are never marked.
    if (e.isOpen() || !e.inTime.isValid() || !e.outTime.isValid())
        return std::nullopt;
    const qint64 seconds = QDateTime(e.inDate, e.inTime).secsTo(QDateTime(e.outDate, e.outTime));
    return breakRules::shortfall(m_breakRule, seconds, m_texts.breakText(e));
}

QString TimeEntriesModel::cell(int row, int column) const
{
    const TimeEntry &e = m_entries.at(row);
    switch (column) {
    case In:
        // An unreadable clock-in shows its stored text, kept by entry id.
        return e.inTime.isValid() ? m_moments.moment(e.inDate, e.inTime) : m_texts.unreadableIn.value(e.id);
    case Out:
        if (e.isOpen())
            return {};
        return e.outTime.isValid() ? m_moments.moment(e.outDate, e.outTime) : m_texts.unreadableOut.value(e.id);
    case Hours: {
        // Keyed by net steps: rows with equal hours share one text; mutable lets this const method
        // fill it.
        auto it = m_hoursTexts.constFind(e.netSteps);
        if (it == m_hoursTexts.cend())
            it = m_hoursTexts.insert(e.netSteps, numbers::stepsText(e.netSteps, m_roundingSteps));
        return *it;
    }
    case Break:
        return m_texts.breakText(e);
    case ProjectsAndComments: {
        const QByteArrayView comment = m_texts.comment(e);
        const QString part = projectsPart(row);
        // The part already ends in ". ", so the comment follows it directly.
        return comment.isEmpty() ? part : part + QString::fromUtf8(comment);
    }
    case Id:
        return QString::number(e.id);
    default:
        return {};
    }
}

QString TimeEntriesModel::projectsPart(int row) const
{
    const TimeEntry &e = m_entries.at(row);
    // A nonzero projectsSize means the list was kept as text; otherwise its small ids are used,
    // and zero ids give an empty part.
    return e.projectsSize > 0 ? m_parts.get(m_texts.projectsText(e)) : m_parts.get(e.projects);
}

int TimeEntriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int TimeEntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TimeEntriesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cell(index.row(), index.column());
    case Qt::ToolTipRole:
        if (const auto step = breakShortfall(index.row()))
            return breakRules::stepText(*step);
        return {};
    case BreakBelowRuleRole:
        // The tooltip shows on every cell of the row, but this role is true only on the Break
        // cell.
        if (index.column() == Break && breakShortfall(index.row()))
            return true;
        return {};
    default:
        return {};
    }
}

QVariant TimeEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case In: return tr("In");
    case Out: return tr("Out");
    case Hours: return tr("Hours");
    case Break: return tr("Break");
    case ProjectsAndComments: return m_projectsHeading;
    case Id: return tr("ID");
    default: return {};
    }
}
