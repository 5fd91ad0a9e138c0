/*
 * Lets the administrator choose a date range and save the payroll export as two CSV files. load
 * sets the range once, to the previous whole month. The button handler checks the range and reads
 * every entry through payrollExport::read before it asks for a path. It then writes both files and
 * reports either where they went or why they were not saved.
 */
#include "payrollexporttab.h"

#include "payrollexport.h"

#include "data/appclock.h"
#include "timesheet/listexportcommand.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A date field that opens a calendar pop-up instead of only taking typed dates.
QDateEdit *dateEdit(QWidget *parent, const char *name)
{
    auto *edit = ui::named(new QDateEdit(parent), name);
    edit->setCalendarPopup(true);
    return edit;
}
} // namespace

PayrollExportTab::PayrollExportTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("PayrollExportTab"));
    lblExplain = ui::named(new QLabel(tr("Saves every employee's entries whose clock-in falls between the two "
                                         "dates, both included, as a CSV file, and each employee's totals in "
                                         "a second file beside it whose name ends in \"-summary\"."),
                                      this),
                           "lblExplain");
    lblExplain->setWordWrap(true);
    dteFrom = dateEdit(this, "dteFrom");
    dteTo = dateEdit(this, "dteTo");
    btnExport = ui::named(new QPushButton(tr("Export..."), this), "btnExport");

    auto *form = new QFormLayout;
    form->addRow(tr("From:"), dteFrom);
    form->addRow(tr("To:"), dteTo);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnExport);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblExplain);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(btnExport, &QPushButton::clicked, this, &PayrollExportTab::btnExport_Action);
}

void PayrollExportTab::load()
{
    // The last whole month, the usual payroll period; a range once set stays on refresh.
    if (m_rangeSet)
        return;
    m_rangeSet = true;
    const QDate today = appClock::now().date();
    const QDate firstOfMonth(today.year(), today.month(), 1);
    // From any day of a month, firstOfMonth is that month's first day, so addMonths(-1) gives the
    // previous month's first day and addDays(-1) its last, whatever that month's length.
    dteFrom->setDate(firstOfMonth.addMonths(-1));
    dteTo->setDate(firstOfMonth.addDays(-1));
}

void PayrollExportTab::btnExport_Action()
{
    const QDate from = dteFrom->date();
    const QDate to = dteTo->date();
    // Only a reversed range is refused; equal dates export a single day.
    if (from > to) {
        cmnFunc::simpleMsg(tr("The start date lies after the end date."),
                           tr("Choose a start date on or before the end date."), tr("OK"), this);
        return;
    }
    // Read before the file dialog opens, so a read failure is shown without asking for a path, and
    // the entries written are the ones read here.
    const payrollExport::Export data = payrollExport::read(m_db, from, to);
    if (data.error) {
        ui::dbErrorMsg(*data.error, this);
        return;
    }
    // The tab can be deleted while the file dialog is open; the QPointer then becomes null, and
    // the check below stops before this is used again.
    QPointer<PayrollExportTab> alive(this);
    // The suggested name carries both dates in ISO form (yyyy-MM-dd).
    const QString name = QStringLiteral("Payroll %1 to %2.csv").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    const QString path = timesheet::chooseCsvFile(window(), tr("Choose where to save the payroll export."), name);
    // An empty path ends the export without writing anything.
    if (path.isEmpty() || !alive)
        return;
    if (const auto error = payrollExport::write(data, path)) {
        ui::messageDialog(window(), QMessageBox::Warning, tr("The payroll export was not saved."), *error, {tr("OK")});
        return;
    }
    // Both paths are shown with the platform's separators; the totals' path is derived from the
    // chosen one the same way write derives it.
    ui::messageDialog(window(), QMessageBox::NoIcon, tr("The payroll export is saved."),
                      tr("Entries: %1\nTotals: %2")
                          .arg(QDir::toNativeSeparators(path),
                               QDir::toNativeSeparators(payrollExport::summaryPath(path))),
                      {tr("OK")});
}
