/*
 * Builds the report chart with Qt Charts and exports it as the ReportChartFactory plugin.
 * makeChart turns one ChartFigures into a chart of horizontal stacked bars, a bar per row and a
 * stacked set per column. createView supplies the antialiased view, show swaps a fresh chart into
 * it each time the figures change, and draw renders a throwaway chart into a given painter.
 */
#include "chartfigures.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsScene>
#include <QObject>
#include <QPainter>
#include <QFontMetrics>
#include <QHorizontalStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

namespace {

// Every object made here is a child of the chart or of its series, so deleting the chart frees the
// series, sets and axes with it.
QChart *makeChart(const ChartFigures &figures)
{
    auto *chart = new QChart;
    chart->setObjectName(QStringLiteral("chartReport"));
    // Lying bars: the names of the groups stay readable beside them however many there are.
    auto *series = new QHorizontalStackedBarSeries(chart);
    // Expects hours and tips to hold one list per column, each as long as rows.
    for (int column = 0; column < figures.columns.size(); ++column) {
        auto *set = new QBarSet(figures.columns.at(column), series);
        set->append(figures.hours.at(column));
        // The lambda copies its column's tooltip texts, so it outlives the figures passed in.
        const QStringList tips = figures.tips.at(column);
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
    groups->append(figures.rows);
    groups->setTitleText(figures.rowTitle);
    // A name cut short to "..." names nothing; the chart is made tall enough for them.
    groups->setTruncateLabels(false);
    chart->addAxis(groups, Qt::AlignLeft);
    series->attachAxis(groups);
    auto *hours = new QValueAxis(chart);
    hours->setTitleText(figures.valueTitle);
    hours->setLabelFormat(QStringLiteral("%g"));
    // The range is widened to round tick values, so the axis may reach past low and high.
    hours->setRange(figures.low, figures.high);
    hours->applyNiceNumbers();
    chart->addAxis(hours, Qt::AlignBottom);
    series->attachAxis(hours);

    chart->legend()->setVisible(figures.legend);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

class ReportCharts : public QObject, public ReportChartFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ReportChartFactory_iid)
    Q_INTERFACES(ReportChartFactory)
public:
    QWidget *createView(QWidget *parent) override
    {
        auto *view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }

    void show(QWidget *view, const ChartFigures &figures) override
    {
        auto *chartView = qobject_cast<QChartView *>(view);
        // Anything but a QChartView is left untouched.
        if (!chartView)
            return;
        QChart *old = chartView->chart();
        chartView->setChart(makeChart(figures));
        // The view gives up ownership of the replaced chart, so it is freed here once it is no
        // longer shown.
        delete old;
    }

    void draw(const ChartFigures &figures, QPainter &painter, const QRectF &target) override
    {
        // The scene lives on the stack and deletes the chart it holds when draw returns.
        QGraphicsScene scene;
        QChart *chart = makeChart(figures);
        scene.addItem(chart);
        // More bars than the target holds are drawn at the height they need and scaled to fit.
        const qreal height = chartHeight(figures.rows.size(), QFontMetrics(chart->font()).lineSpacing());
        chart->setGeometry(QRectF(0, 0, target.width(), std::max(target.height(), height)));
        scene.render(&painter, target, chart->geometry());
    }
};

} // namespace

#include "chartmodule.moc"
