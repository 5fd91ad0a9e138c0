/*
 * Makes the program's clock read m_now until destruction restores the usual source.
 */
#include "fixedclock.h"

#include "data/appclock.h"

FixedClock::FixedClock(const QDateTime &start) : m_now(start)
{
    appClock::setSource([this] { return m_now; });
}

FixedClock::~FixedClock()
{
    appClock::reset();
}
