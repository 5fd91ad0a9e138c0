#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a simulated terminal tells the run it belongs to, in memory (a thread) or as one line
// on its standard output (a process of its own).
namespace load {

enum class Op { Login, List, ClockIn, ClockOut, Edit, TimeSheet };
constexpr int opCount = 6;
QString opName(Op op);

// An entry's values after a write, as the tables hold them (NULL as the empty text).
struct Values {
    QString clockOut;
    QString pause;
    QString desc;
    QString projects;
    bool operator==(const Values &) const = default;
};

struct Event {
    enum Kind {
        Timed,      // an operation done, in ms
        Failed,     // an operation that failed as a user would see it; detail: the kind of error
        Conflict,   // a write another terminal had made first, so nothing was written
        Confirmed,  // a write confirmed, or found stored after its outcome was unknown
        Uncertain,  // a write whose outcome stayed unknown: it may or may not be stored
        Reconciled, // an unknown outcome settled by reading; detail "stored" or "not stored"
        LockWait,   // a statement had to wait for another terminal's lock
        Note,       // a line for the report (the first message of each kind of error)
    };
    Kind kind = Timed;
    Op op = Op::Login;
    int terminal = 0;
    double ms = 0;
    QString detail;
    // Which entry a write touched: the employee and the entry's clock-in moment.
    qint64 employee = 0;
    QString clockIn;
    Values values;

    static Event of(Kind kind, Op op, double ms = 0, const QString &detail = {});
    static Event write(Kind kind, Op op, qint64 employee, const QString &clockIn, const Values &values);
};

QByteArray toLine(const Event &event);
std::optional<Event> fromLine(const QByteArray &line);

} // namespace load
