// Two terminals on one store: clocking in at the same moment leaves one open entry, and
// clocking out one entry twice writes it once and records it once. As two processes released
// together by the test, and as two connections where one is caught in the middle of its write.
#include "clock/entrystore.h"
#include "data/dbconnection.h"

#include "support/fixtures.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <array>
#include <atomic>
#include <memory>
#include <thread>

class tst_terminals : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void simultaneousClockInsLeaveOneOpenEntry();
    void simultaneousClockOutsWriteOnce();
    void clockInWaitsForTheOtherTerminalsClockIn();
    void clockOutThatWaitedIsRecordedOnce();

private:
    // Starts both copies, waits until each stands ready, then lets them go at once.
    void race(const std::array<QStringList, 2> &args);

    std::unique_ptr<TempDataFolder> m_folder;
    QString m_path;
};

namespace {
constexpr int rounds = 5;
const QString helper = QStringLiteral("/quorvel_testhelper");

// Whether a connection to the server's test database waits for a lock now.
bool waitingForLock(const QString &database)
{
    bool waiting = false;
    testStore::withDatabase(database, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        waiting = query.exec("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                             "AND wait_event_type = 'Lock'")
            && query.next() && query.value(0).toInt() > 0;
    });
    return waiting;
}
} // namespace

void tst_terminals::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
}

void tst_terminals::cleanup()
{
    m_folder.reset();
}

void tst_terminals::race(const std::array<QStringList, 2> &args)
{
    std::array<std::unique_ptr<QProcess>, 2> copies;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        copies[i] = std::make_unique<QProcess>();
        copies[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[i]->start(QCoreApplication::applicationDirPath() + helper, args[i]);
    }
    for (auto &copy : copies)
        QTRY_VERIFY_WITH_TIMEOUT(copy->canReadLine() || copy->state() == QProcess::NotRunning, 60000);
    for (auto &copy : copies)
        QCOMPARE(copy->readLine().trimmed(), QByteArray("ready"));
    for (auto &copy : copies)
        copy->write("go\n");
    for (auto &copy : copies) {
        QVERIFY(copy->waitForFinished(120000));
        QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy->exitCode(), 0);
    }
}

void tst_terminals::simultaneousClockInsLeaveOneOpenEntry()
{
    const QString store = fixtures::storeArgument(m_path);
    for (int round = 0; round < rounds; ++round) {
        const QString day = QStringLiteral("2014-12-%1").arg(10 + round);
        race({QStringList{"race", store, "1", day + " 08:00:00", "in", ""},
              QStringList{"race", store, "1", day + " 08:00:01", "in", ""}});
        if (QTest::currentTestFailed())
            return;
        const auto open = fixtures::rows(m_path, "SELECT clock_in FROM TimeTracking WHERE clock_out IS NULL");
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first().first().startsWith(day));
        fixtures::exec(m_path, "UPDATE TimeTracking SET clock_out=? WHERE clock_out IS NULL", {day + " 16:00:00"});
    }
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM TimeTracking"), QString::number(rounds));
}

void tst_terminals::simultaneousClockOutsWriteOnce()
{
    const QString store = fixtures::storeArgument(m_path);
    for (int round = 0; round < rounds; ++round) {
        const QString day = QStringLiteral("2014-12-%1").arg(10 + round);
        fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, ?)", {day + " 08:00:00"});
        race({QStringList{"race", store, "1", day + " 16:00:00", "out", "from A"},
              QStringList{"race", store, "1", day + " 16:00:01", "out", "from B"}});
        if (QTest::currentTestFailed())
            return;
        // Whichever came first stands whole: its moment together with its own comment.
        const auto rows = fixtures::rows(m_path, "SELECT clock_out, desc FROM TimeTracking WHERE clock_in LIKE '" + day + "%'");
        QCOMPARE(rows.size(), 1);
        const QStringList stored = rows.first();
        QVERIFY2(stored == QStringList({day + " 16:00:00", "from A"}) || stored == QStringList({day + " 16:00:01", "from B"}),
                 qPrintable(stored.join(", ")));
    }
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM TimeTracking WHERE clock_out IS NULL"), QString("0"));
}

