#include "timeentries.h"

#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/hours.h"
#include "data/inrange.h"
#include "data/numbers.h"
#include "data/sqldatetime.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace timeEntries {
namespace {

// Seconds between two local moments. The wall-clock difference is exact unless the UTC offset
// changes in between; only entries near such a change go through the time zone, which is slow.
class LocalSeconds {
public:
    LocalSeconds() : m_zone(QTimeZone::systemTimeZone()) {}

    qint64 between(const QDate &inDate, const QTime &inTime, const QDate &outDate, const QTime &outTime)
    {
        if (nearOffsetChange(qMin(inDate, outDate), qMax(inDate, outDate)))
            return QDateTime(inDate, inTime).secsTo(QDateTime(outDate, outTime));
        return inDate.daysTo(outDate) * 86400 + inTime.secsTo(outTime);
    }

private:
    bool nearOffsetChange(const QDate &first, const QDate &last)
    {
        if (!m_zone.isValid() || !m_zone.hasTransitions() || last.year() - first.year() > 1)
            return true;
        const QDate from = first.addDays(-1), to = last.addDays(1);
        for (int year = first.year(); year <= last.year(); ++year) {
            for (const QDate &change : changes(year))
                if (change >= from && change <= to)
                    return true;
        }
        return false;
    }

    const QList<QDate> &changes(int year)
    {
        auto it = m_changes.find(year);
        if (it == m_changes.end()) {
            QList<QDate> dates;
            const QDateTime from(QDate(year, 1, 1).addDays(-2), QTime(0, 0), Qt::UTC);
            const QDateTime to(QDate(year, 12, 31).addDays(2), QTime(0, 0), Qt::UTC);
            for (const QTimeZone::OffsetData &t : m_zone.transitions(from, to))
                dates << t.atUtc.date();
            it = m_changes.insert(year, dates);
        }
        return *it;
    }

    QTimeZone m_zone;
    QHash<int, QList<QDate>> m_changes;
};

QString projectsPart(const QString &projects, const QHash<int, QString> &names)
{
    QString part;
    for (QStringView piece : QStringView(projects).split(u';')) {
        if (piece.isEmpty())
            continue;
        if (const auto id = inRange::whole<int>(numbers::numberValue(piece.toString())))
            part += names.value(*id);
        part += QLatin1String(", ");
    }
    if (part.isEmpty())
        return part;
    part.chop(2);
    return QLatin1String("Filed in: ") + part + QLatin1String(". ");
}

} // namespace

TimeRegistration load(DbConnection &db, int employeeId, ShowMode mode)
{
    TimeRegistration reg;
    const QString id = QString::number(employeeId);

    if (auto r = db.select(QStringLiteral("SELECT fullname FROM 'Employees' WHERE id='") + id + u'\''))
        reg.fullname = r->column(QStringLiteral("fullname"));
    if (auto r = db.select(QStringLiteral("SELECT value FROM 'Settings' WHERE setting = 'rounding'")))
        reg.roundingSteps = hours::roundingSteps(r->column(QStringLiteral("value")));

    const QHash<int, QString> names = mode.projects ? cmnFunc::projectNames(db) : QHash<int, QString>();

    auto r = db.select(QStringLiteral("SELECT * FROM 'TimeTracking' WHERE emp_id='") + id + u'\'');
    if (!r)
        return reg;
    const int cId = r->columnIndex(QStringLiteral("id"));
    const int cIn = r->columnIndex(QStringLiteral("clock_in"));
    const int cOut = r->columnIndex(QStringLiteral("clock_out"));
    const int cBreak = r->columnIndex(QStringLiteral("break"));
    const int cProjects = r->columnIndex(QStringLiteral("projects"));
    const int cDesc = r->columnIndex(QStringLiteral("desc"));

    QVector<TimeEntry> entries;
    LocalSeconds localSeconds;
    for (; !r->eof(); r->moveNext()) {
        TimeEntry e;
        e.id = r->value(cId).toLongLong();
        sqlDateTime::parse(r->column(cIn), e.inDate, e.inTime);
        e.breakText = r->column(cBreak);
        const QString out = r->column(cOut);
        if (!out.isEmpty()) {
            // An unreadable moment still counts as finished, with zero gross time.
            const bool outRead = sqlDateTime::parse(out, e.outDate, e.outTime);
            if (!e.outDate.isValid())
                e.outDate = QDate(1, 1, 1);
            const qint64 seconds = outRead && e.inDate.isValid()
                ? localSeconds.between(e.inDate, e.inTime, e.outDate, e.outTime)
                : 0;
            const hours::EntrySteps steps = hours::entrySteps(seconds, e.breakText, reg.roundingSteps);
            e.netSteps = steps.net;
            reg.totalSteps += steps.net;
            reg.totalBreakSteps += steps.breaks;
        }
        if (mode.projects)
            e.projectsAndComments = projectsPart(r->column(cProjects), names);
        if (mode.description)
            e.projectsAndComments += r->column(cDesc);
        entries.append(std::move(e));
    }
    reg.newestId = entries.isEmpty() ? 0 : entries.constLast().id;
    reg.entries = std::move(entries);
    return reg;
}

QString momentText(const QDate &date, const QTime &time)
{
    if (!date.isValid())
        return {};
    const QLocale locale;
    return locale.toString(date, QLocale::ShortFormat) + QLatin1String(" - ")
        + locale.toString(time, QLocale::ShortFormat);
}

} // namespace timeEntries
