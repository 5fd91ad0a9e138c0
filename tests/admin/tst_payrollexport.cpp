// Payroll export: the entries of a date range with hours as the window rounds them, each
// employee's totals, and the settings tab that saves both files.
#include "admin/payrollexport.h"
#include "admin/payrollexporttab.h"
#include "clock/frmtimestamp.h"
#include "data/dbconnection.h"
#include "data/statements.h"
#include "worktime/accountline.h"

#include "support/csvreader.h"
#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// Holds quotes, a comma and a line break, so the written file must quote it. The read-back with
// csvReader checks that it survives whole.
const QString comment = "Met \"Alpha\", then\nwrote the report";

// Entries are picked by clock-in date: the one starting 30 Nov and ending 1 Dec is left out, the
// one starting 31 Dec and ending in 2015 is kept. Hours are worked time less break, rounded to
// quarter hours: 8:10 less 30 min is 7:40, about 7.67, which gives 7.75. Unknown project 9 is
// dropped, and a deleted employee has empty name and number.
const QList<QStringList> expectedEntries{
    {"Employee id", "Name", "Social security number", "Clock-in", "Clock-out", "Break minutes", "Hours",
     "Projects", "Comment"},
    {"1", "Anna Berg", "123456789", "2014-12-01T00:00:00", "2014-12-01T08:00:00", "", "8", "", ""},
    {"1", "Anna Berg", "123456789", "2014-12-30T08:00:00", "2014-12-30T16:10:00", "30", "7.75", "Alpha, Beta",
     comment},
    {"1", "Anna Berg", "123456789", "2014-12-31T23:59:59", "2015-01-01T00:14:59", "0", "0.25", "Beta", ""},
    {"2", "Bo, Jr.", "", "2014-12-15T10:00:00", "", "", "", "", "=not a formula"},
    {"7", "", "", "2014-12-10T08:00:00", "2014-12-10T09:00:00", "", "1", "", ""},
};

// Lists every employee, Cleo with no entries included, plus deleted employee 7. Anna: 8 + 7.75 +
// 0.25 = 16 h, a 30-minute break is 0.5 h, and three days. Bo's open entry counts as a day with 0
// h.
const QList<QStringList> expectedSummary{
    {"Employee id", "Name", "Social security number", "Total hours", "Total break hours", "Working days"},
    {"1", "Anna Berg", "123456789", "16", "0.5", "3"},
    {"2", "Bo, Jr.", "", "0", "0", "1"},
    {"3", "Cleo", "", "0", "0", "0"},
    {"7", "", "", "1", "0", "1"},
};

// The rows a spreadsheet shows for the entries: the comment starting with "=" is kept as text.
QList<QStringList> asWritten(QList<QStringList> rows)
{
    // Row 4 is Bo's open entry (row 0 is the header) and column 8 its comment. Only the written
    // file gets the apostrophe; entryRows keeps the plain text.
    rows[4][8] = "'" + rows[4][8];
    return rows;
}
} // namespace

class tst_payrollexport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readsRangeWithWindowFigures();
    void summaryPath_data();
    void summaryPath();
    void tabSavesBothFiles();
    void tabRefusesReversedRange();
    void unwritableFolderIsReported();
    void accountsAndBreakRuleInBothFiles();

private:
    // Clock-out, break, comment and projects default to empty values, which give the empty cells
    // seen in the expected rows.
    void addEntry(int employee, const QString &in, const QVariant &out, const QVariant &breakMinutes,
                  const QVariant &desc = {}, const QVariant &projects = {});

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    QString m_path;
};

