/*
 * Turns a server SQLSTATE into the data file's error code by exact codes and two-letter classes,
 * tried in order, with 1 for anything unmatched.
 */
#include "sqlstate.h"

namespace sqlState {

bool connectionLost(const QString &s)
{
    return s.isEmpty() || s.startsWith(QLatin1String("08")) || s == QLatin1String("57P01")
        || s == QLatin1String("57P02") || s == QLatin1String("57P03");
}

int sqliteCode(const QString &s)
{
    // An empty state counts as a lost connection, so a failure without a SQLSTATE shows as 14, as
    // does 08006.
    if (connectionLost(s) || s == QLatin1String("3D000"))
        return 14;
    const auto is = [&](const char *code) { return s == QLatin1String(code); };
    const auto inClass = [&](const char *prefix) { return s.startsWith(QLatin1String(prefix)); };
    if (inClass("28") || is("42501"))
        return 23;
    if (is("40001") || is("40P01") || is("55P03") || is("57014") || is("53300"))
        return 5;
    // E.g. 23505 falls in class 23 and shows as 19.
    if (inClass("23"))
        return 19;
    if (is("25006"))
        return 8;
    if (is("53100"))
        return 13;
    if (is("53200"))
        return 7;
    if (inClass("58"))
        return 10;
    if (is("XX001") || is("XX002"))
        return 11;
    if (inClass("22"))
        return 20;
    if (inClass("54"))
        return 18;
    return 1;
}

} // namespace sqlState
