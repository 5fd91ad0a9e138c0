// Copying an office's data between stores: everything arrives with its ids, later ids do not
// repeat earlier ones, and a target that is not empty (or a source that is not ready) is
// refused with nothing written.
#include "app/commandline.h"
#include "app/quorvel.h"
#include "data/copydata.h"
#include "data/dbconnection.h"
#include "data/statements.h"

#include "support/fixtures.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

namespace {

const QStringList tables = {"Employees",   "TimeTracking",  "Settings", "Projects", "EntryHistory",
                            "LoginFailures", "WorkAccounts", "WorkContracts", "Holidays", "Absences",
                            "KeptWorkDays"};

QList<QStringList> everything(const QString &path, const QString &table)
{
    return fixtures::rows(path, QStringLiteral("SELECT * FROM [%1] ORDER BY 1").arg(table));
}

QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A file at the current revision with gaps in every id, the largest ids deleted, NULL beside
// empty text, a 64-bit id, text beyond ASCII and an administrator password of its own.
void buildSource(const QString &path)
{
    // Always a data file, also in the server's run: it is what gets moved onto the server.
    const fixtures::SqliteFiles files;
    fixtures::buildFromScript("current", path);
    for (const QString &statement : statementsFor(Dialect::SQLite).createHistory)
        fixtures::exec(path, statement);
    fixtures::exec(path, statementsFor(Dialect::SQLite).createLoginFailures);
    fixtures::exec(path, "UPDATE Settings SET value='b3duIHBhc3N3b3JkIGhhc2g=' WHERE setting='password'");
    fixtures::exec(path, "INSERT INTO Settings (setting, value) VALUES ('IdleMinutes', NULL)");
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password, ssn) VALUES (?, ?, ?, ?)",
                   {2, "Jörg Ünal", "pw1", 123456});
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password, ssn) VALUES (?, ?, ?, ?)",
                   {7, "Ann O'Neil; DROP TABLE x", "", QVariant()});
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password, ssn) VALUES (90, 'gone', '', NULL)");
    fixtures::exec(path, "DELETE FROM Employees WHERE id=90");
    fixtures::exec(path, "INSERT INTO Projects (id, name, desc) VALUES (4, 'Roof', '')");
    fixtures::exec(path, "INSERT INTO Projects (id, name, desc) VALUES (9, 'Cellar', NULL)");
    const QString entry = "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out, desc, break, projects) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)";
    fixtures::exec(path, entry, {3, 2, "2024-03-01 08:00:00", "2024-03-01 16:30:00", "", 30, "4"});
    fixtures::exec(path, entry, {12, 7, "2024-03-01 09:00:00", QVariant(), QVariant(), QVariant(), QVariant()});
    fixtures::exec(path, entry, {4294967301LL, 2, "2024-03-02 08:00:00", "2024-03-02 12:00:00", "a\nb", 0, "4,9"});
    fixtures::exec(path, entry,
                   {4294967400LL, 2, "2024-03-03 08:00:00", QVariant(), QVariant(), QVariant(), QVariant()});
    fixtures::exec(path, "DELETE FROM TimeTracking WHERE id=4294967400");
    // More rows than one insert statement takes.
    fixtures::exec(path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
                         "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out, break) "
                         "SELECT 1000 + 3 * i, 7, '2023-01-01 08:00:00', '2023-01-01 09:00:00', i FROM n");
    fixtures::exec(path, "INSERT INTO EntryHistory (id, entry_id, emp_id, emp_name, changed_at, changed_by, action, "
                         "old_clock_in, new_clock_in, old_break, new_break) VALUES "
                         "(5, 4294967400, 2, 'Jörg Ünal', '2024-03-03 09:00:00', 'admin', 'delete', "
                         "'2024-03-03 08:00:00', NULL, NULL, 15)");
    // A lock running at the time of the copy, beside a count that has not locked yet.
    fixtures::exec(path, "INSERT INTO LoginFailures (door, failures, locked_until) VALUES "
                         "('employee:7', 6, 1772442000000), ('administrator', 2, NULL)");
    // The working-time account: a contract change, a holiday, absences and a new period's days.
    for (const QString &statement : statementsFor(Dialect::SQLite).createWorktime)
        fixtures::exec(path, statement);
    fixtures::exec(path, "INSERT INTO WorkAccounts (id, emp_id, start_day, opening_minutes, vacation_days) VALUES "
                         "(3, 2, '2024-01-01', -90, 27)");
    fixtures::exec(path, "INSERT INTO WorkContracts (id, emp_id, valid_from, mon, tue, wed, thu, fri, sat, sun) "
                         "VALUES (1, 2, '2024-01-01', 480, 480, 480, 480, 480, 0, 0), "
                         "(4, 2, '2024-03-15', 360, 360, 360, 360, 0, 0, 0)");
    fixtures::exec(path, "INSERT INTO Holidays (id, day, name) VALUES (2, '2024-05-01', 'Tag der Arbeit')");
    fixtures::exec(path, "INSERT INTO Absences (id, emp_id, day, kind, half) VALUES "
                         "(5, 2, '2024-03-04', 'vacation', 0), (6, 2, '2024-03-05', 'sick', 1)");
    fixtures::exec(path, "INSERT INTO KeptWorkDays (id, emp_id, day, seconds) VALUES (8, 2, '2024-02-29', 27000)");
}

