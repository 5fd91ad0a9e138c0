#include "sheetcells.h"

#include "data/numbers.h"

#include <algorithm>

namespace timesheet::cells {

namespace {

template <typename Text>
void appendEscapedText(QString &out, Text text)
{
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = QChar(text[i]).unicode();
        const char16_t *entity = nullptr;
        switch (c) {
        case u'<': entity = u"&lt;"; break;
        case u'>': entity = u"&gt;"; break;
        case u'&': entity = u"&amp;"; break;
        case u'"': entity = u"&quot;"; break;
        default: continue;
        }
        out.append(text.mid(plainFrom, i - plainFrom));
        out.append(QStringView(entity));
        plainFrom = i + 1;
    }
    out.append(text.mid(plainFrom));
}

// Where the first ". " starts, or -1.
qsizetype firstStop(QStringView text)
{
    for (qsizetype i = text.indexOf(u'.'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'.', i + 1)) {
        if (text[i + 1] == u' ')
            return i;
    }
    return -1;
}

} // namespace

void appendEscaped(QString &out, QStringView text)
{
    appendEscapedText(out, text);
}

void appendEscaped(QString &out, QLatin1String text)
{
    appendEscapedText(out, text);
}

QString descMarkup(QStringView text, bool both)
{
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype stop = both ? firstStop(text) : -1;
    if (stop < 0) {
        appendEscaped(out, text);
        return out;
    }
    appendEscaped(out, text.first(stop + 1));
    out.append(QLatin1String("<br />"));
    appendEscaped(out, text.sliced(stop + 2));
    return out;
}

// A projects part always ends in ". ", so with one the division falls inside it. Plain ASCII
// comments are escaped straight from their bytes.
QString descMarkup(QStringView projects, QByteArrayView comment, bool both)
{
    const bool ascii = std::all_of(comment.cbegin(), comment.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii || (both && projects.isEmpty()))
        return descMarkup(projects.toString() + QString::fromUtf8(comment), both);
    QString out;
    out.reserve(projects.size() + comment.size() + 8);
    const qsizetype stop = both ? firstStop(projects) : -1;
    if (stop < 0) {
        appendEscaped(out, projects);
    } else {
        appendEscaped(out, projects.first(stop + 1));
        out.append(QLatin1String("<br />"));
        appendEscaped(out, projects.sliced(stop + 2));
    }
    appendEscaped(out, QLatin1String(comment.data(), comment.size()));
    return out;
}

// The cells the list makes are plain decimals, read here directly: a whole number over a power
// of ten is rounded once, exactly as a full parse rounds it. Anything else takes the general
// reading.
double cellValue(const QString &text)
{
    constexpr double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const qsizetype n = text.size();
    if (n == 0 || n > 15)
        return numbers::numberValue(text);
    qint64 digits = 0;
    qsizetype point = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            digits = digits * 10 + (c - u'0');
        else if (c == u'.' && point < 0 && i > 0 && i + 1 < n)
            point = i;
        else
            return numbers::numberValue(text);
    }
    const qsizetype decimals = point < 0 ? 0 : n - point - 1;
    if (decimals > 6)
        return numbers::numberValue(text);
    return double(digits) / scales[decimals];
}

} // namespace timesheet::cells
