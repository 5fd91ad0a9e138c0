#include "sqldatetime.h"

namespace sqlDateTime {
namespace {
char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return uchar(c); }

template <typename Text>
int digits(Text text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = unit(text[i]);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// UTF-16 or UTF-8 alike: a moment is plain ASCII, and anything else fails in both.
template <typename Text>
bool parseText(Text text, QDate &date, QTime &time)
{
    // Other tools write a moment without its seconds; it reads as the full minute.
    const bool minuteForm = text.size() == 16;
    if (text.size() < 16 || unit(text[4]) != u'-' || unit(text[7]) != u'-' || unit(text[10]) != u' '
        || unit(text[13]) != u':' || (!minuteForm && (text.size() < 19 || unit(text[16]) != u':')))
        return false;
    const int y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const int h = digits(text, 11, 2), mi = digits(text, 14, 2);
    const int s = minuteForm ? 0 : digits(text, 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0)
        return false;
    date = QDate(y, mo, d);
    time = QTime(h, mi, s);
    return date.isValid() && time.isValid();
}
} // namespace

QString format(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool parse(QStringView text, QDate &date, QTime &time)
{
    return parseText(text, date, time);
}

bool parse(QByteArrayView text, QDate &date, QTime &time)
{
    return parseText(text, date, time);
}

} // namespace sqlDateTime