// The tables of a server database; empty for one without any.
QStringList serverTables(const QString &database)
{
    QStringList names;
    testStore::withDatabase(database, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                       "ORDER BY table_name"));
        while (q.next())
            names << q.value(0).toString();
    });
    return names;
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// The data file's cases run in the data file's run, the server's in the server's.
#define FILE_RUN_ONLY() \
    if (testStore::postgres()) \
        QSKIP("a case of the data file")
#define SERVER_RUN_ONLY() \
    if (!testStore::postgres()) \
        QSKIP("a case of the server")

class tst_copydata : public QObject {
    Q_OBJECT
private slots:
    void fileToFileKeepsEveryRowAndId();
    void fileToServerAndBackIsEqual();
    void serverIdsContinueAfterTheCopy();
    void serverTargets_data();
    void serverTargets();
    void valueTheServerRefuses();
    void fileThatCannotHoldTheServersValue();
    void laterIdsFollowTheLargestEverUsed();
    void refusals_data();
    void refusals();
    void commandRunsWithoutAnyWindow();
    void commandUsage();
};

void tst_copydata::fileToFileKeepsEveryRowAndId()
{
    FILE_RUN_ONLY();
    TempDataFolder home;
    const QString source = home.home() + "/source.qvf";
    const QString target = home.home() + "/copy/target.qvf";
    QVERIFY(QDir().mkpath(home.home() + "/copy"));
    buildSource(source);
    const QByteArray before = fileDigest(source);

    const copyData::Result result = copyData::copy(copyData::Store::parse(source), copyData::Store::parse(target));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(fileDigest(source), before);
    for (const QString &table : tables)
        QCOMPARE(everything(target, table), everything(source, table));
    QCOMPARE(fixtures::scalar(target, "SELECT value FROM Settings WHERE setting='password'"),
             "b3duIHBhc3N3b3JkIGhhc2g=");
    QCOMPARE(fixtures::scalar(target, "SELECT COUNT(*) FROM sqlite_master WHERE name='TimeTracking_emp_id'"), "1");
    QCOMPARE(leftovers(home.home() + "/copy"), QStringList{"target.qvf"});

    QStringList reported;
    for (const copyData::TableSum &sum : result.sums)
        reported << QStringLiteral("%1 %2").arg(sum.table).arg(sum.rows);
    QCOMPARE(reported, QStringList({"Employees 2", "TimeTracking 453", "Settings 6", "Projects 2", "EntryHistory 1",
                                     "LoginFailures 2", "WorkAccounts 1", "WorkContracts 2", "Holidays 1",
                                     "Absences 2", "KeptWorkDays 1"}));
    for (const copyData::TableSum &sum : result.sums)
        QCOMPARE(sum.sha256.size(), 64);
}

