/*
 * Collects the ids from the clockedInIds query into a set; nullopt when the query gives no result.
 */
#include "whoisin.h"

#include "data/dbconnection.h"

namespace whoIsIn {

std::optional<QSet<qint64>> clockedIn(DbConnection &db)
{
    auto result = db.select(db.statements().clockedInIds);
    if (!result)
        return std::nullopt;
    QSet<qint64> ids;
    for (; !result->eof(); result->moveNext())
        ids.insert(result->column(QStringLiteral("id")).toLongLong());
    return ids;
}

} // namespace whoIsIn
