/*
 * Shows a short explanation and one button that opens the administrator's report window, or brings
 * back the one already open instead of making a second.
 */
#include "reportstab.h"

#include "frmreport.h"

#include "ui/named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The database connection is kept by reference, so it must outlive this page.
ReportsTab::ReportsTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("ReportsTab"));
    auto *explain = ui::named(new QLabel(tr("Shows where the hours went: per project, employee, week or day, as "
                                            "a table and a bar chart, to look at, print or bill."),
                                         this),
                              "lblReportsExplain");
    explain->setWordWrap(true);
    btnShowReport = ui::named(new QPushButton(tr("Show report..."), this), "btnShowReport");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnShowReport);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explain);
    layout->addLayout(buttons);
    layout->addStretch();
    connect(btnShowReport, &QPushButton::clicked, this, &ReportsTab::btnShowReport_Action);
}

frmReport *ReportsTab::report() const
{
    return m_report;
}

void ReportsTab::btnShowReport_Action()
{
    // m_report is a QPointer, so it turns null once the window is deleted and the next press makes
    // a new one.
    if (m_report) {
        // An open window is refreshed and brought to the front rather than duplicated.
        m_report->refresh();
        m_report->raise();
        m_report->activateWindow();
        return;
    }
    // A window of the settings window's: it closes with it, behind the same password.
    m_report = frmReport::showOffice(m_db, window());
}
