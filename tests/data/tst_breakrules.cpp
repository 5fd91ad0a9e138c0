// The break rule: which entries fall short of it, and its one Settings row, read with its
// default while missing or unreadable and written only when stored.
#include "data/breakrules.h"
#include "data/dbconnection.h"

#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QTest>

#include <memory>

using breakRules::Rule;
using breakRules::Step;

Q_DECLARE_METATYPE(std::optional<Step>)

namespace {
Rule onByDefault()
{
    Rule rule;
    rule.on = true;
    return rule;
}
} // namespace

class tst_breakrules : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_folder.reset(); }
    void shortfall_data();
    void shortfall();
    void readsStoredOrDefault_data();
    void readsStoredOrDefault();
    void storeWritesOneRow();
    void failedStoreIsReported();

private:
    std::unique_ptr<TempDataFolder> m_folder;
    QString m_path;
};

void tst_breakrules::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript(QStringLiteral("current"), m_path);
}

void tst_breakrules::shortfall_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("breakText");
    QTest::addColumn<std::optional<Step>>("expected");

    const Rule on = onByDefault();
    const std::optional<Step> none;
    const std::optional<Step> first = Step{360, 30};
    const std::optional<Step> second = Step{540, 45};
    const qint64 h = 3600, m = 60;
    QTest::newRow("off: nothing, however long") << Rule() << 12 * h << "" << none;
    QTest::newRow("6 h worked exactly, no break") << on << 6 * h << "" << none;
    QTest::newRow("a second beyond 6 h, no break") << on << 6 * h + 1 << "" << first;
    QTest::newRow("6:25 with 25 min: 6 h worked") << on << 6 * h + 25 * m << "25" << none;
    QTest::newRow("6:35 with 25 min: beyond 6 h") << on << 6 * h + 35 * m << "25" << first;
    QTest::newRow("8 h with 30 min") << on << 8 * h << "30" << none;
    QTest::newRow("8 h with 29.5 min") << on << 8 * h << "29.5" << first;
    QTest::newRow("9:30 with 30 min: 9 h worked") << on << 9 * h + 30 * m << "30" << none;
    QTest::newRow("9:31 with 30 min: beyond 9 h") << on << 9 * h + 31 * m << "30" << second;
    QTest::newRow("10 h with 45 min") << on << 10 * h << "45" << none;
    QTest::newRow("10 h with no break at all") << on << 10 * h << "" << second;
    QTest::newRow("a break that is no number counts as none") << on << 7 * h << "abc" << first;
    QTest::newRow("negative time") << on << -7 * h << "" << none;

    Rule swapped = on;
    swapped.steps = {{{9 * 60, 45}, {6 * 60, 30}}};
    QTest::newRow("steps in any order") << swapped << 10 * h << "30" << std::optional<Step>(Step{540, 45});
    Rule halfHours = on;
    halfHours.steps = {{{5 * 60 + 30, 15}, {9 * 60, 0}}};
    QTest::newRow("a step after 5.5 h") << halfHours << 6 * h << "10" << std::optional<Step>(Step{330, 15});
    QTest::newRow("a step asking no break") << halfHours << 10 * h << "15" << none;
}

void tst_breakrules::shortfall()
{
    QFETCH(Rule, rule);
    QFETCH(qint64, seconds);
    QFETCH(QString, breakText);
    QFETCH(std::optional<Step>, expected);
    const std::optional<Step> got = breakRules::shortfall(rule, seconds, breakText);
    QCOMPARE(got.has_value(), expected.has_value());
    if (expected) {
        QCOMPARE(got->afterMinutes, expected->afterMinutes);
        QCOMPARE(got->breakMinutes, expected->breakMinutes);
    }
}

void tst_breakrules::readsStoredOrDefault_data()
{
    QTest::addColumn<QString>("stored"); // "<missing>": no row
    QTest::addColumn<Rule>("expected");
    Rule changed = onByDefault();
    changed.steps = {{{330, 15}, {600, 60}}};
    Rule offChanged = changed;
    offChanged.on = false;
    QTest::newRow("missing") << "<missing>" << Rule();
    QTest::newRow("on") << "on;360:30;540:45" << onByDefault();
    QTest::newRow("changed steps") << "on;330:15;600:60" << changed;
    QTest::newRow("off keeps its steps") << "off;330:15;600:60" << offChanged;
    QTest::newRow("empty") << "" << Rule();
    QTest::newRow("neither on nor off") << "yes;360:30;540:45" << Rule();
    QTest::newRow("one step only") << "on;360:30" << Rule();
    QTest::newRow("a step not a number") << "on;six:30;540:45" << Rule();
    QTest::newRow("a negative break") << "on;360:-30;540:45" << Rule();
    QTest::newRow("beyond a day") << "on;1441:30;540:45" << Rule();
}

void tst_breakrules::readsStoredOrDefault()
{
    QFETCH(QString, stored);
    QFETCH(Rule, expected);
    if (stored != QLatin1String("<missing>"))
        fixtures::exec(m_path, QStringLiteral("INSERT INTO Settings (setting, value) VALUES ('breakRule', ?)"), {stored});
    DbConnection db;
    fixtures::useStore(db, m_path);
    QVERIFY(breakRules::read(db) == expected);
}

void tst_breakrules::storeWritesOneRow()
{
    const QString before = fixtures::scalar(m_path, QStringLiteral("SELECT COUNT(*) FROM Settings"));
    DbConnection db;
    fixtures::useStore(db, m_path);
    Rule rule = onByDefault();
    rule.steps[1] = {600, 60};
    QVERIFY(!breakRules::store(db, onByDefault()));
    QVERIFY(!breakRules::store(db, rule));
    QVERIFY(breakRules::read(db) == rule);
    QCOMPARE(fixtures::rows(m_path, QStringLiteral("SELECT value FROM Settings WHERE setting='breakRule'")),
             QList<QStringList>({{"on;360:30;600:60"}}));
    QCOMPARE(fixtures::scalar(m_path, QStringLiteral("SELECT COUNT(*) FROM Settings")),
             QString::number(before.toInt() + 1));
}

void tst_breakrules::failedStoreIsReported()
{
    fixtures::exec(m_path, QStringLiteral("CREATE TRIGGER nochange BEFORE INSERT ON Settings "
                                          "BEGIN SELECT RAISE(ABORT, 'settings are locked'); END"));
    DbConnection db;
    fixtures::useStore(db, m_path);
    const auto error = breakRules::store(db, onByDefault());
    QVERIFY(error);
    QCOMPARE(error->code, 19);
    QVERIFY(breakRules::read(db) == Rule());
}

QTEST_GUILESS_MAIN(tst_breakrules)
#include "tst_breakrules.moc"
