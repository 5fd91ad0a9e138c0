#pragma once

#include "clock/timeentries.h"

#include <QString>
#include <QVariant>

class DbConnection;
class TimeEntriesModel;

// Data files for time sheet tests: employee 1 is "Anna & <Berg>" with the number 123,
// employee 2 "Bo" without one; projects 1 "Alpha" and 2 "Beta".
namespace sheetdata {

void build(const QString &path);
void addEntry(const QString &path, const QString &in, const QVariant &out,
              const QVariant &breakMinutes, const QVariant &desc = {}, const QVariant &projects = {},
              int employee = 1);
// Three entries of employee 1: a finished one with projects and a two-sentence comment, a
// finished one whose comment tries to break the markup, and an open one.
void addSampleEntries(const QString &path);
// Fills the model as a time registration window in this show mode does.
void load(DbConnection &db, int employee, ShowMode mode, TimeEntriesModel &model);
// An expected document from tests/timesheet/golden, with the platform's line breaks.
QString golden(const QString &name);

} // namespace sheetdata
