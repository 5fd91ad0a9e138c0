// numbers::numberValue on any text: never a crash, never a non-finite value, and always the
// value of the longest leading [sign]digits[.digits] (or [sign].digits), read independently
// here with std::from_chars.
#include "fuzzsupport.h"

#include "data/numbers.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

double expectedValue(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]+)?|\\.[0-9]+)"));
    // The number is ASCII; the rest stands in as "x", as the matcher refuses lone surrogates.
    QString ascii = text;
    for (QChar &c : ascii) {
        if (c.unicode() > 0x7f)
            c = u'x';
    }
    const QRegularExpressionMatch match = leading.match(ascii);
    if (!match.hasMatch())
        return 0;
    QByteArray number = match.captured().toLatin1();
    if (number.startsWith('+'))
        number.remove(0, 1); // from_chars takes no plus sign
    double value = 0;
    const auto [end, ec] = std::from_chars(number.constData(), number.constData() + number.size(), value);
    if (ec != std::errc() || end != number.constData() + number.size())
        return 0; // too large for a double: the program reads no number at all
    return value;
}

void check(const QString &text)
{
    const double value = numbers::numberValue(text);
    FUZZ_CHECK(std::isfinite(value), text);
    const double expected = expectedValue(text);
    // Below the normal range the two readers may disagree on rounding to zero.
    const bool bothTiny = std::fabs(value) < 1e-300 && std::fabs(expected) < 1e-300;
    FUZZ_CHECK(value == expected || bothTiny,
               QStringLiteral("text \"%1\": read %2, expected %3")
                   .arg(text).arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::pinEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check(fuzz::utf8(data, size));
    // The same bytes as UTF-16 units reach lone surrogates and any QChar.
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, units.size() * sizeof(QChar));
    check(units);
    return 0;
}
