#pragma once

#include "benchdata.h"
#include "figures.h"

#include <QString>

namespace bench {

// The list rebuild on a terminal whose data lies on a PostgreSQL server on this computer: the
// shape's file is copied onto a private server, and the rebuild (query to painted list) is
// set against libpq's bare select of the same rows in the same run.
Figure measureServerRebuild(const QString &file, const benchData::Shape &shape, int rounds);

} // namespace bench
