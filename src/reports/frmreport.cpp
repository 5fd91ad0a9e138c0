/*
 * Runs the report window: it picks the entries to count, shows the resulting reports::Table as a
 * table and a chart, and saves it. In the office form (employee id 0) a period, two dates and a
 * grouping choose what is counted; in an employee's form those controls are hidden. Changes flow
 * one way: cboRange_Change sets the dates from the period, refresh reads m_table from the store,
 * and showTable fills the table, sizes the splitter, redraws the chart and sets the footer. The
 * export actions write a copy of m_table to a file the user picks.
 */
#include "frmreport.h"

#include "reportchart.h"
#include "reportexport.h"
#include "reportrange.h"

#include "data/appclock.h"
#include "timesheet/timesheetcommand.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

using reports::Grouping;
using reportRange::Period;

namespace {
QDateEdit *dateEdit(QWidget *parent, const char *name)
{
    auto *edit = ui::named(new QDateEdit(parent), name);
    edit->setCalendarPopup(true);
    return edit;
}
} // namespace

frmReport *frmReport::showOffice(DbConnection &db, QWidget *owner)
{
    // An id of 0 selects the office report of every employee; the window deletes itself when
    // closed, so the returned pointer is only good while it is open.
    auto *window = new frmReport(db, 0, owner);
    window->show();
    return window;
}

frmReport *frmReport::showEmployee(DbConnection &db, qint64 employeeId, QWidget *owner)
{
    auto *window = new frmReport(db, employeeId, owner);
    window->show();
    return window;
}

