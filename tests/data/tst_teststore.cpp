// The test side of the PostgreSQL runs: the server the run started, a database of its own
// per temporary data folder, fixtures built there, and the SQLite statements the tests write
// translated into the server's dialect.
#include "support/fixtures.h"
#include "support/pgdialect.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class tst_teststore : public QObject {
    Q_OBJECT
private slots:
    void serverAnswersOnLoopback();
    void databasePerFolder();
    void foldersInSequenceAreSeparate();
    void fixtureMatchesDataFile_data();
    void fixtureMatchesDataFile();
    void translation_data();
    void translation();
    void statementsRunOnServer();
    void refusingTrigger_data();
    void refusingTrigger();
    void privateServerGoesDownAndUp();
};

void tst_teststore::serverAnswersOnLoopback()
{
    QVERIFY(testStore::postgres());
    const testStore::Server server = testStore::server();
    QCOMPARE(server.host, QString("127.0.0.1"));
    QVERIFY(server.port > 0);
    QString version;
    testStore::withDatabase("postgres", [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        QVERIFY(q.exec("SHOW server_version_num") && q.next());
        version = q.value(0).toString();
    });
    QVERIFY2(version.toInt() >= 130000, qPrintable(version)); // DROP DATABASE ... WITH (FORCE)
}

void tst_teststore::databasePerFolder()
{
    qputenv("QUORVEL_DATABASE", "postgresql://someone@elsewhere:1/theirs");
    QString name;
    {
        TempDataFolder f;
        name = f.database();
        QVERIFY(name.startsWith("quorvel_"));
        QVERIFY(testStore::databaseExists(name));
        QCOMPARE(testStore::currentDatabase(), name);
        QCOMPARE(qEnvironmentVariable("QUORVEL_DATABASE"),
                 QString("postgresql://postgres@127.0.0.1:%1/%2").arg(testStore::server().port).arg(name));
        // A connection still open at the end, as a program that was not closed leaves one.
        QSqlDatabase left = testStore::open("left open", name);
        QVERIFY(left.isOpen());
    }
    QSqlDatabase::removeDatabase("left open");
    QVERIFY(!testStore::databaseExists(name));
    QCOMPARE(qEnvironmentVariable("QUORVEL_DATABASE"), QString("postgresql://someone@elsewhere:1/theirs"));
    qunsetenv("QUORVEL_DATABASE");
}

void tst_teststore::foldersInSequenceAreSeparate()
{
    QString first;
    {
        TempDataFolder f;
        first = f.database();
        fixtures::buildFromScript("current", f.dataFile());
        fixtures::exec(f.dataFile(), "INSERT INTO Employees (fullname, password) VALUES ('Anna', '')");
    }
    TempDataFolder f;
    QVERIFY(f.database() != first);
    // Would fail on tables left from the first folder.
    fixtures::buildFromScript("current", f.dataFile());
    QCOMPARE(fixtures::scalar(f.dataFile(), "SELECT COUNT(*) FROM Employees"), QString("0"));
}

void tst_teststore::fixtureMatchesDataFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("tables");
    const QStringList base = {"Employees", "TimeTracking", "Settings"};
    QTest::newRow("initial") << "initial" << base;
    QTest::newRow("revision 1") << "rev1" << base;
    QTest::newRow("current") << "current" << base + QStringList{"Projects"};
    QTest::newRow("revision 3") << "rev3" << base + QStringList{"Projects"};
}

// Every table reads the same, column by column, from the server as from the SQLite file of
// the same fixture; any file other than the data file stays SQLite in this run.
void tst_teststore::fixtureMatchesDataFile()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, tables);
    TempDataFolder f;
    QTemporaryDir other;
    const QString sqliteFile = other.filePath("copy.qvf");
    fixtures::buildFromScript(fixture, f.dataFile());
    fixtures::buildFromScript(fixture, sqliteFile);
    QVERIFY(QFile::exists(sqliteFile));
    QVERIFY(fixtures::rows(sqliteFile, "SELECT * FROM Settings").size() >= 1);
    for (const QString &table : tables) {
        const QString sql = "SELECT * FROM " + table + " ORDER BY 1";
        QCOMPARE(fixtures::rows(f.dataFile(), sql), fixtures::rows(sqliteFile, sql));
    }
}

