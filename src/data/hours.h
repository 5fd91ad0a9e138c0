#pragma once

#include <QString>
#include <QtGlobal>

// Net hours of an entry counted in whole steps of 1/R hour.
namespace hours {

// The rounding setting as used: whole steps per hour, never below 1 (so nothing divides by
// zero) and never finer than a second.
int roundingSteps(const QString &settingValue);

struct EntrySteps {
    qint64 net = 0;    // net hours × R, rounded
    qint64 breaks = 0; // break × R, rounded
};

// The largest break an entry counts, in minutes (about 1900 years); a stored value beyond it
// counts as this much.
inline constexpr double maxBreakMinutes = 1e9;

// seconds: from clock-in to clock-out (negative when out lies before in);
// breakText: the stored break in minutes, empty when none.
EntrySteps entrySteps(qint64 seconds, const QString &breakText, int steps);

} // namespace hours
