#pragma once

#include <QList>
#include <QString>

#include <functional>

class DbConnection;
class QWidget;

namespace timesheet {

// Asks for a month, then prints the monthly statements of the employees (one after the
// other, each on a new page) through the print preview or saves them as one PDF file.
// choosePdf: asks where to save the PDF; empty when cancelled.
void statementCommand(QWidget *window, DbConnection &db, const QList<qint64> &employeeIds, const QString &title,
                      const std::function<QString(QWidget *)> &choosePdf = {});

} // namespace timesheet
