#pragma once

#include <QString>

// How a locked password prompt tells how long to wait.
namespace lockoutText {

// "Too many wrong passwords."
QString message();
// "You can try again in 30 seconds." Below a minute in seconds, else in whole minutes,
// rounded up so the wait is never shorter than said.
QString tryAgainIn(qint64 seconds);

} // namespace lockoutText
