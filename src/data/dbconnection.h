#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include "answerlimit.h"
#include "statements.h"
#include "storeaddress.h"

#include <functional>
#include <optional>

// Outcome of the most recent operation on a connection.
struct DbError {
    bool isSet = false;
    int code = 0;  // SQLite's primary result code (a server's SQLSTATE shown as one)
    QString message;
    bool server = false; // message is a database server's reason, worth showing as it stands
    // A commit whose connection broke: the change may have been stored all the same.
    bool outcomeUnknown = false;
};

// A forward-only result, positioned on its first row. Columns read as text; NULL and any
// column read past the last row give the empty text.
class DbResult {
public:
    explicit DbResult(QSqlQuery &&query);

    bool eof() const { return m_eof; }
    void moveNext();
    QString column(const QString &name) const;
    int columnIndex(const QString &name) const { return m_record.indexOf(name); }
    QString column(int index) const;
    // The raw value, for hot loops that want to avoid a text round trip.
    QVariant value(int index) const;

private:
    QSqlQuery m_query;
    QSqlRecord m_record;
    bool m_eof = true;
};

// The one connection to the data file, or to the server an office shares. Typed text only
// ever travels as bound values.
class DbConnection {
public:
    using Record = QList<QPair<QString, QVariant>>;

    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection &) = delete;
    DbConnection &operator=(const DbConnection &) = delete;

    void setDatabaseFile(const QString &path);
    QString databaseFile() const { return m_path; }
    // Speaks to a PostgreSQL server instead of a file.
    void setServer(const StoreAddress &address);
    bool isServer() const { return m_server.server; }
    const StoreAddress &server() const { return m_server; }
    Dialect dialect() const { return isServer() ? Dialect::PostgreSQL : Dialect::SQLite; }
    const Statements &statements() const { return statementsFor(dialect()); }

    // Opens the file, creating an empty database when none exists, or connects to the
    // server. False when the connection cannot be used, including after it has been refused.
    bool openOrCreate();
    void execute(const QString &sql, const QVariantList &values = {});
    // Rows the last successful execute inserted, changed or deleted; 0 after a failure.
    qint64 rowsAffected() const { return m_rowsAffected; }
    std::optional<DbResult> select(const QString &sql, const QVariantList &values = {});
    void insertRecord(const QString &table, const Record &record);
    const DbError &error() const { return m_error; }
    // Runs work as one transaction: committed when it returns true, rolled back otherwise.
    // The error state then tells what failed.
    bool transaction(const std::function<bool()> &work);
    void close();
    // The driver's own handle of the open connection (QSQLITE: "sqlite3*"); invalid when closed.
    QVariant driverHandle() const;
    // The driver of the open connection; null when closed.
    const QSqlDriver *driver() const;
    QSqlDriver *driver();

    // Marks the file as not ours: from now on openOrCreate fails and nothing is written.
    void refuse();
    bool isRefused() const { return m_refused; }
    // Reopens the file for reading only: every later write fails and the file stays as it is.
    void makeReadOnly();
    bool isReadOnly() const { return m_readOnly; }

    // How long a statement waits for another program's lock before failing.
    static constexpr int busyTimeoutMs = 2000;
    // How long the server may take to answer: connecting, and one statement, which the server
    // cancels itself; the connection is cut when even that answer does not come.
    static constexpr int connectTimeoutS = 5;
    static constexpr int statementTimeoutMs = 5000;
    static constexpr int answerLimitMs = 7000;

    // Bounds the wait for the server's answer to what is sent until endAnswerWait(), for those
    // that speak to the open connection's client library directly. False when the limit ran
    // out: the connection was then cut and the next statement connects anew.
    void beginAnswerWait();
    bool endAnswerWait();

private:
    bool run(QSqlQuery &query, const QString &sql, const QVariantList &values);
    void noteError(const QSqlError &error);
    QSqlDatabase database();
    bool openServer(QSqlDatabase &db);

    StoreAddress m_server;
    // The server's connection broke; the next statement connects again first.
    bool m_lost = false;
    bool m_inTransaction = false;
    // The last statement's connection was cut for want of an answer.
    bool m_unanswered = false;

    AnswerLimit m_answerLimit{answerLimitMs};

    QString m_connectionName;
    QString m_path;
    DbError m_error;
    bool m_refused = false;
    bool m_readOnly = false;
    qint64 m_rowsAffected = 0;
};
