// The open step's guard rails: a new file appears whole or not at all, a file is ours only
// with our tables, a busy file is waited for, a damaged one is only read, and every file at
// the current revision gets the employee index.
#include "app/quorvel.h"
#include "data/cmnfunc.h"
#include "data/datafile.h"
#include "data/dbconnection.h"

#include "fulldisk.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>


namespace {
// SHA-256 of the whole file, or an empty array when the file cannot be read, used to show that a
// file was left unchanged.
QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Names of the user tables, sorted, leaving out SQLite's own sqlite_ tables.
QStringList tables(const QString &path)
{
    QStringList names;
    for (const QStringList &row : fixtures::rows(path, "SELECT name FROM sqlite_master WHERE type='table' "
                                                       "AND name NOT LIKE 'sqlite_%' ORDER BY name"))
        names << row.first();
    return names;
}

// Counts the indexes on TimeTracking whose SQL mentions emp_id, returned as text, so "1" means
// exactly one.
QString empIdIndexes(const QString &path)
{
    return fixtures::scalar(path, "SELECT COUNT(*) FROM sqlite_master WHERE type='index' "
                                  "AND tbl_name='TimeTracking' AND sql LIKE '%emp_id%'");
}

// Another program's connection that holds the file locked until released.
class Locker {
public:
    // Opens a second QSqlDatabase connection named "locker" and starts an exclusive transaction.
    // Until that transaction ends, other connections can neither read nor write the file.
    explicit Locker(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("BEGIN EXCLUSIVE"));
    }
    // release comes before removeDatabase so the connection is closed when it is removed. The
    // fixed name means only one Locker can exist at a time.
    ~Locker()
    {
        release();
        QSqlDatabase::removeDatabase("locker");
    }
    // Can be called more than once: after the first call the connection is closed, so later calls
    // do nothing. ROLLBACK ends the exclusive transaction without changing the file.
    void release()
    {
        if (!QSqlDatabase::contains("locker"))
            return;
        QSqlDatabase db = QSqlDatabase::database("locker", false);
        if (db.isOpen()) {
            QSqlQuery(db).exec("ROLLBACK");
            db.close();
        }
    }
};

// The visible top-level window named "startWaiting", or null when none is shown.
QWidget *waitingWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "startWaiting" && w->isVisible())
            return w;
    }
    return nullptr;
}

// Makes the page holding the TimeTracking table unreadable, leaving the others intact.
void damageTimeTracking(const QString &path)
{
    // Pages are numbered from 1, so the table's root page n starts at byte (n - 1) * page_size.
    // For example, root page 3 with 4096-byte pages starts at byte 8192.
    const qint64 page = fixtures::scalar(path, "PRAGMA page_size").toLongLong();
    const qint64 root = fixtures::scalar(path, "SELECT rootpage FROM sqlite_master WHERE name='TimeTracking'")
                            .toLongLong();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek((root - 1) * page));
    // 64 bytes of 0x7f overwrite the start of that page, its header, so reading TimeTracking fails
    // while the pages of other tables stay readable.
    QVERIFY(f.write(QByteArray(64, '\x7f')) == 64);
}
} // namespace

class tst_openstep : public QObject {
    Q_OBJECT
private slots:
    void interruptedFirstStartLeavesNoHalfFile();
    void fullDiskNamesTheCause();
    void emptyFileIsNew();
    void foreignLayoutsAreLeftAlone_data();
    void foreignLayoutsAreLeftAlone();
    void busyFileIsWaitedFor();
    void busyFileOffersRetryAndQuit_data();
    void busyFileOffersRetryAndQuit();
    void damagedFileIsOnlyRead();
    void damageCheckAfterFirstPaint_data();
    void damageCheckAfterFirstPaint();
    void unreadableFileNamesTheCause();
    void currentRevisionGetsEmployeeIndex_data();
    void currentRevisionGetsEmployeeIndex();
};

