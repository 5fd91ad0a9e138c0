#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>

#include <optional>

class DbConnection;

// One row of a time registration list, kept raw; texts are formed when shown.
struct TimeEntry {
    qint64 id = 0;
    QDate inDate;
    QTime inTime;
    QDate outDate; // invalid while the entry is open
    QTime outTime;
    QString breakText;           // as stored, empty when NULL
    QString projectsAndComments; // cell 4, per the show mode
    qint64 netSteps = 0;
    bool isOpen() const { return !outDate.isValid(); }
};

struct ShowMode {
    bool projects = true;
    bool description = true;
};

// What a rebuild of a time registration window reads from the data file.
struct TimeRegistration {
    QString fullname;
    int roundingSteps = 1;
    // Empty when the entry query yielded no result; the window then keeps its newest id.
    std::optional<QVector<TimeEntry>> entries;
    qint64 totalSteps = 0;
    qint64 totalBreakSteps = 0;
    qint64 newestId = 0;
};

namespace timeEntries {

// The employee's entries in ascending id, with hours rounded by the rounding setting.
// Expects an open connection.
TimeRegistration load(DbConnection &db, int employeeId, ShowMode mode);

// The text of a moment in the list: short date, " - ", short time.
QString momentText(const QDate &date, const QTime &time);

} // namespace timeEntries
