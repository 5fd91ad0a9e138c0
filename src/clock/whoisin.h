#pragma once

#include <QSet>

#include <optional>

class DbConnection;

// Who is clocked in right now: employees whose newest entry is still open, the same test
// the time registration window uses for its commands.
namespace whoIsIn {

// Employee ids; none when the data file cannot be read. Expects an open connection.
std::optional<QSet<qint64>> clockedIn(DbConnection &db);

} // namespace whoIsIn
