// Counting a report: hours per project, employee, week and day from the store, checked
// against figures worked out by hand and against the payroll export's totals.
#include "admin/payrollexport.h"
#include "data/dbconnection.h"
#include "reports/report.h"

#include "reportdata.h"

#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QLocale>
#include <QTest>

#include <memory>

using reports::Grouping;

namespace {
using Rows = QList<QStringList>;
// Employee 7 has entries but no Employees row, so the report labels that column or row by its id;
// the payroll test below builds the same label from an empty name.
const QString deleted = "Deleted employee (Id: 7)";
// Week headings give the ISO week number and its Monday in the default locale's short date; 31
// December 2014 falls in week 1, whose Monday is 29/12/2014.
const QString w49 = "Week 49 (01/12/2014)", w50 = "Week 50 (08/12/2014)", w51 = "Week 51 (15/12/2014)",
              w1 = "Week 1 (29/12/2014)";
} // namespace

class tst_reportcount : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void figures_data();
    void figures();
    void totalsEqualPayroll_data();
    void totalsEqualPayroll();
    void employeeOwnEntries();
    void manyProjectsSplitWithoutLoss();
    void sharedNamesAreToldApart();

private:
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    QString m_path;
};

void tst_reportcount::initTestCase()
{
    // The day/month/year order in every expected heading depends on this locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void tst_reportcount::init()
{
    // The data file must be filled before the connection opens it.
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    reportData::fill(m_path);
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
}

void tst_reportcount::cleanup()
{
    m_db.reset();
    m_folder.reset();
}

void tst_reportcount::figures_data()
{
    QTest::addColumn<Grouping>("grouping");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<Rows>("expected");
    QTest::addColumn<int>("open");
    const QDate first(2014, 12, 1), last(2014, 12, 31);
    // Worked figures: Anna's 7.75 hours on 1 December split in halves, 3.875 each, and her 1 hour
    // on the 10th in thirds, 0.333 each, give Alpha 4.21. Beta adds her whole 4-hour Sunday entry,
    // because the deleted project 9 takes no share. Bo's 2 hours without a project and his 2.5
    // hours in project 9 make No project 4.5. His open entry is left out, hence open 1.
    QTest::newRow("project x employee") << Grouping::ProjectEmployee << first << last
        << Rows{{"Project", "Anna Berg", "Bo", deleted, "Total"},
                {"Alpha", "4.21", "0", "0", "4.21"},
                {"Beta", "8.21", "0", "0", "8.21"},
                {"Gamma", "0.33", "0", "1", "1.33"},
                {"No project", "0", "4.5", "0", "4.5"},
                {"Total", "12.75", "4.5", "1", "18.25"}}
        << 1;
    // Entries go by their clock-in date: Anna's Sunday-into-Monday shift counts in week 49, and
    // Bo's New Year's Eve shift in week 1.
    QTest::newRow("employee x week") << Grouping::EmployeeWeek << first << last
        << Rows{{"Employee", w49, w50, w51, w1, "Total"},
                {"Anna Berg", "11.75", "1", "0", "0", "12.75"},
                {"Bo", "2", "0", "0", "2.5", "4.5"},
                {deleted, "0", "0", "1", "0", "1"},
                {"Total", "13.75", "1", "1", "2.5", "18.25"}}
        << 1;
    QTest::newRow("project x week") << Grouping::ProjectWeek << first << last
        << Rows{{"Project", w49, w50, w51, w1, "Total"},
                {"Alpha", "3.88", "0.33", "0", "0", "4.21"},
                {"Beta", "7.88", "0.33", "0", "0", "8.21"},
                {"Gamma", "0", "0.33", "1", "0", "1.33"},
                {"No project", "2", "0", "0", "2.5", "4.5"},
                {"Total", "13.75", "1", "1", "2.5", "18.25"}}
        << 1;
    // Only days that have hours get a column.
    QTest::newRow("employee x day") << Grouping::EmployeeDay << first << last
        << Rows{{"Employee", "01/12/2014", "02/12/2014", "07/12/2014", "10/12/2014", "15/12/2014", "31/12/2014",
                 "Total"},
                {"Anna Berg", "7.75", "0", "4", "1", "0", "0", "12.75"},
                {"Bo", "0", "2", "0", "0", "0", "2.5", "4.5"},
                {deleted, "0", "0", "0", "0", "1", "0", "1"},
                {"Total", "7.75", "2", "4", "1", "1", "2.5", "18.25"}}
        << 1;
    // Only Bo has hours that day, so his is the only employee column. The eight wall-clock hours
    // across the change count as 9.
    QTest::newRow("across the clock change") << Grouping::ProjectEmployee << QDate(2014, 10, 25)
                                             << QDate(2014, 10, 25)
        << Rows{{"Project", "Bo", "Total"}, {"Beta", "9", "9"}, {"Total", "9", "9"}} << 0;
    // Anna's 30 November entry falls just outside this range. An empty report still has its
    // heading and a Total row.
    QTest::newRow("nothing in range") << Grouping::EmployeeWeek << QDate(2014, 11, 1) << QDate(2014, 11, 29)
                                      << Rows{{"Employee", "Total"}, {"Total", "0"}} << 0;
}

void tst_reportcount::figures()
{
    QFETCH(Grouping, grouping);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(Rows, expected);
    QFETCH(int, open);
    const reports::Table table = reports::read(*m_db, grouping, from, to);
    QVERIFY(!table.error);
    QCOMPARE(reports::textRows(table), expected);
    QCOMPARE(table.openEntries, open);
    // The counting rule repeats the number of open entries left out.
    QVERIFY(reports::countingRule(table).contains(open == 1 ? "(1 this time)" : "(0 this time)"));
}

void tst_reportcount::totalsEqualPayroll_data()
{
    QTest::addColumn<int>("rounding");
    for (int r : {1, 2, 4, 5, 10})
        QTest::addRow("rounding %d", r) << r;
}

void tst_reportcount::totalsEqualPayroll()
{
    QFETCH(int, rounding);
    // Each rounding setting changes the steps payroll counts, and the report must follow it.
    fixtures::exec(m_path, QString("UPDATE Settings SET value='%1' WHERE setting='rounding'").arg(rounding));
    const QDate from(2014, 10, 1), to(2014, 12, 31);
    const payrollExport::Export payroll = payrollExport::read(*m_db, from, to);
    QVERIFY(!payroll.error);
    QHash<QString, QString> payrollTotals;
    // Skips the heading row. Keys each total by name, or by the deleted-employee label where the
    // name is empty, so it can be looked up by the report's headings.
    for (const QStringList &row : payrollExport::summaryRows(payroll).mid(1))
        payrollTotals.insert(row[1].isEmpty() ? "Deleted employee (Id: " + row[0] + ")" : row[1], row[3]);
    // Sums payroll's steps so the report's raw total can be compared exactly, before any rounding
    // to hundredths.
    qint64 steps = 0;
    for (const payrollExport::Employee &e : payroll.employees)
        steps += e.steps;

    for (Grouping grouping : {Grouping::ProjectEmployee, Grouping::EmployeeWeek, Grouping::ProjectWeek,
                              Grouping::EmployeeDay}) {
        const reports::Table table = reports::read(*m_db, grouping, from, to);
        QVERIFY(!table.error);
        QCOMPARE(table.total(), steps * reports::unitsPerStep);
        const Rows rows = reports::textRows(table);
        // Each employee's total, as a column or as a row.
        if (grouping == Grouping::ProjectEmployee) {
            // Compares the Total row under each employee column, from the first employee column up
            // to the one before Total.
            for (int column = 1; column < rows[0].size() - 1; ++column)
                QCOMPARE(rows.last()[column], payrollTotals.value(rows[0][column]));
        } else if (grouping != Grouping::ProjectWeek) {
            for (int row = 1; row < rows.size() - 1; ++row)
                QCOMPARE(rows[row].last(), payrollTotals.value(rows[row][0]));
        }
    }
}

void tst_reportcount::employeeOwnEntries()
{
    // Every entry of the list, whatever its date.
    const reports::Table table = reports::readEmployee(*m_db, 1, Grouping::ProjectWeek);
    QVERIFY(!table.error);
    const Rows expected{{"Project", "Week 48 (24/11/2014)", w49, w50, w1, "Total"},
                        {"Alpha", "2", "3.88", "0.33", "4", "10.21"},
                        {"Beta", "0", "7.88", "0.33", "0", "8.21"},
                        {"Gamma", "0", "0", "0.33", "0", "0.33"},
                        {"Total", "2", "11.75", "1", "4", "18.75"}};
    QCOMPARE(reports::textRows(table), expected);
}

void tst_reportcount::manyProjectsSplitWithoutLoss()
{
    // Thirteen projects: no unit of the hour is lost in the split.
    QStringList ids;
    for (int id = 20; id < 33; ++id) {
        fixtures::exec(m_path, QString("INSERT INTO Projects (id, name) VALUES (%1, 'P%1')").arg(id));
        ids << QString::number(id);
    }
    // At quarter-hour rounding, one hour is 4 steps, shared by 13 projects.
    reportData::addEntry(m_path, 3, "2014-11-03 08:00:00", "2014-11-03 09:00:00", {}, ids.join(';') + ';');
    const reports::Table table = reports::read(*m_db, Grouping::ProjectEmployee, QDate(2014, 11, 3), QDate(2014, 11, 3));
    // One row per project, and no Total row in table.rows.
    QCOMPARE(table.rows.size(), 13);
    // The shares must add back to exactly 4 steps, even though each project shows about 0.08.
    QCOMPARE(table.total(), 4 * reports::unitsPerStep);
    QCOMPARE(reports::textRows(table)[1], (QStringList{"P20", "0.08", "0.08"}));
}

void tst_reportcount::sharedNamesAreToldApart()
{
    // A second Bo and a second Beta make both names ambiguous. The report then appends each one's
    // id to every holder of that name.
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (4, 'Bo', '')");
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (8, 'Beta')");
    reportData::addEntry(m_path, 4, "2014-11-03 08:00:00", "2014-11-03 09:00:00", {}, "8;");
    reportData::addEntry(m_path, 2, "2014-11-04 08:00:00", "2014-11-04 10:00:00", {}, "5;");
    const reports::Table table = reports::read(*m_db, Grouping::ProjectEmployee, QDate(2014, 11, 3), QDate(2014, 11, 4));
    QCOMPARE(reports::textRows(table),
             (Rows{{"Project", "Bo (Id: 2)", "Bo (Id: 4)", "Total"},
                   {"Beta (Id: 5)", "2", "0", "2"},
                   {"Beta (Id: 8)", "0", "1", "1"},
                   {"Total", "2", "1", "3"}}));
}

QTEST_MAIN(tst_reportcount)
#include "tst_reportcount.moc"
