// The report windows: the administrator's from the office page and an employee's from their
// time registration window; the chart read back against the table, and the three exports read
// back from their files.
#include "clock/frmtimestamp.h"
#include "reports/frmreport.h"
#include "reports/reportstab.h"
#include "shell/menurouter.h"

#include "reportdata.h"

#include "../timesheet/pdftools.h"
#include "support/csvreader.h"
#include "support/employeewindow.h"
#include "support/fixedclock.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QColor>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QHorizontalStackedBarSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>
#include <memory>

#include <unistd.h>

using reports::Grouping;

namespace {

// The table as the window shows it: heading, then every row.
QList<QStringList> shown(const QTableWidget *table)
{
    QList<QStringList> rows;
    QStringList heading;
    for (int c = 0; c < table->columnCount(); ++c)
        heading << table->horizontalHeaderItem(c)->text();
    rows << heading;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << table->item(r, c)->text();
        rows << row;
    }
    return rows;
}

// The chart read back as the table's rows, top bar first: a category per row, a stacked set per
// column, each figure to the hundredth, and the totals added from the bars.
QList<QStringList> charted(QChart *chart, const QString &rowHeading)
{
    if (!chart)
        return {};
    const auto series = chart->series();
    if (series.size() != 1)
        return {};
    auto *bars = qobject_cast<QHorizontalStackedBarSeries *>(series.first());
    const auto axes = chart->axes(Qt::Vertical);
    auto *categories = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis *>(axes.first());
    if (!bars || !categories)
        return {};
    const auto text = [](double hours) { return QString::number(std::round(hours * 100) / 100, 'g', 12); };
    QList<QStringList> rows;
    QStringList heading{rowHeading};
    for (QBarSet *set : bars->barSets())
        heading << set->label();
    rows << heading + QStringList{"Total"};
    QVector<double> columnTotals(bars->count(), 0);
    double total = 0;
    // Lying bars count from the bottom up.
    for (int r = categories->count() - 1; r >= 0; --r) {
        QStringList row{categories->at(r)};
        double sum = 0;
        for (int c = 0; c < bars->count(); ++c) {
            const double value = bars->barSets().at(c)->at(r);
            row << text(value);
            sum += value;
            columnTotals[c] += value;
        }
        total += sum;
        rows << row + QStringList{text(sum)};
    }
    QStringList totals{"Total"};
    for (double sum : columnTotals)
        totals << text(sum);
    rows << totals + QStringList{text(total)};
    return rows;
}

// The chart the window shows; null when it shows none.
QChart *chartOf(const frmReport *report)
{
    auto *view = qobject_cast<QChartView *>(report->chartReport);
    return view ? view->chart() : nullptr;
}

// Answers the save dialog with path.
void saveAs(ModalDriver &driver, const QString &path, const QString &suggested)
{
    driver.expect([path, suggested](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        auto *field = chooser->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(field);
        QCOMPARE(field->text(), suggested);
        field->setText(path);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

} // namespace

class tst_frmreport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void periods_data();
    void periods();
    void chartShowsTheTable_data();
    void chartShowsTheTable();
    void keyboardChangesGrouping();
    void negativeHoursStayOnTheChart();
    void exportsReadBack_data();
    void exportsReadBack();
    void employeeReportFromTheirWindow();
    void missingChartModuleIsSaid();

private:
    frmReport *openOfficeReport();

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ReportsTab> m_tab;
};

void tst_frmreport::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void tst_frmreport::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    reportData::fill(m_folder->dataFile());
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_folder->dataFile());
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2015, 1, 15), QTime(9, 0)));
}

void tst_frmreport::cleanup()
{
    m_tab.reset();
    m_clock.reset();
    m_db.reset();
    m_folder.reset();
}

frmReport *tst_frmreport::openOfficeReport()
{
    m_tab = std::make_unique<ReportsTab>(*m_db);
    m_tab->show();
    QTest::mouseClick(m_tab->btnShowReport, Qt::LeftButton);
    frmReport *report = m_tab->report();
    if (report && QTest::qWaitForWindowExposed(report))
        return report;
    return nullptr;
}

