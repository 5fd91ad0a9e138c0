#pragma once

#include <QWidget>

class DbConnection;

// The settings of a shared computer: forgotten clock-outs and idle windows.
class OfficeSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit OfficeSettingsTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

private:
    DbConnection &m_db;
};
