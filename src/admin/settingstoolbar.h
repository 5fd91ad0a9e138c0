#pragma once

#include <QToolBar>

class QAction;

// The settings window's toolbar: one toggle button per page. They form one selection, so
// the button of the page shown is the one pressed.
class SettingsToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit SettingsToolbar(QWidget *parent = nullptr);

    QAction *toolAdminUsers;
    QAction *toolAdminAdmin;
    QAction *toolAdminOffice;

signals:
    // A button was clicked; the window tells which by its name.
    void SettingsToolbarInstance_Action(QAction *item);
};
