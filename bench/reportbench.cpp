/*
 * Times the report over a data file's whole range in three ways, round by round in the same
 * process. The three are a bare SQLite select of the report's rows through the C API,
 * reports::read for the project by employee grouping, and the report window's refresh with the
 * events it leaves. Each round also times reports::read for each of the four groupings. Wall time
 * and process CPU time are kept for the first three, and two warm-up rounds are dropped. Medians
 * fill two figures, and the last round's table gives the counts in the note.
 */
#include "reportbench.h"

#include "data/dbconnection.h"
#include "data/statements.h"
#include "reports/frmreport.h"
#include "reports/report.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <ctime>

namespace bench {
namespace {

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// CPU time of this process, which other builds on the machine do not lengthen.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds are joined in milliseconds: 2 s and 500000 ns give 2000.5 ms.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Every day the generator writes lies in these years.
const QDate first(2000, 1, 1), last(2099, 12, 31);

QByteArray reportSelect()
{
    // The range runs from 2000-01-01 00:00:00 to 2100-01-01 00:00:00, the midnight after the last
    // day, so times during 2099-12-31 still lie below the upper bound.
    return statementsFor(Dialect::SQLite)
        .reportEntries.arg(first.toString(Qt::ISODate) + QLatin1String(" 00:00:00"),
                           last.addDays(1).toString(Qt::ISODate) + QLatin1String(" 00:00:00"))
        .toUtf8();
}

// The least any report must do: step every row of its select and read every column as text.
double bareSelect(sqlite3 *db, int &rows)
{
    const QByteArray sql = reportSelect();
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *statement = nullptr;
    rows = 0;
    qint64 bytes = 0;
    // A statement that fails to prepare leaves rows at 0 and times only the attempt;
    // sqlite3_finalize accepts the null statement.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c)
                bytes += sqlite3_column_text(statement, c) ? sqlite3_column_bytes(statement, c) : 0;
        }
    }
    sqlite3_finalize(statement);
    const double ms = msSince(timer);
    // The byte sum is tested only so that the column reads feed the result.
    return bytes >= 0 ? ms : -1;
}

} // namespace

QList<Figure> measureReports(const QString &file, const benchData::Shape &shape, int rounds)
{
    Figure count;
    count.name = QStringLiteral("Report over every entry (reports::read, project x employee), ") + shape.name();
    count.unit = QStringLiteral("ms");
    count.floorName = QStringLiteral("bare SQLite C API select of the same rows, every column as text");
    count.bar = 4.0;
    count.aim = 3.0;

    Figure shown;
    shown.name = QStringLiteral("Report window refresh over every entry (query to table and chart), ") + shape.name();
    shown.unit = QStringLiteral("ms");
    shown.bar = 500;
    shown.aim = 250;

    sqlite3 *bare = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
    DbConnection db;
    db.setDatabaseFile(file);
    if (!db.openOrCreate()) {
        sqlite3_close(bare);
        count.pending = shown.pending = QStringLiteral("the data file did not open");
        count.broken = shown.broken = true;
        return {count, shown};
    }
    frmReport *window = frmReport::showOffice(db, nullptr);
    // The last entry of the range box is chosen and both dates are set to the generator's years.
    // Pending events are then run, so the window has settled before the first timed refresh.
    window->cboRange->setCurrentIndex(window->cboRange->count() - 1);
    window->dteFrom->setDate(first);
    window->dteTo->setDate(last);
    QCoreApplication::processEvents();

    QList<double> reads, floors, refreshes, readCpu, floorCpu, refreshCpu;
    QList<QList<double>> byGrouping(4);
    int rows = 0;
    reports::Table table;
    constexpr int warmUp = 2;
    // Interleaved, so load from other processes falls on both sides alike.
    for (int i = 0; i < warmUp + rounds; ++i) {
        double cpu = cpuMs();
        const double f = bareSelect(bare, rows);
        const double fc = cpuMs() - cpu;
        QElapsedTimer timer;
        timer.start();
        cpu = cpuMs();
        // Only the last round's table survives the loop, for the counts in the note.
        table = reports::read(db, reports::Grouping::ProjectEmployee, first, last);
        const double r = msSince(timer);
        const double rc = cpuMs() - cpu;
        timer.restart();
        cpu = cpuMs();
        window->refresh();
        // The events pending after the refresh are run inside the timing, so their work is counted
        // too.
        QCoreApplication::processEvents();
        const double w = msSince(timer);
        const double wc = cpuMs() - cpu;
        QList<double> groupings;
        for (int g = 0; g < 4; ++g) {
            timer.restart();
            reports::read(db, reports::Grouping(g), first, last);
            groupings << msSince(timer);
        }
        // Warm-up rounds run every step but keep nothing: with ten rounds, twelve are run and the
        // first two are dropped.
        if (i < warmUp)
            continue;
        floors << f;
        reads << r;
        refreshes << w;
        floorCpu << fc;
        readCpu << rc;
        refreshCpu << wc;
        for (int g = 0; g < 4; ++g)
            byGrouping[g] << groupings[g];
    }
    delete window;
    sqlite3_close(bare);

    count.value = median(reads);
    count.floor = median(floors);
    count.details << Figure::Detail{QStringLiteral("CPU time of reports::read (unaffected by other processes)"),
                                    median(readCpu), {}}
                  << Figure::Detail{QStringLiteral("CPU time of the bare select"), median(floorCpu), {}};
    for (int g = 0; g < 4; ++g)
        count.details << Figure::Detail{QStringLiteral("reports::read, ") + reports::groupingName(reports::Grouping(g)),
                                        median(byGrouping[g]), {}};
    count.note = QStringLiteral("%1 rounds; %2 rows selected, %3 counted, %4 open; %5 x %6 cells, %7 hours in all")
                     .arg(rounds)
                     .arg(rows)
                     .arg(table.countedEntries)
                     .arg(table.openEntries)
                     .arg(table.rows.size())
                     .arg(table.columns.size())
                     .arg(table.text(table.total()));
    shown.value = median(refreshes);
    shown.details << Figure::Detail{QStringLiteral("CPU time of the refresh (unaffected by other processes)"),
                                    median(refreshCpu), {}};
    shown.note = QStringLiteral("%1 rounds, offscreen; the whole file's range, project x employee").arg(rounds);
    return {count, shown};
}

} // namespace bench
