// The load driver: quorvel-bench --terminals N --minutes M (or --seconds S) [--burst]
// [--data-file] [--restart-server] [--kill-terminal], and --load-series for `make load`.
#include "loadbench.h"

#include "benchserver.h"

#include "run.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace bench {
namespace {

// Passed to each spawned terminal process by runCase; loadMain looks for it first and hands such a
// process to terminalMain instead of the parser.
const char *const terminalSwitch = "--load-terminal";

// Flushes after every line, so a run's report shows before the next, possibly long, run begins.
void say(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// One run of the driver, filled from the command line or from the fixed series in loadMain; series
// entries set the fields in declaration order.
struct Case {
    int terminals = 1;
    int seconds = 20;
    bool burst = false;
    bool dataFile = false;
    bool restartServer = false;
    bool killTerminal = false;
    int contested = -1; // people every terminal clocks; -1: one per ten terminals
};

// Every run gets a fresh store: a new database on the one server, or a new data file.
class Stores {
public:
    // With 200 terminals as the largest case, the server gets max_connections=250.
    explicit Stores(int mostTerminals)
        // Room for every terminal, the checks and the sampler; a real commit waits for its
        // write, so a server stopped at once loses no commit it confirmed.
        : m_settings(QStringLiteral("max_connections=%1;synchronous_commit=on").arg(mostTerminals + 50).toLatin1())
    {
    }
    // The empty text when the store cannot be made; why in error.
    QString make(bool dataFile, QString &error)
    {
        // A data file needs no server: each call names a new file in the one temporary folder,
        // run1.qvf, run2.qvf, sharing the counter with databases.
        if (dataFile)
            return m_files.path() + QStringLiteral("/run%1.qvf").arg(++m_count);
        // The server is started by the first run that needs one and kept for every later run.
        if (!m_server) {
            m_server = std::make_unique<Server>(m_settings);
            if (!m_server->ok()) {
                error = QStringLiteral("no PostgreSQL server could be started: ") + m_server->error();
                return {};
            }
        }
        // The counter is raised before use, so names start at load1 and never repeat within one
        // driver process.
        const QString database = QStringLiteral("load%1").arg(++m_count);
        if (!m_server->createDatabase(database)) {
            error = QStringLiteral("the database could not be made on the server");
            return {};
        }
        return m_server->address(database);
    }
    // Null until a server-backed run has made the server.
    Server *server() { return m_server.get(); }

private:
    QByteArray m_settings;
    QTemporaryDir m_files;
    std::unique_ptr<Server> m_server;
    int m_count = 0;
};

// Makes a fresh store, turns the case into run options, runs it and prints the report; false when
// the store cannot be made or the result is not ok.
bool runCase(const Case &c, Stores &stores, double thinkMs)
{
    QString error;
    load::RunOptions o;
    o.store = stores.make(c.dataFile, error);
    if (o.store.isEmpty()) {
        say(error);
        return false;
    }
    o.staff.terminals = c.terminals;
    // An explicit --contested wins; otherwise one per ten terminals, at least one, and none for a
    // lone terminal: 50 terminals give 5, 4 give 1, 1 gives 0.
    o.staff.contested = c.contested >= 0 ? c.contested : c.terminals > 1 ? qMax(1, c.terminals / 10) : 0;
    o.seconds = c.seconds;
    // Now and then the same person at two entrances.
    o.contestedPercent = 10;
    o.burstPeriodMs = c.burst ? 2000 : 0;
    o.thinkMedianMs = thinkMs;
    // The seed depends only on the case, so a repeated case repeats its moments: 50 terminals for
    // 20 s give 1570.
    o.seed = quint32(c.terminals * 31 + c.seconds);
    // SQLite between processes is the real case of several terminals on one file.
    o.processes = c.dataFile;
    o.program = QCoreApplication::applicationFilePath();
    o.arguments = {QString::fromLatin1(terminalSwitch)};
    // Only with a data file are terminals processes of their own, so only then can one be killed.
    o.killInWrite = c.killTerminal && c.dataFile;
    if (c.restartServer && !c.dataFile) {
        Server *server = stores.server();
        // The lambdas hold a plain pointer to the server, which the Stores object keeps alive
        // across load::run.
        o.crashServer = [server] { return server->crash(); };
        o.resumeServer = [server] { return server->resume(); };
    }
    const load::Result result = load::run(o);
    say(load::report(o, result));
    return result.ok();
}

} // namespace

// Reads the raw arguments before any application object exists, so main can skip making a
// QApplication for the load driver.
bool wantsLoad(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], terminalSwitch) || !std::strcmp(argv[i], "--terminals")
            || !std::strcmp(argv[i], "--load-series"))
            return true;
    }
    return false;
}

int loadMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QString::fromLatin1(terminalSwitch)))
        return load::terminalMain(app.arguments());

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption terminals(QStringLiteral("terminals"), QStringLiteral("Simulated terminals."), QStringLiteral("n"));
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("Length of the run."), QStringLiteral("m"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Length of the run, for short runs."), QStringLiteral("s"));
    const QCommandLineOption burst(QStringLiteral("burst"), QStringLiteral("Every terminal acts at the same moment, every 2 s."));
    const QCommandLineOption think(QStringLiteral("think"), QStringLiteral("Median think time in ms (log-normal)."), QStringLiteral("ms"), QStringLiteral("800"));
    const QCommandLineOption dataFile(QStringLiteral("data-file"), QStringLiteral("Use a data file, a process per terminal, instead of a server."));
    const QCommandLineOption restart(QStringLiteral("restart-server"), QStringLiteral("Stop the server at once in the middle of the run and start it again."));
    const QCommandLineOption kill(QStringLiteral("kill-terminal"), QStringLiteral("Kill one terminal's process inside a write (data file)."));
    const QCommandLineOption contested(QStringLiteral("contested"), QStringLiteral("People every terminal clocks (default: one per ten terminals)."), QStringLiteral("n"));
    const QCommandLineOption series(QStringLiteral("load-series"), QStringLiteral("The default series of runs (make load)."));
    parser.addOptions({terminals, minutes, seconds, burst, think, dataFile, restart, kill, contested, series});
    parser.process(app);
    // An unreadable or zero think time reads as 0 and is raised to 1 ms.
    const double thinkMs = qMax(1.0, parser.value(think).toDouble());

    QList<Case> cases;
    // Server runs at four sizes, bursts at 50 and 200, data files at 1, 2 and 4 processes, then a
    // data-file burst and the restart and kill cases.
    if (parser.isSet(series)) {
        for (const int n : {1, 10, 50, 200})
            cases << Case{n, 20};
        cases << Case{50, 20, true} << Case{200, 20, true};
        for (const int n : {1, 2, 4})
            cases << Case{n, 20, false, true};
        cases << Case{4, 20, true, true};
        cases << Case{50, 30, false, false, true} << Case{50, 30, true, false, true}
              << Case{4, 20, false, true, false, true};
    } else {
        Case c;
        c.terminals = parser.value(terminals).toInt();
        // --seconds wins; otherwise minutes are turned to seconds and rounded, so 1.5 gives 90;
        // neither set gives 0 and fails the check below.
        c.seconds = parser.isSet(seconds) ? parser.value(seconds).toInt() : qRound(parser.value(minutes).toDouble() * 60);
        c.burst = parser.isSet(burst);
        c.dataFile = parser.isSet(dataFile);
        c.restartServer = parser.isSet(restart);
        c.killTerminal = parser.isSet(kill);
        if (parser.isSet(contested))
            c.contested = parser.value(contested).toInt();
        if (c.terminals < 1 || c.seconds < 1) {
            say(QStringLiteral("--terminals N and --minutes M (or --seconds S) are needed, both above 0"));
            return 2;
        }
        cases << c;
    }
    // The store settings are sized for the largest case, so one server serves the whole series.
    int most = 0;
    for (const Case &c : cases)
        most = qMax(most, c.terminals);
    Stores stores(most);
    int broken = 0;
    for (const Case &c : cases)
        broken += runCase(c, stores, thinkMs) ? 0 : 1;
    if (cases.size() > 1)
        say(broken ? QStringLiteral("%1 of %2 runs broke an invariant or failed").arg(broken).arg(cases.size())
                   : QStringLiteral("Every run kept every invariant."));
    // 1 when any run failed; bad arguments return 2 above.
    return broken ? 1 : 0;
}

} // namespace bench
