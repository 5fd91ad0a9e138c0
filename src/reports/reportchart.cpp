#include "reportchart.h"

#include "shell/besideprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <algorithm>
#include <cmath>

namespace reportChart {
namespace {

ReportChartFactory *factory(QString *error)
{
    static QPluginLoader loader(modulePath());
    auto *charts = qobject_cast<ReportChartFactory *>(loader.instance());
    if (!charts && error) {
        // Qt names the file only when it is there but cannot be loaded; a missing one is named here.
        const QString path = QDir::toNativeSeparators(modulePath());
        *error = loader.errorString();
        if (!error->contains(path))
            *error += QStringLiteral(" (%1)").arg(path);
    }
    return charts;
}

} // namespace

ChartFigures figures(const reports::Table &table)
{
    ChartFigures f;
    // Lying bars run from the bottom up: the rows go in last first, so the table's first row
    // lies on top.
    f.rows = QStringList(table.rows.crbegin(), table.rows.crend());
    f.columns = table.columns;
    f.legend = table.columns.size() <= legendLimit;
    for (int column = 0; column < table.columns.size(); ++column) {
        QList<double> hours;
        QStringList tips;
        for (auto row = table.rows.size() - 1; row >= 0; --row) {
            const qint64 units = table.cells.at(row).at(column);
            hours << table.hours(units);
            tips << QCoreApplication::translate("reports", "%1, %2: %3 hours")
                        .arg(table.rows.at(row), table.columns.at(column), table.text(units));
        }
        f.hours << hours;
        f.tips << tips;
    }
    f.rowTitle = reports::rowHeading(table.grouping);
    f.valueTitle = QCoreApplication::translate("reports", "Hours");
    // The highest and lowest stack (an entry whose clock-out lies before its clock-in counts
    // below zero), to whole hours so the axis ends on labels.
    double top = 0, bottom = 0;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        qint64 up = 0, down = 0;
        for (qint64 units : table.cells.at(row))
            (units > 0 ? up : down) += units;
        top = std::max(top, table.hours(up));
        bottom = std::min(bottom, table.hours(down));
    }
    f.low = std::floor(bottom);
    f.high = std::max(1.0, std::ceil(top));
    return f;
}

QWidget *createView(QWidget *parent, QString *error)
{
    ReportChartFactory *charts = factory(error);
    return charts ? charts->createView(parent) : nullptr;
}

void show(QWidget *view, const reports::Table &table)
{
    if (ReportChartFactory *charts = factory(nullptr))
        charts->show(view, figures(table));
}

bool draw(const reports::Table &table, QPainter &painter, const QRectF &target, QString *error)
{
    ReportChartFactory *charts = factory(error);
    if (charts)
        charts->draw(figures(table), painter, target);
    return charts != nullptr;
}

QString modulePath()
{
    return besideProgram(QUORVEL_CHART_MODULE);
}

} // namespace reportChart
