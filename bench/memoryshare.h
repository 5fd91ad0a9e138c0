#pragma once

#include "benchdata.h"
#include "figures.h"

#include <QString>

namespace bench {

// The program's share of memory as users run it: the peak (VmHWM) of its start plus one
// painted time registration window, above the peak of an empty Qt Widgets program on the same
// platform ("offscreen", or "xcb" on a virtual X server when xvfb-run is there). Two figures:
// above the empty window, and above the same program showing a table of text, which pays the
// fonts and text drawing that no window with text can skip.
QList<Figure> measureMemoryShare(const QString &dataHome, const benchData::Shape &shape, const QString &platform, int runs);

} // namespace bench
