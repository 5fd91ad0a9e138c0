#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class DbConnection;

// The entry list's rows read through the server client's own interface under the Qt
// connection, as the data file's rows are read through SQLite's: values arrive as the texts
// the server sends instead of converted variants.
namespace serverRows {

struct Rows;
struct RowsDeleter {
    void operator()(Rows *rows) const;
};
using Handle = std::unique_ptr<Rows, RowsDeleter>;

// The rows of sql on the connection's server; null when it is no server connection this
// program may use directly, or when the query failed (then the caller asks through QtSql,
// which reports the failure or connects anew).
Handle select(DbConnection &db, const QString &sql);

// The rows of several statements, sent together and answered in one round trip; empty when
// any of them fails or the connection cannot be used directly. The statements hold no outside
// text.
std::vector<Handle> selectAll(DbConnection &db, const QStringList &sqls);

// The socket of the connection's server; -1 when it has none open.
int socket(DbConnection &db);

int columnIndex(const Rows &rows, const char *name);
bool next(Rows &rows);
bool isNull(const Rows &rows, int column);
// The value's text as the server sent it; valid as long as the rows.
const char *value(const Rows &rows, int column, int *length);
bool isText(const Rows &rows, int column);

} // namespace serverRows
