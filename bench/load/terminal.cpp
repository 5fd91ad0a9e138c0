/*
 * Plays one terminal: visits that each log in, list an employee's entries, clock in or out, and
 * sometimes edit an entry or build a time sheet, all through the program's own data functions on a
 * DbConnection of its own. Each user action runs through step, which reopens the connection if
 * needed, times the work and reports the lock waits counted by a busy handler installed on the
 * SQLite handle. Results go out as Events through the plan's sink. A write whose outcome is
 * unknown is looked up again by settle until a deadline and otherwise reported as Uncertain, the
 * case breaches in store.cpp allows for.
 */
#include "terminal.h"

#include "store.h"

#include "clock/entrystore.h"
#include "clock/loginthrottle.h"
#include "clock/timeentries.h"
#include "clock/timeentriesmodel.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/dbfault.h"
#include "data/sqldatetime.h"
#include "timesheet/timesheetdocument.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

namespace load {
namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void sleepMs(qint64 ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QString errorKind(const DbError &error)
{
    // An unknown outcome is reported as such, whatever the code.
    if (error.outcomeUnknown)
        return QStringLiteral("outcome unknown");
    // Indexed by dbFault::classify's result, so this list must follow that classification's order.
    static const char *const names[] = {"none", "busy", "not a database", "damaged", "disk full", "read-only",
                                        "no access or no connection", "input/output", "replaced", "other"};
    return QStringLiteral("%1 (code %2)").arg(QLatin1String(names[int(dbFault::classify(error.code))])).arg(error.code);
}

// The waits of SQLite's own busy timeout (sqliteDefaultBusyCallback), counted: the same
// schedule and limit as the program's QSQLITE_BUSY_TIMEOUT.
struct Waits {
    int episodes = 0;
    int ms = 0;
};

// Returning 1 makes SQLite try again after the sleep; 0 makes it give up with a busy error. The
// total wait is capped at DbConnection::busyTimeoutMs by shortening the last delay. Past the
// table's 12 steps each try waits 100 ms: count 14 gives delay 100 and prior 228 + 100 * 3 = 528.
int countingBusyHandler(void *context, int count)
{
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    static constexpr int totals[] = {0, 1, 3, 8, 18, 33, 53, 78, 103, 128, 178, 228};
    constexpr int steps = int(std::size(delays));
    int delay = count < steps ? delays[count] : delays[steps - 1];
    const int prior = count < steps ? totals[count] : totals[steps - 1] + delay * (count - (steps - 1));
    if (prior + delay > DbConnection::busyTimeoutMs) {
        delay = DbConnection::busyTimeoutMs - prior;
        if (delay <= 0)
            return 0;
    }
    auto *waits = static_cast<Waits *>(context);
    // Count 0 is the first try of a new wait, so it starts a new episode.
    if (count == 0)
        ++waits->episodes;
    waits->ms += delay;
    sqlite3_sleep(delay);
    return 1;
}

class Terminal {
public:
    Terminal(const TerminalPlan &plan, const Sink &sink)
        : m_plan(plan), m_sink(sink), m_random(plan.seed), m_think(std::log(plan.thinkMedianMs), 0.6)
    {
        // Each employee's clock-ins start at day 1000 and contested ones at day 20000, each
        // generation 2000 days further on; generation 1 starts at 3000 and 22000, so plans of
        // different generations do not reuse a clock-in moment.
        useStore(m_db, plan.store);
        for (const qint64 e : plan.employees)
            m_day.insert(e, 1000 + 2000 * plan.generation);
        m_contestedDay = 20000 + 2000 * plan.generation;
    }

    void run()
    {
        // Many terminals connecting in the same second may take longer than the client's
        // limit; before the run that is tried again, as a terminal's start would be.
        for (int attempt = 0; attempt < 10 && !m_db.openOrCreate(); ++attempt) {
            tell(Event::of(Event::Note, Op::Login, 0,
                           QStringLiteral("connecting before the run, tried again: ") + m_db.error().message));
            sleepMs(500);
        }
        watchConnection();
        // ready returns the end time, which then replaces the plan's endMs.
        if (m_plan.ready)
            m_endMs = m_plan.ready();
        std::uniform_int_distribution<int> percent(0, 99);
        qsizetype next = 0;
        // A terminal with no employees of its own ends at once, even with contested employees.
        while (nowMs() < m_endMs && !m_plan.employees.isEmpty()) {
            if (m_plan.burstPeriodMs > 0) {
                const qint64 period = m_plan.burstPeriodMs;
                // Sleeps to the next multiple of the period, so every terminal acts at the same
                // moments: period 1000 at 12345 ms wakes at 13000. A tick at or past the end ends
                // the run.
                const qint64 tick = (nowMs() / period + 1) * period;
                if (tick >= m_endMs)
                    break;
                sleepMs(tick - nowMs());
            } else {
                think();
            }
            visit(m_plan.employees.at(next++ % m_plan.employees.size()), false);
            // Each visit is followed by a contested one with contestedPercent chance; 100 means
            // after every visit. It uses the already advanced index, so contested employees rotate
            // too.
            if (!m_plan.contested.isEmpty() && percent(m_random) < m_plan.contestedPercent)
                visit(m_plan.contested.at(next % m_plan.contested.size()), true);
        }
    }

private:
    void tell(Event e)
    {
        e.terminal = m_plan.terminal;
        m_sink(e);
    }

    void think()
    {
        // A lognormal pause whose median is thinkMedianMs, since the distribution's location is
        // its log; it never runs past the end of the run.
        if (m_plan.burstPeriodMs == 0)
            sleepMs(qMin<qint64>(qint64(m_think(m_random)), qMax<qint64>(0, m_endMs - nowMs())));
    }

    void watchConnection()
    {
        const QVariant handle = m_db.driverHandle();
        // Only an SQLite connection gets the counting handler; a server connection reports no lock
        // waits here.
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            return;
        sqlite3 *file = *static_cast<sqlite3 *const *>(handle.data());
        // The handler is installed again only when the connection has a new handle, as after
        // reopening, and opened is told of each new handle.
        if (file == m_file)
            return;
        m_file = file;
        sqlite3_busy_handler(file, countingBusyHandler, &m_waits);
        if (m_plan.opened)
            m_plan.opened(m_db);
    }

    // Runs one step as a user's action: timed, and reported as a failure when the program
    // would show one.
    // A step that only prepares a write (the editor's reads) is not timed on its own.
    template <typename Work>
    bool step(Op op, Work work, bool timed = true)
    {
        // Opening before each action lets a dropped connection be reopened, as the program would.
        if (!m_db.openOrCreate()) {
            failed(op, m_db.error());
            return false;
        }
        watchConnection();
        QElapsedTimer timer;
        timer.start();
        const bool ok = work();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // Waits counted during the work are reported and reset after every step, whether or not it
        // succeeded.
        if (m_waits.episodes) {
            tell(Event::of(Event::LockWait, op, double(m_waits.ms), QString::number(m_waits.episodes)));
            m_waits = {};
        }
        if (ok && timed)
            tell(Event::of(Event::Timed, op, ms));
        return ok;
    }

    void failed(Op op, const DbError &error)
    {
        const QString kind = errorKind(error);
        // Only the first error of each kind carries its full message as a note; later ones are
        // counted by kind.
        if (!m_noted.contains(kind)) {
            m_noted.insert(kind);
            tell(Event::of(Event::Note, op, 0, kind + QStringLiteral(": ") + error.message));
        }
        tell(Event::of(Event::Failed, op, 0, kind));
        // The person reads the message and presses OK.
        sleepMs(200);
    }

    bool login(qint64 employee)
    {
        return step(Op::Login, [&] {
            LoginThrottle throttle(m_db);
            const QString door = LoginThrottle::employeeDoor(employee);
            const std::optional<qint64> wait = throttle.secondsLocked(door);
            // A failed lookup reports the connection's error; any remaining lockout is reported as
            // a failure without a database code.
            if (!wait || *wait) {
                failed(Op::Login, wait ? DbError{true, 0, QStringLiteral("locked out")} : m_db.error());
                return false;
            }
            auto row = m_db.select(m_db.statements().loginPassword.arg(employee));
            if (!row) {
                failed(Op::Login, m_db.error());
                return false;
            }
            if (row->column(QStringLiteral("password")).compare(cmnFunc::GenerateHash(Staff::password(employee)),
                                                                Qt::CaseInsensitive)
                != 0) {
                failed(Op::Login, {true, 0, QStringLiteral("password refused")});
                return false;
            }
            throttle.succeeded(door);
            return true;
        });
    }

    std::optional<TimeRegistration> list(qint64 employee)
    {
        std::optional<TimeRegistration> read;
        step(Op::List, [&] {
            TimeRegistration reg = timeEntries::load(m_db, employee, ShowMode{});
            if (!reg.entries) {
                failed(Op::List, m_db.error());
                return false;
            }
            read = std::move(reg);
            return true;
        });
        return read;
    }

    // The outcome of a write as the window would tell it.
    void written(Op op, const entryStore::Written &w, qint64 employee, qint64 entryId, const QString &clockIn,
                 const Values &values)
    {
        // An unknown outcome is checked first: such a write may or may not have been stored, so it
        // is looked up before being counted.
        if (w.error.isSet && w.error.outcomeUnknown) {
            failed(op, w.error);
            settle(op, employee, entryId, clockIn, values);
        } else if (w.error.isSet) {
            failed(op, w.error);
        } else if (!w.done) {
            tell(Event::of(Event::Conflict, op, 0, w.employeeGone ? QStringLiteral("employee gone") : QString()));
        } else {
            tell(Event::write(Event::Confirmed, op, employee, clockIn, values));
        }
    }

    // A change whose answer was lost is looked up, not counted as lost: the list shows
    // whether it is there.
    void settle(Op op, qint64 employee, qint64 entryId, const QString &clockIn, const Values &values)
    {
        // Retries every 200 ms until settleMs past the run's end. A read that fails leaves stored
        // unset and is tried again.
        const qint64 until = m_endMs + m_plan.settleMs;
        while (nowMs() < until) {
            std::optional<bool> stored;
            if (op == Op::ClockIn) {
                // A clock-in is found by a row of the employee's list with the same clock-in
                // moment; other writes compare all four stored values of the entry.
                if (auto rows = m_db.select(m_db.statements().entryList.arg(employee))) {
                    stored = false;
                    for (; !rows->eof() && !*stored; rows->moveNext())
                        stored = rows->column(QStringLiteral("clock_in")) == clockIn;
                }
            } else if (const auto entry = entryStore::entryForEdit(m_db, entryId)) {
                stored = Values{entry->clockOut, entry->breakStored, entry->desc, entry->projects} == values;
            } else if (!m_db.error().isSet) {
                stored = false;
            }
            if (stored) {
                tell(Event::of(Event::Reconciled, op, 0, *stored ? QStringLiteral("stored") : QStringLiteral("not stored")));
                if (*stored)
                    tell(Event::write(Event::Confirmed, op, employee, clockIn, values));
                return;
            }
            sleepMs(200);
        }
        tell(Event::write(Event::Uncertain, op, employee, clockIn, values));
    }

    QString moment(int day, QTime time) const
    {
        // Built from the same first day as prepare's finished entries.
        return sqlDateTime::format(QDateTime(QDate(2030, 1, 1).addDays(day), time));
    }

    void visit(qint64 employee, bool contested)
    {
        if (!login(employee))
            return;
        think();
        std::optional<TimeRegistration> reg = list(employee);
        if (!reg)
            return;
        think();
        // Whether the employee is in or out is read from the last entry listed, so two terminals
        // on a contested employee may both decide the same way.
        const bool open = !reg->entries->isEmpty() && reg->entries->last().isOpen();
        if (open)
            clockOut(employee, reg->entries->last().id, contested);
        else
            clockIn(employee, contested);
        // The list after the write is timed like a user's; contested visits stop here, and nothing
        // further starts after the run's end.
        if (!list(employee) || contested || nowMs() >= m_endMs)
            return;
        std::uniform_int_distribution<int> percent(0, 99);
        if (open && percent(m_random) < 40) {
            think();
            edit(employee);
        }
        if (percent(m_random) < 20) {
            think();
            timeSheet(employee);
        }
    }

    void clockIn(qint64 employee, bool contested)
    {
        // Every clock-in has a moment of its own, so the checks can tell the entries apart.
        std::uniform_int_distribution<int> minute(0, 59);
        // Contested clock-ins are at 06:00 plus the terminal number in seconds, so terminals
        // sharing a day counter value never collide; owned clock-ins use a day counter per
        // employee.
        const QString at = contested
            ? moment(m_contestedDay++, QTime(6, 0).addSecs(m_plan.terminal))
            : moment(m_day[employee]++, QTime(7, minute(m_random), minute(m_random)));
        entryStore::Written w;
        bool ran = false;
        step(Op::ClockIn, [&] {
            ran = true;
            w = entryStore::clockIn(m_db, employee, at);
            return !w.error.isSet;
        });
        // ran stays false when step could not open the connection, whose failure step already
        // reported.
        if (ran)
            written(Op::ClockIn, w, employee, 0, at, {});
    }

    void clockOut(qint64 employee, qint64 entryId, bool contested)
    {
        std::optional<entryStore::EntryToClose> entry;
        int pause = 0;
        if (!step(Op::ClockOut, [&] {
                entry = entryStore::entryToClose(m_db, entryId);
                pause = entryStore::defaultBreak(m_db);
                return entry.has_value() && !m_db.error().isSet;
            }, false)) {
            if (m_db.error().isSet)
                failed(Op::ClockOut, m_db.error());
            return;
        }
        // Another terminal closed this entry between the list and now.
        if (entry->finished) {
            tell(Event::of(Event::Conflict, Op::ClockOut));
            return;
        }
        think();
        std::uniform_int_distribution<int> minute(0, 59);
        clockItem item;
        item.isCanceled = false;
        item.sqlDateIn = entry->clockIn;
        // Keeps the clock-in's first 11 characters and appends a 16:mm:ss time.
        item.sqlDateOut = entry->clockIn.left(11) + QTime(16, minute(m_random), minute(m_random)).toString(QStringLiteral("HH:mm:ss"));
        // The default break plus 0, 5, 10 or 15 minutes.
        item.pause = pause + 5 * (minute(m_random) % 4);
        // The text carries an apostrophe and a non-ASCII letter, so stored values must come back
        // exactly for the checks to match; the counter makes each text distinct.
        item.givenInput = QStringLiteral("Shift at door %1, it's done: %2 \u00e9").arg(m_plan.terminal).arg(++m_count);
        item.projects = contested ? QString() : QStringLiteral("1;2;");
        entryStore::Written w;
        bool ran = false;
        step(Op::ClockOut, [&] {
            ran = true;
            w = entryStore::clockOut(m_db, employee, entryId, item.sqlDateOut, item, history::Who::Employee);
            return !w.error.isSet;
        });
        if (ran)
            written(Op::ClockOut, w, employee, entryId, entry->clockIn,
                {item.sqlDateOut, QString::number(item.pause), item.givenInput, item.projects});
    }

    void edit(qint64 employee)
    {
        std::optional<TimeRegistration> reg = list(employee);
        if (!reg)
            return;
        QList<qint64> finished;
        // Picks among at most the three latest finished entries.
        for (auto it = reg->entries->crbegin(); it != reg->entries->crend() && finished.size() < 3; ++it) {
            if (!it->isOpen())
                finished << it->id;
        }
        if (finished.isEmpty())
            return;
        const qint64 entryId = finished.at(std::uniform_int_distribution<qsizetype>(0, finished.size() - 1)(m_random));
        std::optional<entryStore::StoredEntry> shown;
        if (!step(Op::Edit, [&] {
                shown = entryStore::entryForEdit(m_db, entryId);
                return shown.has_value();
            }, false)) {
            if (m_db.error().isSet)
                failed(Op::Edit, m_db.error());
            return;
        }
        think();
        clockItem item;
        item.isCanceled = false;
        item.sqlDateIn = shown->clockIn;
        item.sqlDateOut = shown->clockOut;
        // Keeps the break below 90 while always changing it: 30 becomes 35, 85 becomes 0.
        item.pause = (shown->pause + 5) % 90;
        item.givenInput = QStringLiteral("Edited at door %1: %2").arg(m_plan.terminal).arg(++m_count);
        // Toggles the projects so every edit changes them.
        item.projects = shown->projects == QLatin1String("1;") ? QStringLiteral("2;") : QStringLiteral("1;");
        entryStore::Written w;
        bool ran = false;
        step(Op::Edit, [&] {
            ran = true;
            w = entryStore::updateEntry(m_db, employee, entryId, *shown, item, history::Who::Employee);
            return !w.error.isSet;
        });
        if (ran)
            written(Op::Edit, w, employee, entryId, shown->clockIn,
                {item.sqlDateOut, QString::number(item.pause), item.givenInput, item.projects});
    }

    void timeSheet(qint64 employee)
    {
        step(Op::TimeSheet, [&] {
            TimeRegistration reg = timeEntries::load(m_db, employee, ShowMode{});
            if (!reg.entries) {
                failed(Op::TimeSheet, m_db.error());
                return false;
            }
            TimeEntriesModel model;
            // Builds the time sheet the way the program shows it; an empty page counts as a
            // failure.
            model.setEntries(std::move(*reg.entries), std::move(reg.texts), reg.roundingSteps);
            const QString html = cmnFunc::getHTMLlist(m_db, employee, model, ShowMode{});
            if (html.isEmpty() || m_db.error().isSet) {
                failed(Op::TimeSheet, m_db.error());
                return false;
            }
            return true;
        });
    }

    // Held by reference, so the plan must outlive the terminal. It is declared before m_endMs,
    // which is initialised from it.
    const TerminalPlan &m_plan;
    qint64 m_endMs = m_plan.endMs;
    const Sink &m_sink;
    DbConnection m_db;
    std::mt19937 m_random;
    std::lognormal_distribution<double> m_think;
    QHash<qint64, int> m_day;
    int m_contestedDay = 0;
    int m_count = 0;
    QSet<QString> m_noted;
    sqlite3 *m_file = nullptr;
    Waits m_waits;
};

} // namespace

void runTerminal(const TerminalPlan &plan, const Sink &sink)
{
    // Runs the whole loop on the calling thread and returns when the run ends.
    Terminal(plan, sink).run();
}

} // namespace load