// Builds every control first, lays them out by mode, then sets the first period and connects the
// signals last, so building the window runs exactly one count.
frmReport::frmReport(DbConnection &db, qint64 employeeId, QWidget *owner)
    : QWidget(owner, Qt::Window), m_db(db), m_employeeId(employeeId)
{
    setObjectName(QStringLiteral("frmReport"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Report"));

    cboRange = ui::named(new QComboBox(this), "cboRange");
    cboRange->addItem(tr("This week"), int(Period::ThisWeek));
    cboRange->addItem(tr("Last week"), int(Period::LastWeek));
    cboRange->addItem(tr("This month"), int(Period::ThisMonth));
    cboRange->addItem(tr("Last month"), int(Period::LastMonth));
    cboRange->addItem(tr("Chosen range"), int(Period::Chosen));
    dteFrom = dateEdit(this, "dteFrom");
    dteTo = dateEdit(this, "dteTo");
    cboGrouping = ui::named(new QComboBox(this), "cboGrouping");
    for (Grouping g : {Grouping::ProjectEmployee, Grouping::EmployeeWeek, Grouping::ProjectWeek, Grouping::EmployeeDay})
        cboGrouping->addItem(reports::groupingName(g), int(g));

    tblReport = ui::named(new QTableWidget(this), "tblReport");
    tblReport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblReport->setTabKeyNavigation(false);
    tblReport->verticalHeader()->hide();
    tblReport->verticalHeader()->setDefaultSectionSize(tblReport->fontMetrics().height() + 6);
    QString chartError;
    chartReport = reportChart::createView(this, &chartError);
    // When no chart view can be made, a wrapped label with the reason takes the chart's place, so
    // the table and exports still work.
    if (!chartReport) {
        auto *why = new QLabel(tr("The chart cannot be shown: %1").arg(chartError), this);
        why->setWordWrap(true);
        chartReport = why;
    }
    ui::named(chartReport, "chartReport");
    chartReport->setMinimumSize(360, 300);
    // A chart of many rows grows taller than the window and scrolls.
    scrlChart = ui::named(new QScrollArea(this), "scrlChart");
    // A resizable scroll area keeps the chart as wide as the area and at least as tall as its
    // minimum height, which showTable raises with the row count.
    scrlChart->setWidgetResizable(true);
    scrlChart->setFrameShape(QFrame::NoFrame);
    scrlChart->setWidget(chartReport);
    lblFooter = ui::named(new QLabel(this), "lblFooter");
    lblFooter->setWordWrap(true);
    lblFooter->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnExportCsv = ui::named(new QPushButton(tr("Export table as CSV..."), this), "btnExportCsv");
    btnExportPdf = ui::named(new QPushButton(tr("Save report as PDF..."), this), "btnExportPdf");
    btnExportPng = ui::named(new QPushButton(tr("Save chart as PNG..."), this), "btnExportPng");

    auto *choices = new QHBoxLayout;
    if (employeeId) {
        // An employee's own report counts every entry of their list, per project and week.
        for (QWidget *w : {static_cast<QWidget *>(cboRange), static_cast<QWidget *>(dteFrom),
                           static_cast<QWidget *>(dteTo), static_cast<QWidget *>(cboGrouping)})
            w->hide();
        // Set before the signals are connected, so choosing this grouping does not start a count
        // of its own.
        cboGrouping->setCurrentIndex(cboGrouping->findData(int(Grouping::ProjectWeek)));
        choices->addWidget(new QLabel(tr("Hours per project and week, over every entry of your list."), this));
    } else {
        auto *lblRange = new QLabel(tr("&Period:"), this);
        lblRange->setBuddy(cboRange);
        auto *lblFrom = new QLabel(tr("&From:"), this);
        lblFrom->setBuddy(dteFrom);
        auto *lblTo = new QLabel(tr("&To:"), this);
        lblTo->setBuddy(dteTo);
        auto *lblGrouping = new QLabel(tr("&Grouping:"), this);
        lblGrouping->setBuddy(cboGrouping);
        for (QWidget *w : {static_cast<QWidget *>(lblRange), static_cast<QWidget *>(cboRange),
                           static_cast<QWidget *>(lblFrom), static_cast<QWidget *>(dteFrom),
                           static_cast<QWidget *>(lblTo), static_cast<QWidget *>(dteTo),
                           static_cast<QWidget *>(lblGrouping), static_cast<QWidget *>(cboGrouping)})
            choices->addWidget(w);
    }
    choices->addStretch();

    splitReport = ui::named(new QSplitter(Qt::Horizontal, this), "splitReport");
    splitReport->addWidget(tblReport);
    splitReport->addWidget(scrlChart);
    splitReport->setChildrenCollapsible(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnExportCsv);
    buttons->addWidget(btnExportPdf);
    buttons->addWidget(btnExportPng);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(splitReport, 1);
    layout->addWidget(lblFooter);
    layout->addLayout(buttons);

    // Last month first: the period an office usually bills and pays.
    cboRange->setCurrentIndex(cboRange->findData(int(Period::LastMonth)));
    // Called by hand since the combo's signal is connected only on the next line; this first call
    // fills the dates and counts once.
    cboRange_Change();
    connect(cboRange, &QComboBox::currentIndexChanged, this, &frmReport::cboRange_Change);
    // A date the user edits switches the period to Chosen, whose change handler returns at once,
    // and then counts; if Chosen was already selected no signal fires, so each edit still counts
    // exactly once. Dates set by cboRange_Change are skipped through m_settingDates.
    const auto datesChanged = [this] {
        if (m_settingDates)
            return;
        cboRange->setCurrentIndex(cboRange->findData(int(Period::Chosen)));
        refresh();
    };
    connect(dteFrom, &QDateEdit::dateChanged, this, datesChanged);
    connect(dteTo, &QDateEdit::dateChanged, this, datesChanged);
    connect(cboGrouping, &QComboBox::currentIndexChanged, this, &frmReport::refresh);
    connect(btnExportCsv, &QPushButton::clicked, this, &frmReport::btnExportCsv_Action);
    connect(btnExportPdf, &QPushButton::clicked, this, &frmReport::btnExportPdf_Action);
    connect(btnExportPng, &QPushButton::clicked, this, &frmReport::btnExportPng_Action);

    resize(1000, 600);
}

void frmReport::cboRange_Change()
{
    const auto period = Period(cboRange->currentData().toInt());
    if (period == Period::Chosen)
        return;
    const auto [from, to] = reportRange::of(period, appClock::now().date());
    // Without the flag each of the two setDate calls would switch the period to Chosen and count,
    // undoing the period just chosen.
    m_settingDates = true;
    dteFrom->setDate(from);
    dteTo->setDate(to);
    m_settingDates = false;
    refresh();
}

void frmReport::refresh()
{
    const auto grouping = Grouping(cboGrouping->currentData().toInt());
    if (m_employeeId) {
        m_table = reports::readEmployee(m_db, m_employeeId, grouping);
    } else {
        // Dates the wrong way round are a range of their own: from the earlier to the later.
        const QDate from = qMin(dteFrom->date(), dteTo->date()), to = qMax(dteFrom->date(), dteTo->date());
        m_table = reports::read(m_db, grouping, from, to);
    }
    // On a failed count the window shows an empty table of the same grouping instead of the last
    // figures, then reports the error; failed keeps the error because m_table is reset first.
    if (m_table.error) {
        const reports::Table failed = m_table;
        m_table = reports::Table();
        m_table.grouping = grouping;
        showTable();
        ui::dbErrorMsg(*failed.error, this);
        return;
    }
    if (m_employeeId)
        setWindowTitle(tr("Report for %1").arg(m_table.employeeName));
    showTable();
}

void frmReport::showTable()
{
    // textRows gives the heading line first and the totals line last, so rows holds at least two
    // lines and the table gets one row per report row plus the totals.
    const QList<QStringList> rows = reports::textRows(m_table);
    const QStringList &heading = rows.first();
    tblReport->clear();
    tblReport->setColumnCount(int(heading.size()));
    tblReport->setRowCount(int(rows.size() - 1));
    tblReport->setHorizontalHeaderLabels(heading);
    QFont bold = tblReport->font();
    bold.setBold(true);
    for (int r = 1; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            // Column 0 holds the labels; every other column holds hours, aligned right so the
            // figures line up.
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The totals: the last column and the last row.
            if (r == rows.size() - 1 || c == rows[r].size() - 1)
                item->setFont(bold);
            tblReport->setItem(r - 1, c, item);
        }
    }
    tblReport->resizeColumnsToContents();
    // The table gets the width its columns need, the totals included, up to half the window.
    // Laid out first, so a window not yet shown gives its splitter the width it will have.
    layout()->activate();
    const int total = splitReport->width();
    // The header's length plus the table's frame (its width beyond the viewport) shows every
    // column unclipped; when the vertical scrollbar is hidden its width is added too, so the
    // columns still fit once rows need scrolling.
    int wanted = tblReport->horizontalHeader()->length() + tblReport->width() - tblReport->viewport()->width();
    if (!tblReport->verticalScrollBar()->isVisible())
        wanted += tblReport->verticalScrollBar()->sizeHint().width();
    // For example a 1000-pixel splitter with 620 pixels wanted gives the table 500 and the chart
    // 500; with 300 wanted it gives 300 and 700.
    const int tableWidth = std::min(wanted, total / 2);
    splitReport->setSizes({tableWidth, total - tableWidth});

    // The minimum height follows the row count at this window's font; the scroll area turns any
    // excess over the window's height into scrolling.
    chartReport->setMinimumHeight(chartHeight(m_table.rows.size(), fontMetrics().lineSpacing()));
    reportChart::show(chartReport, m_table);
    lblFooter->setText(reports::countingRule(m_table));
}

QString frmReport::fileName(const QString &suffix) const
{
    if (m_employeeId)
        // A name is no path: its slashes would name folders.
        return tr("Report for %1.%2").arg(QString(m_table.employeeName).replace(u'/', u'-').replace(u'\\', u'-'), suffix);
    return tr("Report %1 to %2.%3").arg(m_table.from.toString(Qt::ISODate), m_table.to.toString(Qt::ISODate), suffix);
}

QString frmReport::chooseFile(const QString &title, const QString &filter, const QString &suffix)
{
    return timesheet::chooseFileToSave(this, title, filter, suffix, fileName(suffix));
}

void frmReport::saved(bool ok, const QString &path, const QString &error)
{
    if (!ok) {
        ui::messageDialog(this, QMessageBox::Warning, tr("The report was not saved."),
                          tr("Writing \"%1\" failed: %2").arg(QDir::toNativeSeparators(path), error), {tr("OK")});
    }
}

void frmReport::btnExportCsv_Action()
{
    // What the window shows now, even if it counts anew meanwhile.
    const reports::Table table = m_table;
    // alive becomes null if the window is deleted while the file is being chosen, and then nothing
    // is written, as this object is gone.
    QPointer<frmReport> alive(this);
    const QString path = chooseFile(tr("Choose where to save the table."), tr("CSV file (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty() || !alive)
        return;
    QString error;
    saved(reportExport::writeCsv(table, path, &error), path, error);
}

void frmReport::btnExportPdf_Action()
{
    const reports::Table table = m_table;
    reportExport::Heading heading;
    if (m_employeeId) {
        heading.title = tr("Report for %1").arg(m_table.employeeName);
        heading.subtitle = tr("Hours per project and week, over every entry of the list.");
    } else {
        heading.title = tr("Report: %1").arg(reports::groupingName(table.grouping));
        heading.subtitle = tr("Entries whose clock-in falls from %1 to %2.")
                               .arg(QLocale().toString(table.from, QLocale::LongFormat),
                                    QLocale().toString(table.to, QLocale::LongFormat));
    }
    QPointer<frmReport> alive(this);
    const QString path = chooseFile(tr("Choose where to save the report."), tr("PDF file (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty() || !alive)
        return;
    QString error;
    saved(reportExport::writePdf(table, heading, path, &error), path, error);
}

void frmReport::btnExportPng_Action()
{
    const reports::Table table = m_table;
    // At least 800 by 500 pixels and never below the chart's minimum, so a chart of many rows
    // keeps readable bars: a 400 by 300 view whose minimum height is 900 saves at 800 by 900.
    const QSize size = chartReport->size().expandedTo(QSize(800, 500)).expandedTo(chartReport->minimumSize());
    QPointer<frmReport> alive(this);
    const QString path = chooseFile(tr("Choose where to save the chart."), tr("PNG picture (*.png)"), QStringLiteral("png"));
    if (path.isEmpty() || !alive)
        return;
    QString error;
    saved(reportExport::writePng(table, path, size, &error), path, error);
}
