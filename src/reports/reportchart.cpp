#include "reportchart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QHorizontalStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace reportChart {

int preferredHeight(int rows, int lineSpacing)
{
    // Two lines a bar, as the axis keeps a margin above and below each name; below them the
    // hours axis and the legend.
    return std::max(300, rows * lineSpacing * 2 + 9 * lineSpacing);
}

QChart *make(const reports::Table &table)
{
    auto *chart = new QChart;
    chart->setObjectName(QStringLiteral("chartReport"));
    // Lying bars: the names of the groups stay readable beside them however many there are.
    // Such bars run from the bottom up, so the rows go in last first and the table's first row
    // lies on top.
    auto *series = new QHorizontalStackedBarSeries(chart);
    for (int column = 0; column < table.columns.size(); ++column) {
        auto *set = new QBarSet(table.columns.at(column), series);
        QStringList tips;
        for (auto row = table.rows.size() - 1; row >= 0; --row) {
            const qint64 units = table.cells.at(row).at(column);
            set->append(table.hours(units));
            tips << QCoreApplication::translate("reports", "%1, %2: %3 hours")
                        .arg(table.rows.at(row), table.columns.at(column), table.text(units));
        }
        QObject::connect(set, &QBarSet::hovered, set, [tips](bool over, int index) {
            if (over)
                QToolTip::showText(QCursor::pos(), tips.value(index));
            else
                QToolTip::hideText();
        });
        series->append(set);
    }
    chart->addSeries(series);

    auto *groups = new QBarCategoryAxis(chart);
    groups->append(QStringList(table.rows.crbegin(), table.rows.crend()));
    groups->setTitleText(reports::rowHeading(table.grouping));
    // A name cut short to "..." names nothing; the chart is made tall enough for them.
    groups->setTruncateLabels(false);
    chart->addAxis(groups, Qt::AlignLeft);
    series->attachAxis(groups);
    auto *hours = new QValueAxis(chart);
    hours->setTitleText(QCoreApplication::translate("reports", "Hours"));
    hours->setLabelFormat(QStringLiteral("%g"));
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
    hours->setRange(std::floor(bottom), std::max(1.0, std::ceil(top)));
    hours->applyNiceNumbers();
    chart->addAxis(hours, Qt::AlignBottom);
    series->attachAxis(hours);

    // Beyond a dozen the legend's colours repeat and its names are cut short; each piece's
    // tooltip and the table's heading still name them.
    chart->legend()->setVisible(table.columns.size() <= legendLimit);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

} // namespace reportChart