void tst_openstep::interruptedFirstStartLeavesNoHalfFile()
{
    // The helper runs the real open step and dies at its n-th statement; after every such
    // death the file is missing or whole, at the revision it claims.
    const QString helper = QCoreApplication::applicationDirPath() + "/quorvel_testhelper";
    bool completed = false;
    int killed = 0;
    // n rises until the helper first finishes normally, and stops at 199 at the latest.
    for (int n = 1; n < 200 && !completed; ++n) {
        // A fresh folder for each attempt, so a file left by one run cannot affect the next.
        TempDataFolder folder;
        QProcess process;
        process.start(helper, {"create", QString::number(n)});
        QVERIFY(process.waitForFinished(60000));
        // A normal exit means the open step finished before reaching statement n. A crash counts
        // as a death at statement n.
        completed = process.exitStatus() == QProcess::NormalExit;
        if (completed)
            QCOMPARE(process.exitCode(), 0);
        else
            ++killed;
        const QString path = folder.dataFile();
        // A missing file is one of the allowed outcomes.
        if (!QFileInfo::exists(path))
            continue;
        // The message names the statement count, so a failure shows which death left the bad file.
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(QString("statement %1").arg(n)));
        const QStringList found = tables(path);
        for (const char *table : {"Employees", "Settings", "TimeTracking"})
            QVERIFY2(found.contains(table), qPrintable(QString("statement %1: %2").arg(n).arg(table)));
        // Exactly one password row, never none and never two.
        QCOMPARE(fixtures::scalar(path, "SELECT COUNT(*) FROM Settings WHERE setting='password'"), QString("1"));
        const QString version = fixtures::scalar(path, "SELECT value FROM Settings WHERE setting='dbVersion'");
        // 7 columns is the full TimeTracking layout; anything else shows as "?".
        const QString columns = fixtures::rows(path, "PRAGMA table_info('TimeTracking')").size() == 7 ? "7" : "?";
        // A file that claims revision 2 must have every part of it: the Projects table and all
        // seven columns.
        if (version == "2") {
            QVERIFY(found.contains("Projects"));
            QCOMPARE(columns, QString("7"));
        }
        // The only outcomes allowed are no revision row or revision 2. Any other value means a
        // half-made file.
        QVERIFY2(version == "<none>" || version == "2", qPrintable(QString("statement %1: %2").arg(n).arg(version)));
    }
    QVERIFY(completed);
    // At least four deaths show that the helper was really stopped inside the step several times,
    // not only after it had finished.
    QVERIFY(killed >= 4);
}

void tst_openstep::fullDiskNamesTheCause()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    ModalDriver driver;
    driver.expect([](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        // 13 is SQLite's full-disk result code.
        QVERIFY2(text.contains("Error creating file: 13"), qPrintable(text));
        QVERIFY2(text.contains("disk is full"), qPrintable(text));
        // The box must name the full disk, not a follow-on error about a missing table.
        QVERIFY2(!text.contains("no such table"), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    Quorvel app;
    {
        // The full disk is in force only inside this block, and both open and close run under it.
        FullDisk full;
        app.open();
        app.close();
    }
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // A second close after the disk has room again must not leave any file behind either.
    app.close();
    // Neither a half-made file nor a temporary one is left behind.
    QCOMPARE(QDir(folder.dataFolder()).entryList(QDir::Files | QDir::Hidden).join(","), QString());
}

void tst_openstep::emptyFileIsNew()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    // A zero-byte file is treated like a missing one and gets the full new layout, with both
    // boxes.
    QFile empty(folder.dataFile());
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    ModalDriver driver;
    driver.expectMessage("New Quorvel File created successfully!", "OK");
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("2"));
    app.close();
    // The eleven tables that make up a new file at the current revision.
    QCOMPARE(tables(folder.dataFile()),
             QStringList({"Absences", "Employees", "EntryHistory", "Holidays", "KeptWorkDays", "LoginFailures",
                          "Projects", "Settings", "TimeTracking", "WorkAccounts", "WorkContracts"}));
}

