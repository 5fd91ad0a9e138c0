#pragma once

#include "events.h"
#include "store.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// A load run: N terminals on one store for a while, the figures of what they did, and the
// checks of the tables afterwards.
namespace load {

struct RunOptions {
    QString store;  // an empty store: a data file's path or a server database's address
    Staff staff;    // staff.terminals is the number of terminals
    int seconds = 20;
    int contestedPercent = 100; // see TerminalPlan
    int burstPeriodMs = 0; // see TerminalPlan
    double thinkMedianMs = 800;
    quint32 seed = 1;
    // Each terminal a process of its own: `program` started with `arguments` followed by the
    // terminal's (see terminalMain). Otherwise each a thread of this process.
    bool processes = false;
    QString program;
    QStringList arguments;
    // Takes the server down at once and starts it again, in the middle of the run.
    std::function<bool()> crashServer;
    std::function<bool()> resumeServer;
    // Kills terminal 0's process inside one of its writes, and starts it again.
    bool killInWrite = false;
};

struct Figures {
    double seconds = 0;
    std::array<QList<double>, opCount> latencies;
    QMap<QString, int> errors; // by kind and operation
    int userErrors = 0;
    int conflicts = 0;
    int lockWaits = 0;
    double lockWaitMs = 0;
    int lockSamples = 0;       // server: samples that found a connection waiting for a lock
    int samples = 0;
    QMap<QString, int> serverActivity; // "running" or the wait event, summed over the samples
    int reconciledStored = 0;
    int reconciledNotStored = 0;
    int uncertain = 0;
    int confirmedWrites = 0;
    int killed = 0;
    QStringList notes;
    QStringList faults; // what was done to the run, as it happened
    int operations() const;
};

struct Result {
    Figures figures;
    QStringList breaches;
    QString failure; // the run could not be made or checked at all
    bool ok() const { return failure.isEmpty() && breaches.isEmpty(); }
};

Result run(const RunOptions &options);

// The nearest-rank percentile (0..100) of the values; 0 for none.
double percentile(QList<double> values, double p);
QString report(const RunOptions &options, const Result &result);

// A terminal as a process of its own; args are those run() passes. Prints its events on
// standard output; returns the exit code.
int terminalMain(const QStringList &args);

} // namespace load
