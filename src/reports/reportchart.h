#pragma once

#include "report.h"

class QChart;

// The report's figures as stacked bars: a bar per row of the table, a stacked set per column,
// a legend, the value axis in hours and each figure as the tooltip of its piece.
namespace reportChart {

// The most columns the legend names.
constexpr int legendLimit = 12;

// The height a chart of so many rows needs for each bar's name to be read.
int preferredHeight(int rows, int lineSpacing);

QChart *make(const reports::Table &table);

} // namespace reportChart
