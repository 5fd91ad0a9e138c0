#pragma once

#include "events.h"

#include <QList>
#include <QString>

#include <functional>

class DbConnection;

namespace load {

// One simulated terminal: the employees at its door log in, read their list, clock in, clock
// out through the editor's write with break and comment, edit an entry and build a time sheet,
// all through the program's own store code on a connection of the terminal's own.
struct TerminalPlan {
    QString store;
    int terminal = 0;
    QList<qint64> employees; // the terminal's own
    QList<qint64> contested; // clocked by every terminal
    int contestedPercent = 100; // how many visits (in percent) also clock a contested person
    qint64 endMs = 0;        // no visit starts after this moment (ms since the epoch)
    // When set, called once the terminal is connected; waits for the start of the run and
    // returns endMs. Terminals stand connected before a shift change, as in an office.
    std::function<qint64()> ready;
    // How long a write whose outcome is unknown is read for, after endMs.
    int settleMs = 60000;
    // 0: think times between steps. Otherwise every terminal starts a visit at each multiple of
    // it (ms since the epoch) and goes through it without pause: a shift change.
    int burstPeriodMs = 0;
    double thinkMedianMs = 800;
    quint32 seed = 1;
    // A terminal started again after it was killed: its moments differ from the first one's.
    int generation = 0;
    // Called whenever the terminal's connection to the data file is (re)opened.
    std::function<void(DbConnection &)> opened;
};

using Sink = std::function<void(const Event &)>;

void runTerminal(const TerminalPlan &plan, const Sink &sink);

} // namespace load