void tst_openstep::foreignLayoutsAreLeftAlone_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("sqliteSays");
    // Each row builds a database that lacks one part of the layout. sqliteSays is the SQLite error
    // met on that missing part.
    const QString employees = "CREATE TABLE Employees (id INTEGER PRIMARY KEY, fullname TEXT, password TEXT, ssn INTEGER)";
    const QString tracking = "CREATE TABLE TimeTracking (id INTEGER PRIMARY KEY, emp_id INTEGER, clock_in TEXT, clock_out TEXT, desc TEXT)";
    const QString settings = "CREATE TABLE Settings (setting TEXT PRIMARY KEY, value TEXT)";
    QTest::newRow("settings table only") << QStringList{settings, "CREATE TABLE Notes (body TEXT)"}
                                         << "no such table: Employees";
    QTest::newRow("no time entries") << QStringList{employees, settings} << "no such table: TimeTracking";
    QTest::newRow("a column missing")
        << QStringList{employees, "CREATE TABLE TimeTracking (id INTEGER PRIMARY KEY, emp_id INTEGER, clock_in TEXT, desc TEXT)",
                       settings}
        << "no such column: TimeTracking.clock_out";
    QTest::newRow("other settings")
        << QStringList{employees, tracking, "CREATE TABLE Settings (name TEXT, value TEXT)"}
        << "no such column: Settings.setting";
}

void tst_openstep::foreignLayoutsAreLeftAlone()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, sqliteSays);
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    for (const QString &statement : statements)
        fixtures::exec(folder.dataFile(), statement);
    const QByteArray before = fileDigest(folder.dataFile());
    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        // The box says the file is not ours and that it was not touched.
        QVERIFY2(text.contains("is not a Quorvel data file and was left unchanged"), qPrintable(text));
        QVERIFY2(text.contains(sqliteSays), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    Quorvel app;
    // open still succeeds, with the store refused afterwards.
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(!app.quorvelDB.openOrCreate());
    app.close();
    QCOMPARE(fileDigest(folder.dataFile()), before);
}

void tst_openstep::busyFileIsWaitedFor()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    fixtures::buildFromScript("current", folder.dataFile());
    // The file is locked before the start begins, so the very first attempt finds it busy.
    Locker locker(folder.dataFile());
    // Released as soon as the start shows that it waits.
    bool sawWaiting = false;
    // The timer fires on the event loop while open() waits. That lets the test see the waiting
    // window and drop the lock from inside open().
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (waitingWindow()) {
            sawWaiting = true;
            locker.release();
        }
    });
    watch.start();
    ModalDriver driver;
    Quorvel app;
    // A minute of patience, so the start waits for the file instead of asking about it.
    app.busyPatienceMs = 60000;
    QVERIFY(app.open());
    watch.stop();
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(driver.seen().isEmpty());
    QVERIFY(sawWaiting);
    // The waiting window is gone once open returns.
    QVERIFY(!waitingWindow());
    QVERIFY(!app.quorvelDB.isRefused());
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("2"));
    // Once the file could be written, the start added the emp_id index exactly once.
    QCOMPARE(empIdIndexes(folder.dataFile()), QString("1"));
}

void tst_openstep::busyFileOffersRetryAndQuit_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("retry") << "Retry";
    QTest::newRow("quit") << "Quit";
}

void tst_openstep::busyFileOffersRetryAndQuit()
{
    QFETCH(QString, answer);
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    fixtures::buildFromScript("current", folder.dataFile());
    // Digest taken before locking, to show that a Quit leaves the file exactly as it was.
    const QByteArray before = fileDigest(folder.dataFile());
    Locker locker(folder.dataFile());
    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.contains("Another program is using the data file"), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(folder.dataFile())), qPrintable(text));
        QVERIFY2(!text.contains("Move the file"), qPrintable(text));
        if (answer == "Retry")
            locker.release();
        QVERIFY(ModalDriver::press(dialog, answer));
    });
    Quorvel app;
    // No patience, so the box asking what to do comes at once.
    app.busyPatienceMs = 0;
    const bool opened = app.open();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // open returns true only after Retry, and only a Quit leaves the store refused.
    QCOMPARE(opened, answer == "Retry");
    QCOMPARE(app.quorvelDB.isRefused(), answer == "Quit");
    if (answer == "Retry") {
        QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("2"));
    } else {
        // The lock is dropped and the app closed before the bytes are compared.
        locker.release();
        app.close();
        QCOMPARE(fileDigest(folder.dataFile()), before);
    }
}

