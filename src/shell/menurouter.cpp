/*
 * Routes menu items to handlers by object name and keeps their enabled state current. of finds or
 * makes the single router that is a direct child of a bar. Its constructor connects every named
 * action once, so items added to the bar later are not routed. A triggered item goes to run, which
 * tries a registered handler, then the focused control's Edit handler, then the built-in quit.
 * refresh recomputes every item's enabled state when handlers or flags change, when the focus
 * moves and before any menu opens.
 */
#include "menurouter.h"

#include "editcommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {
const char *const autoEnableProperty = "autoEnable";
const QString quitItem = QStringLiteral("FileQuit");
} // namespace

MenuRouter *MenuRouter::of(QMenuBar *bar)
{
    // Repeated calls return the same router, so handlers from several AddMenuHandlers calls
    // accumulate on it.
    if (auto *router = bar->findChild<MenuRouter *>(QString(), Qt::FindDirectChildrenOnly))
        return router;
    return new MenuRouter(bar);
}

MenuRouter::MenuRouter(QMenuBar *bar) : QObject(bar), m_bar(bar)
{
    for (QAction *menuAction : bar->actions()) {
        QMenu *menu = menuAction->menu();
        if (!menu)
            continue;
        // The Edit items follow the focus; look again just before a menu opens.
        connect(menu, &QMenu::aboutToShow, this, &MenuRouter::refresh);
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || action->objectName().isEmpty())
                continue;
            // An item made without the autoEnable property counts as switched on.
            if (!action->property(autoEnableProperty).isValid())
                action->setProperty(autoEnableProperty, true);
            connect(action, &QAction::triggered, this, [this, action] { run(action); });
            m_items << action;
        }
    }
    // The focus is noted before refresh, so the Edit items reflect the control that just gained
    // it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        noteFocus(now);
        refresh();
    });
    refresh();
}

QAction *MenuRouter::item(const QString &name) const
{
    for (QAction *action : m_items) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

void MenuRouter::addHandlers(const Handlers &handlers)
{
    // A name registered again replaces its earlier handler.
    for (auto it = handlers.cbegin(); it != handlers.cend(); ++it)
        m_handlers.insert(it.key(), it.value());
    refresh();
}

void MenuRouter::setAutoEnable(const QString &name, bool on)
{
    if (QAction *action = item(name)) {
        action->setProperty(autoEnableProperty, on);
        refresh();
    }
}

bool MenuRouter::autoEnable(const QString &name) const
{
    const QAction *action = item(name);
    return action && action->property(autoEnableProperty).toBool();
}

void MenuRouter::refresh()
{
    for (QAction *action : std::as_const(m_items))
        action->setEnabled(action->property(autoEnableProperty).toBool() && canServe(action));
}

bool MenuRouter::canServe(QAction *item) const
{
    const QString name = item->objectName();
    // The quit item can always be served, so only its flag decides whether it is enabled.
    return m_handlers.contains(name) || name == quitItem
        || (editCommands::handlerFor(focusWidget(), name) != nullptr);
}

void MenuRouter::run(QAction *item)
{
    const QString name = item->objectName();
    // A registered handler wins over an Edit handler of the same name, and both win over quitting.
    if (const Handler handler = m_handlers.value(name)) {
        handler();
    } else if (const Handler edit = editCommands::handlerFor(focusWidget(), name)) {
        edit();
    } else if (name == quitItem) {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    }
}

namespace {
bool isMenu(const QWidget *widget)
{
    return qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QMenu *>(widget);
}
} // namespace

QWidget *MenuRouter::focusWidget() const
{
    // A window's own bar follows that window's focus; the application's bar the active one's.
    QWidget *focus = m_bar->parentWidget() ? m_bar->window()->focusWidget()
                                           : QApplication::focusWidget();
    // While the bar or a menu holds the focus, the control noted before the menus opened stands
    // in. It is null if that control has been deleted.
    return isMenu(focus) ? m_lastFocus.data() : focus;
}

void MenuRouter::noteFocus(QWidget *now)
{
    if (!now || isMenu(now))
        return;
    // A window's own bar notes focus only inside its window; the parentless application bar notes
    // any widget.
    if (!m_bar->parentWidget() || now->window() == m_bar->window())
        m_lastFocus = now;
}

void AddMenuHandlers(QMenuBar *bar, const MenuRouter::Handlers &handlers)
{
    MenuRouter::of(bar)->addHandlers(handlers);
}

void setAutoEnable(QMenuBar *bar, const QString &name, bool on)
{
    MenuRouter::of(bar)->setAutoEnable(name, on);
}

bool autoEnable(QMenuBar *bar, const QString &name)
{
    return MenuRouter::of(bar)->autoEnable(name);
}

QAction *menuItem(QMenuBar *bar, const QString &name)
{
    return MenuRouter::of(bar)->item(name);
}
