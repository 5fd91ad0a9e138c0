// Two terminals on one store: clocking in at the same moment leaves one open entry, and
// clocking out one entry twice writes it once. As two processes released together by the
// test, and as two connections where one is caught in the middle of its clock-in.
#include "clock/entrystore.h"
#include "data/dbconnection.h"

#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <array>
#include <memory>

class tst_terminals : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void simultaneousClockInsLeaveOneOpenEntry();
    void simultaneousClockOutsWriteOnce();
    void clockInWaitsForTheOtherTerminalsClockIn();

private:
    // Starts both copies, waits until each stands ready, then lets them go at once.
    void race(const std::array<QStringList, 2> &args);

    std::unique_ptr<TempDataFolder> m_folder;
    QString m_path;
};

namespace {
constexpr int rounds = 5;
const QString helper = QStringLiteral("/quorvel_testhelper");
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

QTEST_GUILESS_MAIN(tst_terminals)
#include "tst_terminals.moc"
