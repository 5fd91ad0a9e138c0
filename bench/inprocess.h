#pragma once

#include "benchdata.h"
#include "figures.h"

#include <QString>

#include <functional>

// Figures measured inside the benchmark process (offscreen), on a generated file.
namespace bench {

// initiateUser from the query to a painted list, against the bare SQLite select of the rows.
// What the data file's figures are measured against: the bare SQLite C API select of the same
// rows, every column as text (countOnce's "floor").
QString selectFloorName();
// The program's own select of an employee's entries.
QString entrySelect(int employee);

Figure measureInitiateUser(const QString &file, const benchData::Shape &shape, int rounds);

// The whole time sheet path of the measured employee's listed entries, from the list's rows
// to the finished document, against the same select floor.
Figure measureTimeSheetPath(const QString &file, const benchData::Shape &shape, int rounds);

// Only initiateUser, rounds times, for a profiler; returns false when the list never painted.
bool profileInitiateUser(const QString &file, int employee, int rounds);

// Sets up one piece of work ("floor", "rebuild", "timesheet", "sheetfile", "decodefloor"),
// runs it once to warm up and once more inside countedWork, which an instruction counter
// watches alone.
bool countOnce(const QString &work, const QString &file, int employee);
// What an instruction counter watches: the work run inside it.
void countedWork(const std::function<void()> &work);

} // namespace bench
