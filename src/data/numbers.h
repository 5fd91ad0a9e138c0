#pragma once

#include <QString>
#include <QtGlobal>

// The one way the program reads and writes numbers in texts and rounds them.
namespace numbers {

// The decimal number at the start of a text (full stop as separator); 0 when there is none.
double numberValue(const QString &text);
// Plain decimal with a full stop, no thousands separator, no trailing zeros: 8, 7.5, 7.25.
QString numberText(double value);
// Nearest whole number, an exact half away from zero.
double roundHalfAway(double value);
// numerator / denominator rounded the same way, computed exactly on integers.
qint64 roundRatio(qint64 numerator, qint64 denominator);
// steps / divisor as number text: exact for divisors whose quotients end (1, 2, 4, 5, 10),
// to the hundredth otherwise.
QString stepsText(qint64 steps, int divisor);

} // namespace numbers
