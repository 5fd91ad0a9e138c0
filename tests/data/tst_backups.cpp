// Copies of the data file: named by their moment, consistent, pruned to the newest ones,
// refused in words when the folder cannot take them, and put back only when sound.
#include "app/quorvel.h"
#include "data/backups.h"
#include "data/dbconnection.h"
#include "data/statements.h"
#include "data/dbfault.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {
// An unreadable file gives an empty array, which never equals a real SHA-256 digest, so a missing
// file cannot pass as unchanged.
QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList names(const QList<backups::Backup> &list)
{
    QStringList result;
    for (const backups::Backup &b : list)
        result << b.name;
    return result;
}

// The default content keeps each file non-empty.
void touch(const QString &path, const QByteArray &content = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Gives a file the time it would have had if written `seconds` before now (after, when negative).
void writtenAgo(const QString &path, qint64 seconds)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // setFileTime needs the file open, hence ReadWrite; a negative seconds value dates the file
    // into the future.
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

constexpr qint64 day = 24 * 3600;
} // namespace

class tst_backups : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyHoldsTheDataAndIsListed();
    void copiesWithinOneSecondGetTheirOwnNames();
    void keepsTheNewestAndNothingElseIsTouched();
    void copyForTheActionSurvivesItsRotation_data();
    void copyForTheActionSurvivesItsRotation();
    void leftoversOfKilledRunsAreRemoved_data();
    void leftoversOfKilledRunsAreRemoved();
    void folderThatCannotBeMadeIsReported();
    void pathTravelsAsValue();
    void restoreBringsBackTheDataAfterACopyOfTheCurrent();
    void restoreOfTheOldestSurvivesItsPruning();
    void restoreRefusesUnsoundCopies_data();
    void restoreRefusesUnsoundCopies();

private:
    // The copies' folder follows from the data file path; the data folder listing below shows it
    // there as backups.
    QString folder() const { return backups::folderFor(m_path); }
    void addEntry(const QString &clockIn);
    // group_concat gives NULL when there are no rows, which scalar reports as the text <NULL>, as
    // the restore test below expects.
    QString entries(const QString &path) const
    {
        return fixtures::scalar(path, "SELECT group_concat(clock_in, ',') FROM TimeTracking");
    }

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<DbConnection> m_db;
    QString m_path;
};

void tst_backups::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    addEntry("2026-12-01 08:00:00");
    // The fixed clock's moment gives each new copy's name, down to the second.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    m_db = std::make_unique<DbConnection>();
    // Only the file is set here; each test decides what the connection does with it.
    m_db->setDatabaseFile(m_path);
}

void tst_backups::cleanup()
{
    m_db.reset();
    m_clock.reset();
    m_folder.reset();
}

void tst_backups::addEntry(const QString &clockIn)
{
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out) VALUES (1, ?, NULL)", {clockIn});
}

void tst_backups::copyHoldsTheDataAndIsListed()
{
    // The working-time account's tables go with the rest.
    for (const QString &statement : statementsFor(Dialect::SQLite).createWorktime)
        fixtures::exec(m_path, statement);
    fixtures::exec(m_path, "INSERT INTO Holidays (day, name) VALUES ('2026-12-25', 'Christmas')");
    fixtures::exec(m_path, "INSERT INTO KeptWorkDays (emp_id, day, seconds) VALUES (1, '2026-11-30', 27000)");
    const backups::Made made = backups::make(*m_db);
    QVERIFY2(made.ok, qPrintable(made.error.message));
    QCOMPARE(made.name, QString("quorvel-2026-12-13-090507.qvf"));
    const QString copy = folder() + "/" + made.name;
    QCOMPARE(entries(copy), QString("2026-12-01 08:00:00"));
    // The integrity check shows the copy is a complete database on its own, not a partial file.
    QCOMPARE(fixtures::scalar(copy, "PRAGMA integrity_check"), QString("ok"));
    QCOMPARE(fixtures::scalar(copy, "SELECT name FROM Holidays WHERE day='2026-12-25'"), QString("Christmas"));
    QCOMPARE(fixtures::scalar(copy, "SELECT seconds FROM KeptWorkDays"), QString("27000"));
    // The connection goes on working on the data file itself.
    m_db->execute("DELETE FROM TimeTracking");
    QCOMPARE(entries(copy), QString("2026-12-01 08:00:00"));

    const QList<backups::Backup> list = backups::list(m_path);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().name, made.name);
    // The listed moment matches the fixed clock to the second.
    QCOMPARE(list.first().moment, QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    QCOMPARE(list.first().size, QFileInfo(copy).size());
    // No temporary file stays behind.
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{made.name});
}

