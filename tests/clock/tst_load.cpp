// Ten terminals on one store at once, through the program's own store code: nothing a terminal
// was told is written goes missing, no employee ends up clocked in twice, the edit history
// holds one record per change, nobody else's rows are touched, and nobody sees an error. On
// the data file each terminal is a process of its own (this program started again).
#include "run.h"

#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

class tst_load : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void terminalsKeepEveryWrite_data();
    void terminalsKeepEveryWrite();
    void terminalKilledInsideItsWrite();
    void checksFindEachBreach_data();
    void checksFindEachBreach();

private:
    load::RunOptions options(int terminals) const;
    static void verifyClean(const load::Result &result);

    std::unique_ptr<TempDataFolder> m_folder;
};

Q_DECLARE_METATYPE(load::Snapshot)
Q_DECLARE_METATYPE(QList<load::Event>)

namespace {
const char *const terminalSwitch = "--load-terminal";
}

void tst_load::init()
{
    m_folder = std::make_unique<TempDataFolder>();
}

void tst_load::cleanup()
{
    m_folder.reset();
}

load::RunOptions tst_load::options(int terminals) const
{
    load::RunOptions o;
    o.store = testStore::postgres() ? testStore::address(m_folder->database())
                                    : m_folder->home() + QStringLiteral("/load.qvf");
    o.staff.terminals = terminals;
    // Two people every terminal clocks: the same person at two entrances.
    o.staff.contested = 2;
    o.seconds = 6;
    // Every commit to the data file waits for the disk, and its writers take turns: the load
    // is kept below what would keep a terminal waiting past the program's limit on a busy
    // machine, which would be a slow disk, not a fault.
    o.thinkMedianMs = testStore::postgres() ? 30 : 100;
    o.contestedPercent = testStore::postgres() ? 100 : 30;
    o.processes = !testStore::postgres();
    o.program = QCoreApplication::applicationFilePath();
    o.arguments = {QString::fromLatin1(terminalSwitch)};
    return o;
}

void tst_load::verifyClean(const load::Result &result)
{
    const load::Figures &f = result.figures;
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
    QVERIFY2(result.breaches.isEmpty(), qPrintable(result.breaches.join(u'\n')));
    QStringList errors;
    for (auto it = f.errors.cbegin(); it != f.errors.cend(); ++it)
        errors << QStringLiteral("%1 x %2").arg(it.value()).arg(it.key());
    QVERIFY2(f.userErrors == 0, qPrintable((errors + f.notes).join(u'\n')));
    // The run did what a shift change does.
    QVERIFY(f.latencies[int(load::Op::ClockIn)].size() > 0);
    QVERIFY(f.latencies[int(load::Op::ClockOut)].size() > 0);
    QVERIFY(f.latencies[int(load::Op::List)].size() > 0);
    QVERIFY(f.confirmedWrites > 0);
}

void tst_load::terminalsKeepEveryWrite_data()
{
    QTest::addColumn<int>("burstPeriodMs");
    QTest::newRow("think times") << 0;
    QTest::newRow("all at once") << 2000;
}

void tst_load::terminalsKeepEveryWrite()
{
    QFETCH(int, burstPeriodMs);
    load::RunOptions o = options(10);
    o.burstPeriodMs = burstPeriodMs;
    const load::Result result = load::run(o);
    verifyClean(result);
}

void tst_load::terminalKilledInsideItsWrite()
{
    if (testStore::postgres())
        QSKIP("a terminal's process is killed on the data file; on the server terminals are connections");
    load::RunOptions o = options(4);
    o.killInWrite = true;
    const load::Result result = load::run(o);
    QCOMPARE(result.figures.killed, 1);
    verifyClean(result);
}

// The checks themselves: tables that differ from what the terminals were told in one way each.
void tst_load::checksFindEachBreach_data()
{
    using load::Event;
    using load::Op;
    using load::Snapshot;
    using load::Values;
    QTest::addColumn<Snapshot>("after");
    QTest::addColumn<QList<Event>>("writes");
    QTest::addColumn<QString>("breach");

    const QString day = QStringLiteral("2030-02-01 07:00:00");
    const Values done{QStringLiteral("2030-02-01 16:00:00"), QStringLiteral("30"), QStringLiteral("c"), QStringLiteral("1;")};
    const Snapshot::Entry open{1, 7, day, {}};
    const Snapshot::Entry closed{1, 7, day, done};
    const Snapshot::Change record{1, 1, QStringLiteral("clockOut"), done, QStringLiteral("1")};
    const QList<Event> clockedIn{Event::write(Event::Confirmed, Op::ClockIn, 7, day, {})};
    const QList<Event> clockedOut = clockedIn + QList<Event>{Event::write(Event::Confirmed, Op::ClockOut, 7, day, done)};

    Snapshot s;
    QTest::newRow("confirmed clock-in missing") << s << clockedIn << "a confirmed entry is missing";
    s.entries = {open};
    QTest::newRow("row nobody wrote") << s << QList<Event>() << "a row no terminal was told of";
    QTest::newRow("confirmed clock-out not stored") << s << clockedOut << "but [out";
    s.entries = {closed};
    QTest::newRow("change without its history record") << s << clockedOut << "0 history records for 1";
    s.history = {record, record};
    s.history[1].id = 2;
    QTest::newRow("two records for one change") << s << clockedOut << "2 history records for 1";
    s.history = {record};
    QTest::newRow("clocked out twice") << s << clockedOut + clockedOut.mid(1) << "clocked out twice";
    s.entries = {closed, Snapshot::Entry{2, 7, day, {}}};
    QTest::newRow("one clock-in written twice") << s << clockedOut << "2 rows for one clock-in";
    s.entries = {closed};
    s.twiceOpen = {7};
    QTest::newRow("two open entries") << s << clockedOut << "more than one open entry";
    s.twiceOpen = {};
    s.employees = {QStringLiteral("7|someone else")};
    QTest::newRow("employee row changed") << s << clockedOut << "the employees' rows changed";
}

void tst_load::checksFindEachBreach()
{
    QFETCH(load::Snapshot, after);
    QFETCH(QList<load::Event>, writes);
    QFETCH(QString, breach);
    const load::Snapshot before;
    const QStringList found = load::breaches(before, after, writes);
    QVERIFY2(found.join(u'\n').contains(breach), qPrintable(found.join(u'\n')));
    // The same tables as the terminals were told them break nothing.
    load::Snapshot kept;
    kept.entries = {{1, 7, QStringLiteral("2030-02-01 07:00:00"), {}}};
    QVERIFY(load::breaches(before, kept, {load::Event::write(load::Event::Confirmed, load::Op::ClockIn, 7,
                                                             QStringLiteral("2030-02-01 07:00:00"), {})})
                .isEmpty());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QString::fromLatin1(terminalSwitch)))
        return load::terminalMain(app.arguments());
    tst_load test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_load.moc"
