#pragma once

#include <QString>
#include <QVariantList>

class DbConnection;

// Data files built from the SQL scripts in tests/fixtures, and direct access to a file's
// rows for checks. In the run against the PostgreSQL server (testStore::postgres()), a path
// stands for the current test database: scripts come from fixtures/pg/ and statements are
// translated from SQLite's dialect (see pgdialect.h). Only an existing SQLite file (a backup
// the program wrote, say) is still read as a file, and every path while a SqliteFiles lives.
namespace fixtures {

// Makes the helpers act on SQLite files for as long as it lives, also in the run against the
// server: for a data file a test builds on purpose, to move its data onto the server, say.
class SqliteFiles {
public:
    SqliteFiles();
    ~SqliteFiles();
    SqliteFiles(const SqliteFiles &) = delete;
    SqliteFiles &operator=(const SqliteFiles &) = delete;
};

// Points the program's connection at the store path stands for: the data file there, or in the
// run against the server, the test's database on it.
void useStore(DbConnection &db, const QString &path);
// How another process is told that store: the path, or the server database's address.
QString storeArgument(const QString &path);

// Leaves the store empty, as before a first start: no file, or a server database without tables.
void emptyStore(const QString &path);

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