void tst_backups::copiesWithinOneSecondGetTheirOwnNames()
{
    // Three copies in one second: the first without a counter, then -2 and -3.
    for (int i = 0; i < 3; ++i)
        QVERIFY(backups::make(*m_db).ok);
    // "-10" sorts before "-9" as text; the list still goes by the counter.
    touch(folder() + "/quorvel-2026-12-13-090507-10.qvf");
    touch(folder() + "/quorvel-2026-12-13-090507-9.qvf");
    // Newest first by counter, the name without a counter counting as the oldest; touched files
    // with that name form are listed like real copies.
    QCOMPARE(names(backups::list(m_path)),
             QStringList({"quorvel-2026-12-13-090507-10.qvf", "quorvel-2026-12-13-090507-9.qvf",
                          "quorvel-2026-12-13-090507-3.qvf", "quorvel-2026-12-13-090507-2.qvf",
                          "quorvel-2026-12-13-090507.qvf"}));
}

void tst_backups::keepsTheNewestAndNothingElseIsTouched()
{
    QDir().mkpath(folder());
    // 31 older copies, one of them with a later counter in the same second.
    for (int d = 1; d <= 30; ++d) {
        const QString path = folder() + QString("/quorvel-2026-11-%1-120000.qvf").arg(d, 2, 10, QChar('0'));
        touch(path);
        writtenAgo(path, (43 - d) * day);
    }
    touch(folder() + "/quorvel-2026-11-01-120000-2.qvf");
    // One second younger than day 1's copy, so these two are the oldest of the 32 copies there
    // after the next one is made.
    writtenAgo(folder() + "/quorvel-2026-11-01-120000-2.qvf", 42 * day - 1);
    // None of these names has the exact form of a copy, so pruning must leave them alone.
    const QStringList others = {"notes.txt", "quorvel-old.qvf", "quorvel-2026-01-01-120000.qvf.bak"};
    for (const QString &name : others)
        touch(folder() + "/" + name);

    // 30 dated copies, the extra one and the new one make 32; dropping the two oldest leaves
    // backups::keep, from the new copy down to day 2.
    QVERIFY(backups::make(*m_db).ok);
    const QStringList kept = names(backups::list(m_path));
    QCOMPARE(kept.size(), backups::keep);
    QCOMPARE(kept.first(), QString("quorvel-2026-12-13-090507.qvf"));
    QCOMPARE(kept.last(), QString("quorvel-2026-11-02-120000.qvf"));
    QVERIFY(!QFileInfo::exists(folder() + "/quorvel-2026-11-01-120000.qvf"));
    QVERIFY(!QFileInfo::exists(folder() + "/quorvel-2026-11-01-120000-2.qvf"));
    for (const QString &name : others)
        QVERIFY2(QFileInfo::exists(folder() + "/" + name), qPrintable(name));
}

void tst_backups::copyForTheActionSurvivesItsRotation_data()
{
    // Each row puts keep copies in the folder first, so the copy made for the action is the one
    // more that rotation has to deal with.
    QTest::addColumn<QString>("named");   // the day in the names of the copies already there
    QTest::addColumn<qint64>("writtenAgo"); // when the newest of them was written, in seconds
    QTest::addColumn<int>("kept");
    // A clock once set ahead named them and dated their files; all are younger than a day.
    QTest::newRow("named and written ahead") << "2027-06-01" << -90 * day << backups::keep + 1;
    // The clock that named them was wrong; their files are old and go first.
    QTest::newRow("named ahead, written long ago") << "2027-06-01" << 3 * day << backups::keep;
    QTest::newRow("named long ago, written within the day") << "2026-01-01" << 3600LL << backups::keep + 1;
}

void tst_backups::copyForTheActionSurvivesItsRotation()
{
    QFETCH(QString, named);
    QFETCH(qint64, writtenAgo);
    QFETCH(int, kept);
    QDir().mkpath(folder());
    QStringList before;
    for (int i = 0; i < backups::keep; ++i) {
        // 100000 + i reads as the time part of the name, so the names go up one second at a time.
        const QString name = QString("quorvel-%1-%2.qvf").arg(named).arg(100000 + i);
        touch(folder() + "/" + name);
        ::writtenAgo(folder() + "/" + name, writtenAgo + (backups::keep - i) * 60);
        before << name;
    }
    // The new entry makes the new copy's content differ from the ones already there.
    addEntry("2026-12-13 08:00:00");

    const backups::Made made = backups::make(*m_db);
    QVERIFY(made.ok);
    const QStringList after = names(backups::list(m_path));
    QVERIFY2(after.contains(made.name), qPrintable(after.join(", ")));
    QCOMPARE(entries(folder() + "/" + made.name), QString("2026-12-01 08:00:00,2026-12-13 08:00:00"));
    // Row two: the old copies were written more than a day ago, so one goes; in the others all
    // copies are younger than a day and none does.
    QCOMPARE(after.size(), kept);
    // Beyond the newest, the copy written first is the one that goes.
    if (kept == backups::keep)
        QVERIFY(!after.contains(before.first()));
}

