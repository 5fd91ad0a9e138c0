#include "whoisin.h"

#include "data/dbconnection.h"

namespace whoIsIn {

std::optional<QSet<qint64>> clockedIn(DbConnection &db)
{
    auto result = db.select(QStringLiteral(
        "SELECT emp_id FROM 'TimeTracking' WHERE id IN (SELECT MAX(id) FROM 'TimeTracking' "
        "GROUP BY emp_id) AND (clock_out IS NULL OR clock_out='')"));
    if (!result)
        return std::nullopt;
    QSet<qint64> ids;
    for (; !result->eof(); result->moveNext())
        ids.insert(result->column(QStringLiteral("emp_id")).toLongLong());
    return ids;
}

} // namespace whoIsIn
