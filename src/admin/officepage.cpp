/*
 * Builds the office tab set. Each tab gets the same database connection and is a child of the tab
 * widget. load() refreshes the five tabs it keeps pointers to. The reports tab is not kept in a
 * member and is not refreshed by load().
 */
#include "officepage.h"

#include "backupstab.h"
#include "historytab.h"
#include "holidaystab.h"
#include "officesettingstab.h"
#include "payrollexporttab.h"

#include "reports/reportstab.h"

#include "ui/named.h"

#include <QTabWidget>
#include <QVBoxLayout>

OfficePage::OfficePage(DbConnection &db, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OfficePage"));
    tabs = ui::named(new QTabWidget(this), "tabsOffice");
    officeSettings = new OfficeSettingsTab(db, tabs);
    payrollExport = new PayrollExportTab(db, tabs);
    history = new HistoryTab(db, tabs);
    backups = new BackupsTab(db, tabs);
    tabs->addTab(officeSettings, tr("Shared computer"));
    tabs->addTab(payrollExport, tr("Payroll export"));
    tabs->addTab(history, tr("Edit history"));
    tabs->addTab(backups, tr("Backups"));
    // Owned by the tab widget; no member refers to it.
    tabs->addTab(new ReportsTab(db, tabs), tr("Reports"));
    holidays = new HolidaysTab(db, tabs);
    tabs->addTab(holidays, tr("Holidays"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 13, 20, 20);
    layout->addWidget(tabs);
}

void OfficePage::load()
{
    officeSettings->load();
    payrollExport->load();
    history->load();
    backups->load();
    holidays->load();
}
