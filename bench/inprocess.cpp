/*
 * Times the program's list rebuild and its time sheet path inside the benchmark process, and sets
 * each against a floor: a bare SQLite C API select of the same rows, run through SelectFloor.
 * measureInitiateUser and measureTimeSheetPath run two warm-up rounds and then the requested
 * rounds. Each round runs the floor and the measured work side by side, so outside load falls on
 * both alike, and warm-up figures are dropped. A failed round ends the figure at once, with
 * pending text and broken set. countOnce sets up one named piece of work, runs it once untimed,
 * then runs it again inside countedWork so an instruction counter can watch that call alone.
 */
#include "inprocess.h"

#include "benchdata.h"
#include "listwindow.h"
#include "sheettexts.h"

#include "clock/frmtimestamp.h"
#include "clock/timeentries.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "timesheet/sheetfile.h"
#include "timesheet/timesheetdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace bench {

QString selectFloorName()
{
    return QStringLiteral("bare SQLite C API select of the same rows, every column as text");
}

QString entrySelect(int employee)
{
    // The employee number goes into the query text as a quoted literal, so SelectFloor,
    // qtSqlSelect and the figures all run exactly the same statement text.
    return QStringLiteral("SELECT * FROM 'TimeTracking' WHERE emp_id='%1'").arg(employee);
}

namespace {

// id, emp_id, clock_in, clock_out, desc, break, projects
constexpr int entryColumns = 7;

// The least any reader must do: step every row of the program's own query and read every
// column as text, through the SQLite C API on an open connection.
class SelectFloor {
public:
    // Opens its own read-only connection, apart from the connection the window or DbConnection
    // uses.
    explicit SelectFloor(const QString &file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~SelectFloor() { sqlite3_close(m_db); }

    // Milliseconds for one run; rows gives the row count for a sanity check.
    double run(int employee, int &rows)
    {
        // The SQL text is built before the timer starts, so only prepare, step and column reads
        // are timed.
        const QByteArray sql = entrySelect(employee).toUtf8();
        QElapsedTimer timer;
        timer.start();
        sqlite3_stmt *statement = nullptr;
        // rows is reset first, so a failed prepare reports zero rows to the caller.
        rows = 0;
        // The length -1 tells SQLite to read the statement up to its terminating NUL.
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ++rows;
                for (int c = 0; c < columns; ++c) {
                    // Asking for text makes SQLite convert integer and real columns to text, which
                    // is the work a text reader must do; a NULL column gives a null pointer and
                    // counts zero bytes.
                    const unsigned char *text = sqlite3_column_text(statement, c);
                    m_bytes += text ? sqlite3_column_bytes(statement, c) : 0;
                }
            }
        }
        // Finalize runs even when prepare failed; statement is then null, and sqlite3_finalize
        // accepts null as a no-op.
        sqlite3_finalize(statement);
        return msSince(timer);
    }

private:
    sqlite3 *m_db = nullptr;
    qint64 m_bytes = 0; // summed so that every read is used
};

// The program's connection layer alone: the same select, every row, every column as text.
double qtSqlSelect(DbConnection &db, int employee)
{
    // Times DbConnection's select of the same statement and reads the columns of every row as
    // text, so its gap to the floor is the cost of the connection layer.
    QElapsedTimer timer;
    timer.start();
    qint64 chars = 0;
    // A null result from select counts as an empty read, and its time is still returned.
    if (auto r = db.select(entrySelect(employee))) {
        for (; !r->eof(); r->moveNext()) {
            // The column count is fixed at entryColumns, not taken from the result.
            for (int c = 0; c < entryColumns; ++c)
                chars += r->column(c).size();
        }
    }
    // chars only consumes each read; Q_UNUSED silences the warning that its value is never used.
    Q_UNUSED(chars);
    return msSince(timer);
}

// Loads the employee's entries with timeEntries::load and hands them to the model, together with
// their texts and rounding steps; it returns false when load gave no entries and leaves the model
// as it was.
bool loadList(DbConnection &db, int employee, ShowMode mode, TimeEntriesModel &list)
{
    const TimeRegistration reg = timeEntries::load(db, employee, mode);
    if (!reg.entries)
        return false;
    list.setEntries(*reg.entries, reg.texts, reg.roundingSteps);
    return true;
}

} // namespace