void tst_copydata::laterIdsFollowTheLargestEverUsed()
{
    FILE_RUN_ONLY();
    TempDataFolder home;
    const QString source = home.home() + "/source.qvf";
    const QString target = home.home() + "/target.qvf";
    buildSource(source);
    const copyData::Result result = copyData::copy(copyData::Store::parse(source), copyData::Store::parse(target));
    QVERIFY2(result.ok, qPrintable(result.error));

    // The deleted rows' ids are named by the history; a new row must not take them again.
    const Statements &sql = statementsFor(Dialect::SQLite);
    fixtures::exec(target, sql.clockIn, {2, "2024-03-04 08:00:00", 2});
    QCOMPARE(fixtures::scalar(target, "SELECT MAX(id) FROM TimeTracking"), "4294967401");
    fixtures::exec(target, "INSERT INTO Employees (fullname, password) VALUES ('new', '')");
    QCOMPARE(fixtures::scalar(target, "SELECT id FROM Employees WHERE fullname='new'"), "91");
    fixtures::exec(target, "INSERT INTO Projects (name) VALUES ('new')");
    QCOMPARE(fixtures::scalar(target, "SELECT id FROM Projects WHERE name='new'"), "10");
}

void tst_copydata::refusals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent"); // a text the refusal must not hold

    QTest::newRow("target file with content") << "current" << "existing" << "already exists" << "";
    QTest::newRow("first layout") << "initial" << "new" << "has Quorvel's first layout, which names no revision"
                                  << "\"\"";
    QTest::newRow("older revision") << "rev1" << "new" << "the older layout revision \"1\"; only revision \"2\" is "
                                    "copied. Open it with this version of Quorvel first" << "";
    QTest::newRow("newer revision") << "rev3" << "new" << "revision \"3\", which this version of Quorvel does not "
                                    "know: it was written by a newer version of Quorvel or by another program" << "";
    QTest::newRow("not a data file") << "notadb" << "new" << "does not hold Quorvel's data" << "";
    QTest::newRow("missing source") << "missing" << "new" << "does not exist" << "";
    QTest::newRow("same file") << "current" << "same" << "are the same" << "";
    QTest::newRow("address with password") << "current" << "postgresql://quorvel:s3cret@db.example/quorvel"
                                           << "must not hold a password" << "s3cret";
    QTest::newRow("address without database") << "current" << "postgresql://quorvel@db.example" << "names no"
                                              << "";
    QTest::newRow("not an address") << "current" << "postgresql://a b@/" << "not of the form" << "";
}

void tst_copydata::refusals()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    QFETCH(QString, absent);
    FILE_RUN_ONLY();
    TempDataFolder home;
    const QString folder = home.home() + "/office";
    QVERIFY(QDir().mkpath(folder));
    const QString from = folder + "/source.qvf";
    if (source == "notadb")
        QVERIFY(QFile::copy(fixtures::file("notadb.txt"), from));
    else if (source != "missing")
        fixtures::buildFromScript(source, from);
    QString to = folder + "/target.qvf";
    if (target == "existing")
        fixtures::buildFromScript("current", to);
    else if (target == "same")
        to = folder + "/../office/source.qvf";
    else if (target != "new")
        to = target;
    const QStringList filesBefore = leftovers(folder);
    const QByteArray sourceBefore = fileDigest(from);
    const QByteArray targetBefore = fileDigest(folder + "/target.qvf");

    const copyData::Result result = copyData::copy(copyData::Store::parse(from), copyData::Store::parse(to));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(expected), qPrintable(result.error));
    if (!absent.isEmpty())
        QVERIFY2(!result.error.contains(absent), qPrintable(result.error));
    QVERIFY(result.sums.isEmpty());
    QCOMPARE(leftovers(folder), filesBefore);
    QCOMPARE(fileDigest(from), sourceBefore);
    QCOMPARE(fileDigest(folder + "/target.qvf"), targetBefore);
}

