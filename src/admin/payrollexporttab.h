#pragma once

#include <QWidget>

class DbConnection;

// Exports every employee's entries of a date range for payroll.
class PayrollExportTab : public QWidget {
    Q_OBJECT
public:
    explicit PayrollExportTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

private:
    DbConnection &m_db;
};
