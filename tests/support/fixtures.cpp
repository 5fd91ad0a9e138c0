/*
 * Reads and writes a data file directly for tests, each call opening a connection of its own and
 * dropping it afterwards. Every entry point asks onServer whether the path is the program's data
 * file in a server run. If so, the work goes to the current test database through testStore and
 * the SQL passes through pgDialect; otherwise SQLite opens the file itself. Results come back as
 * texts, with booleans as 1 and 0, so checks read alike on both stores.
 */
#include "fixtures.h"

#include "app/quorvel.h"
#include "pgdialect.h"
#include "teststore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

#include <functional>

namespace fixtures {
namespace {

// In the run against the server, the program's data file stands for the test's database there;
// any other file (a backup, a copy) stays a SQLite file.
bool onServer(const QString &path)
{
    // Both sides are made absolute and cleaned, so a relative path or one with ".." still names
    // the same file.
    const auto absolute = [](const QString &p) { return QDir::cleanPath(QFileInfo(p).absoluteFilePath()); };
    return testStore::postgres() && absolute(path) == absolute(Quorvel::dataFilePath());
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
    // A unique connection name lets calls nest or repeat without reusing one of Qt's named
    // connections.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        work(db);
        db.close();
    }
    // The inner block ends db's handle first, because Qt expects no handle to be alive when its
    // connection is removed.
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
    // The name is quoted both for the FROM clause and for pg_get_serial_sequence, which reads its
    // argument as a possibly quoted name, so the case is kept.
    const QString quoted = u'"' + table + u'"';
    QSqlQuery q(db);
    // Example: a max id of 7 and a sequence at 3 give nextval 4, then GREATEST gives 8, and
    // setval(8, false) makes the next row get 8; a sequence already further on stays where it is.
    q.prepare(QStringLiteral(
        "SELECT setval(s::regclass, GREATEST(nextval(s::regclass), (SELECT COALESCE(MAX(\"id\"), 0) + 1 FROM %1)), false) "
        "FROM (SELECT pg_get_serial_sequence(?, 'id') AS s) AS sequence").arg(quoted));
    q.addBindValue(quoted);
    if (!q.exec())
        qFatal("cannot move the ids of %s on: %s", qPrintable(table), qPrintable(q.lastError().text()));
}

} // namespace

QString file(const QString &name)
{
    return QStringLiteral(QUORVEL_FIXTURE_DIR) + u'/' + name;
}

void buildFromScript(const QString &name, const QString &path)
{
    // The server's layout differs from the data file's, so it has scripts of its own.
    const QString script = onServer(path) ? QStringLiteral("pg/") + name : name;
    QFile scriptFile(file(script + QStringLiteral(".sql")));
    if (!scriptFile.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(script));
    QString text;
    // Only lines beginning with "--" are dropped; a comment that is indented or follows code stays
    // in the text.
    for (const QString &line : QString::fromUtf8(scriptFile.readAll()).split(u'\n')) {
        if (!line.startsWith(QLatin1String("--")))
            text += line + u'\n';
    }
    withDatabase(path, [&](QSqlDatabase &db) {
        // Statements end at a semicolon that ends a line, so a semicolon in the middle of a line
        // does not split.
        for (const QString &statement : text.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            // Splitting leaves blank pieces between blank lines or after the last statement; they
            // are skipped.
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
            // An insert that names its ids moves the table's sequence past them, as SQLite does on
            // its own.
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
