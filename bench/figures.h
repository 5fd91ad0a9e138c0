#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace bench {

double median(QList<double> values);

// One line of the report: a median beside its floor (or a limit alone), judged by a bar.
struct Figure {
    QString name;
    double value = 0;
    QString unit;             // "ms" or "MiB"
    std::optional<double> floor; // the same work done by the bare minimum
    QString floorName;
    double bar = 0;           // on the ratio when there is a floor, else on the value
    std::optional<double> aim; // the better figure aimed at, within the bar
    QString pending;          // why the figure could not be measured (yet)
    bool broken = false;      // measuring failed, as opposed to not being possible yet
    QString note;
    struct Detail {
        QString name;
        double value = 0;
        QString note;
    };
    // Parts of the same work timed alone, to show where the time goes.
    QList<Detail> details;

    std::optional<double> ratio() const;
    bool passes() const;
};

void printHeader();
void print(const Figure &figure);
// One line per figure for the end of the report.
void printSummaryLine(const Figure &figure);

} // namespace bench
