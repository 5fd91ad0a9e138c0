#pragma once

#include <QWidget>

class DbConnection;

// The copies of the data file made before destructive actions, and restoring one.
class BackupsTab : public QWidget {
    Q_OBJECT
public:
    explicit BackupsTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

private:
    DbConnection &m_db;
};
