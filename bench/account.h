#pragma once

#include "figures.h"

// The working-time account's share of a time registration window's rebuild: one employee
// with five years of entries, with and without a contract.
namespace bench {

Figure measureAccountRebuild(int rounds);

} // namespace bench
