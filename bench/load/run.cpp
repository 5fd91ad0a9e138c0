/*
 * Runs a load test in which simulated terminals work on one store for a set time and report Events
 * into a Collector. The terminals run either as threads with a connection each or as child
 * processes of this program. run prepares the store, takes snapshots before and after, and can
 * stop and restart a server midway. It then checks for breaches between the snapshots and the
 * writes the terminals reported. report turns the figures into a text summary. terminalMain is the
 * child side: it reads its plan from the arguments, prints "ready", waits on stdin for the stop
 * time and writes each event as a line.
 */
#include "run.h"

#include "terminal.h"

#include "data/dbconnection.h"
#include "data/storeaddress.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace load {
namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Gathers what every terminal reports, from any thread.
class Collector {
public:
    // Timed events add a latency under their op and mark the terminal's latest finished operation;
    // Confirmed and Uncertain writes are also kept whole for the breach check.
    void add(const Event &e)
    {
        const QMutexLocker lock(&m_mutex);
        Figures &f = m_figures;
        switch (e.kind) {
        case Event::Timed:
            f.latencies[int(e.op)] << e.ms;
            // m_lastDone holds wall-clock ms per terminal, which workingSince compares with the
            // moment the server came back.
            m_lastDone[e.terminal] = nowMs();
            break;
        case Event::Failed:
            // Errors are counted per message and operation: detail "X" on Op::ClockIn counts under
            // "X at clock-in".
            ++f.errors[e.detail + QStringLiteral(" at ") + opName(e.op)];
            ++f.userErrors;
            break;
        case Event::Conflict:
            ++f.conflicts;
            break;
        case Event::Confirmed:
            ++f.confirmedWrites;
            m_writes << e;
            break;
        case Event::Uncertain:
            ++f.uncertain;
            m_writes << e;
            break;
        case Event::Reconciled:
            // Any detail other than "stored" counts as not stored.
            ++(e.detail == QLatin1String("stored") ? f.reconciledStored : f.reconciledNotStored);
            break;
        case Event::LockWait:
            // A LockWait event carries its number of waits as text in detail and their time in ms.
            f.lockWaits += e.detail.toInt();
            f.lockWaitMs += e.ms;
            break;
        case Event::Note:
            // At most 20 distinct notes are kept; repeats and any after the twentieth are dropped.
            if (!f.notes.contains(e.detail) && f.notes.size() < 20)
                f.notes << e.detail;
            break;
        }
    }
    void fault(const QString &what)
    {
        const QMutexLocker lock(&m_mutex);
        m_figures.faults << what;
    }
    void sampled(const QMap<QString, int> &active)
    {
        const QMutexLocker lock(&m_mutex);
        ++m_figures.samples;
        // lockSamples counts samples in which any wait type starts with "Lock:", not the number of
        // waiting connections.
        m_figures.lockSamples += std::any_of(active.keyBegin(), active.keyEnd(),
                                             [](const QString &w) { return w.startsWith(QLatin1String("Lock:")); });
        for (auto it = active.cbegin(); it != active.cend(); ++it)
            m_figures.serverActivity[it.key()] += it.value();
    }
    Figures figures() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_figures;
    }
    QList<Event> writes() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_writes;
    }
    // The terminals that have done an operation since the moment.
    int workingSince(qint64 ms) const
    {
        const QMutexLocker lock(&m_mutex);
        // Counts only terminals that finished a timed operation after ms; a terminal with no timed
        // operation is never counted.
        return int(std::count_if(m_lastDone.cbegin(), m_lastDone.cend(), [ms](qint64 last) { return last > ms; }));
    }
    void killed()
    {
        const QMutexLocker lock(&m_mutex);
        ++m_figures.killed;
    }

private:
    mutable QMutex m_mutex;
    Figures m_figures;
    QList<Event> m_writes;
    QHash<int, qint64> m_lastDone;
};

