/*
 * Reads many result rows through one of three backends behind EntryRows: SQLite's C interface
 * stepping a prepared statement, rows from serverRows, or QtSql's DbResult. select tries them in
 * that order. The native path is taken only when the open connection's handle belongs to the same
 * SQLite library this program links, and the server path only when serverRows returns a handle.
 * selectAll first tries one server batch for all statements and falls back to select for each.
 * Every EntryRows call forwards to its backend. m_direct is true for both the native and the
 * server backends.
 */
#include "entryrows.h"

#include "dbconnection.h"
#include "numbers.h"
#include "serverrows.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVarLengthArray>
#include <QVariant>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

// The defaults parse the text: number through numbers::numberValue, id through toLongLong. integer
// gives none, and failed and failureCode report no failure. Only NativeRows overrides all of
// these, so the other backends never report a read failure.
struct EntryRows::Backend {
    virtual ~Backend() = default;
    virtual int columnIndex(const char *name) const = 0;
    virtual bool next() = 0;
    virtual bool failed() const { return false; }
    virtual int failureCode() const { return 0; }
    virtual QString text(int column) const = 0;
    virtual bool isText(int column) const = 0;
    virtual double number(int column) const { return numbers::numberValue(text(column)); }
    virtual qint64 id(int column) const { return text(column).toLongLong(); }
    virtual std::optional<qint64> integer(int) const { return std::nullopt; }
    virtual QByteArrayView bytes(int column) const = 0;
};

namespace {

// Owns the prepared statement and finalizes it when destroyed. Each successful step refreshes the
// per-column storage types that the typed readers consult.
class NativeRows : public EntryRows::Backend {
public:
    explicit NativeRows(sqlite3_stmt *statement) : m_statement(statement) {}
    ~NativeRows() override { sqlite3_finalize(m_statement); }

    int columnIndex(const char *name) const override
    {
        // Matches names case-insensitively, and the first matching column wins. It returns -1 when
        // the name is absent; text and bytes give empty results for -1, and the type lookups treat
        // it as NULL.
        for (int i = 0; i < sqlite3_column_count(m_statement); ++i) {
            if (qstricmp(sqlite3_column_name(m_statement, i), name) == 0)
                return i;
        }
        return -1;
    }
    bool next() override
    {
        const int step = sqlite3_step(m_statement);
        if (step != SQLITE_ROW) {
            // SQLITE_DONE is the normal end. Any other non-row result is a failure, masked with
            // 0xff to its primary code so that failureCode fits dbFault::classify.
            m_failed = step != SQLITE_DONE;
            m_failureCode = m_failed ? step & 0xff : 0;
            return false;
        }
        // Taken before any column is read as text, which may convert it.
        m_types.resize(sqlite3_column_count(m_statement));
        for (int i = 0; i < m_types.size(); ++i)
            m_types[i] = sqlite3_column_type(m_statement, i);
        return true;
    }

