#pragma once

// What every start of the windowed program sets up before its first window: the fonts the
// windows were drawn for, the names settings and the desktop go by, and the window icon.
// The start benchmark calls it too, so that it times the start users get.
namespace startup {

void setUpApplication();

} // namespace startup
