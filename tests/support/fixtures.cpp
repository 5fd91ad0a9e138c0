#include "fixtures.h"

#include "data/dbconnection.h"
#include "pgdialect.h"
#include "teststore.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

#include <functional>

namespace fixtures {
namespace {

int sqliteFilesScopes = 0;

bool isSqliteFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// In the run against the server, the path a test gives stands for the test's database there,
// as the program's connection does; a SQLite file that exists is a copy to look into.
bool onServer(const QString &path)
{
    return testStore::postgres() && sqliteFilesScopes == 0 && !isSqliteFile(path);
}

QString serverDatabase()
{
    const QString database = testStore::currentDatabase();
    if (database.isEmpty())
        qFatal("no test database: create a TempDataFolder first");
    return database;
}

void withDatabase(const QString &path, const std::function<void(QSqlDatabase &)> &work)
{
    if (onServer(path)) {
        testStore::withDatabase(serverDatabase(), work);
        return;
    }
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// A value as SQLite's driver gives it: SQLite has no truth values, only 1 and 0.
QString text(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("<NULL>");
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

QString dialect(const QString &path, const QString &sql)
{
    return onServer(path) ? pgDialect::fromSqlite(sql) : sql;
}

// SQLite numbers a table's rows past every id given so far; the server's sequence is moved
// the same way, so the program's next row does not collide with one a test wrote.
void advanceIdSequence(QSqlDatabase &db, const QString &table)
{
    const QString quoted = u'"' + table + u'"';
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT setval(s::regclass, GREATEST(nextval(s::regclass), (SELECT COALESCE(MAX(\"id\"), 0) + 1 FROM %1)), false) "
        "FROM (SELECT pg_get_serial_sequence(?, 'id') AS s) AS sequence").arg(quoted));
    q.addBindValue(quoted);
    if (!q.exec())
        qFatal("cannot move the ids of %s on: %s", qPrintable(table), qPrintable(q.lastError().text()));
}

} // namespace

SqliteFiles::SqliteFiles()
{
    ++sqliteFilesScopes;
}

SqliteFiles::~SqliteFiles()
{
    --sqliteFilesScopes;
}

QString file(const QString &name)
{
    return QStringLiteral(QUORVEL_FIXTURE_DIR) + u'/' + name;
}

void useStore(DbConnection &db, const QString &path)
{
    if (onServer(path))
        db.setServer(StoreAddress::configured());
    else
        db.setDatabaseFile(path);
}

QString storeArgument(const QString &path)
{
    return onServer(path) ? qEnvironmentVariable("QUORVEL_DATABASE") : path;
}

void emptyStore(const QString &path)
{
    if (!onServer(path)) {
        QFile::remove(path);
        return;
    }
    withDatabase(path, [](QSqlDatabase &db) {
        for (const char *sql : {"DROP SCHEMA public CASCADE", "CREATE SCHEMA public"}) {
            QSqlQuery q(db);
            if (!q.exec(QString::fromLatin1(sql)))
                qFatal("%s: %s", sql, qPrintable(q.lastError().text()));
        }
    });
}

void buildFromScript(const QString &name, const QString &path)
{
    if (!onServer(path))
        QDir().mkpath(QFileInfo(path).absolutePath());
    // The server's layout differs from the data file's, so it has scripts of its own.
    const QString scriptName = onServer(path) ? QStringLiteral("pg/") + name : name;
    QFile script(file(scriptName + QStringLiteral(".sql")));
    if (!script.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(scriptName));
    QString text;
    for (const QString &line : QString::fromUtf8(script.readAll()).split(u'\n')) {
        if (!line.startsWith(QLatin1String("--")))
            text += line + u'\n';
    }
    withDatabase(path, [&](QSqlDatabase &db) {
        for (const QString &statement : text.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            QSqlQuery q(db);
            if (!q.exec(statement))
                qFatal("fixture %s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
        }
    });
}

void exec(const QString &path, const QString &sql, const QVariantList &values)
{
    const QString statement = dialect(path, sql);
    withDatabase(path, [&](QSqlDatabase &db) {
        if (onServer(path)) {
            QSqlError error;
            if (!testStore::execute(db, statement, values, &error))
                qFatal("%s: %s", qPrintable(statement), qPrintable(error.text()));
            const QString table = pgDialect::tableGivenIds(statement);
            if (!table.isEmpty())
                advanceIdSequence(db, table);
            return;
        }
        QSqlQuery q(db);
        q.prepare(statement);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec())
            qFatal("%s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
    });
}

QList<QStringList> rows(const QString &path, const QString &sql)
{
    QList<QStringList> result;
    const QString statement = dialect(path, sql);
    withDatabase(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(statement))
            qFatal("%s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << text(q.value(i));
            result << row;
        }
    });
    return result;
}

QString scalar(const QString &path, const QString &sql)
{
    const QList<QStringList> r = rows(path, sql);
    return r.isEmpty() || r.first().isEmpty() ? QStringLiteral("<none>") : r.first().first();
}

} // namespace fixtures