void tst_openstep::damagedFileIsOnlyRead()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    const QString path = folder.dataFile();
    fixtures::buildFromScript("current", path);
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, '2014-12-30 08:00:05')");
    damageTimeTracking(path);
    const QByteArray before = fileDigest(path);
    QStringList findings;
    {
        DbConnection probe;
        probe.setDatabaseFile(path);
        // The check's findings come from a separate connection, one per line. The connection
        // closes when the scope ends, and the dialog must quote none of these findings.
        findings = dataFile::inspectDamage(probe).damage.split('\n', Qt::SkipEmptyParts);
    }
    QVERIFY(!findings.isEmpty());

    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.contains("is damaged"), qPrintable(text));
        QVERIFY2(text.contains("saves nothing"), qPrintable(text));
        QVERIFY2(text.contains("Restore a backup on the Backups tab"), qPrintable(text));
        // The check's own findings go to standard error, not to the person at the desk.
        for (const QString &finding : findings)
            QVERIFY2(!text.contains(finding), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    // The warning must start with "is damaged:" followed by the first finding. ignoreMessage keeps
    // it from counting as unexpected output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is damaged:\n" + QRegularExpression::escape(findings.first())));
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // What can be read is shown; nothing is written.
    auto names = app.quorvelDB.select("SELECT fullname FROM Employees");
    // select must return a result, because the undamaged Employees table can still be read.
    QVERIFY(names);
    QCOMPARE(names->column("fullname"), QString("Anna Berg"));
    app.quorvelDB.execute("INSERT INTO Employees (fullname, password) VALUES ('Z', '')");
    // Writes to a damaged file are refused.
    QVERIFY(app.quorvelDB.error().isSet);
    app.close();
    QCOMPARE(fileDigest(path), before);
}

void tst_openstep::damageCheckAfterFirstPaint_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("sound file: writes after the check") << false;
    QTest::newRow("damaged file: only read") << true;
}

void tst_openstep::damageCheckAfterFirstPaint()
{
    QFETCH(bool, damaged);
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    const QString path = folder.dataFile();
    fixtures::buildFromScript("current", path);
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, '2014-12-30 08:00:05')");
    if (damaged)
        damageTimeTracking(path);
    const QByteArray before = fileDigest(path);

    ModalDriver driver;
    Quorvel app;
    // The damage check is put off until the first paint, and open returns without running it.
    QVERIFY(app.open(Quorvel::DamageCheck::AfterFirstPaint));
    // damageCheckDue reports that the check is still waiting to run.
    QVERIFY(app.damageCheckDue());
    QCOMPARE(driver.seen().size(), 0);
    // Until the check has run, nothing is written, not even the index and the history.
    const QString insert("INSERT INTO Employees (fullname, password) VALUES ('Z', '')");
    app.quorvelDB.execute(insert);
    QVERIFY(app.quorvelDB.error().isSet);
    QCOMPARE(fileDigest(path), before);
    auto names = app.quorvelDB.select("SELECT fullname FROM Employees");
    QVERIFY(names);
    QCOMPARE(names->column("fullname"), QString("Anna Berg"));

    if (damaged) {
        // A box is expected only for the damaged file, and only once the check runs.
        driver.expect([&](QWidget *dialog) {
            const QString text = ModalDriver::textOf(dialog);
            QVERIFY2(text.contains("is damaged"), qPrintable(text));
            QVERIFY2(text.contains("saves nothing"), qPrintable(text));
            QVERIFY(ModalDriver::press(dialog, "OK"));
        });
    }
    QWidget window;
    // The check waits for the window's first paint, which comes only after show.
    app.checkDamageAfterPaint(&window);
    window.show();
    // QTRY_VERIFY spins the event loop until the check has run or its timeout ends.
    QTRY_VERIFY(!app.damageCheckDue());
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), damaged ? 1 : 0);
    app.quorvelDB.execute(insert);
    // Writes work after a sound check and stay refused after a damaged one.
    QCOMPARE(app.quorvelDB.error().isSet, damaged);
    app.close();
    if (damaged) {
        QCOMPARE(fileDigest(path), before);
    } else {
        // The fixture's employee plus the one inserted after the check; the index was added only
        // after the check had passed.
        QCOMPARE(fixtures::scalar(path, "SELECT COUNT(*) FROM Employees"), QString("2"));
        QCOMPARE(empIdIndexes(path), QString("1"));
    }
}

