// Settings of a shared computer: defaults while the row is missing or odd, and rows written
// only when a value is stored.
#include "data/dbconnection.h"
#include "data/officesettings.h"

#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QTest>

#include <memory>

using officeSettings::Key;

// init gives every test a fresh copy of the current fixture, and cleanup removes it.
class tst_officesettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Resetting the pointer destroys the TempDataFolder and the files in it.
    void cleanup() { m_folder.reset(); }
    void readsStoredOrDefault_data();
    void readsStoredOrDefault();
    void storeWritesOneRow();
    void failedStoreIsReported();

private:
    // Held by pointer so that init can make a new folder for each test function.
    std::unique_ptr<TempDataFolder> m_folder;
    QString m_path;
};

void tst_officesettings::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript(QStringLiteral("current"), m_path);
}

void tst_officesettings::readsStoredOrDefault_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("stored"); // "<missing>": no row
    QTest::addColumn<int>("expected");

    const Key hours = Key::ForgottenClockOutHours;
    const Key idle = Key::IdleMinutes;
    // ForgottenClockOutHours defaults to 14. Zero, values above 168 (one week of hours),
    // fractions, text and empty strings all fall back to 14.
    QTest::newRow("hours missing") << hours << "<missing>" << 14;
    QTest::newRow("hours stored") << hours << "10" << 10;
    QTest::newRow("hours zero is below the lowest") << hours << "0" << 14;
    QTest::newRow("hours above a week") << hours << "169" << 14;
    QTest::newRow("hours fraction") << hours << "2.5" << 14;
    QTest::newRow("hours text") << hours << "abc" << 14;
    QTest::newRow("hours empty") << hours << "" << 14;
    QTest::newRow("idle missing") << idle << "<missing>" << 5;
    // Unlike the hours, IdleMinutes keeps a stored 0 rather than falling back to its default of 5.
    QTest::newRow("idle never") << idle << "0" << 0;
    QTest::newRow("idle stored") << idle << "30" << 30;
    QTest::newRow("idle negative") << idle << "-3" << 5;
    QTest::newRow("idle huge") << idle << "1e300" << 1;
}

void tst_officesettings::readsStoredOrDefault()
{
    QFETCH(Key, key);
    QFETCH(QString, stored);
    QFETCH(int, expected);
    // The names under which the two keys are stored in the Settings table.
    const QString name = key == Key::IdleMinutes ? QStringLiteral("idleMinutes")
                                                 : QStringLiteral("forgottenClockOutHours");
    // The marker leaves the table without a row for the setting, while an empty string is stored
    // as a real row.
    if (stored != QLatin1String("<missing>"))
        fixtures::exec(m_path, QStringLiteral("INSERT INTO Settings (setting, value) VALUES (?, ?)"), {name, stored});

    DbConnection db;
    // useStore points the connection at the fixture file.
    fixtures::useStore(db, m_path);
    QCOMPARE(officeSettings::value(db, key), expected);
}

void tst_officesettings::storeWritesOneRow()
{
    const QString before = fixtures::scalar(m_path, QStringLiteral("SELECT COUNT(*) FROM Settings"));
    DbConnection db;
    fixtures::useStore(db, m_path);
    // store gives an empty result on success and an error on failure, so the negation means the
    // write worked.
    QVERIFY(!officeSettings::store(db, Key::IdleMinutes, 12));
    // A second store of the same key replaces the value rather than adding a row.
    QVERIFY(!officeSettings::store(db, Key::IdleMinutes, 0));
    QCOMPARE(officeSettings::value(db, Key::IdleMinutes), 0);
    QCOMPARE(fixtures::rows(m_path, QStringLiteral("SELECT value FROM Settings WHERE setting='idleMinutes'")),
             QList<QStringList>({{"0"}}));
    // Exactly one row more than before both stores.
    QCOMPARE(fixtures::scalar(m_path, QStringLiteral("SELECT COUNT(*) FROM Settings")),
             QString::number(before.toInt() + 1));
    // The other setting is untouched and still reads its default.
    QCOMPARE(officeSettings::value(db, Key::ForgottenClockOutHours), 14);
}

void tst_officesettings::failedStoreIsReported()
{
    // The trigger refuses every insert into Settings, so store cannot write a new row.
    fixtures::exec(m_path, QStringLiteral("CREATE TRIGGER nochange BEFORE INSERT ON Settings "
                                          "BEGIN SELECT RAISE(ABORT, 'settings are locked'); END"));
    DbConnection db;
    fixtures::useStore(db, m_path);
    const auto error = officeSettings::store(db, Key::ForgottenClockOutHours, 8);
    QVERIFY(error);
    // 19 is SQLite's constraint result code, which RAISE(ABORT) produces.
    QCOMPARE(error->code, 19);
    // The failed store leaves nothing behind, so the default 14 is still read.
    QCOMPARE(officeSettings::value(db, Key::ForgottenClockOutHours), 14);
}

QTEST_GUILESS_MAIN(tst_officesettings)
#include "tst_officesettings.moc"
