#include "dbconnection.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>

namespace {
QAtomicInt connectionCounter;
}

DbResult::DbResult(QSqlQuery &&query) : m_query(std::move(query))
{
    m_record = m_query.record();
    m_eof = !m_query.next();
}

void DbResult::moveNext()
{
    if (!m_eof)
        m_eof = !m_query.next();
}

QString DbResult::column(const QString &name) const
{
    return column(m_record.indexOf(name));
}

QString DbResult::column(int index) const
{
    if (m_eof || index < 0)
        return {};
    return m_query.value(index).toString();
}

QVariant DbResult::value(int index) const
{
    if (m_eof || index < 0)
        return {};
    return m_query.value(index);
}

DbConnection::DbConnection()
    : m_connectionName(QStringLiteral("quorvel-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

DbConnection::~DbConnection()
{
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void DbConnection::setDatabaseFile(const QString &path)
{
    close();
    m_path = path;
}

bool DbConnection::openOrCreate()
{
    if (m_refused || m_path.isEmpty())
        return false;
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (db.isOpen())
        return true;
    db.setDatabaseName(m_path);
    // A second running copy waits briefly for a lock instead of failing at once.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (m_readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        noteError(db.lastError());
        return false;
    }
    return true;
}

bool DbConnection::run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    m_error = {};
    bool ok;
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        if (ok) {
            for (const QVariant &v : values)
                query.addBindValue(v);
            ok = query.exec();
        }
    }
    if (!ok)
        noteError(query.lastError());
    return ok;
}

void DbConnection::execute(const QString &sql, const QVariantList &values)
{
    m_rowsAffected = 0;
    if (!openOrCreate())
        return;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (run(query, sql, values))
        m_rowsAffected = query.numRowsAffected();
}

std::optional<DbResult> DbConnection::select(const QString &sql, const QVariantList &values)
{
    if (!openOrCreate())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!run(query, sql, values))
        return std::nullopt;
    return DbResult(std::move(query));
}

void DbConnection::insertRecord(const QString &table, const Record &record)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto &[name, value] : record) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    }
    execute(QStringLiteral("INSERT INTO '%1' (%2) VALUES (%3)")
                .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
            values);
}

bool DbConnection::transaction(const std::function<bool()> &work)
{
    if (!openOrCreate())
        return false;
    // Through the connection's own statements rather than the driver's transaction calls, so
    // a failure keeps SQLite's code: a commit that meets a full disk reports 13, not 1. The
    // write lock is taken at the start, where a busy file is waited for.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    if (m_error.isSet)
        return false;
    if (work()) {
        execute(QStringLiteral("COMMIT"));
        if (!m_error.isSet)
            return true;
    }
    const DbError failed = m_error;
    execute(QStringLiteral("ROLLBACK"));
    m_error = failed;
    return false;
}

void DbConnection::close()
{
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::database(m_connectionName, false).close();
}

QVariant DbConnection::driverHandle() const
{
    if (!QSqlDatabase::contains(m_connectionName))
        return {};
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    return db.isOpen() ? db.driver()->handle() : QVariant();
}

const QSqlDriver *DbConnection::driver() const
{
    if (!QSqlDatabase::contains(m_connectionName))
        return nullptr;
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    return db.isOpen() ? db.driver() : nullptr;
}

void DbConnection::refuse()
{
    close();
    m_refused = true;
}

void DbConnection::makeReadOnly()
{
    close();
    m_readOnly = true;
}

void DbConnection::noteError(const QSqlError &error)
{
    m_error.isSet = true;
    // QSQLITE reports extended codes (1555 for a duplicate key); people see the primary one.
    m_error.code = error.nativeErrorCode().toInt() & 0xFF;
    if (m_error.code == 0)
        m_error.code = 1;
    m_error.message = error.databaseText().isEmpty() ? error.text() : error.databaseText();
}
