#include "inprocess.h"

#include "benchdata.h"

#include "clock/frmtimestamp.h"
#include "clock/timeentries.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "timesheet/timesheetdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTableView>

#include <sqlite3.h>

#include <memory>

namespace bench {
namespace {

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// id, emp_id, clock_in, clock_out, desc, break, projects
constexpr int entryColumns = 7;

QString entrySelect(int employee)
{
    return QStringLiteral("SELECT * FROM 'TimeTracking' WHERE emp_id='%1'").arg(employee);
}

// The least any reader must do: step every row of the program's own query and read every
// column as text, through the SQLite C API on an open connection.
class SelectFloor {
public:
    explicit SelectFloor(const QString &file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~SelectFloor() { sqlite3_close(m_db); }

    // Milliseconds for one run; rows gives the row count for a sanity check.
    double run(int employee, int &rows)
    {
        const QByteArray sql = entrySelect(employee).toUtf8();
        QElapsedTimer timer;
        timer.start();
        sqlite3_stmt *statement = nullptr;
        rows = 0;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ++rows;
                for (int c = 0; c < columns; ++c) {
                    const unsigned char *text = sqlite3_column_text(statement, c);
                    m_bytes += text ? sqlite3_column_bytes(statement, c) : 0;
                }
            }
        }
        sqlite3_finalize(statement);
        return msSince(timer);
    }

private:
    sqlite3 *m_db = nullptr;
    qint64 m_bytes = 0; // summed so that every read is used
};

// Sees the first paint of a widget after each arm().
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    void arm() { m_painted = false; }
    // Lets the event loop run until the widget has been painted; false after ten seconds.
    bool waitForPaint()
    {
        QElapsedTimer limit;
        limit.start();
        while (!m_painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents();
        return m_painted;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

// The time registration window, shown and painted once, ready for timed rebuilds.
struct Window {
    explicit Window(const QString &file)
    {
        db.setDatabaseFile(file);
        window = std::make_unique<frmTimestamp>(db);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        watch = new PaintWatch(window->lstTimeTracking->viewport());
        watch->arm();
        window->show();
        watch->waitForPaint();
    }

    // initiateUser until the list has been painted with the new rows; negative on failure.
    double rebuild(int employee)
    {
        watch->arm();
        QElapsedTimer timer;
        timer.start();
        window->initiateUser(employee);
        if (!watch->waitForPaint())
            return -1;
        return msSince(timer);
    }

    DbConnection db;
    std::unique_ptr<frmTimestamp> window;
    PaintWatch *watch = nullptr;
};

// The program's connection layer alone: the same select, every row, every column as text.
double qtSqlSelect(DbConnection &db, int employee)
{
    QElapsedTimer timer;
    timer.start();
    qint64 chars = 0;
    if (auto r = db.select(entrySelect(employee))) {
        for (; !r->eof(); r->moveNext()) {
            for (int c = 0; c < entryColumns; ++c)
                chars += r->column(c).size();
        }
    }
    Q_UNUSED(chars);
    return msSince(timer);
}

double loadOnly(DbConnection &db, int employee)
{
    QElapsedTimer timer;
    timer.start();
    const TimeRegistration reg = timeEntries::load(db, employee, {});
    Q_UNUSED(reg);
    return msSince(timer);
}

} // namespace

Figure measureInitiateUser(const QString &file, int employee, int rounds)
{
    Figure figure;
    figure.name = QStringLiteral("initiateUser, one employee's %1 entries, query to painted list (offscreen)").arg(benchData::entriesPerEmployee);
    figure.unit = QStringLiteral("ms");
    figure.floorName = QStringLiteral("bare SQLite C API select of the same rows, every column as text");
    figure.bar = 2.0;

    SelectFloor floor(file);
    Window window(file);
    QList<double> painted, floors, qtSql, loads;
    int rows = 0;
    constexpr int warmUp = 2;
    // Interleaved, so load from other processes falls on both sides alike.
    for (int i = 0; i < warmUp + rounds; ++i) {
        const double f = floor.run(employee, rows);
        const double p = window.rebuild(employee);
        const double q = qtSqlSelect(window.db, employee);
        const double l = loadOnly(window.db, employee);
        if (p < 0) {
            figure.pending = QStringLiteral("the list was never painted");
            figure.broken = true;
            return figure;
        }
        if (i < warmUp)
            continue;
        floors << f;
        painted << p;
        qtSql << q;
        loads << l;
    }
    figure.value = median(painted);
    figure.floor = median(floors);
    figure.details = {
        {QStringLiteral("the same select through DbConnection (QtSql), every column as text"), median(qtSql), {}},
        {QStringLiteral("timeEntries::load alone (no window)"), median(loads), {}},
    };
    const int listed = window.window->lstTimeTracking->model()->rowCount();
    figure.note = QStringLiteral("%1 rounds; %2 rows selected, %3 rows listed").arg(rounds).arg(rows).arg(listed);
    return figure;
}

Figure measureTimeSheetDocument(const QString &file, int employee, int rounds)
{
    Figure figure;
    figure.name = QStringLiteral("Time sheet document (getHTMLlist) of one employee's "
                                 "%1 listed entries")
                      .arg(benchData::entriesPerEmployee);
    figure.unit = QStringLiteral("ms");
    figure.floorName = QStringLiteral("bare SQLite C API select of the same rows, every column as text");
    figure.bar = 0.2;

    DbConnection db;
    db.setDatabaseFile(file);
    const ShowMode mode;
    const TimeRegistration reg = timeEntries::load(db, employee, mode);
    if (!reg.entries) {
        figure.pending = QStringLiteral("the entries could not be read");
        figure.broken = true;
        return figure;
    }
    TimeEntriesModel list;
    list.setEntries(*reg.entries, reg.roundingSteps);

    SelectFloor floor(file);
    QList<double> whole, exportOnly, htmlOnly, floors;
    int rows = 0;
    qsizetype documentSize = 0;
    constexpr int warmUp = 2;
    for (int i = 0; i < warmUp + rounds; ++i) {
        const double f = floor.run(employee, rows);
        QElapsedTimer timer;
        timer.start();
        const QVector<printData> sheetRows = timesheet::createExportList(list, mode);
        const double exported = msSince(timer);
        const QString html = cmnFunc::getHTMLlist(db, employee, sheetRows);
        const double all = msSince(timer);
        documentSize = html.size();
        if (i < warmUp)
            continue;
        floors << f;
        whole << all;
        exportOnly << exported;
        htmlOnly << all - exported;
    }
    figure.value = median(htmlOnly);
    figure.floor = median(floors);
    figure.details = {
        {QStringLiteral("createExportList alone (list cells to sheet rows)"), median(exportOnly), {}},
        {QStringLiteral("both together, from the list to the document"), median(whole), {}},
    };
    figure.note = QStringLiteral("%1 rounds; %2 sheet rows, %3 characters of HTML")
                      .arg(rounds)
                      .arg(list.rowCount())
                      .arg(documentSize);
    return figure;
}

bool profileInitiateUser(const QString &file, int employee, int rounds)
{
    Window window(file);
    for (int i = 0; i < rounds; ++i) {
        if (window.rebuild(employee) < 0)
            return false;
    }
    return true;
}

} // namespace bench
