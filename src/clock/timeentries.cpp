#include "timeentries.h"

#include "sharedbreaks.h"

#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/dbfault.h"
#include "data/entryrows.h"
#include "data/hours.h"
#include "data/localseconds.h"
#include "data/sqldatetime.h"
#include "data/statements.h"


namespace timeEntries {
namespace {

// The column of the first row; empty without one.
QString firstText(std::optional<EntryRows> &rows, const char *column)
{
    return rows && rows->next() ? rows->text(rows->columnIndex(column)) : QString();
}

} // namespace

qint64 readMoments(const EntryRows &rows, int in, int out, TimeEntry &e, EntryTexts &texts,
                   LocalSeconds &localSeconds)
{
    QDate inDate, outDate;
    const bool inRead = sqlDateTime::parse(rows.bytes(in), inDate, e.inTime);
    e.inDate = inDate;
    if (!inRead) {
        e.inTime = QTime();
        texts.unreadableIn.insert(e.id, rows.text(in));
    }
    const QByteArrayView stored = rows.bytes(out);
    if (stored.isEmpty())
        return 0;
    // An unreadable moment still counts as finished, with zero gross time.
    const bool outRead = sqlDateTime::parse(stored, outDate, e.outTime);
    if (!outRead && !outDate.isValid())
        outDate = QDate(1, 1, 1);
    e.outDate = outDate;
    if (!outRead) {
        e.outTime = QTime();
        texts.unreadableOut.insert(e.id, rows.text(out));
    }
    return outRead && inRead ? localSeconds.between(inDate, e.inTime, outDate, e.outTime) : 0;
}

TimeRegistration load(DbConnection &db, qint64 employeeId, ShowMode mode)
{
    TimeRegistration reg;
    const QString id = QString::number(employeeId);

    // Asked together: on the server that is one round trip instead of four.
    const Statements &sql = db.statements();
    QStringList queries{sql.employeeName.arg(id), sql.rounding, sql.entryList.arg(id)};
    if (mode.projects)
        queries << sql.projectNames;
    std::vector<std::optional<EntryRows>> rows = EntryRows::selectAll(db, queries);
    reg.fullname = firstText(rows[0], "fullname");
    if (rows[1])
        reg.roundingSteps = hours::roundingSteps(firstText(rows[1], "value"));
    if (mode.projects && rows[3])
        reg.texts.projectNames = cmnFunc::projectNames(*rows[3]);

    std::optional<EntryRows> &r = rows[2];
    if (!r)
        return reg;
    const int cId = r->columnIndex("id");
    const int cIn = r->columnIndex("clock_in");
    const int cOut = r->columnIndex("clock_out");
    const int cBreak = r->columnIndex("break");
    const int cProjects = r->columnIndex("projects");
    const int cDesc = r->columnIndex("desc");

    QVector<TimeEntry> entries;
    EntryTexts &texts = reg.texts;
    LocalSeconds localSeconds;
    SharedBreaks breaks(texts);
    QByteArray converted;
    // A column's text as UTF-8: a text column's stored bytes as they are.
    const auto utf8 = [&](int column) -> QByteArrayView {
        if (r->isText(column))
            return r->bytes(column);
        converted = r->text(column).toUtf8();
        return converted;
    };
    qint64 lastId = 0;
    while (r->next()) {
        TimeEntry e;
        e.id = r->id(cId);
        lastId = e.id;
        e.breakAt = breaks.get(*r, cBreak);
        const qint64 seconds = readMoments(*r, cIn, cOut, e, texts, localSeconds);
        if (!e.isOpen()) {
            const hours::EntrySteps steps = hours::entrySteps(seconds, texts.breakText(e), reg.roundingSteps);
            e.netSteps = steps.net;
            reg.totalSteps += steps.net;
            reg.totalBreakSteps += steps.breaks;
        }
        const QByteArrayView projects = mode.projects ? r->bytes(cProjects) : QByteArrayView();
        const QByteArrayView comment = mode.description ? utf8(cDesc) : QByteArrayView();
        texts.keep(e, projects, comment);
        entries.append(e);
    }
    // A read cut short by a busy file is no list at all, not a shorter one; a damaged file is
    // shown as far as it can be read, and said to be damaged.
    if (r->failed()) {
        if (dbFault::classify(r->failureCode()) != dbFault::Kind::Damaged)
            return reg;
        reg.damaged = true;
    }
    reg.newestId = lastId;
    reg.entries = std::move(entries);
    return reg;
}

} // namespace timeEntries
