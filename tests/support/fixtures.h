#pragma once

#include <QString>
#include <QVariantList>

// Data files built from the SQL scripts in tests/fixtures, and direct access to a file's
// rows for checks. In the run against the PostgreSQL server (testStore::postgres()), the
// program's data file path stands for the current test database: scripts come from
// fixtures/pg/ and statements are translated from SQLite's dialect (see pgdialect.h).
namespace fixtures {

// Builds a database at path from the script fixtures/<name>.sql.
void buildFromScript(const QString &name, const QString &path);
// The path of a fixture file as it stands in the source tree.
QString file(const QString &name);

// Runs one statement on the file with a connection of its own.
void exec(const QString &path, const QString &sql, const QVariantList &values = {});
// The rows of a query, each as a list of texts (NULL as "<NULL>").
QList<QStringList> rows(const QString &path, const QString &sql);
// The first column of the first row, or "<none>".
QString scalar(const QString &path, const QString &sql);

} // namespace fixtures
