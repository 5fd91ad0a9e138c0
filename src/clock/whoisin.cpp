#include "whoisin.h"

#include "data/dbconnection.h"

namespace whoIsIn {

std::optional<QSet<qint64>> clockedIn(DbConnection &db)
{
    // One look per employee at the newest entry, through the emp_id index, instead of
    // grouping the whole table: the start window asks at start and at every activation.
    auto result = db.select(QStringLiteral(
        "SELECT id FROM 'Employees' WHERE (SELECT COALESCE(clock_out, '') FROM 'TimeTracking' "
        "WHERE emp_id = Employees.id ORDER BY id DESC LIMIT 1) = ''"));
    if (!result)
        return std::nullopt;
    QSet<qint64> ids;
    for (; !result->eof(); result->moveNext())
        ids.insert(result->column(QStringLiteral("id")).toLongLong());
    return ids;
}

} // namespace whoIsIn
