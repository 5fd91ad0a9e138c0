#pragma once

#include "report.h"

class QChart;

// The report's figures as stacked bars: a bar per row of the table, a stacked set per column,
// a legend, the value axis in hours and each figure as the tooltip of its piece.
namespace reportChart {

QChart *make(const reports::Table &table);

} // namespace reportChart
