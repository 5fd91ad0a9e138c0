#pragma once

#include <QMainWindow>
#include <QPointer>

class DbConnection;
class OfficePage;
class QStackedWidget;
class SettingsPage;
class SettingsToolbar;
class UsersPage;

// The administration window behind the administrator password: employees on one page,
// the general settings and the projects on the second, the office's tools on the third.
class frmSettings : public QMainWindow {
    Q_OBJECT
public:
    // Brings the open window to the front, or makes one and asks for the password.
    static void showSettings(DbConnection &db);
    // The open window, if any.
    static frmSettings *instance() { return s_instance; }

    // Refreshes the users, the general settings, the projects and the office page.
    void updateList();

    SettingsToolbar *SettingsToolbarInstance;
    QStackedWidget *pagePnl;
    UsersPage *usersPage;
    SettingsPage *settingsPage;
    OfficePage *officePage;

public slots:
    void SettingsToolbarInstance_Action(QAction *item);
    void _CloseMenuItem_Action();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit frmSettings(DbConnection &db);
    // The gate is a sheet of this window. Opened before the display has put the window on
    // the screen, a sheet may never be drawn there, so the gate waits for the window first.
    void waitUntilOnScreen();
    static constexpr int exposeWaitMs = 3000;
    // The password gate and the rest of the opening; closes the window when refused.
    void openGate();
    void refuse(const QString &message, const QString &explanation);

    DbConnection &m_db;
    static QPointer<frmSettings> s_instance;
};
