/*
 * Counts wrong passwords per door and turns the count into a lock deadline in milliseconds since
 * the epoch. The count lives in the store's login-failure rows or, when the store will not take
 * it, in one process-wide map keyed by store and door and guarded by memoryMutex. failed() first
 * tries failedInStore and falls back to the map. secondsLocked() reads both and reports the longer
 * wait, or nullopt with failureCode set. succeeded() clears both, and all times come from the
 * clock given to the constructor.
 */
#include "loginthrottle.h"

#include "data/appclock.h"
#include "data/dbconnection.h"

#include <QHash>
#include <QMutex>

#include <algorithm>

namespace {

// A door's count and deadline for a run whose store would not take them.
struct MemoryState {
    int failures = 0;
    qint64 lockedUntilMs = 0;
};

QMutex memoryMutex;

// A function-local static, so the map is built on first use; callers hold memoryMutex.
QHash<QString, MemoryState> &memory()
{
    static QHash<QString, MemoryState> states;
    return states;
}

} // namespace

LoginThrottle::LoginThrottle(DbConnection &db, Clock now) : m_db(db), m_now(std::move(now)) {}

LoginThrottle::LoginThrottle(DbConnection &db) : LoginThrottle(db, &appClock::now) {}

// Doubles from 30 seconds: 5 failures give 30 and 6 give 60. At 10, the doubling goes 60, 120,
// 240, 480, 960 and is capped to 900. The loop also stops once the cap is reached, so a huge count
// cannot overflow.
qint64 LoginThrottle::lockSecondsAfter(int failures)
{
    if (failures < freeAttempts)
        return 0;
    qint64 seconds = firstLockSeconds;
    for (int i = freeAttempts; i < failures && seconds < longestLockSeconds; ++i)
        seconds *= 2;
    return std::min(seconds, longestLockSeconds);
}

QString LoginThrottle::employeeDoor(qint64 id)
{
    return QStringLiteral("employee:%1").arg(id);
}

QString LoginThrottle::adminDoor()
{
    return QStringLiteral("administrator");
}

qint64 LoginThrottle::secondsUntil(qint64 lockedUntilMs) const
{
    const qint64 ms = lockedUntilMs - m_now().toMSecsSinceEpoch();
    // Rounds partial seconds up: 1500 ms left gives 2, 1 ms gives 1.
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

QString LoginThrottle::memoryKey(const QString &door) const
{
    // The server's name or the file path comes first, so two stores in one run never share a
    // count.
    return (m_db.isServer() ? m_db.server().display() : m_db.databaseFile()) + u'\n' + door;
}

std::optional<qint64> LoginThrottle::secondsLocked(const QString &door)
{
    qint64 inMemory = 0;
    {
        const QMutexLocker lock(&memoryMutex);
        // A door the map lacks reads as a default state with deadline 0, which gives 0 seconds.
        inMemory = secondsUntil(memory().value(memoryKey(door)).lockedUntilMs);
    }
    const Statements &sql = m_db.statements();
    if (auto row = m_db.select(sql.loginFailuresOf, {door})) {
        const qint64 stored = row->eof() ? 0 : secondsUntil(row->column(QStringLiteral("locked_until")).toLongLong());
        // The longer wait wins, so a lock kept only in memory still holds while the store has the
        // row.
        return std::max(stored, inMemory);
    }
    // With no error recorded, failureCode reports SQLite's cannot-open code.
    m_failureCode = m_db.error().isSet ? m_db.error().code : cantOpenCode;
    // A store that does not have the table is read well enough; one that cannot be read is not.
    if (auto kept = m_db.select(sql.loginFailuresKept); kept && kept->eof())
        return inMemory;
    return std::nullopt;
}

std::optional<int> LoginThrottle::failedInStore(const QString &door)
{
    const Statements &sql = m_db.statements();
    int failures = 0;
    const bool counted = m_db.transaction([&] {
        // One statement adds to the count, so two terminals failing at once both count.
        m_db.execute(sql.loginFailureCount, {door});
        if (m_db.error().isSet)
            return false;
        if (auto row = m_db.select(sql.loginFailuresOf, {door}); row && !row->eof())
            failures = row->column(QStringLiteral("failures")).toInt();
        // Zero after the count statement means no row was read back, so the count is not taken as
        // stored.
        if (failures == 0)
            return false;
        if (const qint64 seconds = lockSecondsAfter(failures)) {
            m_db.execute(sql.loginFailureLock, {m_now().toMSecsSinceEpoch() + seconds * 1000, door});
            return !m_db.error().isSet;
        }
        return true;
    });
    return counted ? std::optional<int>(failures) : std::nullopt;
}

qint64 LoginThrottle::failed(const QString &door)
{
    if (const std::optional<int> failures = failedInStore(door))
        return lockSecondsAfter(*failures);
    // A store that takes no writes (a read-only file, say) must not make guessing free.
    const QMutexLocker lock(&memoryMutex);
    // operator[] inserts a zeroed state on a door's first failure.
    MemoryState &state = memory()[memoryKey(door)];
    ++state.failures;
    const qint64 seconds = lockSecondsAfter(state.failures);
    if (seconds > 0)
        state.lockedUntilMs = m_now().toMSecsSinceEpoch() + seconds * 1000;
    return seconds;
}

void LoginThrottle::succeeded(const QString &door)
{
    // The store is cleared before the map; an error from this statement is not checked.
    m_db.execute(m_db.statements().loginFailuresClear, {door});
    const QMutexLocker lock(&memoryMutex);
    memory().remove(memoryKey(door));
}
