/*
 * Computes and prints the report's figures. median sorts its own copy of the values, ratio divides
 * a figure's value by its floor, and passes judges the ratio or the bare value against the bar.
 * print writes a full block per figure, and printSummaryLine writes one line per figure. Both stop
 * at the pending text when there is one. Every line is flushed at once.
 */
#include "figures.h"

#include <QFile>
#include <QLocale>
#include <QTimeZone>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace bench {

// The list is passed by value, so sorting leaves the caller's list as it was. An empty list gives
// 0.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    // {3, 1, 2} gives 2; {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

std::optional<double> Figure::ratio() const
{
    // A missing floor, or one of zero or below, gives no ratio, which avoids dividing by zero.
    if (!floor || *floor <= 0)
        return std::nullopt;
    return value / *floor;
}

bool Figure::passes() const
{
    // A figure that has a floor but no ratio fails the bar.
    if (floor)
        return ratio() && *ratio() <= bar;
    return value <= bar;
}

namespace {
void out(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Flushed at once, so each line appears in order even when stdout is a pipe.
    std::fflush(stdout);
}
} // namespace

void printHeader()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    // Keeps the first three fields of /proc/loadavg, the 1, 5 and 15 minute averages.
    const QString loadText = load.open(QIODevice::ReadOnly)
        ? QString::fromLatin1(load.readAll()).section(u' ', 0, 2)
        : QStringLiteral("unknown");
    out(QStringLiteral("Machine: %1 cores, load average %2 (medians absorb other builders' load); "
                       "locale %3, time zone %4")
            .arg(QThread::idealThreadCount())
            .arg(loadText, QLocale().name(), QString::fromUtf8(QTimeZone::systemTimeZoneId())));
}

void print(const Figure &f)
{
    out(QString());
    out(f.name);
    if (!f.pending.isEmpty()) {
        out((f.broken ? QStringLiteral("  FAILED: ") : QStringLiteral("  PENDING: ")) + f.pending);
        return;
    }
    out(QStringLiteral("  median %1 %2").arg(f.value, 0, 'f', 2).arg(f.unit));
    if (f.floor) {
        out(QStringLiteral("  floor  %1 %2  (%3)").arg(*f.floor, 0, 'f', 2).arg(f.unit, f.floorName));
        const std::optional<double> r = f.ratio();
        out(QStringLiteral("  ratio  %1x   bar <= %2x%3   %4")
                .arg(r ? QString::number(*r, 'f', 2) : QStringLiteral("n/a"))
                .arg(f.bar, 0, 'f', 2)
                .arg(f.aim ? QStringLiteral(", aim %1x").arg(*f.aim, 0, 'f', 2) : QString())
                .arg(f.passes() ? QStringLiteral("PASS") : QStringLiteral("OVER")));
    } else {
        // A bar without a floor is a plain limit on the value, so it is printed without decimals.
        out(QStringLiteral("  bar <= %1 %2   %3")
                .arg(f.bar, 0, 'f', 0)
                .arg(f.unit, f.passes() ? QStringLiteral("PASS") : QStringLiteral("OVER")));
    }
    for (const Figure::Detail &d : f.details) {
        out(QStringLiteral("    %1: %2 %3%4")
                .arg(d.name)
                .arg(d.value, 0, 'f', 2)
                .arg(f.unit, d.note.isEmpty() ? QString() : QStringLiteral("  (") + d.note + u')'));
    }
    if (!f.note.isEmpty())
        out(QStringLiteral("  ") + f.note);
}

void printSummaryLine(const Figure &f)
{
    QString line = QStringLiteral("  ") + f.name + QStringLiteral(": ");
    if (!f.pending.isEmpty()) {
        out(line + (f.broken ? QStringLiteral("FAILED") : QStringLiteral("PENDING")));
        return;
    }
    const QString verdict = f.passes() ? QStringLiteral("PASS") : QStringLiteral("OVER");
    // The ratio form appears only when a ratio exists. A floor of zero or below falls through to
    // the value form.
    if (const std::optional<double> r = f.ratio()) {
        out(line + QStringLiteral("%1 / %2 %3 = %4x (bar %5x) %6")
                       .arg(f.value, 0, 'f', 2)
                       .arg(*f.floor, 0, 'f', 2)
                       .arg(f.unit)
                       .arg(*r, 0, 'f', 2)
                       .arg(f.bar, 0, 'f', 2)
                       .arg(verdict));
    } else {
        out(line + QStringLiteral("%1 %2 (bar %3 %2) %4").arg(f.value, 0, 'f', 1).arg(f.unit).arg(f.bar, 0, 'f', 0).arg(verdict));
    }
}

} // namespace bench
