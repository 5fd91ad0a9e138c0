#pragma once

#include "figures.h"

#include <QList>

// The working-time account's share of a time registration window's rebuild: one employee
// with five years of entries, with and without a contract.
namespace bench {

// The rebuild's time, and its instructions (callgrind) where valgrind is installed: the
// machine's load blurs the first, never the second.
QList<Figure> measureAccountRebuild(int rounds);

} // namespace bench