void tst_teststore::translation_data()
{
    QTest::addColumn<QString>("sqlite");
    QTest::addColumn<QString>("postgres");
    QTest::addColumn<QString>("tableGivenIds");
    QTest::newRow("bare table") << "SELECT COUNT(*) FROM Employees" << "SELECT COUNT(*) FROM \"Employees\"" << "";
    QTest::newRow("quoted table, texts kept")
        << "INSERT INTO 'Settings' (setting, value) VALUES ('dbVersion', 'Employees')"
        << "INSERT INTO \"Settings\" (setting, value) VALUES ('dbVersion', 'Employees')" << "";
    QTest::newRow("quoted column added") << "ALTER TABLE 'TimeTracking' ADD 'break' INTEGER NULL"
                                         << "ALTER TABLE \"TimeTracking\" ADD \"break\" INTEGER NULL" << "";
    QTest::newRow("brackets") << "CREATE INDEX IF NOT EXISTS [TimeTracking_emp_id] ON [TimeTracking] ([emp_id])"
                              << "CREATE INDEX IF NOT EXISTS \"TimeTracking_emp_id\" ON \"TimeTracking\" (\"emp_id\")"
                              << "";
    QTest::newRow("reserved columns, keyword DESC")
        << "SELECT id, desc, break, projects FROM TimeTracking ORDER BY id DESC"
        << "SELECT id, \"desc\", \"break\", projects FROM \"TimeTracking\" ORDER BY id DESC" << "";
    QTest::newRow("binds, escaped quote")
        << "UPDATE TimeTracking SET desc=?, clock_out='it''s FROM Employees' WHERE id=?"
        << "UPDATE \"TimeTracking\" SET \"desc\"=?, clock_out='it''s FROM Employees' WHERE id=?" << "";
    QTest::newRow("group_concat with separator")
        << "SELECT group_concat(clock_in, ',') FROM TimeTracking WHERE emp_id=1"
        << "SELECT string_agg(CAST(clock_in AS TEXT), ',') FROM \"TimeTracking\" WHERE emp_id=1" << "";
    QTest::newRow("group_concat plain") << "SELECT group_concat(id) FROM Employees"
                                        << "SELECT string_agg(CAST(id AS TEXT), ',') FROM \"Employees\"" << "";
    QTest::newRow("own table") << "CREATE TABLE Notes (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT)"
                               << "CREATE TABLE \"Notes\" (id BIGSERIAL PRIMARY KEY, body TEXT)" << "";
    QTest::newRow("ids given") << "INSERT INTO Projects (id, name, desc) VALUES (7, 'Roof', NULL)"
                               << "INSERT INTO \"Projects\" (id, name, \"desc\") VALUES (7, 'Roof', NULL)"
                               << "Projects";
    QTest::newRow("ids made") << "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, ?)"
                              << "INSERT INTO \"TimeTracking\" (emp_id, clock_in) VALUES (1, ?)" << "";
}

void tst_teststore::translation()
{
    QFETCH(QString, sqlite);
    QFETCH(QString, postgres);
    QFETCH(QString, tableGivenIds);
    QCOMPARE(pgDialect::fromSqlite(sqlite), postgres);
    QCOMPARE(pgDialect::tableGivenIds(postgres), tableGivenIds);
}

