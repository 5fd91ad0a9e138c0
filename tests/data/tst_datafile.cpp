// The open step: creating a new data file, upgrading older ones, and leaving files that are
// not ours (or are newer than us) exactly as they were.
#include "app/quorvel.h"
#include "data/cmnfunc.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// Returns the SHA-256 of the file's whole contents. Tests take it before and after a step to show
// the bytes did not change. A file that cannot be opened gives an empty array, and that matches
// only another empty digest.
QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList columns(const QString &path, const QString &table)
{
    QStringList names;
    for (const QStringList &row : fixtures::rows(path, QStringLiteral("PRAGMA table_info('%1')").arg(table)))
        names << row.at(1) + u' ' + row.at(2);
    return names;
}

// Every Settings row as a [setting, value] pair, sorted by setting name, so comparisons do not
// depend on the order the rows were written.
QList<QStringList> settings(const QString &path)
{
    return fixtures::rows(path, "SELECT setting, value FROM Settings ORDER BY setting");
}
} // namespace

// Each test builds its own TempDataFolder, so no test sees the data file of another.
class tst_datafile : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesFullLayout();
    void secondStartIsSilent();
    void upgradesInitialLayout();
    void upgradesRevisionOne();
    void upgradeKeepsExistingSettingRow();
    void failedUpgradeIsReported();
    void newerRevisionIsLeftAlone();
    void foreignFilesAreLeftAlone_data();
    void foreignFilesAreLeftAlone();
    void ssnHasIntegerAffinity();
    void unusableFolderIsNamed();
};

void tst_datafile::firstStartCreatesFullLayout()
{
    // A fresh home whose data folder does not exist yet, so the start below is a true first start.
    TempDataFolder folder;
    QVERIFY(!QFileInfo::exists(folder.dataFolder()));
    // The driver answers modal boxes in the order they are expected. A new file shows the creation
    // box and then the upgrade box, because the new file is also brought up to the newest
    // revision.
    ModalDriver driver;
    driver.expectMessage("New Quorvel File created successfully!", "OK");
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    app.open();
    // Fails the test if an expected box never appeared or an unexpected one did.
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 2);

    const QString path = folder.dataFile();
    // The file must be made inside the temporary home and nowhere else.
    QVERIFY(path.startsWith(folder.home() + "/"));
    QCOMPARE(QFileInfo(path).fileName(), QString("quorvel.qvf"));
    QCOMPARE(columns(path, "Employees"),
             QStringList({"id INTEGER", "fullname TEXT", "password TEXT", "ssn INTEGER"}));
    QCOMPARE(columns(path, "TimeTracking"),
             QStringList({"id INTEGER", "emp_id INTEGER", "clock_in TIMESTAMP", "clock_out TIMESTAMP",
                          "desc TEXT", "break INTEGER", "projects TEXT"}));
    QCOMPARE(columns(path, "Settings"), QStringList({"setting TEXT", "value TEXT"}));
    QCOMPARE(columns(path, "Projects"), QStringList({"id INTEGER", "name TEXT", "desc TEXT"}));
    // These five rows are the full Settings table, sorted by name. dbVersion 2 is the newest
    // revision. The password row holds the result of cmnFunc::GenerateHash, not the plain word.
    QCOMPARE(settings(path), (QList<QStringList>{
                                 {"canEditTime", "y"},
                                 {"dbVersion", "2"},
                                 {"defaultBreakTime", "30"},
                                 {"password", cmnFunc::GenerateHash("pelko")},
                                 {"rounding", "2"},
                             }));
    // A new file holds no employees.
    QCOMPARE(fixtures::scalar(path, "SELECT COUNT(*) FROM Employees"), QString("0"));
    // Read through the app's own connection, which is still usable after open().
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("2"));
}

void tst_datafile::secondStartIsSilent()
{
    TempDataFolder folder;
    {
        ModalDriver driver;
        driver.expectMessage("New Quorvel File created successfully!", "OK");
        driver.expectMessage("Database updated to newest version.", "OK");
        Quorvel first;
        first.open();
        first.close();
        QUORVEL_VERIFY_DRIVER(driver);
    }
    // The digest is taken only after the first app has closed, so the second start is compared
    // with a settled file.
    const QByteArray before = fileDigest(folder.dataFile());
    ModalDriver driver;
    Quorvel second;
    second.open();
    // Gives a box posted to the event loop time to show, so the empty check below cannot pass just
    // by being early.
    QTest::qWait(50);
    second.close();
    QUORVEL_VERIFY_DRIVER(driver);
    // No expectations and nothing seen: an up-to-date file produces no box at all.
    QVERIFY(driver.seen().isEmpty());
    // Same bytes, so the second start wrote nothing, not even the revision row.
    QCOMPARE(fileDigest(folder.dataFile()), before);
}

