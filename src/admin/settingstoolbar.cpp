/*
 * Builds the settings window's toolbar from three checkable page buttons joined in an exclusive
 * action group, so pressing one releases the others. Each button's triggered signal is passed on
 * as SettingsToolbarInstance_Action with the button itself, and the window tells the buttons apart
 * by their object names.
 */
#include "settingstoolbar.h"

#include "ui/images.h"

#include <QAction>
#include <QActionGroup>

namespace {
// Makes a checkable action owned by parent. The object name is what receivers compare, so it must
// stay unique among the page buttons.
QAction *toggleButton(const QString &caption, const char *image, const char *name, QObject *parent)
{
    auto *item = new QAction(images::icon(QLatin1String(image)), caption, parent);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    return item;
}
} // namespace

SettingsToolbar::SettingsToolbar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("SettingsToolbarInstance"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    // Hiding the toolbar would leave no way to the other page.
    toggleViewAction()->setVisible(false);

    toolAdminUsers = toggleButton(tr("Users"), "users.png", "toolAdminUsers", this);
    toolAdminAdmin = toggleButton(tr("Settings"), "admin.png", "toolAdminAdmin", this);
    toolAdminOffice = toggleButton(tr("Office"), "report.png", "toolAdminOffice", this);
    auto *pages = new QActionGroup(this);
    pages->setExclusive(true);
    for (QAction *item : {toolAdminUsers, toolAdminAdmin, toolAdminOffice}) {
        pages->addAction(item);
        addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { emit SettingsToolbarInstance_Action(item); });
    }
}