void tst_copydata::commandRunsWithoutAnyWindow()
{
    TempDataFolder home;
    const QString source = home.home() + "/source.qvf";
    // Onto the server in its run.
    const QString target = testStore::postgres() ? testStore::address(home.database()) : home.home() + "/target.qvf";
    const QString copy = home.home() + "/copy.qvf";
    buildSource(source);
    QProcess quorvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A window would need this platform, which does not exist.
    environment.insert("QT_QPA_PLATFORM", "none-such");
    quorvel.setProcessEnvironment(environment);

    quorvel.start(QUORVEL_BINARY, {"--copy-data", source, target});
    QVERIFY(quorvel.waitForFinished(120000));
    const QString out = QString::fromUtf8(quorvel.readAllStandardOutput());
    QCOMPARE(quorvel.exitCode(), 0);
    QVERIFY2(out.contains("Verified"), qPrintable(out));
    QVERIFY2(out.contains(QRegularExpression("TimeTracking +453 rows +SHA-256 [0-9a-f]{64}")), qPrintable(out));
    quorvel.start(QUORVEL_BINARY, {"--copy-data", target, copy});
    QVERIFY(quorvel.waitForFinished(120000));
    QCOMPARE(quorvel.exitCode(), 0);
    QCOMPARE(everything(copy, "TimeTracking"), everything(source, "TimeTracking"));

    quorvel.start(QUORVEL_BINARY, {"--copy-data", source, target});
    QVERIFY(quorvel.waitForFinished(120000));
    QCOMPARE(quorvel.exitCode(), 1);
    QVERIFY(quorvel.readAllStandardOutput().isEmpty());
    const QString err = QString::fromUtf8(quorvel.readAllStandardError());
    QVERIFY2(err.startsWith("Nothing was copied.")
                 && err.contains(testStore::postgres() ? "is not empty" : "already exists"),
             qPrintable(err));
}

void tst_copydata::fileToServerAndBackIsEqual()
{
    SERVER_RUN_ONLY();
    TempDataFolder home;
    const QString source = home.home() + "/source.qvf";
    const QString back = home.home() + "/back.qvf";
    const QString server = testStore::address(home.database());
    buildSource(source);

    const copyData::Result there = copyData::copy(copyData::Store::parse(source), copyData::Store::parse(server));
    QVERIFY2(there.ok, qPrintable(there.error));
    QCOMPARE(testStore::currentDatabase(), home.database());
    QCOMPARE(fixtures::scalar(home.dataFile(), "SELECT fullname FROM Employees WHERE id=2"), "Jörg Ünal");
    QCOMPARE(fixtures::scalar(home.dataFile(), "SELECT COUNT(*) FROM TimeTracking WHERE desc IS NULL AND id < 1000"),
             "1");
    QCOMPARE(fixtures::scalar(home.dataFile(), "SELECT value FROM Settings WHERE setting='password'"),
             "b3duIHBhc3N3b3JkIGhhc2g=");

    const copyData::Result backAgain = copyData::copy(copyData::Store::parse(server), copyData::Store::parse(back));
    QVERIFY2(backAgain.ok, qPrintable(backAgain.error));
    for (const QString &table : tables)
        QCOMPARE(everything(back, table), everything(source, table));
    QCOMPARE(backAgain.sums.size(), there.sums.size());
    for (qsizetype i = 0; i < there.sums.size(); ++i) {
        QCOMPARE(backAgain.sums.at(i).table, there.sums.at(i).table);
        QCOMPARE(backAgain.sums.at(i).rows, there.sums.at(i).rows);
        QCOMPARE(backAgain.sums.at(i).sha256, there.sums.at(i).sha256);
    }
}

void tst_copydata::serverIdsContinueAfterTheCopy()
{
    SERVER_RUN_ONLY();
    TempDataFolder home;
    const QString source = home.home() + "/source.qvf";
    buildSource(source);
    const copyData::Result result =
        copyData::copy(copyData::Store::parse(source), copyData::Store::parse(testStore::address(home.database())));
    QVERIFY2(result.ok, qPrintable(result.error));

    // Through the program's own open step and connection, as a terminal would.
    Quorvel quorvel;
    QVERIFY(quorvel.open());
    DbConnection &db = quorvel.quorvelDB;
    QVERIFY(db.isServer());
    db.execute(db.statements().clockIn, {2, "2024-03-04 08:00:00", 2});
    QCOMPARE(db.rowsAffected(), 1);
    QCOMPARE(fixtures::scalar(home.dataFile(), "SELECT MAX(id) FROM TimeTracking"), "4294967401");
    db.execute("INSERT INTO \"Employees\" (fullname, password) VALUES ('new', '')");
    QVERIFY2(!db.error().isSet, qPrintable(db.error().message));
    QCOMPARE(fixtures::scalar(home.dataFile(), "SELECT id FROM Employees WHERE fullname='new'"), "91");
    db.execute("INSERT INTO \"Projects\" (name) VALUES ('new')");
    QCOMPARE(fixtures::scalar(home.dataFile(), "SELECT id FROM Projects WHERE name='new'"), "10");
}