TerminalPlan planFor(const RunOptions &o, int terminal, qint64 endMs)
{
    // Both callers pass endMs 0; the stop time arrives later, through ready or the stdin line.
    TerminalPlan plan;
    plan.store = o.store;
    plan.terminal = terminal;
    plan.employees = o.staff.ownedBy(terminal);
    // Every terminal gets the same contested ids, while its employees are the ones the staff
    // assigns to it.
    plan.contested = o.staff.contestedIds();
    plan.contestedPercent = o.contestedPercent;
    plan.endMs = endMs;
    plan.burstPeriodMs = o.burstPeriodMs;
    plan.thinkMedianMs = o.thinkMedianMs;
    // Mixes the run's seed with the terminal number, e.g. seed 3 gives 3*7919 + t, so the
    // terminals draw different but repeatable sequences.
    plan.seed = o.seed * 7919u + quint32(terminal);
    return plan;
}

// Comma-separated, e.g. {4, 9} gives "4,9"; terminalMain splits it back and skips empty parts, so
// an empty list reads back empty.
QString joinIds(const QList<qint64> &ids)
{
    QStringList texts;
    for (const qint64 id : ids)
        texts << QString::number(id);
    return texts.join(u',');
}

// Matches the options terminalMain reads; --kill-in-write is added only for a positive count.
QStringList argumentsFor(const TerminalPlan &plan, int killAfter)
{
    QStringList args{QStringLiteral("--store"), plan.store,
                     QStringLiteral("--terminal"), QString::number(plan.terminal),
                     QStringLiteral("--employees"), joinIds(plan.employees),
                     QStringLiteral("--contested"), joinIds(plan.contested),
                     QStringLiteral("--contested-percent"), QString::number(plan.contestedPercent),
                     QStringLiteral("--burst-period"), QString::number(plan.burstPeriodMs),
                     QStringLiteral("--think"), QString::number(plan.thinkMedianMs),
                     QStringLiteral("--seed"), QString::number(plan.seed),
                     QStringLiteral("--generation"), QString::number(plan.generation)};
    if (killAfter > 0)
        args << QStringLiteral("--kill-in-write") << QString::number(killAfter);
    return args;
}