void tst_datafile::upgradesInitialLayout()
{
    TempDataFolder folder;
    // The folder is made first, because the fixture file is built inside it.
    QDir().mkpath(folder.dataFolder());
    // The file already exists, so only the upgrade box is expected, not the creation box.
    fixtures::buildFromScript("initial", folder.dataFile());
    ModalDriver driver;
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    app.open();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);

    const QString path = folder.dataFile();
    // The upgrade fills in every missing setting with its default and raises dbVersion to 2.
    QCOMPARE(settings(path), (QList<QStringList>{
                                 {"canEditTime", "y"},
                                 {"dbVersion", "2"},
                                 {"defaultBreakTime", "30"},
                                 {"password", cmnFunc::GenerateHash("pelko")},
                                 {"rounding", "2"},
                             }));
    // Existing entries keep their id and desc. The columns the upgrade adds come back as "<NULL>"
    // for each old row.
    QCOMPARE(fixtures::rows(path, "SELECT id, desc, break, projects FROM TimeTracking ORDER BY id"),
             (QList<QStringList>{{"1", "Inventory", "<NULL>", "<NULL>"},
                                 {"2", "<NULL>", "<NULL>", "<NULL>"},
                                 {"3", "Front desk", "<NULL>", "<NULL>"}}));
    // Projects exists after the upgrade but has no rows.
    QCOMPARE(fixtures::scalar(path, "SELECT COUNT(*) FROM Projects"), QString("0"));
}

void tst_datafile::upgradesRevisionOne()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    fixtures::buildFromScript("rev1", folder.dataFile());
    ModalDriver driver;
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    app.open();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);

    const QString path = folder.dataFile();
    // Revision 1 did not run again: the settings keep their values.
    QCOMPARE(settings(path), (QList<QStringList>{
                                 {"canEditTime", "n"},
                                 {"dbVersion", "2"},
                                 {"defaultBreakTime", "45"},
                                 {"password", cmnFunc::GenerateHash("pelko")},
                                 {"rounding", "4"},
                             }));
    // The fixture's single entry keeps its break of 30, while projects is still "<NULL>".
    QCOMPARE(fixtures::rows(path, "SELECT break, projects FROM TimeTracking"),
             (QList<QStringList>{{"30", "<NULL>"}}));
    // This checks the layout of Projects, not its rows.
    QVERIFY(columns(path, "Projects").contains("name TEXT"));
}

void tst_datafile::upgradeKeepsExistingSettingRow()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    fixtures::buildFromScript("initial", folder.dataFile());
    // A rounding row is put in before the upgrade. The upgrade must neither overwrite it nor add a
    // second one.
    fixtures::exec(folder.dataFile(), "INSERT INTO Settings (setting, value) VALUES ('rounding', '10')");
    ModalDriver driver;
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    app.open();
    QUORVEL_VERIFY_DRIVER(driver);
    // The stored 10 wins over the default 2.
    QCOMPARE(fixtures::scalar(folder.dataFile(), "SELECT value FROM Settings WHERE setting='rounding'"),
             QString("10"));
    // A setting that was absent still gets its default, so keeping one row does not stop the
    // others from being added.
    QCOMPARE(fixtures::scalar(folder.dataFile(), "SELECT value FROM Settings WHERE setting='canEditTime'"),
             QString("y"));
}

void tst_datafile::failedUpgradeIsReported()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    // Starting from rev1 means the file is a real, older data file that the app will try to
    // upgrade.
    fixtures::buildFromScript("rev1", folder.dataFile());
    // The last statement of the upgrade, which sets the revision, is refused.
    fixtures::exec(folder.dataFile(), "CREATE TRIGGER keep_settings BEFORE UPDATE ON Settings "
                                      "BEGIN SELECT RAISE(ABORT, 'settings are locked'); END");
    ModalDriver driver;
    // A custom check rather than expectMessage, because the text ends with the SQLite error and
    // must be matched in parts.
    driver.expect([](QWidget *dialog) {
        // A failed upgrade of a file in use says what happened and what to do.
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.startsWith("The data file could not be upgraded to the newest version.\n\n"
                                 "Start Quorvel again to try once more."),
                 qPrintable(text));
        QVERIFY2(text.contains("Backups tab"), qPrintable(text));
        // 19 is SQLite's constraint result code, which RAISE(ABORT) in the trigger produces.
        QVERIFY2(text.endsWith("Reported: settings are locked (19)"), qPrintable(text));
        // The failure must not be worded as a file-creation error.
        QVERIFY2(!text.contains("Error creating file"), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    Quorvel app;
    app.open();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // The start goes on with the file as it stands.
    QVERIFY(app.quorvelDB.openOrCreate());
    // The revision still reads 1, because the statement that would raise it was refused.
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("1"));
}