Figure measureInitiateUser(const QString &file, const benchData::Shape &shape, int rounds)
{
    const int employee = shape.measured();
    Figure figure;
    figure.name = QStringLiteral("List rebuild (initiateUser, query to painted list, offscreen), ") + shape.measuredName();
    figure.unit = QStringLiteral("ms");
    figure.floorName = selectFloorName();
    figure.bar = 2.0;
    figure.aim = 1.5;

    // The floor and the window each open their own connection; Window reaches the file through
    // copyData::Store into its own DbConnection.
    SelectFloor floor(file);
    Window window(file);
    QList<double> painted, floors, qtSql, loads, paints;
    int rows = 0;
    constexpr int warmUp = 2;
    // Interleaved, so load from other processes falls on both sides alike.
    for (int i = 0; i < warmUp + rounds; ++i) {
        const double f = floor.run(employee, rows);
        // The paint count is reset before the rebuild, so it covers the rebuild and the events
        // processed just after it.
        window.watch->resetCount();
        const double p = window.rebuild(employee);
        // Later paints would show up while the next figures run; let them happen and count.
        QCoreApplication::processEvents();
        const int paintCount = window.watch->count();
        const double q = qtSqlSelect(window.db, employee);
        const double l = loadOnly(window.db, employee);
        // A failed rebuild is checked only after the round's other three timings have run; a
        // failure in any round, warm-up included, ends the figure as broken.
        if (p < 0) {
            figure.pending = QStringLiteral("the list was never painted");
            figure.broken = true;
            return figure;
        }
        // Warm-up rounds (i = 0 and 1) are timed but dropped, so rounds = 5 runs the loop 7 times
        // and keeps 5 values in each list.
        if (i < warmUp)
            continue;
        floors << f;
        painted << p;
        qtSql << q;
        loads << l;
        // Paint counts are stored as doubles, so median can take them like the timings.
        paints << paintCount;
    }
    figure.value = median(painted);
    figure.floor = median(floors);
    figure.details = {
        {QStringLiteral("the same select through DbConnection (QtSql), every column as text"), median(qtSql), {}},
        {QStringLiteral("timeEntries::load alone (no window)"), median(loads), {}},
    };
    // Rows listed come from the view's model after the last rebuild and can differ from rows
    // selected, which counts every row the floor's query stepped.
    const int listed = window.window->lstTimeTracking->model()->rowCount();
    figure.note = QStringLiteral("%1 rounds; %2 rows selected, %3 rows listed; the list painted %4 time(s) per rebuild")
                      .arg(rounds)
                      .arg(rows)
                      .arg(listed)
                      .arg(median(paints));
    return figure;
}

