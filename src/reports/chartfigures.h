#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <algorithm>

class QPainter;
class QRectF;
class QWidget;

// A report's figures as the chart draws them: plain numbers and texts, so the chart module
// needs nothing of the program but Qt.
struct ChartFigures {
    QStringList rows;           // a lying bar each, from the bottom up
    QStringList columns;        // a stacked set each
    QList<QList<double>> hours; // [column][row]
    QList<QStringList> tips;    // [column][row]: each piece's tooltip
    QString rowTitle;
    QString valueTitle;
    double low = 0; // the value axis's range, before it is made nice
    double high = 1;
    bool legend = true;
};

// The height a chart of so many bars needs for each bar's name to be read: two lines a bar, as
// the axis keeps a margin above and below each name, and below them the hours axis and the legend.
inline int chartHeight(qsizetype bars, int lineSpacing)
{
    return std::max(300, int(bars) * lineSpacing * 2 + 9 * lineSpacing);
}

// What the chart module exports. Qt's chart library and the OpenGL libraries it brings cost
// every start memory, so the module is loaded only when a report is first shown or saved.
class ReportChartFactory {
public:
    virtual ~ReportChartFactory() = default;
    // An empty chart control; its parent owns it.
    virtual QWidget *createView(QWidget *parent) = 0;
    // Shows the figures in a control made by createView, in place of its chart.
    virtual void show(QWidget *view, const ChartFigures &figures) = 0;
    // Draws the figures' chart into target, as vectors where the painter keeps them.
    virtual void draw(const ChartFigures &figures, QPainter &painter, const QRectF &target) = 0;
};

#define ReportChartFactory_iid "org.quorvel.ReportChartFactory/1"
Q_DECLARE_INTERFACE(ReportChartFactory, ReportChartFactory_iid)