// Set-up and checks as the tests write them, on the server: binds, NULLs, numbers as texts,
// and rows the program adds after ids a test gave.
void tst_teststore::statementsRunOnServer()
{
    TempDataFolder f;
    const QString path = f.dataFile();
    fixtures::buildFromScript("current", path);
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna', ?), (5, 'Bo', ?)",
                   {"a", "b"});
    fixtures::exec(path, "INSERT INTO Employees (fullname, password) VALUES (?, '')", {"Cy"});
    QCOMPARE(fixtures::rows(path, "SELECT id, fullname FROM Employees ORDER BY id"),
             QList<QStringList>({{"1", "Anna"}, {"5", "Bo"}, {"6", "Cy"}}));
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc) VALUES (?, ?, NULL, 30, 'x')",
                   {qint64(5), "2014-12-30 08:00:00"});
    QCOMPARE(fixtures::rows(path, "SELECT emp_id, clock_out, break, desc, clock_out IS NULL FROM TimeTracking"),
             QList<QStringList>({{"5", "<NULL>", "30", "x", "1"}}));
    fixtures::exec(path, "UPDATE 'Settings' SET value=? WHERE setting=?", {"4", "rounding"});
    QCOMPARE(fixtures::scalar(path, "SELECT value FROM Settings WHERE setting='rounding'"), QString("4"));
    QCOMPARE(fixtures::scalar(path, "SELECT group_concat(fullname, ';') FROM Employees WHERE id < 6"),
             QString("Anna;Bo"));
    QCOMPARE(fixtures::scalar(path, "SELECT id FROM Projects"), QString("<none>"));
}

void tst_teststore::refusingTrigger_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("changed"); // once the trigger is gone
    QTest::newRow("insert") << "BEFORE INSERT ON Settings"
                            << "INSERT INTO \"Settings\" (setting, value) VALUES ('x', 'y')" << "6 2";
    QTest::newRow("update") << "BEFORE UPDATE ON Settings" << "UPDATE \"Settings\" SET value = '9'" << "5 9";
    QTest::newRow("delete") << "BEFORE DELETE ON Settings" << "DELETE FROM \"Settings\"" << "0 <none>";
}

// The fault tests' SQLite trigger refuses the same change on the server, as an integrity
// violation carrying its text, until it is dropped by name alone.
void tst_teststore::refusingTrigger()
{
    QFETCH(QString, trigger);
    QFETCH(QString, change);
    QFETCH(QString, changed);
    TempDataFolder f;
    fixtures::buildFromScript("current", f.dataFile());
    fixtures::exec(f.dataFile(), "CREATE TRIGGER keep " + trigger + " BEGIN SELECT RAISE(ABORT, 'it''s kept'); END");
    testStore::withDatabase(f.database(), [&](QSqlDatabase &db) {
        QSqlError error;
        QVERIFY(!testStore::execute(db, change, {}, &error));
        QCOMPARE(error.nativeErrorCode(), QString("23000"));
        QVERIFY2(error.databaseText().contains("it's kept"), qPrintable(error.databaseText()));
    });
    QCOMPARE(fixtures::scalar(f.dataFile(), "SELECT COUNT(*) FROM Settings"), QString("5"));
    fixtures::exec(f.dataFile(), "DROP TRIGGER keep");
    testStore::withDatabase(f.database(), [&](QSqlDatabase &db) { QVERIFY(testStore::execute(db, change)); });
    QCOMPARE(fixtures::scalar(f.dataFile(), "SELECT COUNT(*) FROM Settings") + ' '
                 + fixtures::scalar(f.dataFile(), "SELECT value FROM Settings WHERE setting='rounding'"),
             changed);
}

// A test may take a server of its own down and up again under a running program; the data
// stays, and the shared server of the run is neither touched nor used meanwhile.
void tst_teststore::privateServerGoesDownAndUp()
{
    const QString shared = qEnvironmentVariable("QUORVEL_TEST_PG_DIR");
    const int sharedPort = testStore::server().port;
    {
        testStore::PrivateServer server;
        QVERIFY(server.dir() != shared);
        QCOMPARE(qEnvironmentVariable("QUORVEL_TEST_PG_DIR"), server.dir());
        TempDataFolder f;
        QVERIFY(testStore::server().port != sharedPort);
        fixtures::buildFromScript("current", f.dataFile());
        QVERIFY(server.halt());
        QVERIFY(!testStore::reachable(f.database()));
        QVERIFY(server.resume());
        QVERIFY(testStore::reachable(f.database()));
        QCOMPARE(fixtures::scalar(f.dataFile(), "SELECT COUNT(*) FROM Settings"), QString("5"));
    }
    QCOMPARE(qEnvironmentVariable("QUORVEL_TEST_PG_DIR"), shared);
    QVERIFY(testStore::reachable());
}

QTEST_GUILESS_MAIN(tst_teststore)
#include "tst_teststore.moc"
