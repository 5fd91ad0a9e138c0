#pragma once

#include "copyscan.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <iterator>

// The pieces both ways of writing a time sheet's rows share: from sheet rows and straight from
// a time registration list.
namespace timesheet::cells {

// What toHtmlEscaped does, appended in place: no temporary per cell.
void appendEscaped(QString &out, QStringView text);
void appendEscaped(QString &out, QLatin1String text);

// The escaped cell text; with both shown, the projects part ends at the first ". " and the
// comment follows on a line of its own. A text without ". " has nothing to divide.
QString descMarkup(QStringView text, bool both);
// The same for a list's cell, without first joining its projects part and comment (UTF-8).
QString descMarkup(QStringView projects, QByteArrayView comment, bool both);

// The number value of an hours or break cell.
double cellValue(const QString &text);

// The fixed markup around and between the cells of a row, with the line breaks of endOfLine().
#ifdef Q_OS_WIN
inline constexpr char16_t rowStart[] = u"<tr>\r\n<td>";
inline constexpr char16_t cellBetween[] = u"</td>\r\n<td>";
inline constexpr char16_t rowEnd[] = u"</td>\r\n</tr>\r\n";
#else
inline constexpr char16_t rowStart[] = u"<tr>\n<td>";
inline constexpr char16_t cellBetween[] = u"</td>\n<td>";
inline constexpr char16_t rowEnd[] = u"</td>\n</tr>\n";
#endif
// Their characters in one row of five cells.
inline constexpr qsizetype rowMarkupSize = std::size(rowStart) + 4 * std::size(cellBetween) + std::size(rowEnd) - 6;

// Writes the many rows of a document straight into its text: room is made once per row, then
// every fragment is copied without further checks.
class RowWriter {
public:
    explicit RowWriter(QString &text) : m_text(text), m_used(text.size()) {}

    // 1 for a character escaping changes, else 0.
    static unsigned markup(unsigned c)
    {
        return unsigned(c == '<') | unsigned(c == '>') | unsigned(c == '&') | unsigned(c == '"');
    }

    // The most characters escaping can make of n characters ("&quot;" for '"').
    static qsizetype escapedRoom(qsizetype n) { return n * 6; }

    void room(qsizetype n)
    {
        if (m_text.size() - m_used < n) {
            // Reserved room is taken first; beyond it the text grows by doubling.
            const qsizetype capacity = m_text.capacity();
            m_text.resize(capacity - m_used >= n ? capacity : qMax(capacity * 2, m_used + n));
        }
        m_at = m_text.data() + m_used;
    }
    // Where the next character goes, for writers that fill the room themselves; advance() then
    // takes what they wrote.
    QChar *at() const { return m_at; }
    void advance(QChar *end)
    {
        m_used += end - m_at;
        m_at = end;
    }
    // The text written so far (moved when room() makes more).
    const QChar *text() const { return m_text.constData(); }
    // How much is written, and a return to that point (what was written after it is dropped).
    qsizetype used() const { return m_used; }
    void rewind(qsizetype used)
    {
        m_at -= m_used - used;
        m_used = used;
    }

    void put(QStringView text)
    {
        m_at = std::copy(text.begin(), text.end(), m_at);
        m_used += text.size();
    }
    template <std::size_t N>
    void put(const char16_t (&text)[N])
    {
        m_at = write(m_at, text);
        m_used += N - 1;
    }
    void putEscaped(QStringView text)
    {
        const char16_t *const chars = text.utf16();
        if (!holdsMarkup(chars, text.size())) {
            m_at = std::copy(text.begin(), text.end(), m_at);
            m_used += text.size();
            return;
        }
        QChar *const start = m_at;
        for (qsizetype i = 0; i < text.size(); ++i)
            putEscaped(chars[i]);
        m_used += m_at - start;
    }
    void finish() { m_text.truncate(m_used); }

private:
    template <std::size_t N>
    static QChar *write(QChar *at, const char16_t (&entity)[N])
    {
        return std::copy(entity, entity + N - 1, at);
    }
    // Whether any character is one escaping changes. Written without an early exit, so that
    // the compiler checks many characters at a time.
    static bool holdsMarkup(const char16_t *chars, qsizetype n)
    {
        unsigned found = 0;
        for (qsizetype i = 0; i < n; ++i)
            found |= markup(chars[i]);
        return found;
    }
    // The four characters escaping changes all lie below 64: one test of a mask passes the rest.
    void putEscaped(char16_t c)
    {
        constexpr quint64 marked = (1ull << '<') | (1ull << '>') | (1ull << '&') | (1ull << '"');
        if (c >= 64 || !(marked >> c & 1)) {
            *m_at++ = QChar(c);
            return;
        }
        switch (c) {
        case u'<': m_at = write(m_at, u"&lt;"); break;
        case u'>': m_at = write(m_at, u"&gt;"); break;
        case u'&': m_at = write(m_at, u"&amp;"); break;
        default: m_at = write(m_at, u"&quot;"); break;
        }
    }

    QString &m_text;
    qsizetype m_used;
    QChar *m_at = nullptr;
};

} // namespace timesheet::cells
