#include "timeentries.h"

#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/dbfault.h"
#include "data/entryrows.h"
#include "data/hours.h"
#include "data/localseconds.h"
#include "data/sqldatetime.h"
#include "data/statements.h"

#include <array>

namespace timeEntries {
namespace {

// The last few keys met and where their break texts are kept; the oldest makes room.
template <typename Key>
class RecentBreaks {
public:
    template <typename Probe>
    int find(const Probe &key) const
    {
        for (const Entry &entry : m_entries) {
            if (entry.at >= 0 && entry.key == key)
                return entry.at;
        }
        return -1;
    }
    void add(Key key, int at)
    {
        m_entries[m_next] = {std::move(key), at};
        m_next = (m_next + 1) % m_entries.size();
    }

private:
    struct Entry {
        Key key{};
        int at = -1;
    };
    std::array<Entry, 16> m_entries;
    std::size_t m_next = 0;
};

// Rows repeat a few breaks many times: each text is kept once and shared by the rows that
// hold it. A short list of the values met last is searched, which costs next to nothing,
// unlike hashing every value of every row; whole numbers are compared as numbers.
class SharedBreaks {
public:
    explicit SharedBreaks(EntryTexts &texts) : m_texts(texts) {}

    int get(const EntryRows &rows, int column)
    {
        if (const std::optional<qint64> value = rows.integer(column)) {
            int at = m_numbers.find(*value);
            if (at < 0)
                m_numbers.add(*value, at = m_texts.addBreak(rows.text(column)));
            return at;
        }
        const QByteArrayView key = rows.bytes(column);
        int at = m_stored.find(key);
        if (at < 0)
            m_stored.add(key.toByteArray(), at = m_texts.addBreak(rows.text(column)));
        return at;
    }

private:
    EntryTexts &m_texts;
    RecentBreaks<qint64> m_numbers;
    RecentBreaks<QByteArray> m_stored;
};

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