void tst_payrollexport::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    // Builds a file with the current schema, then sets rounding to 4 parts an hour, which read
    // reports as roundingSteps and uses to round every Hours cell.
    fixtures::buildFromScript("current", m_path);
    fixtures::exec(m_path, "UPDATE Settings SET value='4' WHERE setting='rounding'");
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password, ssn) VALUES "
                           "(1, 'Anna Berg', '', 123456789), (2, 'Bo, Jr.', '', NULL), (3, 'Cleo', '', NULL)");
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (3, 'Alpha'), (5, 'Beta')");
    addEntry(1, "2014-11-30 23:00:00", "2014-12-01 01:00:00", {}); // the day before
    addEntry(1, "2014-12-01 00:00:00", "2014-12-01 08:00:00", {});
    addEntry(1, "2014-12-30 08:00:00", "2014-12-30 16:10:00", 30, comment, "3;5;9;"); // 9 was deleted
    addEntry(1, "2014-12-31 23:59:59", "2015-01-01 00:14:59", 0, {}, "5;");
    addEntry(1, "2015-01-01 00:00:00", "2015-01-01 04:00:00", {}); // the day after
    addEntry(2, "2014-12-15 10:00:00", {}, {}, "=not a formula");  // still open
    addEntry(7, "2014-12-10 08:00:00", "2014-12-10 09:00:00", {});  // employee since deleted
    // Opened only after all the rows are written.
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
}

void tst_payrollexport::cleanup()
{
    m_db.reset();
    m_folder.reset();
}

void tst_payrollexport::addEntry(int employee, const QString &in, const QVariant &out,
                                 const QVariant &breakMinutes, const QVariant &desc, const QVariant &projects)
{
    fixtures::exec(m_path,
                   "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc, projects) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {employee, in, out, breakMinutes, desc, projects});
}

void tst_payrollexport::readsRangeWithWindowFigures()
{
    const payrollExport::Export data = payrollExport::read(*m_db, QDate(2014, 12, 1), QDate(2014, 12, 31));
    QVERIFY(!data.error);
    QCOMPARE(data.roundingSteps, 4);
    QCOMPARE(payrollExport::entryRows(data), expectedEntries);
    QCOMPARE(payrollExport::summaryRows(data), expectedSummary);

    // One day only: just that day's entry.
    const payrollExport::Export day = payrollExport::read(*m_db, QDate(2014, 11, 30), QDate(2014, 11, 30));
    QCOMPARE(day.entries.size(), 1);
    QCOMPARE(day.entries.first().clockOut, QString("2014-12-01T01:00:00"));
    QCOMPARE(day.entries.first().hours, QString("2"));
}

void tst_payrollexport::summaryPath_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("summary");
    // "-summary" goes in before the last suffix only; a name with no suffix just gets it appended.
    QTest::newRow("csv") << "/a/payroll.csv" << "/a/payroll-summary.csv";
    QTest::newRow("dots") << "/a/pay.2014.csv" << "/a/pay.2014-summary.csv";
    QTest::newRow("no suffix") << "/a/payroll" << "/a/payroll-summary";
}

void tst_payrollexport::summaryPath()
{
    QFETCH(QString, entries);
    QFETCH(QString, summary);
    QCOMPARE(payrollExport::summaryPath(entries), summary);
}

void tst_payrollexport::tabSavesBothFiles()
{
    // With today fixed at 15 January 2015, the tab offers the whole previous month by default.
    FixedClock clock(QDateTime(QDate(2015, 1, 15), QTime(9, 0)));
    PayrollExportTab tab(*m_db);
    tab.load();
    tab.show();
    QCOMPARE(tab.dteFrom->date(), QDate(2014, 12, 1));
    QCOMPARE(tab.dteTo->date(), QDate(2014, 12, 31));

    const QString path = m_folder->home() + "/december.csv";
    ModalDriver driver;
    // The save dialog must suggest a name built from the range. The test types the full path into
    // the dialog's name field and saves.
    driver.expect([&](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
        auto *field = chooser->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(field);
        QCOMPARE(field->text(), QString("Payroll 2014-12-01 to 2014-12-31.csv"));
        field->setText(path);
        QVERIFY(ModalDriver::press(dialog, "Save"));
    });
    driver.expectMessage("The payroll export is saved.", "OK");
    tab.btnExport->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // The closing message names the summary file placed beside the chosen one.
    QVERIFY(driver.seen().last().contains(m_folder->home() + "/december-summary.csv"));

    bool ok = false;
    // The entries file reads back with the apostrophe added; the summary, which has no such cell,
    // reads back unchanged.
    QCOMPARE(csvReader::readFile(path, &ok), asWritten(expectedEntries));
    QVERIFY(ok);
    QCOMPARE(csvReader::readFile(m_folder->home() + "/december-summary.csv", &ok), expectedSummary);
    QVERIFY(ok);

    // A refresh of the window keeps the range chosen.
    tab.dteFrom->setDate(QDate(2014, 12, 15));
    tab.load();
    QCOMPARE(tab.dteFrom->date(), QDate(2014, 12, 15));
}

