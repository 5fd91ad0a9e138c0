#pragma once

#include <QDate>
#include <QPair>

// The periods a report offers, counted from today.
namespace reportRange {

enum class Period { ThisWeek, LastWeek, ThisMonth, LastMonth, Chosen };

// First and last day of the period; for Chosen, none (the dates chosen stand).
QPair<QDate, QDate> of(Period period, const QDate &today);

} // namespace reportRange
