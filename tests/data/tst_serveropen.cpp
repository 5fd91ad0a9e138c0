// The open step on a server database: an older layout is brought up to date in one go, and a
// database holding something else is left exactly as it is.
#include "app/quorvel.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QFileInfo>
#include <QTest>

class tst_serveropen : public QObject {
    Q_OBJECT
private slots:
    void olderLayoutIsUpgraded_data();
    void olderLayoutIsUpgraded();
    void otherTablesAreLeftAlone();
    void secondStartChangesNothing();
    void anotherApplicationsDatabaseIsRefused_data();
    void anotherApplicationsDatabaseIsRefused();
    void configurationFileNamesTheServer();
    void unusableConfigurationFileStopsTheStart();
};

void tst_serveropen::olderLayoutIsUpgraded_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("first layout") << "initial";
    QTest::newRow("revision 1") << "rev1";
}

void tst_serveropen::olderLayoutIsUpgraded()
{
    QFETCH(QString, fixture);
    TempDataFolder folder;
    const QString path = folder.dataFile();
    fixtures::buildFromScript(fixture, path);
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (4, 'Anna Berg', 'x')");

    ModalDriver driver;
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);

    QCOMPARE(fixtures::rows(path, "SELECT setting FROM Settings ORDER BY setting"),
             QList<QStringList>({{"canEditTime"}, {"dbVersion"}, {"defaultBreakTime"}, {"password"}, {"rounding"}}));
    QCOMPARE(fixtures::scalar(path, "SELECT value FROM Settings WHERE setting='dbVersion'"), "2");
    QCOMPARE(fixtures::rows(path, "SELECT table_name FROM information_schema.tables "
                                  "WHERE table_schema = current_schema() ORDER BY table_name"),
             QList<QStringList>({{"Absences"}, {"Employees"}, {"EntryHistory"}, {"Holidays"}, {"KeptWorkDays"},
                                 {"LoginFailures"}, {"Projects"}, {"Settings"}, {"TimeTracking"}, {"WorkAccounts"},
                                 {"WorkContracts"}}));
    QCOMPARE(fixtures::scalar(path, "SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'TimeTracking_emp_id'"), "1");
    QCOMPARE(fixtures::scalar(path, "SELECT fullname FROM Employees WHERE id=4"), "Anna Berg");
    // The upgraded layout takes what the program writes.
    app.quorvelDB.execute(app.quorvelDB.statements().clockIn, {"4", "2014-12-30 08:00:00", "4"});
    QCOMPARE(app.quorvelDB.rowsAffected(), 1);
}

void tst_serveropen::otherTablesAreLeftAlone()
{
    TempDataFolder folder;
    const QString path = folder.dataFile();
    fixtures::exec(path, "CREATE TABLE Employees (id BIGINT, name TEXT)");
    fixtures::exec(path, "INSERT INTO Employees VALUES (1, 'kept')");

    ModalDriver driver;
    driver.expectMessage("does not hold Quorvel's tables", "OK");
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(!app.quorvelDB.openOrCreate());
    QCOMPARE(fixtures::rows(path, "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()"),
             QList<QStringList>({{"Employees"}}));
    QCOMPARE(fixtures::rows(path, "SELECT * FROM Employees"), QList<QStringList>({{"1", "kept"}}));
}

void tst_serveropen::secondStartChangesNothing()
{
    TempDataFolder folder;
    {
        ModalDriver driver;
        driver.expectMessage("New Quorvel File created successfully!", "OK");
        driver.expectMessage("Database updated to newest version.", "OK");
        Quorvel app;
        QVERIFY(app.open());
        QUORVEL_VERIFY_DRIVER(driver);
    }
    const auto before = fixtures::rows(folder.dataFile(), "SELECT setting, value FROM Settings ORDER BY setting");
    ModalDriver driver;
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(driver.seen().isEmpty());
    QCOMPARE(fixtures::rows(folder.dataFile(), "SELECT setting, value FROM Settings ORDER BY setting"), before);
}

void tst_serveropen::anotherApplicationsDatabaseIsRefused_data()
{
    QTest::addColumn<QString>("create");
    QTest::addColumn<QString>("table");
    QTest::newRow("a table") << "CREATE TABLE notes (id BIGINT, body TEXT)" << "notes";
    QTest::newRow("a view") << "CREATE VIEW notes AS SELECT 1 AS id" << "notes";
}

void tst_serveropen::anotherApplicationsDatabaseIsRefused()
{
    QFETCH(QString, create);
    QFETCH(QString, table);
    TempDataFolder folder;
    const QString path = folder.dataFile();
    fixtures::exec(path, create);
    const QString listing = "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()";
    const auto before = fixtures::rows(path, listing);

    ModalDriver driver;
    driver.expect([&](QWidget *box) {
        const QString text = ModalDriver::textOf(box);
        QVERIFY2(text.contains("does not hold Quorvel's tables") && text.contains(table), qPrintable(text));
        QVERIFY(ModalDriver::press(box, "OK"));
    });
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(!app.quorvelDB.openOrCreate());
    QCOMPARE(fixtures::rows(path, listing), before);
}

void tst_serveropen::configurationFileNamesTheServer()
{
    TempDataFolder folder;
    // Only the file README names points this terminal at the server.
    const QByteArray address = qgetenv("QUORVEL_DATABASE");
    qunsetenv("QUORVEL_DATABASE");
    QVERIFY(folder.writeConfiguration("[database]\naddress=" + address + "\n"));

    ModalDriver driver;
    driver.expectMessage("New Quorvel File created successfully!", "OK");
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(app.quorvelDB.isServer());
    QVERIFY(!QFileInfo::exists(folder.dataFile()));

    qputenv("QUORVEL_DATABASE", address);
    QCOMPARE(fixtures::scalar(folder.dataFile(), "SELECT value FROM Settings WHERE setting='dbVersion'"), "2");
}

void tst_serveropen::unusableConfigurationFileStopsTheStart()
{
    TempDataFolder folder;
    qunsetenv("QUORVEL_DATABASE");
    QVERIFY(folder.writeConfiguration("[database]\nadress=postgresql://quorvel@server/quorvel\n"));

    ModalDriver driver;
    driver.expect([&](QWidget *box) {
        const QString text = ModalDriver::textOf(box);
        QVERIFY2(text.contains(folder.configurationFile()) && text.contains("names no database address"),
                 qPrintable(text));
        QVERIFY(ModalDriver::press(box, "OK"));
    });
    Quorvel app;
    QVERIFY(!app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(!app.quorvelDB.openOrCreate());
    QVERIFY(!QFileInfo::exists(folder.dataFile()));
}

QTEST_MAIN(tst_serveropen)
#include "tst_serveropen.moc"