    // The same texts QSQLITE makes: integers and reals through QVariant, text and blobs as UTF-8.
    QString text(int column) const override
    {
        if (column < 0)
            return {};
        // A column outside the current row's recorded types reads as NULL, which is empty text.
        switch (m_types.value(column, SQLITE_NULL)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QString::number(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            // Going through QVariant gives a real the same text that QSQLITE produces.
            return QVariant(sqlite3_column_double(m_statement, column)).toString();
        default:
            return QString::fromUtf8(bytes(column));
        }
    }
    bool failed() const override { return m_failed; }
    int failureCode() const override { return m_failureCode; }
    bool isText(int column) const override { return m_types.value(column, SQLITE_NULL) == SQLITE_TEXT; }
    double number(int column) const override
    {
        // Whole numbers of up to 15 digits read back from their text unchanged.
        if (m_types.value(column, SQLITE_NULL) == SQLITE_INTEGER) {
            const qint64 value = sqlite3_column_int64(m_statement, column);
            // Integers from 0 up to 10^15 - 1 are exact in a double, so 42 gives 42.0 directly.
            // Negative or larger values, and non-integer columns, go through the text parse
            // instead.
            if (value >= 0 && value < 1000000000000000)
                return double(value);
        }
        return Backend::number(column);
    }
    qint64 id(int column) const override
    {
        // Integer columns are read exactly. Anything else is parsed from its text, and toLongLong
        // yields 0 when that text is not a whole number.
        if (m_types.value(column, SQLITE_NULL) == SQLITE_INTEGER)
            return sqlite3_column_int64(m_statement, column);
        return Backend::id(column);
    }
    std::optional<qint64> integer(int column) const override
    {
        if (m_types.value(column, SQLITE_NULL) != SQLITE_INTEGER)
            return std::nullopt;
        return sqlite3_column_int64(m_statement, column);
    }
    QByteArrayView bytes(int column) const override
    {
        if (column < 0)
            return {};
        // This call converts numeric columns to text in place, which is why next() records the
        // types first. The byte count is asked afterwards so it measures that text. A NULL column
        // gives a null pointer and so an empty view.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
    }

private:
    sqlite3_stmt *m_statement;
    // Storage type of each column of the current row, captured before any read converts it.
    QVarLengthArray<int, 8> m_types;
    bool m_failed = false;
    int m_failureCode = 0;
};

// DbResult is already on its first row. The first next() only marks the rows as started; each
// later call moves on.
class QtSqlRows : public EntryRows::Backend {
public:
    explicit QtSqlRows(DbResult result) : m_result(std::move(result)) {}

    int columnIndex(const char *name) const override { return m_result.columnIndex(QString::fromLatin1(name)); }
    bool next() override
    {
        if (m_started)
            m_result.moveNext();
        m_started = true;
        // The UTF-8 cache belongs to one row. Clearing it here keeps the views from bytes() valid
        // only until next().
        m_row.clear();
        return !m_result.eof();
    }
    QString text(int column) const override { return m_result.column(column); }
    bool isText(int column) const override { return m_result.value(column).typeId() == QMetaType::QString; }
    QByteArrayView bytes(int column) const override
    {
        // The converted text is kept so the returned view outlives this call.
        QByteArray &cached = m_row[column];
        if (cached.isEmpty())
            cached = m_result.column(column).toUtf8();
        return cached;
    }

private:
    DbResult m_result;
    bool m_started = false;
    mutable QHash<int, QByteArray> m_row;
};

// Owns the serverRows handle and forwards each read to the serverRows functions.
class ServerRows : public EntryRows::Backend {
public:
    explicit ServerRows(serverRows::Handle rows) : m_rows(std::move(rows)) {}

