#pragma once

#include "chartfigures.h"
#include "report.h"

class QPainter;
class QRectF;
class QWidget;

// The report's figures as stacked bars: a bar per row of the table, a stacked set per column,
// a legend, the value axis in hours and each figure as the tooltip of its piece. The chart is
// drawn by a module loaded on first use; each call that needs it says why when it is missing.
namespace reportChart {

// The most columns the legend names: beyond a dozen its colours repeat and its names are cut
// short; each piece's tooltip and the table's heading still name them.
constexpr int legendLimit = 12;

ChartFigures figures(const reports::Table &table);
// An empty chart control, null with the reason in `error` when the module cannot be loaded.
QWidget *createView(QWidget *parent, QString *error);
// Shows the table in a control made by createView.
void show(QWidget *view, const reports::Table &table);
// Draws the table's chart into target; false with the reason in `error` without the module.
bool draw(const reports::Table &table, QPainter &painter, const QRectF &target, QString *error);
// Where the module lies: beside the program the same way in the build tree and once installed.
QString modulePath();

} // namespace reportChart