// Server side: what the run's connections were doing, sampled every 100 ms: running, or waiting
// and for what (a lock on a row or on the notification queue, the disk, the client).
class LockSampler {
public:
    LockSampler(const QString &store, Collector &collector)
    {
        // Only a server store gets a sampling thread; for a data file the destructor finds no
        // thread to join.
        if (!isServer(store))
            return;
        m_thread = std::thread([this, store, &collector] {
            // The sampler uses its own named connection, because a QSqlDatabase connection may be
            // used only from the thread that made it.
            const QString name = QStringLiteral("load-sampler");
            {
                const StoreAddress address = StoreAddress::parse(store);
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                db.setHostName(address.host);
                db.setPort(address.port);
                db.setUserName(address.user);
                db.setDatabaseName(address.database);
                while (!m_stop) {
                    // A closed connection is opened again on the next pass, so sampling resumes
                    // after a server restart.
                    if (db.isOpen() || db.open()) {
                        QSqlQuery q(db);
                        // Groups this database's active backends, leaving out the sampler itself,
                        // by wait type and event, or as "running" when they wait on nothing.
                        if (q.exec(QStringLiteral("SELECT COALESCE(wait_event_type || ':' || wait_event, 'running'), "
                                                  "COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                                  "AND state = 'active' AND pid <> pg_backend_pid() GROUP BY 1"))) {
                            QMap<QString, int> active;
                            while (q.next())
                                active.insert(q.value(0).toString(), q.value(1).toInt());
                            collector.sampled(active);
                        } else {
                            // A failed query closes the connection, so the next pass opens it
                            // again.
                            db.close();
                        }
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                db.close();
            }
            // removeDatabase runs after db has left its block, so no handle to the connection is
            // still alive.
            QSqlDatabase::removeDatabase(name);
        });
    }
    ~LockSampler()
    {
        // The loop sees m_stop within about one 100 ms sleep, and join blocks until the thread has
        // ended.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void runThreads(const RunOptions &o, std::atomic<qint64> &goMs, Collector &collector)
{
    const Sink sink = [&collector](const Event &e) { collector.add(e); };
    // The latch holds every thread until all terminals are connected. The first thread through
    // sets goMs once, and each thread gets the stop time goMs + seconds*1000, e.g. goMs + 60000
    // for 60 s.
    std::latch connected(o.staff.terminals);
    std::once_flag started;
    const std::function<qint64()> ready = [&] {
        connected.arrive_and_wait();
        std::call_once(started, [&goMs] { goMs = nowMs(); });
        return goMs + qint64(o.seconds) * 1000;
    };
    std::vector<std::thread> threads;
    threads.reserve(o.staff.terminals);
    for (int t = 0; t < o.staff.terminals; ++t) {
        TerminalPlan plan = planFor(o, t, 0);
        plan.ready = ready;
        // Each thread captures its own copy of plan; all of them share sink, and the Collector
        // locks each add.
        threads.emplace_back([plan, &sink] { runTerminal(plan, sink); });
    }
    for (std::thread &t : threads)
        t.join();
}

// Each terminal a process: started together, they begin once every one stands ready (a
// process with sanitizers takes a while to start), and learn then when to stop.
void runProcesses(const RunOptions &o, std::atomic<qint64> &goMs, Collector &collector)
{
    // This local event loop runs until the last process has finished, restarted ones included.
    QEventLoop loop;
    int running = 0;
    int ready = 0;
    std::vector<std::unique_ptr<QProcess>> processes;
    const auto endMs = [&] { return goMs + qint64(o.seconds) * 1000; };
    // go writes the stop time as one line to the child's stdin, where the child's ready function
    // reads it.
    const auto go = [&](QProcess *p) { p->write(QByteArray::number(endMs()) + '\n'); };
    std::function<void(int, int, int)> start = [&](int terminal, int generation, int killAfter) {
        TerminalPlan plan = planFor(o, terminal, 0);
        plan.generation = generation;
        auto process = std::make_unique<QProcess>();
        QProcess *p = process.get();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Each line is either an event or, before the start, "ready". When the count of ready
        // lines reaches the number of terminals, goMs is set and every process started so far is
        // told the stop time.
        const auto drain = [&, p] {
            while (p->canReadLine()) {
                const QByteArray line = p->readLine();
                if (const auto e = fromLine(line)) {
                    collector.add(*e);
                } else if (line.trimmed() == "ready" && goMs == 0 && ++ready == o.staff.terminals) {
                    goMs = nowMs();
                    for (const auto &each : processes)
                        go(each.get());
                }
            }
        };
        QObject::connect(p, &QProcess::readyReadStandardOutput, p, drain);
        // A crash or a nonzero exit is recorded as a fault. A killed terminal is started again as
        // the next generation, this time without a kill, but only after the run has begun and
        // before it ends.
        QObject::connect(p, &QProcess::finished, p, [=, &running, &loop, &collector, &start, &goMs](int, QProcess::ExitStatus status) {
            drain();
            if (status == QProcess::CrashExit || p->exitCode() != 0) {
                collector.fault(QStringLiteral("terminal %1 ended %2").arg(terminal).arg(
                    status == QProcess::CrashExit ? QStringLiteral("by a signal") : QStringLiteral("with code %1").arg(p->exitCode())));
                if (killAfter > 0)
                    collector.killed();
                // Started again, as someone would restart the program.
                if (killAfter > 0 && goMs != 0 && nowMs() < endMs())
                    start(terminal, generation + 1, 0);
            }
            if (--running == 0)
                loop.quit();
        });
        // running goes up before the process starts, so a restart made from the finished handler
        // keeps it above zero until the new process ends.
        ++running;
        p->start(o.program, o.arguments + argumentsFor(plan, killAfter));
        // A process started after goMs is set, such as a restart, gets the stop time at once
        // instead of waiting for the ready count.
        if (goMs != 0)
            go(p);
        processes.push_back(std::move(process));
    };
    for (int t = 0; t < o.staff.terminals; ++t)
        start(t, 0, t == 0 && o.killInWrite ? 12 + int(o.seed % 20) : 0);
    // With no process started, the loop is not entered, since nothing would quit it.
    if (running > 0)
        loop.exec();
}

} // namespace

int Figures::operations() const
{
    int n = 0;
    for (const QList<double> &l : latencies)
        n += int(l.size());
    return n;
}

// Nearest rank on a sorted copy, with rank ceil(p/100*n): p 95 of 20 values gives rank 19, the
// 19th smallest. p 0 clamps to the smallest value, and an empty list gives 0.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype rank = qsizetype(std::ceil(p / 100 * double(values.size())));
    return values.at(std::clamp<qsizetype>(rank - 1, 0, values.size() - 1));
}

Result run(const RunOptions &o)
{
    Result result;
    // A failure before the run, or in the snapshot after it, returns only failure text and checks
    // no breaches.
    if (const QString error = prepare(o.store, o.staff); !error.isEmpty()) {
        result.failure = QStringLiteral("the store could not be prepared: ") + error;
        return result;
    }
    QString error;
    const std::optional<Snapshot> before = snapshot(o.store, &error);
    if (!before) {
        result.failure = QStringLiteral("the store could not be read before the run: ") + error;
        return result;
    }
    Collector collector;
    std::atomic<qint64> goMs{0};
    std::atomic<qint64> resumedMs{0};
    // since gives the seconds since the start with one decimal, e.g. "31.4".
    const auto since = [&goMs] { return QString::number(double(nowMs() - goMs) / 1000, 'f', 1); };
    {
        // The block ends only after the sampler thread has stopped and the fault thread has been
        // joined, so no thread still adds to the collector when the figures are read.
        LockSampler sampler(o.store, collector);
        std::thread fault;
        if (o.crashServer) {
            fault = std::thread([&] {
                while (goMs == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // In a burst, timed so that the stop (which takes a moment to start) meets the writes.
                qint64 at = goMs + o.seconds * 1000 / 2;
                if (o.burstPeriodMs)
                    at = (at / o.burstPeriodMs + 1) * o.burstPeriodMs - 200;
                // at is in epoch milliseconds, so it becomes a system_clock time point;
                // sleep_until returns at once when that moment has passed.
                std::this_thread::sleep_until(std::chrono::system_clock::time_point(std::chrono::milliseconds(at)));
                collector.fault(o.crashServer() ? QStringLiteral("server stopped at once (immediate) at %1 s")
                                                      .arg(since())
                                                : QStringLiteral("the server could not be stopped"));
                // The server stays down for two seconds before resumeServer is called.
                std::this_thread::sleep_for(std::chrono::seconds(2));
                const bool resumed = o.resumeServer();
                resumedMs = nowMs();
                collector.fault(resumed ? QStringLiteral("server started again at %1 s")
                                                       .arg(since())
                                                 : QStringLiteral("the server could not be started again"));
            });
        }
        if (o.processes)
            runProcesses(o, goMs, collector);
        else
            runThreads(o, goMs, collector);
        if (fault.joinable())
            fault.join();
    }
    result.figures = collector.figures();
    // Seconds are counted up to the point after the terminals and the fault thread are done, and
    // are 0 when the run never started.
    result.figures.seconds = goMs ? double(nowMs() - goMs) / 1000 : 0;
    // Every terminal told its people what went wrong while the server was away, and worked
    // again once it was back.
    if (resumedMs) {
        const int working = collector.workingSince(resumedMs);
        result.figures.faults << QStringLiteral("terminals working again after the server came back: %1 of %2")
                                     .arg(working)
                                     .arg(o.staff.terminals);
        if (working < o.staff.terminals)
            result.breaches << QStringLiteral("%1 terminals did not work again after the server came back")
                                   .arg(o.staff.terminals - working);
    }
    const std::optional<Snapshot> after = snapshot(o.store, &error);
    if (!after) {
        result.failure = QStringLiteral("the store could not be read after the run: ") + error;
        return result;
    }
    // breaches compares the two snapshots with the confirmed and uncertain writes the Collector
    // kept.
    result.breaches = breaches(*before, *after, collector.writes());
    return result;
}

QString report(const RunOptions &o, const Result &r)
{
    QString text;
    QTextStream out(&text);
    const Figures &f = r.figures;
    out << "Load: " << o.staff.terminals << " terminals on "
        << (isServer(o.store) ? QStringLiteral("a PostgreSQL server") : QStringLiteral("the data file"))
        << (o.processes ? " (a process each)" : " (a connection each)") << ", "
        << (o.burstPeriodMs ? QStringLiteral("burst every %1 s").arg(o.burstPeriodMs / 1000.0)
                            : QStringLiteral("think times log-normal, median %1 ms").arg(o.thinkMedianMs))
        << ", " << o.seconds << " s\n";
    for (const QString &fault : f.faults)
        out << "  fault: " << fault << '\n';
    out << QStringLiteral("  operations: %1 in %2 s = %3 per second\n")
               .arg(f.operations())
               .arg(f.seconds, 0, 'f', 1)
               .arg(f.seconds > 0 ? f.operations() / f.seconds : 0, 0, 'f', 1);
    // Negative widths left-align the operation column; positive widths right-align the numbers.
    out << QStringLiteral("  %1 %2 %3 %4 %5 %6  (ms)\n")
               .arg(QStringLiteral("operation"), -12)
               .arg(QStringLiteral("count"), 7)
               .arg(QStringLiteral("median"), 8)
               .arg(QStringLiteral("p95"), 8)
               .arg(QStringLiteral("p99"), 8)
               .arg(QStringLiteral("max"), 8);
    for (int op = 0; op < opCount; ++op) {
        const QList<double> &l = f.latencies[op];
        out << QStringLiteral("  %1 %2 %3 %4 %5 %6\n")
                   .arg(opName(Op(op)), -12)
                   .arg(l.size(), 7)
                   .arg(percentile(l, 50), 8, 'f', 1)
                   .arg(percentile(l, 95), 8, 'f', 1)
                   .arg(percentile(l, 99), 8, 'f', 1)
                   .arg(percentile(l, 100), 8, 'f', 1);
    }
    out << "  errors a user would see: " << f.userErrors << '\n';
    for (auto it = f.errors.cbegin(); it != f.errors.cend(); ++it)
        out << "    " << it.value() << " x " << it.key() << '\n';
    for (const QString &note : f.notes)
        out << "    first message: " << note << '\n';
    out << "  writes confirmed: " << f.confirmedWrites << "; another terminal first (no write): " << f.conflicts << '\n';
    out << "  lock waits: " << f.lockWaits << " (" << QString::number(f.lockWaitMs, 'f', 0) << " ms in all)";
    if (f.samples)
        out << "; server connections seen waiting for a lock in " << f.lockSamples << " of " << f.samples
            << " samples";
    out << '\n';
    if (!f.serverActivity.isEmpty()) {
        QList<QPair<int, QString>> activity;
        for (auto it = f.serverActivity.cbegin(); it != f.serverActivity.cend(); ++it)
            activity.append({it.value(), it.key()});
        // Sorting the (count, name) pairs in reverse puts the busiest first; only the top six are
        // printed, each as its average per sample.
        std::sort(activity.rbegin(), activity.rend());
        out << "  server connections busy, per sample (running or waiting for):";
        for (const auto &[count, what] : activity.mid(0, 6))
            out << ' ' << what << ' ' << QString::number(double(count) / f.samples, 'f', 1);
        out << '\n';
    }
    // Printed only when one of the three counts is nonzero.
    if (f.reconciledStored + f.reconciledNotStored + f.uncertain)
        out << "  outcome unknown, settled by reading: stored " << f.reconciledStored << ", not stored "
            << f.reconciledNotStored << "; still unknown " << f.uncertain << '\n';
    if (f.killed)
        out << "  terminals killed inside a write: " << f.killed << '\n';
    if (!r.failure.isEmpty())
        out << "  RUN FAILED: " << r.failure << '\n';
    else if (r.breaches.isEmpty())
        out << "  invariants: all hold\n";
    else {
        out << "  INVARIANTS BROKEN (" << r.breaches.size() << "):\n";
        // At most 30 breaches are listed, while the count in the heading covers all of them.
        for (const QString &b : r.breaches.mid(0, 30))
            out << "    " << b << '\n';
    }
    return text;
}

namespace {
// Set by terminalMain before the terminal runs; 0 or less means no kill.
qint64 killAfter = 0;
qint64 statementsSeen = 0;

// Dies inside a write: at the first row change once enough statements have gone by, after
// the transaction took the write lock and before it commits.
int dieInWrite(unsigned, void *, void *, void *sql)
{
    const char *text = static_cast<const char *>(sql);
    // Every traced statement is counted. Once the count reaches killAfter, the next UPDATE or
    // INSERT raises SIGKILL, which cannot be caught, so the process ends before the commit; with
    // killAfter 17, the first write at or after the 17th statement kills it.
    if (++statementsSeen >= killAfter && text
        && (qstrnicmp(text, "UPDATE", 6) == 0 || qstrnicmp(text, "INSERT", 6) == 0))
        std::raise(SIGKILL);
    return 0;
}
} // namespace

// Returns 2 with a message when the store, the employees or a positive think time is missing.
int terminalMain(const QStringList &args)
{
    // value returns the argument after a flag, or an empty string when the flag is absent or last.
    const auto value = [&args](const char *name) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at >= 0 ? args.value(at + 1) : QString();
    };
    const auto ids = [](const QString &text) {
        QList<qint64> list;
        for (const QString &id : text.split(u',', Qt::SkipEmptyParts))
            list << id.toLongLong();
        return list;
    };
    TerminalPlan plan;
    plan.store = value("--store");
    plan.terminal = value("--terminal").toInt();
    plan.employees = ids(value("--employees"));
    plan.contested = ids(value("--contested"));
    plan.contestedPercent = value("--contested-percent").toInt();
    plan.burstPeriodMs = value("--burst-period").toInt();
    plan.thinkMedianMs = value("--think").toDouble();
    plan.seed = value("--seed").toUInt();
    plan.generation = value("--generation").toInt();
    if (plan.store.isEmpty() || plan.employees.isEmpty() || plan.thinkMedianMs <= 0) {
        std::fputs("a terminal needs --store, --employees and --think\n", stderr);
        return 2;
    }
    killAfter = value("--kill-in-write").toLongLong();
    if (killAfter > 0) {
        // The trace hook goes only on a SQLite connection, recognised by the driver handle's type
        // name; a server store is never killed this way.
        plan.opened = [](DbConnection &db) {
            const QVariant handle = db.driverHandle();
            if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
                sqlite3_trace_v2(*static_cast<sqlite3 *const *>(handle.data()), SQLITE_TRACE_STMT, dieInWrite, nullptr);
        };
    }
    // Ready once connected: the run says when to stop once every terminal is.
    plan.ready = [] {
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        char line[64] = {};
        // A closed stdin gives 0 as the stop time, and so does a line that is not a number.
        return std::fgets(line, sizeof line, stdin) ? QByteArray(line).trimmed().toLongLong() : qint64(0);
    };
    runTerminal(plan, [](const Event &e) {
        const QByteArray line = toLine(e);
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        // Flushed after each line, so the parent's readyReadStandardOutput sees events as they
        // happen rather than when a buffer fills.
        std::fflush(stdout);
    });
    return 0;
}

} // namespace load