void tst_openstep::unreadableFileNamesTheCause()
{
    // A folder where the data file should be: it exists but cannot be opened as a file.
    TempDataFolder folder;
    // A directory made at the data file's own path.
    QVERIFY(QDir().mkpath(folder.dataFile()));
    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.contains("cannot be read"), qPrintable(text));
        QVERIFY2(text.contains("not allowed to open"), qPrintable(text));
        // 14 is SQLite's cannot-open result code.
        QVERIFY2(text.contains("(14)"), qPrintable(text));
        QVERIFY2(!text.contains("Move the file"), qPrintable(text));
        QVERIFY2(!text.contains("not a Quorvel data file"), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // The directory is still there after the start.
    QVERIFY(QFileInfo(folder.dataFile()).isDir());
}

void tst_openstep::currentRevisionGetsEmployeeIndex_data()
{
    QTest::addColumn<QString>("fixture"); // empty: a new file
    // Number of boxes to confirm: 2 for a new file, 1 for an upgrade, 0 for a current file.
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("afterPaint"); // the damage check left for the first paint
    QTest::newRow("new file") << "" << 2 << false;
    QTest::newRow("initial layout") << "initial" << 1 << false;
    QTest::newRow("revision 1") << "rev1" << 1 << false;
    QTest::newRow("current revision") << "current" << 0 << false;
    QTest::newRow("new file, check after paint") << "" << 2 << true;
    QTest::newRow("revision 1, check after paint") << "rev1" << 1 << true;
    QTest::newRow("current revision, check after paint") << "current" << 0 << true;
}

void tst_openstep::currentRevisionGetsEmployeeIndex()
{
    QFETCH(QString, fixture);
    QFETCH(int, messages);
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    const QString path = folder.dataFile();
    QList<QStringList> layoutBefore;
    if (!fixture.isEmpty()) {
        fixtures::buildFromScript(fixture, path);
        // Snapshot of every schema entry before the start, to compare with the layout after it.
        layoutBefore = fixtures::rows(path, "SELECT type, name, sql FROM sqlite_master ORDER BY name");
        // None of the fixtures has the emp_id index before the start.
        QCOMPARE(empIdIndexes(path), QString("0"));
    }
    QFETCH(bool, afterPaint);
    ModalDriver driver;
    for (int i = 0; i < messages; ++i)
        driver.expect([](QWidget *dialog) { QVERIFY(ModalDriver::press(dialog, "OK")); });
    Quorvel app;
    QVERIFY(app.open(afterPaint ? Quorvel::DamageCheck::AfterFirstPaint : Quorvel::DamageCheck::Now));
    // Only a file the start leaves unchanged waits for its check; an upgrade is checked first.
    QCOMPARE(app.damageCheckDue(), afterPaint && fixture == "current");
    // Running the check directly clears a pending check, so both modes reach the same state before
    // close.
    app.checkDamage();
    QVERIFY(!app.damageCheckDue());
    app.close();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), messages);
    // Every case ends with exactly one emp_id index on TimeTracking.
    QCOMPARE(empIdIndexes(path), QString("1"));
    if (fixture == "current") {
        // The index, the edit history, the login failures and the working-time account are the
        // only additions.
        QList<QStringList> layoutAfter = fixtures::rows(path, "SELECT type, name, sql FROM sqlite_master "
                                                              "WHERE name NOT IN ('TimeTracking_emp_id', 'EntryHistory', "
                                                              "'EntryHistory_emp_id', 'LoginFailures', "
                                                              "'sqlite_autoindex_LoginFailures_1') "
                                                              "AND tbl_name NOT IN ('WorkAccounts', 'WorkContracts', "
                                                              "'Holidays', 'Absences', 'KeptWorkDays') ORDER BY name");
        QCOMPARE(layoutAfter, layoutBefore);
    }
    // A second start finds it there and changes nothing.
    const QByteArray before = fileDigest(path);
    // The second start runs with no driver, so any box it showed would be left unanswered.
    Quorvel again;
    QVERIFY(again.open());
    again.close();
    QCOMPARE(fileDigest(path), before);
}

QTEST_MAIN(tst_openstep)
#include "tst_openstep.moc"
