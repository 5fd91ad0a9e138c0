#pragma once

#include "benchdata.h"
#include "figures.h"

#include <QList>
#include <QString>

namespace bench {

// The administrator's report over every entry of the file: counted in the store and folded
// (reports::read), against the bare SQLite select of the same rows; and the report window's
// refresh, from the query to the table and chart, against the half second it may take.
QList<Figure> measureReports(const QString &file, const benchData::Shape &shape, int rounds);

} // namespace bench
