#include "sqldatetime.h"

namespace sqlDateTime {
namespace {
int digits(QStringView text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}
} // namespace

QString format(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool parse(QStringView text, QDate &date, QTime &time)
{
    // Other tools write a moment without its seconds; it reads as the full minute.
    const bool minuteForm = text.size() == 16;
    if (text.size() < 16 || text[4] != u'-' || text[7] != u'-' || text[10] != u' '
        || text[13] != u':' || (!minuteForm && (text.size() < 19 || text[16] != u':')))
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

} // namespace sqlDateTime
