#include "listsheetrows.h"

#include "sheetcells.h"

#include "clock/timeentriesmodel.h"

#include <QHash>

namespace timesheet {

using namespace cells;

namespace {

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

// Writes the rows of thousands of entries with little work per row: moments are written in
// place, hours texts are made once per value, and projects parts and comments are escaped
// straight into the document.
class ListRows {
public:
    ListRows(QString &html, const TimeEntriesModel &entries, ShowMode mode)
        : m_out(html), m_entries(entries), m_moments(entries.moments()),
          m_both(mode.projects && mode.description),
          m_plainMoments(m_moments.directTextsAvoid(u"<>&\""))
    {
        reserve(html);
    }

    SheetTotals write()
    {
        const qsizetype fixed = rowMarkupSize + 2 * m_moments.momentRoom();
        for (int row = 0; row < m_entries.rowCount(); ++row) {
            const TimeEntry &e = m_entries.entry(row);
            const Hours &hours = hoursOf(row, e.netSteps);
            m_rowRoom = fixed + hours.text.size()
                + RowWriter::escapedRoom(e.breakText.size() + e.projects.size() + e.comment.size() + 1);
            m_out.room(m_rowRoom);
            m_out.put(rowStart);
            putMoment(row, TimeEntriesModel::In, e.inDate, e.inTime);
            m_out.put(cellBetween);
            if (!e.isOpen())
                putMoment(row, TimeEntriesModel::Out, e.outDate, e.outTime);
            m_out.put(cellBetween);
            m_out.put(hours.text);
            m_out.put(cellBetween);
            m_out.putEscaped(e.breakText);
            m_out.put(cellBetween);
            putDesc(e);
            m_out.put(rowEnd);
            m_totals.hours += hours.value;
            m_totals.breakMinutes += cellValue(e.breakText);
        }
        m_out.finish();
        return m_totals;
    }

private:
    struct Hours {
        QString text; // escaped
        double value = 0;
    };

    // Room for the rows as they come out without escapes, so that the text is allocated once.
    void reserve(QString &html) const
    {
        qsizetype size = html.size() + 1024;
        for (int row = 0; row < m_entries.rowCount(); ++row) {
            const TimeEntry &e = m_entries.entry(row);
            size += rowMarkupSize + 2 * m_moments.momentRoom() + 24 + e.breakText.size() + e.projects.size()
                + e.comment.size() + 6;
        }
        html.reserve(size);
    }

    const Hours &hoursOf(int row, qint64 steps)
    {
        auto it = m_hours.constFind(steps);
        if (it == m_hours.cend()) {
            const QString text = m_entries.cell(row, TimeEntriesModel::Hours);
            QString escaped;
            appendEscaped(escaped, text);
            it = m_hours.insert(steps, {escaped, cellValue(text)});
        }
        return *it;
    }

    // A moment's text is written in the document itself; only texts the formats cannot write
    // directly, or that could hold markup characters, are made as cell texts.
    void putMoment(int row, int column, QDate date, QTime time)
    {
        if (m_plainMoments) {
            if (QChar *end = m_moments.writeMoment(m_out.at(), date, time)) {
                m_out.advance(end);
                return;
            }
        }
        const QString text = m_entries.cell(row, column);
        m_out.room(RowWriter::escapedRoom(text.size()) + m_rowRoom);
        m_out.putEscaped(text);
    }

    // As descMarkup(entry, both) writes it. A projects part always ends in ". ", so with one the
    // division falls inside it; without, with both shown, the comment is divided at its first
    // ". ". Comments beyond ASCII take the general way.
    void putDesc(const TimeEntry &e)
    {
        const qsizetype from = m_out.used();
        bool ascii = true;
        if (!e.projects.isEmpty()) {
            const QStringView projects(e.projects);
            const qsizetype stop = m_both ? firstStop(projects, QChar(u'.'), QChar(u' ')) : -1;
            if (stop < 0) {
                m_out.putEscaped(projects);
            } else {
                m_out.putEscaped(projects.first(stop + 1));
                m_out.put(u"<br />");
                m_out.putEscaped(projects.sliced(stop + 2));
            }
            ascii = m_out.putAsciiEscaped(e.comment);
        } else {
            const QByteArrayView comment(e.comment);
            const qsizetype stop = m_both ? firstStop(comment, '.', ' ') : -1;
            if (stop < 0) {
                ascii = m_out.putAsciiEscaped(comment);
            } else {
                ascii = m_out.putAsciiEscaped(comment.first(stop + 1));
                if (ascii) {
                    m_out.put(u"<br />");
                    ascii = m_out.putAsciiEscaped(comment.sliced(stop + 2));
                }
            }
        }
        if (ascii)
            return;
        m_out.rewind(from);
        const QString markup = descMarkup(e, m_both);
        m_out.room(markup.size() + m_rowRoom);
        m_out.put(markup);
    }

    RowWriter m_out;
    const TimeEntriesModel &m_entries;
    const MomentTexts &m_moments;
    const bool m_both;
    const bool m_plainMoments;
    QHash<qint64, Hours> m_hours;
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
