#pragma once

#include "benchdata.h"
#include "figures.h"

#include <QList>
#include <QString>

#include <optional>

// Instruction counts (callgrind), which a busy machine does not blur: the list rebuild and the
// time sheet path, each against the bare select of the same rows.
namespace bench {

// Pending figures when valgrind is not installed.
QList<Figure> countInstructions(const QString &file, const benchData::Shape &shape);

// Instructions spent inside bench::countedWork while the benchmark runs one piece of work
// (countOnce's) on the file; nothing, with the failure told, when valgrind fails.
std::optional<qint64> countWork(const QString &valgrind, const QString &work, const QString &file,
                                const benchData::Shape &shape, QString *failure);

} // namespace bench
