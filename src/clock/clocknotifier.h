#pragma once

#include <QObject>

// Tells every window of the program that an employee's entries changed (clocked in or out,
// edited, a new period), so lists that show who is in can refresh.
class ClockNotifier : public QObject {
    Q_OBJECT
public:
    static ClockNotifier &instance();
    static void entriesChangedFor(qint64 employeeId) { emit instance().entriesChanged(employeeId); }

signals:
    void entriesChanged(qint64 employeeId);

private:
    ClockNotifier() = default;
};
