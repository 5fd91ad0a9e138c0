/*
 * Builds the fixed toolbar of the time registration window from the two clocking actions it is
 * handed, three actions it makes itself, and spacers between them. Each click emits a signal and
 * then runs the handler registered under the clicked action's name. The Actions button instead
 * opens a drop-down whose entries are routed under their own names. Handlers are looked up at
 * click time, so setHandlers may come after construction.
 */
#include "timestamptoolbar.h"

#include "ui/images.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {
QIcon icon(const char *file)
{
    return images::icon(QLatin1String(file));
}
} // namespace

TimestampToolbar::TimestampToolbar(QAction *clockIn, QAction *clockOut, QWidget *parent)
    : QToolBar(parent), toolClockIn(clockIn), toolClockOut(clockOut)
{
    setObjectName(QStringLiteral("tmToolInstance"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    // Hiding the toolbar would hide the only way to the time sheet.
    toggleViewAction()->setVisible(false);

    toolClockIn->setIcon(icon("clockin.png"));
    toolClockOut->setIcon(icon("clockout.png"));
    toolTimecard = new QAction(icon("report.png"), tr("Timesheet"), this);
    toolTimecard->setObjectName(QStringLiteral("toolTimecard"));
    toolTimecard->setToolTip(tr("Create a time card for printing"));
    toolActions = new QAction(icon("settings.png"), tr("Actions"), this);
    toolActions->setObjectName(QStringLiteral("toolActions"));
    toolClose = new QAction(icon("exit.png"), tr("Close"), this);
    toolClose->setObjectName(QStringLiteral("toolClose"));
    toolClose->setToolTip(tr("Close the window"));

    // The order is clock in, clock out, a stretching space, Timesheet, a 16-pixel gap, Actions,
    // another stretching space, Close. The last stretch pushes Close to the far end.
    addItem(toolClockIn);
    addItem(toolClockOut);
    addSpace("ToolItem2", true);
    addItem(toolTimecard);
    addSpace("ToolItem3", false);
    addItem(toolActions);
    addSpace("ToolItem1", true);
    addItem(toolClose);

    tmToolInstance_Open();
}

void TimestampToolbar::setHandlers(const Handlers &handlers)
{
    m_handlers = handlers;
}

void TimestampToolbar::addItem(QAction *item)
{
    // Every action starts enabled, including the two handed in, whatever state they had before.
    item->setEnabled(true);
    addAction(item);
    // The Actions button only opens its drop-down, so it gets no trigger connection of its own.
    if (item == toolActions)
        return;
    connect(item, &QAction::triggered, this, [this, item] {
        emit tmToolInstance_Action(item);
        // The signal goes out before the handler runs, so listeners see the click first.
        route(item, nullptr);
    });
}

void TimestampToolbar::addSpace(const char *name, bool flexible)
{
    auto *space = new QWidget(this);
    space->setObjectName(QLatin1String(name));
    if (flexible)
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        space->setFixedWidth(16);
    addWidget(space)->setObjectName(QLatin1String(name));
}

void TimestampToolbar::tmToolInstance_Open()
{
    actionsMenu = new QMenu(this);
    actionsMenu->setObjectName(QStringLiteral("toolActionsMenu"));
    actionsMenu->addAction(tr("Start new period"))->setObjectName(QStringLiteral("newPeriodMenu"));
    actionsMenu->addAction(tr("Change password"))->setObjectName(QStringLiteral("changePassMenu"));
    actionsMenu->addSeparator();
    actionsMenu->addAction(tr("Export list as CSV..."))->setObjectName(QStringLiteral("exportCsvMenu"));
    toolActions->setMenu(actionsMenu);
    // InstantPopup opens the drop-down on any press of the button rather than only on its arrow.
    if (auto *button = qobject_cast<QToolButton *>(widgetForAction(toolActions)))
        button->setPopupMode(QToolButton::InstantPopup);
    connect(actionsMenu, &QMenu::triggered, this, [this](QAction *entry) {
        emit tmToolInstance_DropDownMenuAction(toolActions, entry);
        route(toolActions, entry);
    });
}

void TimestampToolbar::route(QAction *item, QAction *entry)
{
    // Drop-down entries only count for the Actions button.
    if (entry && item != toolActions)
        return;
    // A drop-down entry is looked up under its own name, such as newPeriodMenu. A name with no
    // registered handler does nothing.
    if (const Handler handler = m_handlers.value((entry ? entry : item)->objectName()))
        handler();
}