void tst_backups::leftoversOfKilledRunsAreRemoved_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("at the next copy") << false;
    QTest::newRow("at the next start") << true;
}

void tst_backups::leftoversOfKilledRunsAreRemoved()
{
    QFETCH(bool, atStart);
    QDir().mkpath(folder());
    const QString data = m_folder->dataFolder();
    // Left by a copy, a restore or a first start killed half-way, with their journals.
    const QStringList left = {folder() + "/.quorvel-aB3dE9.part", folder() + "/.quorvel-Zz09Qx.part-journal",
                              data + "/.quorvel.qvf.k2LmN7", data + "/.quorvel.qvf.k2LmN7-journal"};
    // Files that are not such leftovers, and a copy that another running Quorvel writes now.
    const QStringList others = {data + "/.quorvel.qvf.bak", data + "/notes.part", data + "/.quorvel.qvf.k2LmN7.keep",
                                folder() + "/quorvel-old.qvf.part", folder() + "/.quorvel-aB3dE9.part.old"};
    // Touched just now, this one is recent, so the leftover cleanup must not take it, while the
    // same kind of file written three hours ago goes.
    const QString writtenNow = folder() + "/.quorvel-Yy12Ab.part";
    for (const QString &path : left + others) {
        touch(path, QByteArray(4096, 'x'));
        writtenAgo(path, 3 * 3600);
    }
    touch(writtenNow);

    // Opening the program runs the cleanup by itself, without asking anything, as the empty list
    // of seen dialogs shows.
    if (atStart) {
        ModalDriver driver;
        Quorvel app;
        QVERIFY(app.open());
        app.close();
        QUORVEL_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen(), QStringList());
    } else {
        QVERIFY(backups::make(*m_db).ok);
    }
    for (const QString &path : left)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : others + QStringList{writtenNow})
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
}

void tst_backups::folderThatCannotBeMadeIsReported()
{
    // A plain file where the folder belongs stops the copy, also for a user who may write
    // anywhere.
    touch(folder(), "not a folder");
    const QByteArray before = fileDigest(m_path);
    const backups::Made made = backups::make(*m_db);
    QVERIFY(!made.ok);
    QVERIFY(made.name.isEmpty());
    // A plain file where the folder belongs counts as NoAccess, and the text for the user names
    // the folder in native separators.
    QCOMPARE(dbFault::classify(made.error.code), dbFault::Kind::NoAccess);
    const QString cause = backups::failureCause(made.error, m_path);
    QVERIFY2(cause.contains(QDir::toNativeSeparators(folder())), qPrintable(cause));
    QVERIFY(backups::list(m_path).isEmpty());
    QCOMPARE(fileDigest(m_path), before);
    QCOMPARE(QDir(m_folder->dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"backups", "quorvel.qvf"}));
}

void tst_backups::pathTravelsAsValue()
{
    // A data folder whose name reads as SQL still gets its copy, and only its copy.
    const QString odd = m_folder->home() + "/it's; DROP TABLE Employees; --";
    QVERIFY(QDir().mkpath(odd));
    const QString path = odd + "/quorvel.qvf";
    QVERIFY(QFile::copy(m_path, path));
    DbConnection db;
    db.setDatabaseFile(path);
    const backups::Made made = backups::make(db);
    QVERIFY2(made.ok, qPrintable(made.error.message));
    QCOMPARE(entries(odd + "/backups/" + made.name), QString("2026-12-01 08:00:00"));
    QCOMPARE(fixtures::scalar(path, "SELECT COUNT(*) FROM sqlite_master WHERE name='Employees'"), QString("1"));
}

