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
    // Longest prefix of the form [sign]digits[.digits]: no blanks before it, no exponent, so
    // "1e2x" is 1 and " 5" is 0. A lone fraction such as ".5" still counts.
    const int n = int(text.size());
    const auto isDigit = [&text](int at) { return text[at] >= u'0' && text[at] <= u'9'; };
    int i = 0;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < n && isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        int j = i + 1;
        while (j < n && isDigit(j))
            ++j;
        if (j > i + 1) {
            digits += j - i - 1;
            i = j;
        }
    }
    if (digits == 0)
        return 0;
    bool ok = false;
    const double v = QLocale::c().toDouble(QStringView(text).left(i), &ok);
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
