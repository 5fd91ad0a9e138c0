#pragma once

#include <QWidget>

class DbConnection;

// The recorded changes to one employee's entries.
class HistoryTab : public QWidget {
    Q_OBJECT
public:
    explicit HistoryTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

private:
    DbConnection &m_db;
};
