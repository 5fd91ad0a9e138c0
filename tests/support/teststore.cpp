/*
 * Lets the tests reach the PostgreSQL test server. server() reads host, port and user from the
 * address file in QUORVEL_TEST_PG_DIR, and open, withDatabase, address and reachable all build on
 * it, so changing that variable, as PrivateServer does, redirects every one of them.
 * Administrative statements go through run on the server's postgres database and end the test on
 * any error. PrivateServer drives a server of its own through the program named by
 * QUORVEL_PGSERVER_PROGRAM, and a rescue thread thaws a frozen server after a deadline.
 */
#include "teststore.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace testStore {
namespace {

QString identifier(const QString &name)
{
    // Doubles any inner double quote so the whole name stays one identifier: a"b becomes "a""b".
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void run(const QString &sql, const QVariantList &values = {})
{
    // Each call gets a fresh connection to the server's own postgres database; any failure ends
    // the test with the statement and the server's message.
    withDatabase(QStringLiteral("postgres"), [&](QSqlDatabase &db) {
        QSqlError error;
        if (!execute(db, sql, values, &error))
            qFatal("%s: %s", qPrintable(sql), qPrintable(error.text()));
    });
}

} // namespace

bool execute(QSqlDatabase &db, const QString &sql, const QVariantList &values, QSqlError *error)
{
    QSqlQuery q(db);
    // The server prepares only queries and row changes, not CREATE, DROP or ALTER.
    bool ok = false;
    // Without values the statement goes straight to exec, which is the only way CREATE, DROP and
    // ALTER can be sent.
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        ok = q.exec();
    }
    // The error is written even on success, replacing whatever the caller's variable held.
    if (error)
        *error = q.lastError();
    return ok;
}

bool postgres()
{
    return qEnvironmentVariable("QUORVEL_TEST_STORE") == QLatin1String("postgresql");
}

Server server()
{
    const QString dir = qEnvironmentVariable("QUORVEL_TEST_PG_DIR");
    if (dir.isEmpty())
        qFatal("QUORVEL_TEST_PG_DIR is not set; run the PostgreSQL tests through ctest");
    QFile file(dir + QStringLiteral("/address"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no test server in %s (quorvel_pgserver start %s)", qPrintable(dir), qPrintable(dir));
    // Expects one line such as "localhost 54321 tester\n". Skipping empty parts tolerates runs of
    // blanks, value(1) gives an empty string rather than crashing when parts are missing, and
    // trimming the user drops the final newline.
    const QStringList parts = QString::fromUtf8(file.readAll()).split(u' ', Qt::SkipEmptyParts);
    bool portOk = false;
    const int port = parts.value(1).toInt(&portOk);
    if (parts.size() != 3 || !portOk)
        qFatal("%s does not read \"HOST PORT USER\"", qPrintable(file.fileName()));
    return {parts[0], port, parts[2].trimmed()};
}

QString address(const QString &database)
{
    const Server s = server();
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(s.user);
    url.setHost(s.host);
    url.setPort(s.port);
    url.setPath(u'/' + database);
    return url.toString();
}

QString currentDatabase()
{
    const QUrl url(qEnvironmentVariable("QUORVEL_DATABASE"));
    // mid(1) drops the slash that address() puts before the database name.
    return url.isValid() ? url.path().mid(1) : QString();
}

QSqlDatabase open(const QString &connectionName, const QString &database)
{
    const Server s = server();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(s.host);
    db.setPort(s.port);
    db.setUserName(s.user);
    db.setDatabaseName(database);
    if (!db.open())
        qFatal("cannot open the test database %s: %s", qPrintable(database), qPrintable(db.lastError().text()));
    return db;
}

void withDatabase(const QString &database, const std::function<void(QSqlDatabase &)> &work)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = open(name, database);
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString createDatabase()
{
    // Id128 leaves out braces and dashes, so the name is quorvel_ followed by 32 hex digits.
    const QString name = QStringLiteral("quorvel_") + QUuid::createUuid().toString(QUuid::Id128);
    run(QStringLiteral("CREATE DATABASE ") + identifier(name));
    return name;
}

void dropDatabase(const QString &database)
{
    // WITH (FORCE) ends connections still open to the database, so a running program does not
    // block the drop.
    run(QStringLiteral("DROP DATABASE IF EXISTS ") + identifier(database) + QStringLiteral(" WITH (FORCE)"));
}

bool databaseExists(const QString &database)
{
    bool exists = false;
    withDatabase(QStringLiteral("postgres"), [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
        q.addBindValue(database);
        if (!q.exec())
            qFatal("cannot list the databases: %s", qPrintable(q.lastError().text()));
        // Any returned row means a database of that name is listed.
        exists = q.next();
    });
    return exists;
}

// Unlike open, a failure returns false instead of ending the test, and connect_timeout caps the
// wait at ten seconds. A halted or frozen server therefore still yields an answer.
bool reachable(const QString &database)
{
    const Server s = server();
    const QString name = QUuid::createUuid().toString();
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(s.host);
        db.setPort(s.port);
        db.setUserName(s.user);
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        opened = db.open();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return opened;
}

// m_sharedDir keeps the run's shared server folder, which the destructor puts back.
PrivateServer::PrivateServer()
    : m_sharedDir(qgetenv("QUORVEL_TEST_PG_DIR"))
{
    // Under root the server runs as the user postgres, who must be able to enter the folder.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (!command(QStringLiteral("start")))
        qFatal("cannot start a private test server in %s", qPrintable(dir()));
    // From here on, server() and everything built on it reads this server's address file.
    qputenv("QUORVEL_TEST_PG_DIR", dir().toLocal8Bit());
}

PrivateServer::~PrivateServer()
{
    // A frozen server is thawed first so that the stop command can reach it.
    thaw();
    qputenv("QUORVEL_TEST_PG_DIR", m_sharedDir);
    if (!command(QStringLiteral("stop")))
        qWarning("the private test server in %s did not stop", qPrintable(dir()));
}

bool PrivateServer::halt()
{
    return command(QStringLiteral("halt"));
}

bool PrivateServer::resume()
{
    return command(QStringLiteral("resume"));
}

bool PrivateServer::freeze(int rescueMs)
{
    // A freeze while a rescue thread still exists returns false instead of starting a second one.
    if (m_rescue || !command(QStringLiteral("freeze")))
        return false;
    m_rescue.reset(QThread::create([this, rescueMs] {
        // Waits up to rescueMs for thaw() to release the semaphore; if no release comes, the
        // thread thaws the server itself.
        if (!m_thawed.tryAcquire(1, rescueMs) && !command(QStringLiteral("thaw")))
            qWarning("the private test server in %s could not be thawed", qPrintable(dir()));
    }));
    m_rescue->start();
    return true;
}

bool PrivateServer::thaw()
{
    if (!m_rescue)
        return true;
    m_thawed.release();
    m_rescue->wait();
    m_rescue.reset();
    // When the rescue timed out it never took the permit, so it is taken here, leaving the
    // semaphore at zero for a later freeze.
    m_thawed.tryAcquire(); // taken back when the rescue came first
    return command(QStringLiteral("thaw"));
}

bool PrivateServer::command(const QString &name)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(QUORVEL_PGSERVER_PROGRAM), {name, dir()});
    // Waits with no time limit. Success needs a normal exit with code 0; the tool's output goes to
    // the test's own channels.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace testStore
