#include "timeentriesmodel.h"

#include "data/numbers.h"

void TimeEntriesModel::setEntries(QVector<TimeEntry> entries, int roundingSteps)
{
    beginResetModel();
    m_entries = std::move(entries);
    m_roundingSteps = roundingSteps;
    m_moments = MomentTexts();
    m_hoursTexts.clear();
    endResetModel();
}

void TimeEntriesModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void TimeEntriesModel::setProjectsHeading(const QString &heading)
{
    m_projectsHeading = heading;
    emit headerDataChanged(Qt::Horizontal, ProjectsAndComments, ProjectsAndComments);
}

QString TimeEntriesModel::cell(int row, int column) const
{
    const TimeEntry &e = m_entries.at(row);
    switch (column) {
    case In:
        return m_moments.moment(e.inDate, e.inTime);
    case Out:
        return e.isOpen() ? QString() : m_moments.moment(e.outDate, e.outTime);
    case Hours: {
        auto it = m_hoursTexts.constFind(e.netSteps);
        if (it == m_hoursTexts.cend())
            it = m_hoursTexts.insert(e.netSteps, numbers::stepsText(e.netSteps, m_roundingSteps));
        return *it;
    }
    case Break:
        return e.breakText;
    case ProjectsAndComments:
        return e.projectsAndComments();
    case Id:
        return QString::number(e.id);
    default:
        return {};
    }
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
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return cell(index.row(), index.column());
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
