#pragma once

#include "benchdata.h"
#include "figures.h"

#include <QList>
#include <QString>

// Instruction counts (callgrind), which a busy machine does not blur: the list rebuild and the
// time sheet path, each against the bare select of the same rows.
namespace bench {

// Pending figures when valgrind is not installed.
QList<Figure> countInstructions(const QString &file, const benchData::Shape &shape);

} // namespace bench
