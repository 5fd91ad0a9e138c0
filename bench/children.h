#pragma once

#include "benchdata.h"
#include "figures.h"

#include <QString>

// Figures measured on fresh processes of the helper programs beside this one.
namespace bench {

// Start to a painted start window, the program against an empty Qt Widgets program.
Figure measureStart(const QString &dataHome, const benchData::Shape &shape, int starts);

} // namespace bench