// Loads the list once, outside the timing. Each round then times three ways to the document: from
// the list with getHTMLlist, through createExportList's rows, and written to a file with
// writeSheetFile.
Figure measureTimeSheetPath(const QString &file, const benchData::Shape &shape, int rounds)
{
    const int employee = shape.measured();
    Figure figure;
    figure.name = QStringLiteral("Time sheet, list rows to finished document (getHTMLlist from the list), ")
        + shape.measuredName();
    figure.unit = QStringLiteral("ms");
    figure.floorName = selectFloorName();
    figure.bar = 0.2;
    figure.aim = 0.15;

    // The list is loaded once into this connection and model and reused by every round, so the
    // rounds time only the making of the document.
    DbConnection db;
    db.setDatabaseFile(file);
    // One default ShowMode serves the load and every getHTMLlist call, so all of them see the same
    // selection.
    const ShowMode mode;
    TimeEntriesModel list;
    if (!loadList(db, employee, mode, list)) {
        figure.pending = QStringLiteral("the entries could not be read");
        figure.broken = true;
        return figure;
    }

    SelectFloor floor(file);
    // The temporary folder and the sheet file inside it are removed when folder goes out of scope
    // on return.
    QTemporaryDir folder;
    const QString sheetFile = folder.filePath(QStringLiteral("temp_timesheet.html"));
    QList<double> whole, byRows, floors, toFile;
    int rows = 0;
    qsizetype documentSize = 0;
    constexpr int warmUp = 2;
    for (int i = 0; i < warmUp + rounds; ++i) {
        const double f = floor.run(employee, rows);
        QElapsedTimer timer;
        timer.start();
        const QString html = cmnFunc::getHTMLlist(db, employee, list, mode);
        const double all = msSince(timer);
        // Only the last round's size is kept, for the note.
        documentSize = html.size();
        timer.restart();
        const QString viaRows = cmnFunc::getHTMLlist(db, employee, timesheet::createExportList(list, mode));
        const double rowsWay = msSince(timer);
        QString error;
        timer.restart();
        // The document is built again here instead of reusing html, so fileWay times building plus
        // writing.
        const bool written = timesheet::writeSheetFile(sheetFile, cmnFunc::getHTMLlist(db, employee, list, mode), &error);
        const double fileWay = msSince(timer);
        if (!written) {
            figure.pending = QStringLiteral("the time sheet file could not be written: ") + error;
            figure.broken = true;
            return figure;
        }
        // The list way and the sheet-rows way must give identical text; a difference ends the
        // figure as broken, in warm-up rounds too.
        if (viaRows != html) {
            figure.pending = QStringLiteral("the two ways to the document differ");
            figure.broken = true;
            return figure;
        }
        if (i < warmUp)
            continue;
        floors << f;
        whole << all;
        byRows << rowsWay;
        toFile << fileWay;
    }
    figure.value = median(whole);
    figure.floor = median(floors);
    figure.details = {
        {QStringLiteral("the same through sheet rows (createExportList + getHTMLlist)"), median(byRows), {}},
        {QStringLiteral("the document made and written to its file, as printing does (writeSheetFile)"), median(toFile), {}},
    };
    // Sheet rows here are the model's row count, not the rows the floor selected.
    figure.note = QStringLiteral("%1 rounds; %2 sheet rows, %3 characters of HTML")
                      .arg(rounds)
                      .arg(list.rowCount())
                      .arg(documentSize);
    return figure;
}

// Has no warm-up and no floor: every rebuild counts for the profiler, and the first rebuild that
// never paints stops the run with false.
bool profileInitiateUser(const QString &file, int employee, int rounds)
{
    Window window(file);
    for (int i = 0; i < rounds; ++i) {
        if (window.rebuild(employee) < 0)
            return false;
    }
    return true;
}

// Q_NEVER_INLINE keeps countedWork a real function. This lets callgrind's toggle on
// bench::countedWork* find it and count only the work run inside it.
Q_NEVER_INLINE void countedWork(const std::function<void()> &work)
{
    work();
}

// Each case runs its work once outside countedWork first, so first-use costs fall outside the
// count.
bool countOnce(const QString &work, const QString &file, int employee)
{
    if (work == QLatin1String("floor")) {
        SelectFloor floor(file);
        int rows = 0;
        floor.run(employee, rows);
        countedWork([&] { floor.run(employee, rows); });
        // Success needs at least one row.
        return rows > 0;
    }
    if (work == QLatin1String("rebuild")) {
        Window window(file);
        bool ok = window.rebuild(employee) >= 0;
        // Once any rebuild fails to paint, ok stays false.
        countedWork([&] { ok = ok && window.rebuild(employee) >= 0; });
        return ok;
    }
    if (work == QLatin1String("timesheet")) {
        DbConnection db;
        db.setDatabaseFile(file);
        const ShowMode mode;
        TimeEntriesModel list;
        if (!loadList(db, employee, mode, list))
            return false;
        // The counted call overwrites size; an empty document reports failure.
        qsizetype size = cmnFunc::getHTMLlist(db, employee, list, mode).size();
        countedWork([&] { size = cmnFunc::getHTMLlist(db, employee, list, mode).size(); });
        return size > 0;
    }
    if (work == QLatin1String("sheetfile"))
        return countSheetFile(file, employee);
    if (work == QLatin1String("decodefloor"))
        return countDecodeFloor(file, employee);
    // An unknown work name returns false.
    return false;
}

} // namespace bench
