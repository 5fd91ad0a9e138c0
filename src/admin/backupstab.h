#pragma once

#include <QWidget>

class DbConnection;
class QLabel;
class QPushButton;
class QTreeWidget;

// The copies of the data file made before destructive actions, and restoring one.
class BackupsTab : public QWidget {
    Q_OBJECT
public:
    explicit BackupsTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the backups folder.
    void load();

    QLabel *lblFolder;
    QTreeWidget *lstBackups;
    QPushButton *btnBackupNow;
    QPushButton *btnRestore;

private:
    void lstBackups_Change();
    void btnBackupNow_Action();
    void btnRestore_Action();
    void restore(const QString &name, const QString &when);
    // Every window that shows data from the file reads it anew.
    void refreshWindows();

    DbConnection &m_db;
};
