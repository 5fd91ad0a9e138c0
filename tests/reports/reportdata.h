#pragma once

#include "support/fixtures.h"

#include <QString>
#include <QVariant>

// A small office whose figures the report tests work out by hand: quarter hours, employees
// Anna Berg (1), Bo (2) and Cleo (3), and entries of employee 7, since deleted; projects Alpha (3),
// Beta (5) and Gamma (6), and entries filed in project 9, since deleted. 1 December 2014 is a
// Monday.
namespace reportData {

inline void addEntry(const QString &path, int employee, const QString &in, const QVariant &out,
                     const QVariant &breakMinutes, const QVariant &projects = {})
{
    fixtures::exec(path,
                   "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, projects) VALUES (?, ?, ?, ?, ?)",
                   {employee, in, out, breakMinutes, projects});
}

inline void fill(const QString &path)
{
    fixtures::buildFromScript("current", path);
    fixtures::exec(path, "UPDATE Settings SET value='4' WHERE setting='rounding'");
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password, ssn) VALUES "
                         "(1, 'Anna Berg', '', NULL), (2, 'Bo', '', NULL), (3, 'Cleo', '', NULL)");
    fixtures::exec(path, "INSERT INTO Projects (id, name) VALUES (3, 'Alpha'), (5, 'Beta'), (6, 'Gamma')");
    addEntry(path, 1, "2014-11-30 23:00:00", "2014-12-01 01:00:00", {}, "3;");     // the day before
    addEntry(path, 1, "2014-12-01 08:00:00", "2014-12-01 16:10:00", 30, "3;5;");   // 7.75, halves
    addEntry(path, 1, "2014-12-07 22:00:00", "2014-12-08 02:00:00", {}, "5;9;");   // 4, Sunday into Monday
    addEntry(path, 1, "2014-12-10 09:00:00", "2014-12-10 10:00:00", 0, "3;5;6;");  // 1, thirds
    addEntry(path, 2, "2014-12-02 10:00:00", "2014-12-02 12:07:00", {});           // 2, no project
    addEntry(path, 2, "2014-12-03 08:00:00", {}, {}, "3;");                       // still open
    addEntry(path, 2, "2014-12-31 23:00:00", "2015-01-01 01:30:00", 0, "9;");      // 2.5, a deleted project
    addEntry(path, 7, "2014-12-15 08:00:00", "2014-12-15 09:00:00", {}, "6;");     // 1
    addEntry(path, 1, "2015-01-01 00:00:00", "2015-01-01 04:00:00", {}, "3;");     // the day after
    // The clocks went back an hour that night: 9 hours worked, 8 on the wall.
    addEntry(path, 2, "2014-10-25 22:00:00", "2014-10-26 06:00:00", {}, "5;");
}

} // namespace reportData
