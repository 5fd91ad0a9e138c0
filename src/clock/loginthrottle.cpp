#include "loginthrottle.h"

#include "data/appclock.h"

#include <algorithm>

LoginThrottle::LoginThrottle(Clock now) : m_now(std::move(now)) {}

LoginThrottle::LoginThrottle() : LoginThrottle(&appClock::now) {}

qint64 LoginThrottle::lockSecondsAfter(int failures)
{
    if (failures < freeAttempts)
        return 0;
    qint64 seconds = firstLockSeconds;
    for (int i = freeAttempts; i < failures && seconds < longestLockSeconds; ++i)
        seconds *= 2;
    return std::min(seconds, longestLockSeconds);
}

qint64 LoginThrottle::secondsLocked(const QString &key) const
{
    const auto it = m_states.constFind(key);
    if (it == m_states.constEnd() || !it->lockedUntil.isValid())
        return 0;
    const qint64 ms = m_now().msecsTo(it->lockedUntil);
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

qint64 LoginThrottle::failed(const QString &key)
{
    State &state = m_states[key];
    ++state.failures;
    const qint64 seconds = lockSecondsAfter(state.failures);
    if (seconds > 0)
        state.lockedUntil = m_now().addSecs(seconds);
    return seconds;
}

void LoginThrottle::succeeded(const QString &key)
{
    m_states.remove(key);
}

LoginThrottle &LoginThrottle::adminGate()
{
    static LoginThrottle throttle;
    return throttle;
}
