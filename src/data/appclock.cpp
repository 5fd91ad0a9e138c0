/*
 * now() calls the function given to setSource() when one is set, else the system clock; reset()
 * clears it.
 */
#include "appclock.h"

namespace appClock {
namespace {
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> s;
    return s;
}
} // namespace

QDateTime now()
{
    const auto &s = source();
    return s ? s() : QDateTime::currentDateTime();
}

void setSource(std::function<QDateTime()> s)
{
    source() = std::move(s);
}

void reset()
{
    source() = nullptr;
}

} // namespace appClock
