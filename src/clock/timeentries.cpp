#include "timeentries.h"

#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/entryrows.h"
#include "data/hours.h"
#include "data/inrange.h"
#include "data/numbers.h"
#include "data/sqldatetime.h"

#include <QDateTime>
#include <QTimeZone>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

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
        if (!m_hasTransitions)
            return true;
        const int firstYear = yearOf(first), lastYear = yearOf(last);
        if (lastYear - firstYear > 1)
            return true;
        const QDate from = first.addDays(-1), to = last.addDays(1);
        for (int year = firstYear; year <= lastYear; ++year) {
            for (const QDate &change : changes(year))
                if (change >= from && change <= to)
                    return true;
        }
        return false;
    }

    // Rows come in date order, so the year of the row before usually holds.
    int yearOf(const QDate &date)
    {
        if (date < m_yearStart || date > m_yearEnd) {
            m_year = date.year();
            m_yearStart = QDate(m_year, 1, 1);
            m_yearEnd = QDate(m_year, 12, 31);
        }
        return m_year;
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
    bool m_hasTransitions = m_zone.isValid() && m_zone.hasTransitions();
    QHash<int, QList<QDate>> m_changes;
    int m_year = 0;
    QDate m_yearStart;
    QDate m_yearEnd;
};

// The number value of one piece of a projects list; plain digits are read directly.
int projectId(QByteArrayView piece)
{
    if (piece.size() <= 9) {
        int id = 0;
        bool digits = true;
        for (char c : piece) {
            digits = digits && c >= '0' && c <= '9';
            id = id * 10 + (c - '0');
        }
        if (digits)
            return id;
    }
    // An id that no int holds names no project.
    return inRange::whole<int>(numbers::numberValue(QString::fromUtf8(piece))).value_or(-1);
}

// The projects parts of cell 4. A part depends only on the project ids in order, so lists of
// up to four small ids are kept by those ids and made once.
class ProjectParts {
public:
    explicit ProjectParts(QHash<int, QString> names) : m_names(std::move(names)) {}

    QString get(QByteArrayView projects)
    {
        QVarLengthArray<int, 8> ids;
        for (qsizetype from = 0; from < projects.size();) {
            qsizetype end = projects.indexOf(';', from);
            if (end < 0)
                end = projects.size();
            if (end > from)
                ids.append(projectId(projects.sliced(from, end - from)));
            from = end + 1;
        }
        if (ids.isEmpty())
            return {};
        quint64 key = quint64(ids.size()) << 60;
        bool kept = ids.size() <= 4;
        for (qsizetype i = 0; kept && i < ids.size(); ++i) {
            kept = ids[i] >= 0 && ids[i] < 0x8000;
            key |= quint64(ids[i]) << (15 * i);
        }
        if (!kept)
            return part(ids);
        auto it = m_parts.constFind(key);
        if (it == m_parts.cend())
            it = m_parts.insert(key, part(ids));
        return *it;
    }

private:
    // "Filed in: " + the names joined by ", " + ". ", made in one piece.
    QString part(const QVarLengthArray<int, 8> &ids) const
    {
        static const QString noName;
        QVarLengthArray<const QString *, 8> chosen;
        qsizetype size = 0;
        for (int id : ids) {
            const auto it = m_names.constFind(id);
            chosen.append(it == m_names.cend() ? &noName : &*it);
            size += chosen.last()->size() + 2;
        }
        const QLatin1String lead("Filed in: ");
        QString text;
        text.reserve(lead.size() + size);
        text += lead;
        for (qsizetype i = 0; i < chosen.size(); ++i) {
            if (i > 0)
                text += QLatin1String(", ");
            text += *chosen[i];
        }
        text += QLatin1String(". ");
        return text;
    }

    QHash<int, QString> m_names;
    QHash<quint64, QString> m_parts;
};

// A column's text as UTF-8: a text column's stored bytes as they are.
QByteArray utf8Text(const EntryRows &rows, int column)
{
    return rows.isText(column) ? rows.bytes(column).toByteArray() : rows.text(column).toUtf8();
}

// Rows repeat a few values many times (breaks): each text is made once and shared by the
// rows that hold it. A short list of the values met last is searched, which
// costs next to nothing, unlike hashing every value of every row.
class SharedTexts {
public:
    template <typename Make>
    const QString &get(QByteArrayView key, Make make)
    {
        for (Entry &entry : m_recent) {
            if (entry.key.size() == key.size() && std::equal(key.begin(), key.end(), entry.key.cbegin()))
                return entry.text;
        }
        Entry &slot = m_recent[m_next];
        m_next = (m_next + 1) % m_recent.size();
        slot.key = key.toByteArray();
        slot.text = make();
        return slot.text;
    }

private:
    struct Entry {
        QByteArray key;
        QString text;
    };
    std::array<Entry, 16> m_recent;
    std::size_t m_next = 0;
};

} // namespace

TimeRegistration load(DbConnection &db, qint64 employeeId, ShowMode mode)
{
    TimeRegistration reg;
    const QString id = QString::number(employeeId);

    if (auto r = db.select(db.statements().employeeName.arg(id)))
        reg.fullname = r->column(QStringLiteral("fullname"));
    if (auto r = db.select(db.statements().rounding))
        reg.roundingSteps = hours::roundingSteps(r->column(QStringLiteral("value")));

    QHash<int, QString> names = mode.projects ? cmnFunc::projectNames(db) : QHash<int, QString>();

    auto r = EntryRows::select(db, db.statements().entryList.arg(id));
    if (!r)
        return reg;
    const int cId = r->columnIndex("id");
    const int cIn = r->columnIndex("clock_in");
    const int cOut = r->columnIndex("clock_out");
    const int cBreak = r->columnIndex("break");
    const int cProjects = r->columnIndex("projects");
    const int cDesc = r->columnIndex("desc");

    QVector<TimeEntry> entries;
    LocalSeconds localSeconds;
    SharedTexts breaks;
    ProjectParts projectParts(std::move(names));
    qint64 lastId = 0;
    while (r->next()) {
        TimeEntry e;
        e.id = r->id(cId);
        lastId = e.id;
        sqlDateTime::parse(r->bytes(cIn), e.inDate, e.inTime);
        e.breakText = breaks.get(r->bytes(cBreak), [&] { return r->text(cBreak); });
        const QByteArrayView out = r->bytes(cOut);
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
        if (mode.projects) {
            const QByteArrayView projects = r->bytes(cProjects);
            e.projects = projectParts.get(projects);
        }
        if (mode.description)
            e.comment = utf8Text(*r, cDesc);
        entries.append(std::move(e));
    }
    // A read cut short by a busy or damaged file is no list at all, not a shorter one.
    if (r->failed())
        return reg;
    reg.newestId = lastId;
    reg.entries = std::move(entries);
    return reg;
}

} // namespace timeEntries
