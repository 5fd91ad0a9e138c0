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

// What QDate(y, m, d) gives, without the calendar's general code: the day number of a valid
// Gregorian date, else the invalid date.
QDate dateOf(int y, int m, int d)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1)
        return {};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > days[m - 1] + (m == 2 && leap))
        return {};
    // Counted from March, so that the leap day comes last in its year.
    const int a = (14 - m) / 12;
    const qint64 yy = y + 4800 - a;
    const int mm = m + 12 * a - 3;
    return QDate::fromJulianDay(d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045);
}

// What QTime(h, m, s) gives.
QTime timeOf(int h, int m, int s)
{
    if (h > 23 || m > 59 || s > 59)
        return {};
    return QTime::fromMSecsSinceStartOfDay(((h * 60 + m) * 60 + s) * 1000);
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
    date = dateOf(y, mo, d);
    time = timeOf(h, mi, s);
    return date.isValid() && time.isValid();
}
} // namespace

QString format(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString dayStart(const QDate &day)
{
    return day.toString(Qt::ISODate) + QLatin1String(" 00:00:00");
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
