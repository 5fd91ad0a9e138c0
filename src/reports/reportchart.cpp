#include "reportchart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

namespace reportChart {

QChart *make(const reports::Table &table)
{
    auto *chart = new QChart;
    chart->setObjectName(QStringLiteral("chartReport"));
    auto *series = new QStackedBarSeries(chart);
    for (int column = 0; column < table.columns.size(); ++column) {
        auto *set = new QBarSet(table.columns.at(column), series);
        QStringList tips;
        for (int row = 0; row < table.rows.size(); ++row) {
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
    groups->append(table.rows);
    groups->setTitleText(reports::rowHeading(table.grouping));
    chart->addAxis(groups, Qt::AlignBottom);
    series->attachAxis(groups);
    auto *hours = new QValueAxis(chart);
    hours->setTitleText(QCoreApplication::translate("reports", "Hours"));
    hours->setLabelFormat(QStringLiteral("%g"));
    // The highest and lowest stack (an entry whose clock-out lies before its clock-in counts
    // below zero), to whole hours so the axis ends on labels.
    double top = 0, bottom = 0;
    for (int row = 0; row < table.rows.size(); ++row) {
        qint64 up = 0, down = 0;
        for (qint64 units : table.cells.at(row))
            (units > 0 ? up : down) += units;
        top = std::max(top, table.hours(up));
        bottom = std::min(bottom, table.hours(down));
    }
    hours->setRange(std::floor(bottom), std::max(1.0, std::ceil(top)));
    hours->applyNiceNumbers();
    chart->addAxis(hours, Qt::AlignLeft);
    series->attachAxis(hours);

    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

} // namespace reportChart
