#include "timeentries.h"

#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/hours.h"
#include "data/numbers.h"
#include "data/sqldatetime.h"

#include <QDateTime>
#include <QLocale>

namespace timeEntries {
namespace {

// Seconds between two local moments; a wall-clock difference unless a DST change lies between.
qint64 secondsBetween(const QDate &inDate, const QTime &inTime, const QDate &outDate,
                      const QTime &outTime)
{
    const QDateTime in(inDate, inTime);
    const QDateTime out(outDate, outTime);
    return in.secsTo(out);
}

QString projectsPart(const QString &projects, const QHash<int, QString> &names)
{
    QString part;
    for (QStringView piece : QStringView(projects).split(u';')) {
        if (piece.isEmpty())
            continue;
        part += names.value(int(numbers::numberValue(piece.toString())));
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
    QString lastId;
    for (; !r->eof(); r->moveNext()) {
        TimeEntry e;
        lastId = r->column(cId);
        e.id = qint64(numbers::numberValue(lastId));
        sqlDateTime::parse(r->column(cIn), e.inDate, e.inTime);
        e.breakText = r->column(cBreak);
        const QString out = r->column(cOut);
        if (!out.isEmpty()) {
            if (!sqlDateTime::parse(out, e.outDate, e.outTime) || !e.inDate.isValid()) {
                // An unreadable moment still counts as finished, with zero gross time.
                e.outDate = e.outDate.isValid() ? e.outDate : QDate(1, 1, 1);
            }
            const qint64 seconds = e.inDate.isValid() && e.outTime.isValid()
                ? secondsBetween(e.inDate, e.inTime, e.outDate, e.outTime)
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
    reg.newestId = int(numbers::numberValue(lastId));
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
