#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class DbConnection;

// Slows down guessing at a password prompt: after a few wrong passwords in a row at one door
// (an employee's login, the administrator's), that door is locked for a while, twice as long
// after each further wrong password. The count is kept in the store, so it outlasts a restart
// and every terminal on a server shares it. A store without its table (one of a later
// revision, say) keeps the count in memory for the run instead.
class LoginThrottle {
public:
    using Clock = std::function<QDateTime()>;
    LoginThrottle(DbConnection &db, Clock now);
    // Uses the program's clock.
    explicit LoginThrottle(DbConnection &db);

    // SQLite's "unable to open the database file", for a connection that has no file at all.
    static constexpr int cantOpenCode = 14;

    static constexpr int freeAttempts = 5;
    static constexpr qint64 firstLockSeconds = 30;
    static constexpr qint64 longestLockSeconds = 15 * 60;
    // How long a door is locked after this many wrong passwords in a row.
    static qint64 lockSecondsAfter(int failures);

    static QString employeeDoor(qint64 id);
    static QString adminDoor();

    // Whole seconds, rounded up, until the door may be tried again; 0 when it may now.
    // nullopt when the store could not be read: then nobody is let in, and failureCode tells why.
    std::optional<qint64> secondsLocked(const QString &door);
    // Counts a wrong password, also when two terminals count at once; returns the lock it
    // starts, 0 when none.
    qint64 failed(const QString &door);
    // A right password starts the count afresh.
    void succeeded(const QString &door);
    // Why secondsLocked could not read the store: SQLite's code, or the server's shown as one.
    int failureCode() const { return m_failureCode; }

private:
    // The count after this failure; nullopt when the store did not take it.
    std::optional<int> failedInStore(const QString &door);
    qint64 secondsUntil(qint64 lockedUntilMs) const;
    // Where the store cannot keep the count, the run keeps it.
    QString memoryKey(const QString &door) const;

    DbConnection &m_db;
    Clock m_now;
    int m_failureCode = 0;
};