void tst_frmreport::periods_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("total");
    // Today is Thursday 15 January 2015.
    QTest::newRow("last month") << "Last month" << QDate(2014, 12, 1) << QDate(2014, 12, 31) << "18.25";
    QTest::newRow("this month") << "This month" << QDate(2015, 1, 1) << QDate(2015, 1, 31) << "4";
    QTest::newRow("this week") << "This week" << QDate(2015, 1, 12) << QDate(2015, 1, 18) << "0";
    QTest::newRow("last week") << "Last week" << QDate(2015, 1, 5) << QDate(2015, 1, 11) << "0";
}

void tst_frmreport::periods()
{
    QFETCH(QString, period);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, total);
    frmReport *report = openOfficeReport();
    QVERIFY(report);
    // Last month is where it starts.
    QCOMPARE(report->cboRange->currentText(), QString("Last month"));
    report->cboRange->setCurrentIndex(report->cboRange->findText(period));
    QCOMPARE(report->dteFrom->date(), from);
    QCOMPARE(report->dteTo->date(), to);
    QCOMPARE(shown(report->tblReport).last().last(), total);
    // A table of a few columns is seen whole, its totals too, beside the chart.
    QTRY_COMPARE(report->tblReport->horizontalScrollBar()->maximum(), 0);

    // A date of one's own makes the range a chosen one.
    report->dteFrom->setDate(QDate(2014, 12, 2));
    QCOMPARE(report->cboRange->currentText(), QString("Chosen range"));
    report->dteTo->setDate(QDate(2014, 12, 2));
    QCOMPARE(shown(report->tblReport).last().last(), QString("2"));
}

void tst_frmreport::chartShowsTheTable_data()
{
    QTest::addColumn<Grouping>("grouping");
    QTest::addColumn<QString>("rowHeading");
    QTest::newRow("project x employee") << Grouping::ProjectEmployee << "Project";
    QTest::newRow("employee x week") << Grouping::EmployeeWeek << "Employee";
    QTest::newRow("project x week") << Grouping::ProjectWeek << "Project";
    QTest::newRow("employee x day") << Grouping::EmployeeDay << "Employee";
}

void tst_frmreport::chartShowsTheTable()
{
    QFETCH(Grouping, grouping);
    QFETCH(QString, rowHeading);
    frmReport *report = openOfficeReport();
    QVERIFY(report);
    report->cboGrouping->setCurrentIndex(report->cboGrouping->findData(int(grouping)));
    QCOMPARE(report->table().grouping, grouping);
    const QList<QStringList> table = shown(report->tblReport);
    QCOMPARE(table, reports::textRows(report->table()));
    QVERIFY(table.size() > 3);
    QCOMPARE(charted(chartOf(report), rowHeading), table);
    QVERIFY(chartOf(report)->legend()->isVisible());
    // A piece of a bar tells its figure.
    auto *bars = qobject_cast<QHorizontalStackedBarSeries *>(chartOf(report)->series().first());
    emit bars->barSets().first()->hovered(true, bars->barSets().first()->count() - 1);
    QTRY_COMPARE(QToolTip::text(), QString("%1, %2: %3 hours").arg(table[1][0], table[0][1], table[1][1]));
    const auto valueAxes = chartOf(report)->axes(Qt::Horizontal);
    QCOMPARE(valueAxes.size(), 1);
    QCOMPARE(valueAxes.first()->titleText(), QString("Hours"));
    QVERIFY(report->lblFooter->text().contains("split equally"));
    QVERIFY(report->lblFooter->text().contains("Entries still open are not counted (1 this time)."));
}

void tst_frmreport::keyboardChangesGrouping()
{
    frmReport *report = openOfficeReport();
    QVERIFY(report);
    QCOMPARE(report->table().grouping, Grouping::ProjectEmployee);
    report->activateWindow();
    report->cboGrouping->setFocus();
    QTRY_VERIFY(report->cboGrouping->hasFocus());
    QTest::keyClick(report->cboGrouping, Qt::Key_Down);
    QCOMPARE(report->table().grouping, Grouping::EmployeeWeek);
    QCOMPARE(shown(report->tblReport)[0][0], QString("Employee"));
    QCOMPARE(charted(chartOf(report), "Employee"), shown(report->tblReport));
}

