#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class DbConnection;

// An employee's newest entry, left open for longer than the office allows.
namespace forgottenClockOut {

struct OpenEntry {
    qint64 id = 0;
    QString clockIn;     // as stored
    QDateTime clockedIn; // local time
};

// The entry when it has been open longer than the office's limit at `now`; none otherwise,
// also when its clock-in cannot be read. Expects an open connection.
std::optional<OpenEntry> find(DbConnection &db, qint64 employeeId, const QDateTime &now);

} // namespace forgottenClockOut
