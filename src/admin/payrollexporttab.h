#pragma once

#include <QWidget>

class DbConnection;
class QDateEdit;
class QLabel;
class QPushButton;

// Exports every employee's entries of a date range for payroll.
class PayrollExportTab : public QWidget {
    Q_OBJECT
public:
    explicit PayrollExportTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

    QDateEdit *dteFrom;
    QDateEdit *dteTo;
    QPushButton *btnExport;
    QLabel *lblExplain;

public slots:
    void btnExport_Action();

private:
    DbConnection &m_db;
    bool m_rangeSet = false;
};
