/*
 * Turns a period into its first and last day, weeks running Monday to Sunday.
 */
#include "reportrange.h"

namespace reportRange {

QPair<QDate, QDate> of(Period period, const QDate &today)
{
    // dayOfWeek is 1 for Monday, so a Thursday (4) goes back three days.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const QDate firstOfMonth(today.year(), today.month(), 1);
    switch (period) {
    case Period::ThisWeek:
        return {monday, monday.addDays(6)};
    case Period::LastWeek:
        return {monday.addDays(-7), monday.addDays(-1)};
    case Period::ThisMonth:
        // The month's last day is the day before the next month's first.
        return {firstOfMonth, firstOfMonth.addMonths(1).addDays(-1)};
    case Period::LastMonth:
        return {firstOfMonth.addMonths(-1), firstOfMonth.addDays(-1)};
    case Period::Chosen:
        break;
    }
    // Chosen gives two invalid dates.
    return {};
}

} // namespace reportRange
