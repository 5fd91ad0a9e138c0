#include "listcsv.h"

#include "clock/timeentriesmodel.h"

namespace listCsv {

QString isoMoment(const QDate &date, const QTime &time)
{
    if (!date.isValid())
        return {};
    // Built from the parts, so a moment in a clock change's gap is written as stored.
    const QString day = date.toString(Qt::ISODate);
    return time.isValid() ? day + u'T' + time.toString(Qt::ISODate) : day;
}

QList<QStringList> rows(const TimeEntriesModel &entries)
{
    const int shown[] = {TimeEntriesModel::In, TimeEntriesModel::Out, TimeEntriesModel::Hours,
                         TimeEntriesModel::Break, TimeEntriesModel::ProjectsAndComments};
    QList<QStringList> result;
    QStringList header;
    for (int column : shown)
        header << entries.headerData(column, Qt::Horizontal).toString();
    result << header;
    for (int row = 0; row < entries.rowCount(); ++row) {
        const TimeEntry &e = entries.entry(row);
        // A moment that does not read is written as stored, as the list shows it.
        const QString in = e.inTime.isValid() ? isoMoment(e.inDate, e.inTime) : entries.cell(row, TimeEntriesModel::In);
        QString out;
        if (!e.isOpen())
            out = e.outTime.isValid() ? isoMoment(e.outDate, e.outTime) : entries.cell(row, TimeEntriesModel::Out);
        result << QStringList{in, out,
                              entries.cell(row, TimeEntriesModel::Hours),
                              entries.cell(row, TimeEntriesModel::Break),
                              entries.cell(row, TimeEntriesModel::ProjectsAndComments)};
    }
    return result;
}

} // namespace listCsv