void tst_frmreport::negativeHoursStayOnTheChart()
{
    // Clock-out before clock-in: -2.25 hours, as the window shows it.
    reportData::addEntry(m_folder->dataFile(), 3, "2014-11-05 10:00:00", "2014-11-05 07:45:00", {}, "3;");
    frmReport *report = openOfficeReport();
    QVERIFY(report);
    report->dteFrom->setDate(QDate(2014, 11, 5));
    report->dteTo->setDate(QDate(2014, 11, 5));
    QCOMPARE(shown(report->tblReport).last(), (QStringList{"Total", "-2.25", "-2.25"}));
    const auto axes = chartOf(report)->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    QVERIFY(qobject_cast<QValueAxis *>(axes.first())->min() <= -2.25);
    QCOMPARE(charted(chartOf(report), "Project"), shown(report->tblReport));
}

void tst_frmreport::exportsReadBack_data()
{
    QTest::addColumn<int>("employees");
    QTest::newRow("a few employees") << 0;
    // Too many columns for one page's width.
    QTest::newRow("forty more employees") << 40;
}

void tst_frmreport::exportsReadBack()
{
    QFETCH(int, employees);
    for (int i = 0; i < employees; ++i) {
        const int id = 100 + i;
        fixtures::exec(m_folder->dataFile(), "INSERT INTO Employees (id, fullname, password) VALUES (?, ?, '')",
                       {id, QString("Employee %1").arg(id)});
        reportData::addEntry(m_folder->dataFile(), id, "2014-12-05 08:00:00",
                             QString("2014-12-05 %1:%2:00").arg(9 + i % 8).arg(i % 4 * 15, 2, 10, QChar('0')), 0, "3;");
    }
    frmReport *report = openOfficeReport();
    QVERIFY(report);
    const QList<QStringList> table = shown(report->tblReport);
    QCOMPARE(table.first().size(), 3 + employees + 1 + 1);
    const QString csvPath = m_folder->home() + "/report.csv";
    const QString pdfPath = m_folder->home() + "/report.pdf";
    const QString pngPath = m_folder->home() + "/chart.png";
    ModalDriver driver;
    saveAs(driver, csvPath, "Report 2014-12-01 to 2014-12-31.csv");
    QTest::mouseClick(report->btnExportCsv, Qt::LeftButton);
    saveAs(driver, pdfPath, "Report 2014-12-01 to 2014-12-31.pdf");
    QTest::mouseClick(report->btnExportPdf, Qt::LeftButton);
    saveAs(driver, pngPath, "Report 2014-12-01 to 2014-12-31.png");
    QTest::mouseClick(report->btnExportPng, Qt::LeftButton);
    QUORVEL_VERIFY_DRIVER(driver);

    bool ok = false;
    QCOMPARE(csvReader::readFile(csvPath, &ok), table);
    QVERIFY(ok);

    // The PDF's text is text: the heading, every figure of the table and the rule.
    const QString text = pdfTools::text(pdfPath).simplified();
    QVERIFY2(text.contains("Report: Project and employee"), qPrintable(text));
    QVERIFY(text.contains("1 December 2014") && text.contains("31 December 2014"));
    // Each row of the table on lines of the page that begin with its name, every cell whole
    // and in order; a table wider than the page goes on in bands that repeat the names.
    const QStringList lines = pdfTools::pages(pdfPath).join('\n').split('\n');
    for (const QStringList &row : table) {
        const QRegularExpression start("^\\s*" + QRegularExpression::escape(row.first()) + "(\\s|$)");
        QString rest;
        for (const QString &line : lines) {
            if (start.match(line).hasMatch())
                rest += line.mid(start.match(line).capturedEnd()) + ' ';
        }
        QStringList cells;
        for (const QString &cell : row.mid(1))
            cells << QRegularExpression::escape(cell);
        const QRegularExpression inOrder("^\\s*" + cells.join("\\s+") + "\\s*$");
        QVERIFY2(inOrder.match(rest).hasMatch(), qPrintable(row.join(' ') + " not laid out in: " + lines.join('\n')));
    }
    QVERIFY(text.contains("split equally among those that still exist"));
    QVERIFY(pdfTools::pageCount(pdfPath) >= 2);

    // The chart as a picture: its size, and bars in colour on the white.
    QImage png(pngPath);
    QVERIFY(!png.isNull());
    QVERIFY(png.width() >= 800 && png.height() >= 500);
    int coloured = 0;
    for (int y = 0; y < png.height(); y += 4)
        for (int x = 0; x < png.width(); x += 4)
            coloured += QColor(png.pixel(x, y)).hsvSaturation() > 80 ? 1 : 0;
    QVERIFY2(coloured > 100, qPrintable(QString::number(coloured)));
}

