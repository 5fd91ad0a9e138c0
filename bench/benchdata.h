#pragma once

#include <QString>

// A data file of the current layout, filled like a busy office's.
namespace benchData {

constexpr int employees = 50;
constexpr int projects = 20;
constexpr int entriesPerEmployee = 2000;
// Every n-th employee is clocked in: the newest entry has no clock-out yet.
constexpr int openEvery = 5;

// Writes the file at path (which must not exist yet); the empty text on success, else what failed.
QString generate(const QString &path);

} // namespace benchData
