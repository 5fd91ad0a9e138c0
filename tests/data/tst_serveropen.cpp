// The open step on a server database: an older layout is brought up to date in one go, and a
// database holding something else is left exactly as it is.
#include "app/quorvel.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QTest>

class tst_serveropen : public QObject {
    Q_OBJECT
private slots:
    void olderLayoutIsUpgraded_data();
    void olderLayoutIsUpgraded();
    void otherTablesAreLeftAlone();
    void secondStartChangesNothing();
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
             QList<QStringList>({{"Employees"}, {"EntryHistory"}, {"LoginFailures"}, {"Projects"}, {"Settings"}, {"TimeTracking"}}));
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

QTEST_MAIN(tst_serveropen)
#include "tst_serveropen.moc"
