#pragma once

#include "figures.h"

#include <QString>

// Figures measured inside the benchmark process (offscreen), on the generated file.
namespace bench {

// initiateUser from the query to a painted list, against the bare SQLite select of the rows.
Figure measureInitiateUser(const QString &file, int employee, int rounds);

// The time sheet document built from the same employee's listed entries, against the same
// select floor.
Figure measureTimeSheetDocument(const QString &file, int employee, int rounds);

// Only initiateUser, rounds times, for a profiler; returns false when the list never painted.
bool profileInitiateUser(const QString &file, int employee, int rounds);

} // namespace bench
