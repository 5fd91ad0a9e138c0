#include "numbers.h"

#include <QLocale>

#include <cmath>

namespace numbers {

double numberValue(const QString &text)
{
    // Ids, minutes and settings are plain digits: read those without the general parser.
    if (!text.isEmpty() && text.size() <= 15) {
        qint64 whole = 0;
        bool digitsOnly = true;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9') {
                digitsOnly = false;
                break;
            }
            whole = whole * 10 + (c.unicode() - u'0');
        }
        if (digitsOnly)
            return double(whole);
    }
    // Longest prefix of the form [blanks][sign]digits[.digits][e[sign]digits].
    const int n = int(text.size());
    int i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const int start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        int j = i + 1;
        int fraction = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            ++j;
            ++fraction;
        }
        if (fraction > 0 || digits > 0) {
            digits += fraction;
            i = j;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const int expStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        if (j > expStart)
            i = j;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(QStringView(text).mid(start, i - start), &ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'f', 10);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

double roundHalfAway(double value)
{
    return std::round(value);
}

qint64 roundRatio(qint64 numerator, qint64 denominator)
{
    if (denominator == 0)
        return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 magnitude = numerator < 0 ? -numerator : numerator;
    const qint64 rounded = (magnitude / denominator) + ((magnitude % denominator) * 2 >= denominator ? 1 : 0);
    return numerator < 0 ? -rounded : rounded;
}

QString stepsText(qint64 steps, int divisor)
{
    if (divisor <= 0)
        return QStringLiteral("0");
    if (steps % divisor == 0)
        return QString::number(steps / divisor);
    // Exact when the divisor divides a power of ten.
    for (qint64 scale = 10; scale <= 1000000; scale *= 10) {
        if ((steps * scale) % divisor == 0) {
            const qint64 scaled = steps * scale / divisor;
            const qint64 magnitude = scaled < 0 ? -scaled : scaled;
            QString fraction = QString::number(magnitude % scale).rightJustified(
                QString::number(scale).size() - 1, u'0');
            while (fraction.endsWith(u'0'))
                fraction.chop(1);
            return QStringLiteral("%1%2.%3")
                .arg(scaled < 0 ? QStringLiteral("-") : QString())
                .arg(magnitude / scale)
                .arg(fraction);
        }
    }
    // Steps that never end in decimals (thirds) are shown to the hundredth.
    return numberText(std::round(double(steps) / divisor * 100) / 100);
}

} // namespace numbers
