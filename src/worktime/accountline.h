#pragma once

#include "clock/timeentries.h"

#include <QVector>

class DbConnection;
class QLabel;
class QMainWindow;
class QTreeWidget;

// The account's line under a time registration window's totals: "Balance: +12.5 h ·
// Vacation left: 14 days". Shown only for an employee with a contract; a window of anyone
// else stays exactly as it was.
namespace accountLine {

// Rebuilds the line from the entries the window shows; expects an open connection.
void update(QMainWindow *window, DbConnection &db, qint64 employeeId, const QVector<TimeEntry> &entries,
            int roundingSteps);
// The line's label; null while the window has never shown one.
QLabel *label(QMainWindow *window);

// Adds the column "Balance" to a list of employees whose ids stand in column 0, when any
// employee has a contract; the list keeps its columns otherwise. Expects an open connection.
void balanceColumn(QTreeWidget *list, DbConnection &db);

} // namespace accountLine
