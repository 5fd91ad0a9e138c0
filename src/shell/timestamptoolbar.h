#pragma once

#include <QHash>
#include <QString>
#include <QToolBar>

#include <functional>

class QAction;
class QMenu;
class QToolButton;

// The toolbar of the time registration window. The window owns the two clocking actions
// and hands them in, so the toolbar buttons and the window's command state are one thing.
class TimestampToolbar : public QToolBar {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using Handlers = QHash<QString, Handler>;

    TimestampToolbar(QAction *clockIn, QAction *clockOut, QWidget *parent = nullptr);

    // Runs the handler registered under the clicked item's or drop-down entry's name:
    // toolClockIn, toolClockOut, toolTimecard, toolClose, newPeriodMenu, changePassMenu,
    // exportCsvMenu.
    void setHandlers(const Handlers &handlers);

    QAction *toolClockIn;
    QAction *toolClockOut;
    QAction *toolTimecard;
    QAction *toolActions;
    QAction *toolClose;
    // The drop-down of toolActions; made by the open step.
    QMenu *actionsMenu = nullptr;

signals:
    void tmToolInstance_Action(QAction *item);
    void tmToolInstance_DropDownMenuAction(QAction *item, QAction *entry);

private:
    void tmToolInstance_Open();
    void addItem(QAction *item);
    void addSpace(const char *name, bool flexible);
    void route(QAction *item, QAction *entry);

    Handlers m_handlers;
};
