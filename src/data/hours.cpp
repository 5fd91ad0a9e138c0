/*
 * Turns an entry's length and its stored break into whole rounding steps, rounding the break first
 * and taking it off the length, so net and break count in the same step.
 */
#include "hours.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace hours {

int roundingSteps(const QString &settingValue)
{
    const double v = numbers::numberValue(settingValue);
    if (!(v >= 1))
        return 1;
    return v > 3600 ? 3600 : int(v);
}

EntrySteps entrySteps(qint64 seconds, const QString &breakText, int steps)
{
    EntrySteps result;
    if (!breakText.isEmpty()) {
        // A stored break beyond any real one is held where the totals cannot overflow.
        const double read = numbers::numberValue(breakText);
        const double minutes = std::isnan(read) ? 0 : std::clamp(read, -maxBreakMinutes, maxBreakMinutes);
        if (minutes == std::floor(minutes))
            result.breaks = numbers::roundRatio(qint64(minutes) * steps, 60);
        else
            result.breaks = qint64(numbers::roundHalfAway(minutes / 60 * steps));
    }
    // Example: 8 h (28800 s), a 45-minute break, 4 steps: breaks 180/60 = 3, net (115200 −
    // 10800)/3600 = 29, which is 7.25 h.
    result.net = numbers::roundRatio(seconds * steps - result.breaks * 3600, 3600);
    return result;
}

} // namespace hours