void tst_payrollexport::tabRefusesReversedRange()
{
    PayrollExportTab tab(*m_db);
    tab.load();
    tab.show();
    tab.dteFrom->setDate(QDate(2014, 12, 2));
    tab.dteTo->setDate(QDate(2014, 12, 1));
    ModalDriver driver;
    // Only this message appears, with no file dialog first, as the count of one shows.
    driver.expectMessage("The start date lies after the end date.", "OK");
    tab.btnExport->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
}

void tst_payrollexport::unwritableFolderIsReported()
{
    const payrollExport::Export data = payrollExport::read(*m_db, QDate(2014, 12, 1), QDate(2014, 12, 31));
    // The folder does not exist, so the entries file cannot be written. The error names the file,
    // and no summary file is written either.
    const auto error = payrollExport::write(data, m_folder->home() + "/missing/payroll.csv");
    QVERIFY(error);
    QVERIFY2(error->contains("payroll.csv"), qPrintable(*error));
    QVERIFY(!QFile::exists(m_folder->home() + "/missing/payroll-summary.csv"));
}

void tst_payrollexport::accountsAndBreakRuleInBothFiles()
{
    // Today is fixed at Monday 16 March 2026, so the 2 h entry of that day falls outside a range
    // ending on the 15th.
    FixedClock clock(QDateTime(QDate(2026, 3, 16), QTime(12, 0)));
    QVERIFY(m_db->openOrCreate());
    // Creates the work-time tables before the contract, account, holiday and absence rows can be
    // inserted.
    for (const QString &sql : m_db->statements().createWorktime)
        m_db->execute(sql);
    // Anna: 40 h a week from Monday 2 March with 1.5 h carried over; a holiday on the 6th,
    // vacation on the 10th, a sick half day on the 11th, unpaid leave on the 12th; 8 h on the
    // 2nd, 7 h without a break on the 3rd (the break rule asks 30 minutes), 2 h today.
    fixtures::exec(m_path, "INSERT INTO WorkContracts (emp_id, valid_from, mon, tue, wed, thu, fri, sat, sun) "
                           "VALUES (1, '2026-03-02', 480, 480, 480, 480, 480, 0, 0)");
    fixtures::exec(m_path, "INSERT INTO WorkAccounts (emp_id, start_day, opening_minutes, vacation_days) "
                           "VALUES (1, '2026-03-02', 90, 25)");
    fixtures::exec(m_path, "INSERT INTO Holidays (day, name) VALUES ('2026-03-06', 'Founders Day')");
    fixtures::exec(m_path, "INSERT INTO Absences (emp_id, day, kind, half) VALUES (1, '2026-03-10', 'vacation', 0), "
                           "(1, '2026-03-11', 'sick', 1), (1, '2026-03-12', 'unpaid', 0)");
    fixtures::exec(m_path, "INSERT INTO Settings (setting, value) VALUES ('breakRule', 'on;360:30;540:45')");
    addEntry(1, "2026-03-02 08:00:00", "2026-03-02 16:30:00", 30);
    addEntry(1, "2026-03-03 08:00:00", "2026-03-03 15:00:00", 0);
    addEntry(1, "2026-03-16 08:00:00", "2026-03-16 10:00:00", 0);
    addEntry(2, "2026-03-04 08:00:00", "2026-03-04 12:00:00", 0);

    // Through yesterday, as the window's balance counts.
    const payrollExport::Export data = payrollExport::read(*m_db, QDate(2026, 3, 1), QDate(2026, 3, 15));
    QVERIFY(!data.error);
    // The extra column appears here because a break rule is stored. It stays empty when the break
    // taken meets the rule: 2 March runs 8.5 h with 30 min, while 3 March's 7 h with no break
    // gives 30.
    const QStringList header{"Employee id", "Name", "Social security number", "Clock-in", "Clock-out",
                             "Break minutes", "Hours", "Projects", "Comment", "Break the rule asks"};
    // Absences appear as rows dated by day, with no clock times, credited hours of 8 for vacation,
    // 4 for a half sick day and 0 for unpaid leave. The holiday gets no row, and 3 March's hours
    // stay 7, without deducting the break the rule asks.
    QCOMPARE(payrollExport::entryRows(data),
             QList<QStringList>({header,
                                 {"1", "Anna Berg", "123456789", "2026-03-02T08:00:00", "2026-03-02T16:30:00", "30",
                                  "8", "", "", ""},
                                 {"1", "Anna Berg", "123456789", "2026-03-03T08:00:00", "2026-03-03T15:00:00", "0",
                                  "7", "", "", "30"},
                                 {"1", "Anna Berg", "123456789", "2026-03-10", "", "", "8", "", "Vacation", ""},
                                 {"1", "Anna Berg", "123456789", "2026-03-11", "", "", "4", "", "Sick (half day)", ""},
                                 {"1", "Anna Berg", "123456789", "2026-03-12", "", "", "0", "", "Unpaid leave", ""},
                                 {"2", "Bo, Jr.", "", "2026-03-04T08:00:00", "2026-03-04T12:00:00", "0", "4", "", "",
                                  ""}}));
    // Ten working days of 8 h less the unpaid one: 72 h; 8 + 8 + 4 h credited; 15 h worked;
    // 1.5 + 15 + 20 - 72 = -35.5 h.
    const QList<QStringList> summary = payrollExport::summaryRows(data);
    // The three work-time columns follow the six basic ones.
    QCOMPARE(summary.first().mid(6), QStringList({"Target hours", "Credited hours", "Balance at the end"}));
    // Total 8 + 7 = 15 h, break 0.5 h, and two days worked. Bo has no contract or account, so his
    // three work-time cells are empty.
    QCOMPARE(summary.at(1), QStringList({"1", "Anna Berg", "123456789", "15", "0.5", "2", "72", "20", "-35.5"}));
    QCOMPARE(summary.at(2), QStringList({"2", "Bo, Jr.", "", "4", "0", "1", "", "", ""}));

    // The same balance as the time registration window's line, today's hours apart.
    frmTimestamp window(*m_db);
    // The window lives on the stack, so deleting it on close would delete it a second time.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(1);
    QLabel *line = accountLine::label(&window);
    QVERIFY(line);
    // Captures the signed number after "Balance: ". It must equal the summary's -35.5, because the
    // window leaves today's hours out of the balance and shows them apart.
    const QRegularExpressionMatch balance = QRegularExpression("^Balance: ([-+]?[0-9.]+) h").match(line->text());
    QVERIFY2(balance.hasMatch(), qPrintable(line->text()));
    QCOMPARE(balance.captured(1), summary.at(1).at(8));
    QVERIFY2(line->text().contains("Today so far: 2 h"), qPrintable(line->text()));
}

QTEST_MAIN(tst_payrollexport)
#include "tst_payrollexport.moc"
