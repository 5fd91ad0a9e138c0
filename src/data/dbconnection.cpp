#include "dbconnection.h"

#include "dbfault.h"
#include "serverrows.h"
#include "sqlstate.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>

namespace {
QAtomicInt connectionCounter;
// SQLite's code for a write to a file that was moved or replaced since it was opened.
constexpr int sqliteFileReplaced = 1032;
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
    // Some drivers give NULL as the column type's zero; it reads as empty text here.
    if (m_eof || index < 0 || m_query.isNull(index))
        return {};
    return m_query.value(index).toString();
}

QVariant DbResult::value(int index) const
{
    if (m_eof || index < 0 || m_query.isNull(index))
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
    if (isServer())
        setServer({});
    close();
    m_path = path;
}

void DbConnection::setServer(const StoreAddress &address)
{
    close();
    // The driver is chosen when the connection is first made.
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    m_server = address;
    m_lost = false;
    if (address.server)
        dbFault::setServerWording(true);
}

QSqlDatabase DbConnection::database()
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool DbConnection::openOrCreate()
{
    if (m_refused || (!isServer() && m_path.isEmpty()))
        return false;
    if (m_lost) {
        // Never in the middle of a transaction: what follows would run outside it.
        if (m_inTransaction)
            return false;
        close();
        m_lost = false;
    }
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? database()
        : QSqlDatabase::addDatabase(isServer() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                    m_connectionName);
    if (db.isOpen())
        return true;
    if (isServer())
        return openServer(db);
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
    // Lists are read from start to end, so a large file's pages only pass through SQLite's
    // cache, which keeps its memory while the program runs; a small file still fits whole.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -512"));
    return true;
}

bool DbConnection::openServer(QSqlDatabase &db)
{
    if (!m_server.error.isEmpty()) {
        m_error = {true, 14, m_server.error};
        return false;
    }
    db.setHostName(m_server.host);
    db.setPort(m_server.port);
    db.setUserName(m_server.user);
    db.setDatabaseName(m_server.database);
    // No password is given: the client library finds it in the user's own places.
    // Every wait is bounded: the connection itself, and a link that goes silent, which the
    // keepalives and the time-out for unacknowledged data notice even between statements.
    QStringList options{QStringLiteral("connect_timeout=%1").arg(connectTimeoutS),
                        QStringLiteral("application_name=Quorvel"),
                        QStringLiteral("keepalives=1"),
                        QStringLiteral("keepalives_idle=10"),
                        QStringLiteral("keepalives_interval=3"),
                        QStringLiteral("keepalives_count=3"),
                        QStringLiteral("tcp_user_timeout=%1").arg(answerLimitMs)};
    if (!m_server.isLoopback()) {
        // Beyond this computer the server must prove it is the one named.
        options << QStringLiteral("sslmode=verify-full");
        if (!m_server.rootCertificate.isEmpty())
            options << QStringLiteral("sslrootcert=") + m_server.rootCertificate;
    }
    db.setConnectOptions(options.join(u';'));
    if (!db.open()) {
        noteError(db.lastError());
        return false;
    }
    m_error = {};
    // As with the data file's busy timeout: another terminal's lock is waited for briefly.
    execute(statements().sessionSetup.arg(busyTimeoutMs).arg(statementTimeoutMs));
    return !m_error.isSet;
}

bool DbConnection::run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    m_error = {};
    beginAnswerWait();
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
    m_unanswered = !endAnswerWait();
    if (!ok)
        noteError(query.lastError());
    if (!ok && m_unanswered) {
        m_error = {true, 14,
                   QCoreApplication::translate("DbConnection", "The database server did not answer within %1 seconds.")
                       .arg(answerLimitMs / 1000),
                   true};
    }
    return ok;
}

void DbConnection::beginAnswerWait()
{
    if (isServer())
        m_answerLimit.arm(serverRows::socket(*this));
}

bool DbConnection::endAnswerWait()
{
    if (!m_answerLimit.disarm())
        return true;
    m_lost = true;
    return false;
}

void DbConnection::execute(const QString &sql, const QVariantList &values)
{
    m_rowsAffected = 0;
    for (int attempt = 0;; ++attempt) {
        if (!openOrCreate())
            return;
        QSqlQuery query(database());
        if (run(query, sql, values)) {
            m_rowsAffected = query.numRowsAffected();
            return;
        }
        // Beginning a transaction changes nothing, so it is asked once more on a new connection.
        // A write whose connection broke is reported instead: it may have been committed. A
        // server that did not answer is not kept waiting for twice.
        if (!m_lost || m_unanswered || m_inTransaction || attempt > 0 || sql != statements().begin)
            return;
    }
}

std::optional<DbResult> DbConnection::select(const QString &sql, const QVariantList &values)
{
    for (int attempt = 0;; ++attempt) {
        if (!openOrCreate())
            return std::nullopt;
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (run(query, sql, values))
            return DbResult(std::move(query));
        // A read is asked once more on a new connection when the old one broke.
        if (!m_lost || m_unanswered || m_inTransaction || attempt > 0)
            return std::nullopt;
    }
}

void DbConnection::insertRecord(const QString &table, const Record &record)
{
    const Statements &sql = statements();
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto &[name, value] : record) {
        names << sql.columnQuote + name + sql.columnQuote;
        marks << QStringLiteral("?");
        values << value;
    }
    execute(sql.insertRecord.arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
            values);
}

bool DbConnection::transaction(const std::function<bool()> &work)
{
    if (!openOrCreate())
        return false;
    // Through the connection's own statements rather than the driver's transaction calls, so
    // a failure keeps SQLite's code: a commit that meets a full disk reports 13, not 1. The
    // write lock is taken at the start, where a busy file is waited for.
    execute(statements().begin);
    if (m_error.isSet)
        return false;
    m_inTransaction = true;
    bool committing = false;
    if (work()) {
        execute(statements().commit);
        if (!m_error.isSet) {
            m_inTransaction = false;
            return true;
        }
        committing = true;
    }
    DbError failed = m_error;
    // The server may have committed before the connection broke; only its answer is lost.
    failed.outcomeUnknown = committing && m_lost;
    execute(statements().rollback);
    m_inTransaction = false;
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

QSqlDriver *DbConnection::driver()
{
    return const_cast<QSqlDriver *>(std::as_const(*this).driver());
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
    m_error.message = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (isServer()) {
        m_error.server = true;
        // The server's first line says what failed; its severity word and context add nothing.
        QString text = m_error.message.section(u'\n', 0, 0).trimmed();
        static const QRegularExpression severity(QStringLiteral("^(ERROR|FATAL|PANIC):\\s+"));
        text.remove(severity);
        if (!text.isEmpty())
            m_error.message = text;
        const QString state = error.nativeErrorCode();
        m_error.code = sqlState::sqliteCode(state);
        if (sqlState::connectionLost(state))
            m_lost = true;
        return;
    }
    // QSQLITE reports extended codes (1555 for a duplicate key); people see the primary one,
    // except for a file replaced under this connection (a restore by another copy): that is
    // no read-only file, and the next statement opens the file now in place.
    const int extended = error.nativeErrorCode().toInt();
    if (extended == sqliteFileReplaced) {
        m_error.code = extended;
        m_lost = true;
        return;
    }
    m_error.code = extended & 0xFF;
    if (m_error.code == 0)
        m_error.code = 1;
}
