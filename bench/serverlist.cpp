/*
 * Compares the list rebuild of a window whose data lies on a PostgreSQL server against the
 * cheapest read of the same rows. A private server is started, a database is made and the shape's
 * file is copied onto it. Then, round by round, the code times libpq running the program's own
 * entry query, the window's rebuild to a painted list, timeEntries::load alone, and one SELECT 1
 * round trip. Two warm-up rounds are dropped and medians fill the figure. Any failure after the
 * server started marks the figure broken.
 */
#include "serverlist.h"

#include "benchserver.h"
#include "listwindow.h"

#include "data/copydata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <memory>

namespace bench {
namespace {

// The least any reader must do: run the program's own query through libpq and read every
// column of every row as text.
class LibpqFloor {
public:
    explicit LibpqFloor(const QString &address) : m_conn(PQconnectdb(address.toUtf8().constData())) {}
    ~LibpqFloor() { PQfinish(m_conn); }
    bool ok() const { return PQstatus(m_conn) == CONNECTION_OK; }

    double run(const QByteArray &sql, int &rows)
    {
        QElapsedTimer timer;
        timer.start();
        PGresult *result = PQexec(m_conn, sql.constData());
        // rows is -1 when the query gave no row set, which also keeps the reading loop from
        // running.
        rows = PQresultStatus(result) == PGRES_TUPLES_OK ? PQntuples(result) : -1;
        const int columns = PQnfields(result);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                m_bytes += PQgetisnull(result, r, c) ? 0 : PQgetlength(result, r, c) + *PQgetvalue(result, r, c);
        }
        PQclear(result);
        return msSince(timer);
    }

private:
    PGconn *m_conn;
    qint64 m_bytes = 0; // summed so that every read is used
};

} // namespace

Figure measureServerRebuild(const QString &file, const benchData::Shape &shape, int rounds)
{
    const int employee = shape.measured();
    Figure figure;
    figure.name = QStringLiteral("List rebuild on a loopback PostgreSQL server (initiateUser, query to painted "
                                 "list, offscreen), ")
        + shape.measuredName();
    figure.unit = QStringLiteral("ms");
    figure.floorName = QStringLiteral("libpq's bare select of the same rows on the same server, every column as text");
    figure.bar = 1.5;

    Server server;
    // Having no server leaves the figure pending but not broken, unlike the failures after it.
    if (!server.ok()) {
        figure.pending = QStringLiteral("no PostgreSQL server could be started: ") + server.error();
        return figure;
    }
    const QString address = server.address(QStringLiteral("bench"));
    if (!server.createDatabase(QStringLiteral("bench"))) {
        figure.pending = QStringLiteral("the database could not be made on the server");
        figure.broken = true;
        return figure;
    }
    const copyData::Result copied = copyData::copy(copyData::Store::parse(file), copyData::Store::parse(address));
    if (!copied.ok) {
        figure.pending = QStringLiteral("the data could not be put on the server: ") + copied.error;
        figure.broken = true;
        return figure;
    }

    LibpqFloor floor(address);
    if (!floor.ok()) {
        figure.pending = QStringLiteral("libpq could not connect");
        figure.broken = true;
        return figure;
    }
    Window window(address);
    // The floor runs the very statement the program uses for this employee's entry list, with the
    // employee's number filled in.
    const QByteArray sql = window.db.statements().entryList.arg(employee).toUtf8();

    QList<double> painted, floors, loads, trips;
    int rows = 0;
    constexpr int warmUp = 2;
    for (int i = 0; i < warmUp + rounds; ++i) {
        const double f = floor.run(sql, rows);
        const double p = window.rebuild(employee);
        // A negative time from the rebuild means the list was never painted; the whole figure
        // stops there rather than skipping the round.
        if (p < 0) {
            figure.pending = QStringLiteral("the list was never painted");
            figure.broken = true;
            return figure;
        }
        // Events left by the rebuild are run before the next timings, so they do not fall into the
        // load or the round trip.
        QCoreApplication::processEvents();
        const double l = loadOnly(window.db, employee);
        int one = 0;
        const double trip = floor.run("SELECT 1", one);
        if (i < warmUp)
            continue;
        floors << f;
        painted << p;
        loads << l;
        trips << trip;
    }
    figure.value = median(painted);
    figure.floor = median(floors);
    figure.details = {{QStringLiteral("timeEntries::load alone (no window)"), median(loads), {}},
                      {QStringLiteral("one round trip (libpq, SELECT 1); a rebuild takes one"), median(trips), {}}};
    // rows is the count from the last floor run and the listed count comes from the window's
    // model, so the note sets the two side by side.
    figure.note = QStringLiteral("%1 rounds; %2 rows selected, %3 rows listed")
                      .arg(rounds)
                      .arg(rows)
                      .arg(window.window->lstTimeTracking->model()->rowCount());
    return figure;
}

} // namespace bench
