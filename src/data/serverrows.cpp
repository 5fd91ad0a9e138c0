#include "serverrows.h"

#include "dbconnection.h"

#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace serverRows {

struct Rows {
    PGresult *result = nullptr;
    int rows = 0;
    int row = -1;
};

void RowsDeleter::operator()(Rows *rows) const
{
    PQclear(rows->result);
    delete rows;
}

namespace {

constexpr Oid textOid = 25;
constexpr Oid varcharOid = 1043;

// Whether the driver's plugin calls the same client library as this program; a handle may
// only be used by the library that made it.
bool sameLibrary(const QSqlDriver *driver)
{
#ifdef Q_OS_UNIX
    static const bool same = [driver] {
        Dl_info info{};
        if (!dladdr(*reinterpret_cast<void *const *>(driver), &info) || !info.dli_fname)
            return false;
        void *plugin = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
        if (!plugin)
            return false;
        const void *theirs = dlsym(plugin, "PQexec");
        dlclose(plugin);
        return theirs == reinterpret_cast<const void *>(&PQexec);
    }();
    return same;
#else
    Q_UNUSED(driver);
    return false;
#endif
}

PGconn *handleOf(DbConnection &db)
{
    const QVariant handle = db.driverHandle();
    // The driver names the client library's connection by its struct.
    if (!db.isServer() || !handle.isValid() || qstrcmp(handle.typeName(), "pg_conn*") != 0
        || !sameLibrary(db.driver()))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

} // namespace

Handle select(DbConnection &db, const QString &sql)
{
    PGconn *connection = handleOf(db);
    if (!connection)
        return nullptr;
    PGresult *result = PQexec(connection, sql.toUtf8().constData());
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        PQclear(result);
        return nullptr;
    }
    Handle rows(new Rows);
    rows->result = result;
    rows->rows = PQntuples(result);
    return rows;
}

int columnIndex(const Rows &rows, const char *name)
{
    for (int i = 0; i < PQnfields(rows.result); ++i) {
        if (qstricmp(PQfname(rows.result, i), name) == 0)
            return i;
    }
    return -1;
}

bool next(Rows &rows)
{
    return ++rows.row < rows.rows;
}

bool isNull(const Rows &rows, int column)
{
    return column < 0 || rows.row >= rows.rows || PQgetisnull(rows.result, rows.row, column);
}

const char *value(const Rows &rows, int column, int *length)
{
    if (isNull(rows, column)) {
        *length = 0;
        return "";
    }
    *length = PQgetlength(rows.result, rows.row, column);
    return PQgetvalue(rows.result, rows.row, column);
}

bool isText(const Rows &rows, int column)
{
    if (column < 0)
        return false;
    const Oid type = PQftype(rows.result, column);
    return !isNull(rows, column) && (type == textOid || type == varcharOid);
}

} // namespace serverRows
