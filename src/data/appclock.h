#pragma once

#include <QDateTime>

#include <functional>

// Every "now" of the program comes from here, so tests can pin and advance time.
namespace appClock {

QDateTime now();
void setSource(std::function<QDateTime()> source);
void reset();

} // namespace appClock
