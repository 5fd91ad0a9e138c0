#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>

#include <optional>

class DbConnection;

// One row of a time registration list, kept as numbers and stored bytes; texts are formed
// when shown. Values many rows repeat (breaks, project lists) are shared, not copied.
struct TimeEntry {
    qint64 id = 0;
    qint64 netSteps = 0;
    QDate inDate;
    QDate outDate; // invalid while the entry is open
    QTime inTime;
    QTime outTime;
    QString breakText; // as stored, empty when NULL
    QString projects;  // the projects part of cell 4 ("Filed in: ... . "), when shown
    QByteArray comment; // the comment as UTF-8, when shown
    bool isOpen() const { return !outDate.isValid(); }
    // Cell 4: the projects part directly followed by the comment.
    QString projectsAndComments() const
    {
        return comment.isEmpty() ? projects : projects + QString::fromUtf8(comment);
    }
};
Q_DECLARE_TYPEINFO(TimeEntry, Q_RELOCATABLE_TYPE);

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
TimeRegistration load(DbConnection &db, qint64 employeeId, ShowMode mode);

} // namespace timeEntries