void tst_datafile::newerRevisionIsLeftAlone()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    // The rev3 fixture claims a revision above the current 2.
    fixtures::buildFromScript("rev3", folder.dataFile());
    const QByteArray before = fileDigest(folder.dataFile());
    ModalDriver driver;
    Quorvel app;
    app.open();
    QTest::qWait(50);
    QUORVEL_VERIFY_DRIVER(driver);
    // No box at all: a newer file is neither upgraded nor reported.
    QVERIFY(driver.seen().isEmpty());
    // The file is used as it is.
    QVERIFY(app.quorvelDB.openOrCreate());
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("3"));
    app.close();
    // Closing leaves the bytes unchanged as well, so neither open nor close wrote to the newer
    // file.
    QCOMPARE(fileDigest(folder.dataFile()), before);
}

void tst_datafile::foreignFilesAreLeftAlone_data()
{
    // kind chooses how the foreign file is made. sqliteSays is the SQLite error text the box must
    // quote.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sqliteSays");
    QTest::newRow("text file") << "text" << "file is not a database";
    QTest::newRow("another program's database") << "sqlite" << "no such table";
}

void tst_datafile::foreignFilesAreLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, sqliteSays);
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    if (kind == "text") {
        // A text file copied byte for byte; SQLite refuses it as not a database.
        QVERIFY(QFile::copy(fixtures::file("notadb.txt"), folder.dataFile()));
    } else {
        // The first exec creates a valid SQLite file whose only table is Notes, so the app's own
        // queries find none of their tables.
        fixtures::exec(folder.dataFile(), "CREATE TABLE Notes (id INTEGER PRIMARY KEY, body TEXT)");
        fixtures::exec(folder.dataFile(), "INSERT INTO Notes (body) VALUES ('keep me')");
    }
    // The digest is taken after the file is complete, so any later write by the app would show.
    const QByteArray before = fileDigest(folder.dataFile());

    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        // The box names the file using the platform's native separators.
        QVERIFY2(text.contains(QDir::toNativeSeparators(folder.dataFile())), qPrintable(text));
        QVERIFY2(text.contains(sqliteSays), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    Quorvel app;
    app.open();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);

    // Nothing further reaches the file: every later operation finds the connection unusable.
    QVERIFY(!app.quorvelDB.openOrCreate());
    // "none" is what getDbVersion gives when the connection cannot be used.
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("none"));
    // A destructive statement through the refused connection. The digest below shows it never
    // reached the file.
    app.quorvelDB.execute("DROP TABLE Notes");
    app.close();
    QCOMPARE(fileDigest(folder.dataFile()), before);
    // No rollback journal is left either, so no write transaction was even begun on the file.
    QVERIFY(!QFileInfo::exists(folder.dataFile() + "-journal"));
}

void tst_datafile::ssnHasIntegerAffinity()
{
    TempDataFolder folder;
    ModalDriver driver;
    driver.expectMessage("New Quorvel File created successfully!", "OK");
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    app.open();
    QUORVEL_VERIFY_DRIVER(driver);
    // Typed as text, stored as the number in the file the program made.
    app.quorvelDB.execute("INSERT INTO Employees (fullname, password, ssn) VALUES ('Z', 'x', ?)", {QString("00123")});
    // The insert itself must succeed before its stored form is checked.
    QVERIFY(!app.quorvelDB.error().isSet);
    app.close();
    // typeof shows the storage class that was actually kept, not just how the value prints.
    QCOMPARE(fixtures::rows(folder.dataFile(), "SELECT ssn, typeof(ssn) FROM Employees WHERE fullname='Z'"),
             (QList<QStringList>{{"123", "integer"}}));
}

void tst_datafile::unusableFolderIsNamed()
{
    TempDataFolder folder;
    // A plain file where the data folder should be: nothing can be created or opened, also
    // not by root.
    QFile blocker(folder.dataFolder());
    // A file written at the folder's path makes creating the folder, and therefore the data file,
    // impossible.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    // The four bytes written here are read back at the end to prove the blocker was not replaced
    // or truncated.
    QCOMPARE(blocker.write("keep"), qint64(4));
    blocker.close();
    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.contains("cannot be created"), qPrintable(text));
        QVERIFY2(text.contains(folder.dataFolder()), qPrintable(text));
        QVERIFY2(text.contains("saves nothing"), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    Quorvel app;
    // open() still returns true: the program starts, but with no usable store.
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    QVERIFY(!app.quorvelDB.openOrCreate());
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("none"));
    // What stands in the folder's place is left alone.
    QVERIFY(QFileInfo(folder.dataFolder()).isFile());
    // Reopening the same QFile object reads back exactly what was written before the start.
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("keep"));
}

QTEST_MAIN(tst_datafile)
#include "tst_datafile.moc"
