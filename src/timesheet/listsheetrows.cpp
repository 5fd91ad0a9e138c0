#include "listsheetrows.h"

#include "sheetcells.h"

#include "clock/projectparts.h"
#include "clock/timeentriesmodel.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace timesheet {

using namespace cells;

namespace {

// A document of many megabytes is written into fresh memory, where touching every 4 KiB page
// for the first time costs more than writing it. Large pages, where the system offers them,
// take a 512th of those first touches.
void adviseLargePages(const QString &text)
{
#ifdef Q_OS_LINUX
    constexpr quintptr large = 2 << 20;
    const auto from = (quintptr(text.constData()) + large - 1) & ~(large - 1);
    const auto to = (quintptr(text.constData() + text.capacity())) & ~(large - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(text);
#endif
}

// Where the first ". " starts, or -1.
template <typename Text, typename Char>
qsizetype firstStop(Text text, Char stop, Char space)
{
    for (qsizetype i = text.indexOf(stop); i >= 0 && i + 1 < text.size(); i = text.indexOf(stop, i + 1)) {
        if (text[i + 1] == space)
            return i;
    }
    return -1;
}

QString leadMarkup()
{
    QString markup;
    appendEscaped(markup, projectParts::lead());
    return markup;
}

// Writes the rows of thousands of entries with little work per row: moments are written in
// place, hours texts are made once per value, and projects parts and comments are escaped
// straight into the document.
class ListRows {
public:
    ListRows(QString &html, const TimeEntriesModel &entries, ShowMode mode)
        : m_out(html), m_entries(entries), m_texts(entries.texts()), m_moments(entries.moments()),
          m_both(mode.projects && mode.description),
          m_plainMoments(m_moments.directTextsAvoid(u"<>&\"")),
          m_timeRoom(m_moments.timeRoom()),
          m_breakValues(m_texts.breakCount(), std::numeric_limits<double>::quiet_NaN()),
          m_lead(leadMarkup())
    {
        keepNames();
        reserve(html);
        if (m_moments.hourTexts())
            m_hourTexts.resize(24 * m_timeRoom + copyBlock);
    }

    SheetTotals write()
    {
        const qsizetype fixed = rowMarkupSize + 2 * m_moments.momentRoom() + copyBlock;
        for (int row = 0, rows = m_entries.rowCount(); row < rows; ++row) {
            const TimeEntry &e = m_entries.entry(row);
            const QString &breakText = m_texts.breakText(e);
            const QByteArrayView comment = m_texts.comment(e);
            const Part part = partOf(e);
            const Hours &hours = hoursOf(row, e.netSteps);
            m_rowRoom = fixed + hours.text.size() + part.room
                + RowWriter::escapedRoom(breakText.size() + comment.size() + 1);
            m_out.room(m_rowRoom);
            m_out.put(rowStart);
            putMoment(row, TimeEntriesModel::In, e.inDate, e.inTime);
            m_out.put(cellBetween);
            if (!e.isOpen())
                putMoment(row, TimeEntriesModel::Out, e.outDate, e.outTime);
            m_out.put(cellBetween);
            putHours(hours);
            m_out.put(cellBetween);
            m_out.putEscaped(breakText);
            m_out.put(cellBetween);
            putDesc(row, e, part, comment);
            m_out.put(rowEnd);
            m_totals.hours += hours.value;
            m_totals.breakMinutes += breakValue(e.breakAt, breakText);
        }
        m_out.finish();
        return m_totals;
    }

private:
    // Texts of up to this many characters are copied in one block: the kept texts of months,
    // hours of the day and hours worked and every row's room have that many characters more.
    static constexpr qsizetype copyBlock = 16;

    struct Hours {
        QString text; // escaped
        std::array<QChar, copyBlock> block{}; // the text again when it fits, for copying in one block
        double value = 0;
    };
    struct HoursSlot {
        bool used = false;
        qint64 steps = 0;
        Hours hours;
    };
    // A project's name as a projects part holds it: ", " first, escaped. With both shown, a
    // name holding ". " divides the part there, so such a name is kept divided as well. All
    // are kept in m_nameTexts, with a block's room after each for copying in one block.
    static constexpr qsizetype nameBlock = 2 * copyBlock;
    struct Name {
        qsizetype at = 0; // an id without a project has an empty name: the ", " at 0
        qsizetype size = 2;
        qsizetype dividedAt = -1; // -1: the name holds no ". "
        qsizetype dividedSize = 0;
    };
    // How a row's projects part is written: none, from its ids' kept names, or made the
    // general way (a stored list that is not a few small ids); and the room a kept one needs.
    struct Part {
        enum Way { None, Plain, General } way = None;
        qsizetype room = 0;
    };
    struct Hour {
        qint16 size = -1; // not made yet
        qint16 minutesAt = -1;
        qint16 secondsAt = -1;
    };

    // Names by id, for the small ids nearly all lists hold.
    void keepNames()
    {
        const QHash<int, QString> &names = m_texts.projectNames;
        int largest = -1;
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            largest = qMax(largest, it.key());
        m_byId.resize(qBound(0, largest + 1, 1 << 16));
        QString text = QStringLiteral(", ");
        qsizetype chars = 0;
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (it.key() < 0 || it.key() >= qsizetype(m_byId.size()))
                continue;
            Name &name = m_byId[it.key()];
            name.at = text.size();
            text.append(u", ");
            appendEscaped(text, it.value());
            name.size = text.size() - name.at;
            chars += name.size;
            const qsizetype stop = firstStop(QStringView(it.value()), QChar(u'.'), QChar(u' '));
            if (stop >= 0) {
                name.dividedAt = text.size();
                text.append(u", ");
                appendEscaped(text, QStringView(it.value()).first(stop + 1));
                text.append(u"<br />");
                appendEscaped(text, QStringView(it.value()).sliced(stop + 2));
                name.dividedSize = text.size() - name.dividedAt;
            }
        }
        text.append(QString(nameBlock, QChar()));
        m_nameTexts = text;
        m_meanName = names.isEmpty() ? 0 : chars / names.size() + 1;
    }

    // An id beyond those of the projects names none: its name is empty.
    const Name &nameOf(quint16 id) const
    {
        static const Name none;
        return id < m_byId.size() ? m_byId[id] : none;
    }

    Part partOf(const TimeEntry &e) const
    {
        Part part;
        if (e.projectsSize > 0) {
            part.way = Part::General;
            return part;
        }
        const int count = e.projects.count();
        if (count == 0)
            return part;
        part.way = Part::Plain;
        part.room = m_lead.size() + 1 + std::size(u".<br />") + nameBlock;
        for (int i = 0; i < count; ++i) {
            const Name &name = nameOf(e.projects.ids[i]);
            part.room += qMax(name.size, name.dividedSize);
        }
        return part;
    }

    // Room for the rows as they come out without escapes, so that the text is allocated once.
    // A projects part is reckoned from its number of ids and the names' mean size.
    void reserve(QString &html) const
    {
        qsizetype size = html.size() + 1024;
        const qsizetype fixed = rowMarkupSize + 2 * m_moments.momentRoom() + 24 + 6;
        const qsizetype perId = m_meanName + 2;
        for (int row = 0, rows = m_entries.rowCount(); row < rows; ++row) {
            const TimeEntry &e = m_entries.entry(row);
            size += fixed + m_texts.breakText(e).size() + e.commentSize;
            if (e.projectsSize > 0)
                size += m_lead.size() + 1 + perId * (e.projectsSize / 2 + 1);
            else if (const int count = e.projects.count())
                size += m_lead.size() + 1 + perId * count;
        }
        html.reserve(size);
        adviseLargePages(html);
    }

    // Few distinct hour values: each slot keeps the last one that fell into it.
    const Hours &hoursOf(int row, qint64 steps)
    {
        HoursSlot &slot = m_hours[quint64(steps) % m_hours.size()];
        if (!slot.used || slot.steps != steps) {
            const QString text = m_entries.cell(row, TimeEntriesModel::Hours);
            slot.hours.text.clear();
            appendEscaped(slot.hours.text, text);
            if (slot.hours.text.size() <= copyBlock)
                std::copy(slot.hours.text.cbegin(), slot.hours.text.cend(), slot.hours.block.begin());
            slot.hours.value = cellValue(text);
            slot.steps = steps;
            slot.used = true;
        }
        return slot.hours;
    }

    // The number value of a break cell, read once for each of the list's break texts.
    double breakValue(int at, const QString &text)
    {
        double &value = m_breakValues[at];
        if (std::isnan(value))
            value = cellValue(text);
        return value;
    }

    void putHours(const Hours &hours)
    {
        if (hours.text.size() <= copyBlock) {
            std::memcpy(m_out.at(), hours.block.data(), copyBlock * sizeof(QChar));
            m_out.advance(m_out.at() + hours.text.size());
        } else {
            m_out.put(hours.text);
        }
    }

    // A moment's text is written in the document itself; only texts the formats cannot write
    // directly, or that could hold markup characters, are made as cell texts.
    void putMoment(int row, int column, QDate date, QTime time)
    {
        if (m_plainMoments) {
            if (QChar *end = putDate(m_out.at(), date)) {
                *end++ = u' ', *end++ = u'-', *end++ = u' ';
                end = m_hourTexts.isEmpty() ? m_moments.writeTime(end, time) : putTime(end, time);
                if (end) {
                    m_out.advance(end);
                    return;
                }
            }
        }
        const QString text = m_entries.cell(row, column);
        m_out.room(RowWriter::escapedRoom(text.size()) + m_rowRoom);
        m_out.putEscaped(text);
    }

    // The date's text, from the text of its month where the formats allow.
    QChar *putDate(QChar *out, QDate date)
    {
        const qint64 day = date.toJulianDay();
        if (!m_moments.monthTexts() || ((day < m_month.first || day > m_month.last) && !makeMonth(date)))
            return m_moments.writeDate(out, date);
        const int d = int(day - m_month.first) + 1;
        const QChar *const text = m_month.text.constData();
        const qsizetype at = m_month.dayAt, size = m_month.size;
        if (d < 10 && m_moments.dayDigits() == 1) {
            copy(out, text, at);
            out[at] = QChar(u'0' + d);
            copy(out + at + 1, text + at + 2, size - at - 2);
            return out + size - 1;
        }
        copy(out, text, size);
        putDigits(out + at, d);
        return out + size;
    }

    // The text of the date's month, written for its 10th; false where there is none.
    bool makeMonth(QDate date)
    {
        m_month = {};
        if (!date.isValid())
            return false;
        const QDate tenth(date.year(), date.month(), 10);
        m_month.text.resize(m_moments.dateRoom() + copyBlock);
        QChar *dayAt = nullptr;
        QChar *const end = m_moments.writeDate(m_month.text.data(), tenth, &dayAt);
        if (!end || !dayAt)
            return false;
        m_month.dayAt = dayAt - m_month.text.constData();
        m_month.size = end - m_month.text.constData();
        m_month.first = tenth.toJulianDay() - 9;
        m_month.last = m_month.first + tenth.daysInMonth() - 1;
        return true;
    }

    // Short texts are copied as a block of fixed size, which takes a few instructions; both
    // sides have that much room (see copyBlock).
    static void copy(QChar *out, const QChar *text, qsizetype n)
    {
        if (n <= copyBlock) {
            std::memcpy(out, text, copyBlock * sizeof(QChar));
            return;
        }
        std::copy(text, text + n, out);
    }

    // Two digits of 0 to 99 in one store.
    static void putDigits(QChar *out, int n)
    {
        static constexpr auto pairs = [] {
            std::array<std::array<char16_t, 2>, 100> p{};
            for (int i = 0; i < 100; ++i)
                p[i] = {char16_t(u'0' + i / 10), char16_t(u'0' + i % 10)};
            return p;
        }();
        std::memcpy(static_cast<void *>(out), pairs[n].data(), sizeof(pairs[n]));
    }

    // A time's text from its hour's, made once per hour; nullptr where writeTime has none.
    QChar *putTime(QChar *out, QTime time)
    {
        // What isValid() says, without a call into the library.
        const int ms = time.isNull() ? -1 : time.msecsSinceStartOfDay();
        if (ms < 0 || ms >= 86400000)
            return nullptr;
        const int seconds = ms / 1000;
        const int h = seconds / 3600;
        const int inHour = seconds - h * 3600;
        const int minute = inHour / 60;
        Hour &hour = m_dayHours[h];
        QChar *const text = m_hourTexts.data() + h * m_timeRoom;
        if (hour.size < 0) {
            QChar *secondsAt = nullptr, *minutesAt = nullptr;
            QChar *const end = m_moments.writeTime(text, QTime(h, 0), &secondsAt, &minutesAt);
            if (!end || !minutesAt)
                return nullptr;
            hour.size = qint16(end - text);
            hour.minutesAt = qint16(minutesAt - text);
            hour.secondsAt = qint16(secondsAt ? secondsAt - text : -1);
        }
        copy(out, text, hour.size);
        putDigits(out + hour.minutesAt, minute);
        if (hour.secondsAt >= 0)
            putDigits(out + hour.secondsAt, inHour - minute * 60);
        return out + hour.size;
    }

    // A projects part as descMarkup writes it. One pass copies it and finds markup characters
    // and its first full stop: mostly there are none but the one of its closing ". ", and then
    // it is done.
    void putProjects(QStringView projects)
    {
        const qsizetype n = projects.size();
        const Scan scan = copyChars(reinterpret_cast<char16_t *>(m_out.at()), projects.utf16(), n);
        if (!scan.markup && !m_both) {
            m_out.advance(m_out.at() + n);
            return;
        }
        if (!scan.markup && scan.firstStop == n - 2 && projects[n - 1] == u' ') {
            m_out.advance(m_out.at() + n - 1);
            m_out.put(u"<br />");
            return;
        }
        const qsizetype stop = m_both ? firstStop(projects, QChar(u'.'), QChar(u' ')) : -1;
        if (stop < 0) {
            m_out.putEscaped(projects);
        } else {
            m_out.putEscaped(projects.first(stop + 1));
            m_out.put(u"<br />");
            m_out.putEscaped(projects.sliced(stop + 2));
        }
    }

    // A part of kept names. Its first ". " is the first one a name holds, else its closing
    // one. Each name is copied as a block where it fits one; the part's room has a block more.
    void putPlainPart(const projectParts::SmallIds &projects)
    {
        QChar *at = std::copy(m_lead.cbegin(), m_lead.cend(), m_out.at());
        const QChar *const texts = m_nameTexts.constData();
        bool divided = !m_both;
        for (int i = 0, count = projects.count(); i < count; ++i) {
            const Name &name = nameOf(projects.ids[i]);
            const qsizetype skip = i == 0 ? 2 : 0;
            qsizetype from = name.at, size = name.size;
            if (!divided && name.dividedAt >= 0) {
                from = name.dividedAt, size = name.dividedSize;
                divided = true;
            }
            if (size - skip <= nameBlock)
                std::memcpy(static_cast<void *>(at), texts + from + skip, nameBlock * sizeof(QChar));
            else
                std::copy(texts + from + skip, texts + from + size, at);
            at += size - skip;
        }
        m_out.advance(at);
        if (divided)
            m_out.put(u". ");
        else
            m_out.put(u".<br />");
    }

    // As descMarkup(part, comment, both) writes it. A projects part always ends in ". ", so with
    // one the division falls inside it; without, with both shown, the comment is divided at its
    // first ". ". The comment is decoded, escaped and divided in one pass.
    void putDesc(int row, const TimeEntry &e, const Part &part, QByteArrayView comment)
    {
        bool divide = m_both;
        if (part.way == Part::Plain) {
            putPlainPart(e.projects);
            divide = false;
        } else if (part.way == Part::General) {
            const QString general = m_entries.projectsPart(row);
            if (!general.isEmpty()) {
                m_out.room(RowWriter::escapedRoom(general.size() + 1) + m_rowRoom);
                putProjects(general);
                divide = false;
            }
        }
        char16_t *const start = reinterpret_cast<char16_t *>(m_out.at());
        if (char16_t *const end = putUtf8Escaped(start, reinterpret_cast<const uchar *>(comment.data()), comment.size(), divide)) {
            m_out.advance(m_out.at() + (end - start));
            return;
        }
        putGeneralComment(comment, divide);
    }

    // Bytes that are no UTF-8, read by Qt's own decoder: as descMarkup writes them.
    Q_NEVER_INLINE void putGeneralComment(QByteArrayView comment, bool divide)
    {
        const QString text = QString::fromUtf8(comment);
        const qsizetype stop = divide ? firstStop(QStringView(text), QChar(u'.'), QChar(u' ')) : -1;
        if (stop < 0) {
            m_out.putEscaped(text);
            return;
        }
        m_out.putEscaped(QStringView(text).first(stop + 1));
        m_out.put(u"<br />");
        m_out.putEscaped(QStringView(text).sliced(stop + 2));
    }

    RowWriter m_out;
    const TimeEntriesModel &m_entries;
    const EntryTexts &m_texts;
    const MomentTexts &m_moments;
    const bool m_both;
    const bool m_plainMoments;
    std::array<HoursSlot, 64> m_hours;
    struct Month {
        qint64 first = 1; // day numbers; none when first > last
        qint64 last = 0;
        QVarLengthArray<QChar, 48> text; // with room to copy in blocks
        qsizetype size = 0;
        qsizetype dayAt = 0;
    } m_month;
    const qsizetype m_timeRoom;
    std::array<Hour, 24> m_dayHours;
    QVarLengthArray<QChar, 1> m_hourTexts;
    std::vector<double> m_breakValues;
    // "Filed in: " in the language in use, escaped; looked up once a document.
    const QString m_lead;
    std::vector<Name> m_byId;
    QString m_nameTexts;
    qsizetype m_meanName = 0;
    SheetTotals m_totals;
    // The room a row asked for; a cell made the slow way asks for its own room on top.
    qsizetype m_rowRoom = 0;
};

} // namespace

SheetTotals writeListRows(QString &html, const TimeEntriesModel &entries, ShowMode mode)
{
    return ListRows(html, entries, mode).write();
}

} // namespace timesheet
