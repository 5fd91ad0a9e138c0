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

private:
    load::RunOptions options(int terminals) const;
    static void verifyClean(const load::Result &result);

    std::unique_ptr<TempDataFolder> m_folder;
};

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
    o.seconds = 4;
    o.thinkMedianMs = 30;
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
    QTest::newRow("all at once") << 500;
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
