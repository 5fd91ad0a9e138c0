#pragma once

#include <QWidget>

class DbConnection;
class QComboBox;
class QLabel;
class QTreeWidget;

// The recorded changes to one employee's entries.
class HistoryTab : public QWidget {
    Q_OBJECT
public:
    explicit HistoryTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

    QComboBox *cboEmployee;
    QTreeWidget *lstHistory;
    QLabel *lblHistoryStatus;

    // The columns of lstHistory.
    enum Column { When, By, What, Entry, Details, ColumnCount };

public slots:
    void cboEmployee_Change();

private:
    DbConnection &m_db;
};
