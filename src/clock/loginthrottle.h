#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>

// Slows down guessing at a password prompt: after a few wrong passwords in a row for one
// name, that name is locked for a while, twice as long after each further wrong password.
// Kept in memory for the run only.
class LoginThrottle {
public:
    using Clock = std::function<QDateTime()>;
    explicit LoginThrottle(Clock now);
    // Uses the program's clock.
    LoginThrottle();

    static constexpr int freeAttempts = 5;
    static constexpr qint64 firstLockSeconds = 30;
    static constexpr qint64 longestLockSeconds = 15 * 60;
    // How long a name is locked after this many wrong passwords in a row.
    static qint64 lockSecondsAfter(int failures);

    // Whole seconds, rounded up, until the name may try again; 0 when it may now.
    qint64 secondsLocked(const QString &key) const;
    // Counts a wrong password; returns the lock it starts, 0 when none.
    qint64 failed(const QString &key);
    // A right password starts the count afresh.
    void succeeded(const QString &key);

    // The one throttle of the administrator's door, for the whole run.
    static LoginThrottle &adminGate();

private:
    struct State {
        int failures = 0;
        QDateTime lockedUntil;
    };
    Clock m_now;
    QHash<QString, State> m_states;
};