    int columnIndex(const char *name) const override { return serverRows::columnIndex(*m_rows, name); }
    bool next() override { return serverRows::next(*m_rows); }
    QString text(int column) const override
    {
        const QByteArrayView view = bytes(column);
        // NULL is told apart through serverRows::isNull rather than the bytes, so NULL gives a
        // null QString, while empty stored text gives an empty one.
        return serverRows::isNull(*m_rows, column) ? QString() : QString::fromUtf8(view);
    }
    bool isText(int column) const override { return serverRows::isText(*m_rows, column); }
    QByteArrayView bytes(int column) const override
    {
        int length = 0;
        const char *data = serverRows::value(*m_rows, column, &length);
        return QByteArrayView(data, length);
    }

private:
    serverRows::Handle m_rows;
};

// Whether the driver's plugin calls the same SQLite library as this program. A plugin with its
// own copy of SQLite inside has a handle that only that copy may touch.
bool sameLibrary(const QSqlDriver *driver)
{
#ifdef Q_OS_UNIX
    // Computed once per process from the first driver passed in; later calls reuse the answer
    // whatever driver they pass.
    static const bool same = [driver] {
        // The driver's virtual table lies in its plugin, which names the file.
        Dl_info info{};
        // The object's first word is taken as its virtual table pointer, which dladdr maps to the
        // shared object file that contains it.
        if (!dladdr(*reinterpret_cast<void *const *>(driver), &info) || !info.dli_fname)
            return false;
        // RTLD_NOLOAD only yields a handle when the plugin is already loaded, and never loads it.
        // dlclose then drops that extra reference.
        void *plugin = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
        if (!plugin)
            return false;
        const void *theirs = dlsym(plugin, "sqlite3_step");
        dlclose(plugin);
        // Equal addresses mean the plugin's sqlite3_step resolves to the program's own SQLite.
        return theirs == reinterpret_cast<const void *>(&sqlite3_step);
    }();
    return same;
#else
    // On other platforms the native path is never taken.
    Q_UNUSED(driver);
    return false;
#endif
}

sqlite3 *sqliteHandle(DbConnection &db)
{
    const QVariant handle = db.driverHandle();
    // The handle is used only when it is valid, its type name is "sqlite3*" and the libraries
    // match. Otherwise nullptr sends callers to the server or QtSql path.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0 || !sameLibrary(db.driver()))
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

EntryRows::EntryRows(std::unique_ptr<Backend> backend) : m_backend(std::move(backend)) {}
EntryRows::~EntryRows() = default;
EntryRows::EntryRows(EntryRows &&) noexcept = default;

// Fails with nothing when the connection cannot be opened, or when the native prepare fails.
std::optional<EntryRows> EntryRows::select(DbConnection &db, const QString &sql)
{
    if (!db.openOrCreate())
        return std::nullopt;
    if (sqlite3 *handle = sqliteHandle(db)) {
        sqlite3_stmt *statement = nullptr;
        // -1 reads the statement up to its terminator. The temporary UTF-8 array lives until the
        // end of this full expression, long enough for prepare.
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return std::nullopt;
        }
        EntryRows rows(std::make_unique<NativeRows>(statement));
        rows.m_direct = true;
        return rows;
    }
    // When serverRows gives no handle, the rows are read through DbConnection::select.
    if (serverRows::Handle server = serverRows::select(db, sql)) {
        EntryRows rows(std::make_unique<ServerRows>(std::move(server)));
        rows.m_direct = true;
        return rows;
    }
    auto result = db.select(sql);
    if (!result)
        return std::nullopt;
    return EntryRows(std::make_unique<QtSqlRows>(std::move(*result)));
}

std::vector<std::optional<EntryRows>> EntryRows::selectAll(DbConnection &db, const QStringList &sqls)
{
    std::vector<std::optional<EntryRows>> all;
    // The batch is only tried on an open connection with no native SQLite handle.
    if (db.openOrCreate() && !sqliteHandle(db)) {
        for (serverRows::Handle &server : serverRows::selectAll(db, sqls)) {
            EntryRows rows(std::make_unique<ServerRows>(std::move(server)));
            rows.m_direct = true;
            all.emplace_back(std::move(rows));
        }
    }
    // Otherwise, and when the server's batch failed (a lost connection, say), one by one.
    if (all.empty()) {
        for (const QString &sql : sqls)
            all.push_back(select(db, sql));
    }
    return all;
}

void EntryRows::releaseCachedPages(DbConnection &db)
{
    // Only the native path has pages to release; other drivers are left untouched.
    if (sqlite3 *handle = sqliteHandle(db))
        sqlite3_db_release_memory(handle);
}

bool EntryRows::readsDirectly() const
{
    return m_direct;
}

int EntryRows::columnIndex(const char *name) const
{
    return m_backend->columnIndex(name);
}

bool EntryRows::next()
{
    return m_backend->next();
}

bool EntryRows::failed() const
{
    return m_backend->failed();
}

int EntryRows::failureCode() const
{
    return m_backend->failureCode();
}

QString EntryRows::text(int column) const
{
    return m_backend->text(column);
}

bool EntryRows::isText(int column) const
{
    return m_backend->isText(column);
}

double EntryRows::number(int column) const
{
    return m_backend->number(column);
}

qint64 EntryRows::id(int column) const
{
    return m_backend->id(column);
}

std::optional<qint64> EntryRows::integer(int column) const
{
    return m_backend->integer(column);
}

QByteArrayView EntryRows::bytes(int column) const
{
    return m_backend->bytes(column);
}
