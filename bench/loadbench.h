#pragma once

namespace bench {

// Whether the command line asks for the load driver (--terminals, --load-series, or a
// terminal's own process).
bool wantsLoad(int argc, char *argv[]);
int loadMain(int argc, char *argv[]);

} // namespace bench
