#pragma once

#include "clock/timeentries.h"

#include <QString>

class TimeEntriesModel;

namespace timesheet {

// The sums of the hours and break cells, as the sum row counts them.
struct SheetTotals {
    double hours = 0;
    double breakMinutes = 0;
};

// Appends one table row per entry of the list, the cells as the list shows them, escaped.
SheetTotals writeListRows(QString &html, const TimeEntriesModel &entries, ShowMode mode);

} // namespace timesheet