void tst_copydata::serverTargets_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("expected"); // empty: the copy is taken

    QTest::newRow("layout without rows") << "current" << "DELETE FROM Settings" << "";
    QTest::newRow("layout a terminal made") << "current" << "" << "the table Settings holds rows";
    QTest::newRow("an employee") << "current" << "INSERT INTO Employees (fullname, password) VALUES ('x', '')"
                                 << "the table Employees holds rows";
    QTest::newRow("an entry") << "current"
                              << "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, '2024-01-01 08:00:00')"
                              << "the table TimeTracking holds rows";
    QTest::newRow("another program's table") << "" << "CREATE TABLE invoices (id INTEGER)"
                                             << "it holds tables of another layout";
    QTest::newRow("ours and another") << "current" << "CREATE TABLE invoices (id INTEGER)"
                                      << "it holds the table invoices";
    QTest::newRow("older layout") << "rev1" << "" << "the table TimeTracking has no column projects";
}

void tst_copydata::serverTargets()
{
    QFETCH(QString, fixture);
    QFETCH(QString, statement);
    QFETCH(QString, expected);
    SERVER_RUN_ONLY();
    TempDataFolder home;
    const QString source = home.home() + "/source.qvf";
    buildSource(source);
    if (!fixture.isEmpty())
        fixtures::buildFromScript(fixture, home.dataFile());
    if (!statement.isEmpty())
        fixtures::exec(home.dataFile(), statement);
    const QStringList tablesBefore = serverTables(home.database());
    const QString employeesBefore =
        fixture.isEmpty() ? QString() : fixtures::scalar(home.dataFile(), "SELECT COUNT(*) FROM Employees");

    const copyData::Result result =
        copyData::copy(copyData::Store::parse(source), copyData::Store::parse(testStore::address(home.database())));
    if (expected.isEmpty()) {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(everything(home.dataFile(), "Settings"), everything(source, "Settings"));
        return;
    }
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(expected), qPrintable(result.error));
    QVERIFY(result.error.contains("is not empty"));
    QCOMPARE(serverTables(home.database()), tablesBefore);
    if (!fixture.isEmpty())
        QCOMPARE(fixtures::scalar(home.dataFile(), "SELECT COUNT(*) FROM Employees"), employeesBefore);
}

void tst_copydata::valueTheServerRefuses()
{
    SERVER_RUN_ONLY();
    TempDataFolder home;
    const QString source = home.home() + "/source.qvf";
    buildSource(source);
    fixtures::exec(source, "UPDATE TimeTracking SET break='abc' WHERE id=12");

    const copyData::Result result =
        copyData::copy(copyData::Store::parse(source), copyData::Store::parse(testStore::address(home.database())));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains("The table TimeTracking, row 12, column break holds \"abc\""),
             qPrintable(result.error));
    QCOMPARE(serverTables(home.database()), QStringList());
}

void tst_copydata::fileThatCannotHoldTheServersValue()
{
    SERVER_RUN_ONLY();
    TempDataFolder home;
    const QString source = home.home() + "/source.qvf";
    const QString back = home.home() + "/back.qvf";
    const QString server = testStore::address(home.database());
    buildSource(source);
    QVERIFY(copyData::copy(copyData::Store::parse(source), copyData::Store::parse(server)).ok);
    // The server keeps the text; the data file's number column would drop the zero.
    fixtures::exec(home.dataFile(), "UPDATE Employees SET ssn='0123' WHERE id=2");

    const copyData::Result result = copyData::copy(copyData::Store::parse(server), copyData::Store::parse(back));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains("the table Employees, row 2, column ssn reads back differently"),
             qPrintable(result.error));
    QCOMPARE(leftovers(home.home()), QStringList{"source.qvf"});
}

void tst_copydata::commandUsage()
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(commandLine::run({"quorvel", "--copy-data", "only-one"}, outStream, errStream), 2);
    QVERIFY(out.isEmpty());
    QVERIFY(err.startsWith("Usage: quorvel --copy-data FROM TO"));
}

QTEST_GUILESS_MAIN(tst_copydata)
#include "tst_copydata.moc"
