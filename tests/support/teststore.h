#pragma once

#include <QSemaphore>
#include <QSqlDatabase>
#include <QThread>
#include <QSqlError>
#include <QVariantList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Which store a test run uses. CTest runs the tests registered for both stores once more with
// QUORVEL_TEST_STORE=postgresql and QUORVEL_TEST_PG_DIR naming the folder of the server that
// quorvel_pgserver started for the run.
namespace testStore {

// True in the run against the PostgreSQL server.
bool postgres();

struct Server {
    QString host;
    int port = 0;
    QString user;
};
// The test server, as quorvel_pgserver wrote it down; fails the test when there is none.
Server server();
// The address the program takes in QUORVEL_DATABASE for a database on the test server.
QString address(const QString &database);
// The database QUORVEL_DATABASE currently points at; empty when none.
QString currentDatabase();

// Opens a connection of its own, under connectionName, to a database on the test server
// (the server's own "postgres" database for administration); fails the test when it cannot.
QSqlDatabase open(const QString &connectionName, const QString &database = QStringLiteral("postgres"));
// Runs work on a fresh connection to the database and removes the connection afterwards.
void withDatabase(const QString &database, const std::function<void(QSqlDatabase &)> &work);

// Runs one statement: prepared with its values when it has any, else sent as it stands.
bool execute(QSqlDatabase &db, const QString &sql, const QVariantList &values = {}, QSqlError *error = nullptr);

// A new, empty database with a name no other test uses; returns that name.
QString createDatabase();
// Drops the database, also while connections to it are open.
void dropDatabase(const QString &database);
// True while a database of that name exists on the server.
bool databaseExists(const QString &database);

// True when a connection to the database opens now.
bool reachable(const QString &database = QStringLiteral("postgres"));

// A server of the test's own, for tests that take it down under a running program while the
// run's shared server stays up for the others. While it lives, every function above (and so
// TempDataFolder and the fixtures) uses it; make it before the TempDataFolder.
class PrivateServer {
public:
    PrivateServer();
    ~PrivateServer();
    PrivateServer(const PrivateServer &) = delete;
    PrivateServer &operator=(const PrivateServer &) = delete;

    QString dir() const { return m_dir.path() + QStringLiteral("/server"); }
    // Stops the server as if it went down, keeping its data; false when that failed.
    bool halt();
    // Starts it again on the same port; false when that failed.
    bool resume();
    // Stops every process of the server as if it hung: connections stay open and nothing
    // answers. Should thaw() not come within rescueMs, the server runs on by itself, so a
    // program that would wait without end fails its test instead of hanging it.
    bool freeze(int rescueMs);
    // Lets a frozen server run on; true when it is not frozen (any more).
    bool thaw();

private:
    bool command(const QString &name);

    QTemporaryDir m_dir;
    QByteArray m_sharedDir;
    QSemaphore m_thawed;
    std::unique_ptr<QThread> m_rescue;
};

} // namespace testStore