void tst_backups::restoreBringsBackTheDataAfterACopyOfTheCurrent()
{
    const backups::Made old = backups::make(*m_db);
    QVERIFY(old.ok);
    m_db->execute("DELETE FROM TimeTracking");
    m_db->execute("INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, '2026-12-12 07:00:00')");
    // The minute added here is why the safety copy's name is one minute after the first copy's.
    m_clock->advance(60);

    // Restore first copies the current data, then puts the chosen copy in place of the data file.
    const backups::Restored restored = backups::restore(*m_db, old.name);
    QCOMPARE(restored.outcome, backups::Restored::Done);
    QCOMPARE(restored.safetyCopy, QString("quorvel-2026-12-13-090607.qvf"));
    // The connection reads the restored data at once.
    auto rows = m_db->select("SELECT clock_in FROM TimeTracking");
    QVERIFY(rows);
    QCOMPARE(rows->column("clock_in"), QString("2026-12-01 08:00:00"));
    rows.reset();
    QCOMPARE(entries(m_path), QString("2026-12-01 08:00:00"));
    // The data as it was before the restore is kept.
    QCOMPARE(entries(folder() + "/" + restored.safetyCopy), QString("2026-12-12 07:00:00"));
    // Newest first: the safety copy made during the restore, then the copy that was restored.
    QCOMPARE(names(backups::list(m_path)), QStringList({restored.safetyCopy, old.name}));
    // Writes go to the restored file.
    m_db->execute("DELETE FROM TimeTracking");
    QVERIFY(!m_db->error().isSet);
    QCOMPARE(entries(m_path), QString("<NULL>"));
    // The restore leaves nothing in the data folder besides the data file.
    QCOMPARE(QDir(m_folder->dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"quorvel.qvf"});
}

void tst_backups::restoreOfTheOldestSurvivesItsPruning()
{
    const backups::Made oldest = backups::make(*m_db);
    QVERIFY(oldest.ok);
    // Written three days ago, the chosen copy is older than the keep - 1 copies written two days
    // ago.
    writtenAgo(folder() + "/" + oldest.name, 3 * day);
    for (int d = 1; d < backups::keep; ++d) {
        const QString path = folder() + QString("/quorvel-2026-12-13-1000%1.qvf").arg(d, 2, 10, QChar('0'));
        touch(path);
        writtenAgo(path, 2 * day);
    }
    m_db->execute("DELETE FROM TimeTracking");
    // A later moment gives the safety copy a name of its own and a place at the top of the list.
    m_clock->set(QDateTime(QDate(2027, 1, 1), QTime(12, 0)));

    // The copy of the current file pushes the chosen one out of the newest 30.
    const backups::Restored restored = backups::restore(*m_db, oldest.name);
    QCOMPARE(restored.outcome, backups::Restored::Done);
    // The chosen copy is pruned during its own restore, yet its data still reaches the data file.
    QVERIFY(!QFileInfo::exists(folder() + "/" + oldest.name));
    QCOMPARE(entries(m_path), QString("2026-12-01 08:00:00"));
}

void tst_backups::restoreRefusesUnsoundCopies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fixture"); // "text": a file that is no database
    QTest::addColumn<int>("outcome");
    // A file that is no database is NotUsable, an older layout OtherRevision, and a name leading
    // out of the folder is NotFound like a missing one.
    QTest::newRow("no database") << "quorvel-2026-12-01-080000.qvf" << "text" << int(backups::Restored::NotUsable);
    QTest::newRow("older layout") << "quorvel-2026-12-01-080000.qvf" << "rev1" << int(backups::Restored::OtherRevision);
    QTest::newRow("outside the folder") << "../quorvel.qvf" << "" << int(backups::Restored::NotFound);
    QTest::newRow("missing") << "quorvel-2026-12-01-080001.qvf" << "" << int(backups::Restored::NotFound);
}

void tst_backups::restoreRefusesUnsoundCopies()
{
    QFETCH(QString, name);
    QFETCH(QString, fixture);
    QFETCH(int, outcome);
    QDir().mkpath(folder());
    if (fixture == "text")
        touch(folder() + "/" + name, "Just some notes, no database at all.\n");
    else if (!fixture.isEmpty())
        fixtures::buildFromScript(fixture, folder() + "/" + name);
    const QStringList before = QDir(folder()).entryList(QDir::Files);
    const QByteArray digest = fileDigest(m_path);

    const backups::Restored restored = backups::restore(*m_db, name);
    QCOMPARE(int(restored.outcome), outcome);
    // A refused restore makes no safety copy, and the data file's bytes, the copies' folder and
    // the data folder all stay as they were.
    QVERIFY(restored.safetyCopy.isEmpty());
    m_db->close();
    QCOMPARE(fileDigest(m_path), digest);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), before);
    QCOMPARE(QDir(m_folder->dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"quorvel.qvf"});
}

QTEST_MAIN(tst_backups)
#include "tst_backups.moc"
