#pragma once

#include "printdata.h"

#include "clock/timeentries.h"

#include <QString>
#include <QVector>

class DbConnection;
class TimeEntriesModel;

namespace timesheet {

// The line break of the platform's text files, written after the document's lines.
QString endOfLine();

// The time sheet rows of a time registration list, first row first. With both projects and
// comments shown, the projects part and the comment go on two lines.
QVector<printData> createExportList(const TimeEntriesModel &entries, ShowMode mode);

struct Employee {
    QString fullname;
    QString ssn;
};

// Reads the employee's name and social security number; both empty when there is no row or
// the data file cannot be read.
Employee readEmployee(DbConnection &db, qint64 id);

// The complete HTML document. Every text from the data file or from a person is escaped.
QString document(const Employee &employee, qint64 id, const QVector<printData> &rows);
// The same document written straight from a time registration list's entries, without sheet
// rows in between: what document(employee, id, createExportList(entries, mode)) gives.
QString document(const Employee &employee, qint64 id, const TimeEntriesModel &entries, ShowMode mode);

} // namespace timesheet

namespace cmnFunc {
// The time sheet of an employee: reads the name and number, then builds the document.
QString getHTMLlist(DbConnection &db, qint64 id, const QVector<printData> &rows);
QString getHTMLlist(DbConnection &db, qint64 id, const TimeEntriesModel &entries, ShowMode mode);
}
