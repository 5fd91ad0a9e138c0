#pragma once

#include "report.h"

#include <QWidget>

class DbConnection;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableWidget;

// A report window: hours as a table with row and column totals and the same figures as
// stacked bars beside it, the counting rule below, and the commands that save it. The
// administrator's window counts every employee over a period and grouping of their choice;
// an employee's counts the entries of their own list per project and week.
class frmReport : public QWidget {
    Q_OBJECT
public:
    // The administrator's report, a window of `owner`'s, so it closes with it.
    static frmReport *showOffice(DbConnection &db, QWidget *owner);
    // One employee's own report, a window of their time registration window.
    static frmReport *showEmployee(DbConnection &db, qint64 employeeId, QWidget *owner);

    const reports::Table &table() const { return m_table; }
    // Counts anew from the store.
    void refresh();

    QComboBox *cboRange;
    QDateEdit *dteFrom;
    QDateEdit *dteTo;
    QComboBox *cboGrouping;
    QTableWidget *tblReport;
    QWidget *chartReport; // the chart, or why it cannot be shown
    QScrollArea *scrlChart;
    QSplitter *splitReport;
    QLabel *lblFooter;
    QPushButton *btnExportCsv;
    QPushButton *btnExportPdf;
    QPushButton *btnExportPng;

public slots:
    void btnExportCsv_Action();
    void btnExportPdf_Action();
    void btnExportPng_Action();

private:
    frmReport(DbConnection &db, qint64 employeeId, QWidget *owner);
    void cboRange_Change();
    void showTable();
    QString fileName(const QString &suffix) const;
    // Where to save; empty when cancelled.
    QString chooseFile(const QString &title, const QString &filter, const QString &suffix);
    void saved(bool ok, const QString &path, const QString &error);

    DbConnection &m_db;
    qint64 m_employeeId; // 0: every employee
    reports::Table m_table;
    bool m_settingDates = false;
};
