/*
 * Decides whether an employee's newest entry has stayed open past the office's limit in hours. It
 * reads that entry through the connection, parses its stored clock-in and compares it with the
 * moment it is given.
 */
#include "forgottenclockout.h"

#include "data/dbconnection.h"
#include "data/officesettings.h"
#include "data/sqldatetime.h"

namespace forgottenClockOut {

std::optional<OpenEntry> find(DbConnection &db, qint64 employeeId, const QDateTime &now)
{
    auto result = db.select(db.statements().newestEntry, {employeeId});
    if (!result || result->eof() || !result->column(QStringLiteral("clock_out")).isEmpty())
        return std::nullopt;
    OpenEntry entry;
    entry.id = result->value(result->columnIndex(QStringLiteral("id"))).toLongLong();
    entry.clockIn = result->column(QStringLiteral("clock_in"));
    QDate date;
    QTime time;
    if (!sqlDateTime::parse(entry.clockIn, date, time))
        return std::nullopt;
    entry.clockedIn = QDateTime(date, time);
    // With a limit of 10 hours, an entry opened at 08:00 is found at 18:00:01 but not at 18:00
    // exactly, since being open as long as the limit allows still counts as fine.
    const qint64 limit = qint64(officeSettings::value(db, officeSettings::Key::ForgottenClockOutHours)) * 3600;
    if (entry.clockedIn.secsTo(now) <= limit)
        return std::nullopt;
    return entry;
}

} // namespace forgottenClockOut