void tst_terminals::clockInWaitsForTheOtherTerminalsClockIn()
{
    DbConnection first;
    DbConnection second;
    fixtures::useStore(first, m_path);
    fixtures::useStore(second, m_path);
    const Statements &sql = first.statements();

    // The first terminal's clock-in, stopped before its commit.
    first.execute(sql.begin);
    if (!sql.lockEmployee.isEmpty())
        first.select(sql.lockEmployee, {"1"});
    first.execute(sql.clockIn, {"1", "2014-12-30 08:00:00", "1"});
    QCOMPARE(first.rowsAffected(), 1);

    // The second waits for it as long as a lock is waited for, then reports the store busy.
    const entryStore::Written written = entryStore::clockIn(second, 1, "2014-12-30 08:00:01");
    QVERIFY(!written.done);
    QCOMPARE(written.error.code, 5);

    first.execute(sql.commit);
    QVERIFY(!first.error().isSet);
    QCOMPARE(fixtures::rows(m_path, "SELECT clock_in FROM TimeTracking WHERE clock_out IS NULL"),
             QList<QStringList>({{"2014-12-30 08:00:00"}}));

    // Once it is committed, the second sees the open entry and writes nothing.
    const entryStore::Written later = entryStore::clockIn(second, 1, "2014-12-30 08:00:02");
    QVERIFY(!later.error.isSet);
    QVERIFY(!later.done);
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM TimeTracking"), QString("1"));
}

void tst_terminals::clockOutThatWaitedIsRecordedOnce()
{
    for (const QString &statement : statementsFor(testStore::postgres() ? Dialect::PostgreSQL : Dialect::SQLite).createHistory)
        fixtures::exec(m_path, statement);
    fixtures::exec(m_path, "INSERT INTO TimeTracking (id, emp_id, clock_in) VALUES (7, 1, '2014-12-30 08:00:00')");
    std::atomic<bool> started = false;
    entryStore::Written fromFirst;
    // Declared before the second connection, so a test that stops early closes that one
    // first (letting this one go) and joins this one after.
    std::jthread first;
    DbConnection second;
    fixtures::useStore(second, m_path);
    const Statements &sql = second.statements();

    // The second terminal's clock-out, made as the program makes it, stopped before its commit.
    clockItem fromSecond;
    fromSecond.isCanceled = false;
    fromSecond.givenInput = "from B";
    second.execute(sql.begin);
    QVERIFY(!second.error().isSet);
    history::EntryChange change(true, history::Who::Employee, history::Action::ClockOut, "2014-12-30 16:00:00");
    QVERIFY(change.begin(second, 7, sql.stillOpen));
    second.execute(sql.clockOut.arg(7), {"2014-12-30 16:00:00", 15, "from B", ""});
    QCOMPARE(second.rowsAffected(), 1);
    QVERIFY(change.finish(second));

    // The first terminal clocks the same entry out meanwhile, and waits for the second.
    first = std::jthread([&] {
        DbConnection db;
        fixtures::useStore(db, m_path);
        if (db.openOrCreate()) {
            // Long enough for any machine; the test lets it go as soon as it waits.
            db.execute(testStore::postgres() ? "SET lock_timeout = '120s'" : "PRAGMA busy_timeout = 120000");
            started = true;
            clockItem item;
            item.isCanceled = false;
            item.givenInput = "from A";
            fromFirst = entryStore::clockOut(db, 1, 7, "2014-12-30 16:00:01", item, history::Who::Employee);
        }
        started = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(started, 60000);
    if (testStore::postgres()) {
        // The data file lets one writer in at a time anyway; the server is watched until the
        // first terminal waits for the entry's lock.
        QTRY_VERIFY_WITH_TIMEOUT(waitingForLock(m_folder->database()), 60000);
    }
    second.execute(sql.commit);
    QVERIFY(!second.error().isSet);
    first.join();

    QVERIFY(!fromFirst.error.isSet);
    QVERIFY(!fromFirst.done);
    QCOMPARE(fixtures::rows(m_path, "SELECT clock_out, desc FROM TimeTracking"),
             QList<QStringList>({{"2014-12-30 16:00:00", "from B"}}));
    // One clock-out happened, so one is recorded.
    QCOMPARE(fixtures::rows(m_path, "SELECT entry_id, action, new_desc FROM EntryHistory"),
             QList<QStringList>({{"7", "clockOut", "from B"}}));
}

QTEST_GUILESS_MAIN(tst_terminals)
#include "tst_terminals.moc"