void tst_frmreport::employeeReportFromTheirWindow()
{
    EmployeeWindow employee(m_folder->dataFile(), 1);
    employee.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(employee.window.get()));
    QAction *item = menuItem(employee.window->menuBar(), "reportItem");
    QVERIFY(item);
    MenuRouter::of(employee.window->menuBar())->refresh();
    QVERIFY(item->isEnabled());
    item->trigger();
    auto *report = employee.window->findChild<frmReport *>();
    QVERIFY(report);
    QVERIFY(QTest::qWaitForWindowExposed(report));
    QCOMPARE(report->windowTitle(), QString("Report for Anna Berg"));
    QVERIFY(!report->cboRange->isVisible());
    // Every entry of her list, also those of November and January.
    const QList<QStringList> expected{
        {"Project", "Week 48 (24/11/2014)", "Week 49 (01/12/2014)", "Week 50 (08/12/2014)", "Week 1 (29/12/2014)",
         "Total"},
        {"Alpha", "2", "3.88", "0.33", "4", "10.21"},
        {"Beta", "0", "7.88", "0.33", "0", "8.21"},
        {"Gamma", "0", "0", "0.33", "0", "0.33"},
        {"Total", "2", "11.75", "1", "4", "18.75"}};
    QCOMPARE(shown(report->tblReport), expected);
    QCOMPARE(charted(chartOf(report), "Project"), expected);
    // The list's own total is the report's.
    QVERIFY(employee.window->lblStatus->text().startsWith("Total hours: 18.75 "));

    // It goes with the window: the next person at the computer does not find it.
    QPointer<frmReport> gone(report);
    employee.window->close();
    employee.window.reset();
    QVERIFY(!gone);
}

void tst_frmreport::missingChartModuleIsSaid()
{
    // The module is found beside the program, so this test runs itself once more from a folder
    // with no modules: a hard link keeps the program's own path there (a copy where the temporary
    // folder lies on another file system).
    if (!qEnvironmentVariableIsSet("QUORVEL_TEST_NO_MODULES")) {
        QTemporaryDir place(QCoreApplication::applicationDirPath() + "/../chartless-XXXXXX");
        QVERIFY(place.isValid() && QDir(place.path()).mkdir("bin"));
        const QString program = place.filePath("bin/tst_frmreport");
        const QByteArray from = QCoreApplication::applicationFilePath().toLocal8Bit();
        if (::link(from.constData(), program.toLocal8Bit().constData()) != 0)
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUORVEL_TEST_NO_MODULES", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(program, {"missingChartModuleIsSaid"});
        QVERIFY(child.waitForFinished(240000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains("PASS   : tst_frmreport::missingChartModuleIsSaid()"), qPrintable(output));
        return;
    }
    frmReport *report = openOfficeReport();
    QVERIFY(report);
    // The table as ever; in the chart's place, why there is none.
    QCOMPARE(shown(report->tblReport), reports::textRows(report->table()));
    auto *why = qobject_cast<QLabel *>(report->chartReport);
    QVERIFY(why);
    QVERIFY(why->isVisible());
    QVERIFY2(why->text().startsWith("The chart cannot be shown: ") && why->text().contains("quorvel_reportchart"),
             qPrintable(why->text()));
    // Saving the chart says the same, and leaves no file.
    const QString pngPath = m_folder->home() + "/chart.png";
    ModalDriver driver;
    saveAs(driver, pngPath, "Report 2014-12-01 to 2014-12-31.png");
    driver.expectMessage("quorvel_reportchart", "OK");
    QTest::mouseClick(report->btnExportPng, Qt::LeftButton);
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(!QFile::exists(pngPath));
}

QTEST_MAIN(tst_frmreport)
#include "tst_frmreport.moc"
