/*
 * Runs queries on the connection QtSql opened to the server by calling the client library
 * directly. handleOf takes the library's connection from the driver, and client resolves the
 * library's functions once. select or selectAll keep only results that carry rows, as Handles
 * whose deleter clears them. A caller moves through a Rows with next and reads the current row by
 * column index.
 */
#include "serverrows.h"

#include "dbconnection.h"

#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

#include <dlfcn.h>

namespace serverRows {
namespace {

// The client library is not linked: a terminal on the data file never loads it. Its functions
// are taken from the copy Qt's driver has loaded, the very library that made the connection.
struct Client {
    decltype(&PQexec) exec = nullptr;
    decltype(&PQsendQuery) sendQuery = nullptr;
    decltype(&PQgetResult) getResult = nullptr;
    decltype(&PQresultStatus) resultStatus = nullptr;
    decltype(&PQclear) clear = nullptr;
    decltype(&PQntuples) ntuples = nullptr;
    decltype(&PQnfields) nfields = nullptr;
    decltype(&PQfname) fname = nullptr;
    decltype(&PQftype) ftype = nullptr;
    decltype(&PQgetisnull) getisnull = nullptr;
    decltype(&PQgetlength) getlength = nullptr;
    decltype(&PQgetvalue) getvalue = nullptr;
    decltype(&PQsocket) socket = nullptr;

    // All thirteen must be found: one missing symbol makes client() give null, and every entry
    // point then answers as if the connection were unusable.
    bool complete() const
    {
        return socket && exec && sendQuery && getResult && resultStatus && clear && ntuples && nfields && fname && ftype && getisnull
            && getlength && getvalue;
    }
};

template <typename Function>
void take(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
}

// Asked only once a server connection is open, so the driver has loaded the library by then.
const Client *client()
{
    // Built on the first call only; a failed look-up is kept as well, so later calls give null
    // without trying again.
    static const Client loaded = [] {
        Client c;
        // RTLD_NOLOAD finds a library already in the process and never loads one, so this is null
        // when the driver has not loaded it.
        void *library = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return c;
        take(library, "PQexec", c.exec);
        take(library, "PQsendQuery", c.sendQuery);
        take(library, "PQgetResult", c.getResult);
        take(library, "PQresultStatus", c.resultStatus);
        take(library, "PQclear", c.clear);
        take(library, "PQntuples", c.ntuples);
        take(library, "PQnfields", c.nfields);
        take(library, "PQfname", c.fname);
        take(library, "PQftype", c.ftype);
        take(library, "PQgetisnull", c.getisnull);
        take(library, "PQgetlength", c.getlength);
        take(library, "PQgetvalue", c.getvalue);
        take(library, "PQsocket", c.socket);
        return c;
    }();
    return loaded.complete() ? &loaded : nullptr;
}

constexpr Oid textOid = 25;
constexpr Oid varcharOid = 1043;

PGconn *handleOf(DbConnection &db)
{
    const QVariant handle = db.driverHandle();
    // The driver names the client library's connection by its struct.
    if (!db.isServer() || !handle.isValid() || qstrcmp(handle.typeName(), "pg_conn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

} // namespace

// row starts at -1, before the first row, so the first next() moves to row 0.
struct Rows {
    const Client *client = nullptr;
    PGresult *result = nullptr;
    int rows = 0;
    int row = -1;
};

void RowsDeleter::operator()(Rows *rows) const
{
    rows->client->clear(rows->result);
    delete rows;
}

namespace {

// Takes a result of rows; null for any other, which it clears.
Handle rowsOf(const Client *pq, PGresult *result)
{
    // Only PGRES_TUPLES_OK yields rows: a command without rows, or an error, also gives null.
    if (pq->resultStatus(result) != PGRES_TUPLES_OK) {
        pq->clear(result);
        return nullptr;
    }
    Handle rows(new Rows);
    rows->client = pq;
    rows->result = result;
    rows->rows = pq->ntuples(result);
    return rows;
}

} // namespace

int socket(DbConnection &db)
{
    PGconn *connection = handleOf(db);
    const Client *pq = connection ? client() : nullptr;
    return pq ? pq->socket(connection) : -1;
}

Handle select(DbConnection &db, const QString &sql)
{
    PGconn *connection = handleOf(db);
    const Client *pq = connection ? client() : nullptr;
    if (!pq)
        return nullptr;
    db.beginAnswerWait();
    Handle rows = rowsOf(pq, pq->exec(connection, sql.toUtf8().constData()));
    // When endAnswerWait reports false, the rows are dropped and their deleter clears the result.
    return db.endAnswerWait() ? std::move(rows) : nullptr;
}

std::vector<Handle> selectAll(DbConnection &db, const QStringList &sqls)
{
    PGconn *connection = handleOf(db);
    const Client *pq = connection ? client() : nullptr;
    if (!pq || sqls.isEmpty())
        return {};
    db.beginAnswerWait();
    const bool sent = pq->sendQuery(connection, sqls.join(QStringLiteral(";\n")).toUtf8().constData());
    // Every result is taken, so the connection is ready for the next query whatever came back.
    std::vector<Handle> all;
    bool failed = !sent;
    // getResult gives null once the batch is done; every result is added, rows or not, so the
    // count can be checked.
    while (PGresult *result = sent ? pq->getResult(connection) : nullptr) {
        Handle rows = rowsOf(pq, result);
        failed = failed || !rows;
        all.push_back(std::move(rows));
    }
    // E.g. three statements need three row results; a failed send, an error result or a missing
    // answer gives empty, and the Handles already taken clear their results with the vector.
    if (!db.endAnswerWait() || failed || all.size() != std::size_t(sqls.size()))
        return {};
    return all;
}

int columnIndex(const Rows &rows, const char *name)
{
    // Names match without regard to case; the first match wins.
    for (int i = 0; i < rows.client->nfields(rows.result); ++i) {
        if (qstricmp(rows.client->fname(rows.result, i), name) == 0)
            return i;
    }
    return -1;
}

bool next(Rows &rows)
{
    // E.g. with two rows, row goes to 0 (true), then 1 (true), then 2 (false).
    return ++rows.row < rows.rows;
}

bool isNull(const Rows &rows, int column)
{
    return column < 0 || rows.row >= rows.rows || rows.client->getisnull(rows.result, rows.row, column);
}

const char *value(const Rows &rows, int column, int *length)
{
    // A null value reads as an empty static text of length 0.
    if (isNull(rows, column)) {
        *length = 0;
        return "";
    }
    *length = rows.client->getlength(rows.result, rows.row, column);
    return rows.client->getvalue(rows.result, rows.row, column);
}

bool isText(const Rows &rows, int column)
{
    if (column < 0)
        return false;
    const Oid type = rows.client->ftype(rows.result, column);
    return !isNull(rows, column) && (type == textOid || type == varcharOid);
}

} // namespace serverRows
