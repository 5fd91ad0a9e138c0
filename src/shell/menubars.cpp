/*
 * Builds the application's two menu bars from item tables. addMenu turns each Item into a QAction,
 * or a separator, named after the item, with its translated caption, shortcut, menu role, icon and
 * an autoEnable property. MainMenuBar and timestampMenuBar assemble their menus this way and then
 * attach a MenuRouter. The router collects only the actions present at that moment, so every item
 * must be added first. Captions are marked for the MenuBar catalogue with QT_TRANSLATE_NOOP and
 * translated when the menu is built.
 */
#include "menubars.h"

#include "menurouter.h"

#include "ui/images.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>

namespace {

// Must match the context in every QT_TRANSLATE_NOOP below, or the captions stay untranslated.
const char *const context = "MenuBar";

// One row of a menu table. The fields after caption have defaults, so a row may stop after its
// caption or its shortcut. An autoEnable of false keeps the item disabled whatever handlers exist,
// until setAutoEnable turns it on.
struct Item {
    const char *name;
    const char *caption; // "-" makes a separator
    QKeySequence shortcut = {};
    QAction::MenuRole role = QAction::NoRole;
    const char *icon = nullptr;
    bool autoEnable = true;
};

QString translated(const char *text)
{
    return QCoreApplication::translate(context, text);
}

QMenu *addMenu(QMenuBar *bar, const char *name, const char *caption,
               std::initializer_list<Item> items)
{
    QMenu *menu = bar->addMenu(translated(caption));
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    for (const Item &item : items) {
        // A caption of "-" yields a separator. It still gets the row's name but no shortcut, role,
        // icon or flag, and the router skips it.
        QAction *action = QLatin1String(item.caption) == QLatin1String("-")
            ? menu->addSeparator()
            : menu->addAction(translated(item.caption));
        action->setObjectName(QLatin1String(item.name));
        if (action->isSeparator())
            continue;
        action->setShortcut(item.shortcut);
        // Only the three special items may wander into an application menu.
        action->setMenuRole(item.role);
        if (item.icon)
            action->setIcon(images::icon(QLatin1String(item.icon)));
        // Kept on the action itself, so MenuRouter can read it when the router is made.
        action->setProperty("autoEnable", item.autoEnable);
    }
    return menu;
}

// Qt::CTRL stands for the Command key on macOS, so cmd(Qt::Key_Q) is Command+Q there and Ctrl+Q
// elsewhere.
QKeySequence cmd(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

void addEditMenu(QMenuBar *bar)
{
    addMenu(bar, "EditMenu", QT_TRANSLATE_NOOP("MenuBar", "&Edit"),
            {
                {"EditUndo", QT_TRANSLATE_NOOP("MenuBar", "&Undo"), cmd(Qt::Key_Z)},
                {"EditSeparator1", "-"},
                {"EditCut", QT_TRANSLATE_NOOP("MenuBar", "Cu&t"), cmd(Qt::Key_X)},
                {"EditCopy", QT_TRANSLATE_NOOP("MenuBar", "&Copy"), cmd(Qt::Key_C)},
                {"EditPaste", QT_TRANSLATE_NOOP("MenuBar", "&Paste"), cmd(Qt::Key_V)},
                {"EditClear", QT_TRANSLATE_NOOP("MenuBar", "&Delete")},
                {"EditSeparator2", "-"},
                {"EditSelectAll", QT_TRANSLATE_NOOP("MenuBar", "Select &All"), cmd(Qt::Key_A)},
            });
}

void addWindowMenu(QMenuBar *bar)
{
    addMenu(bar, "WindowMenu", QT_TRANSLATE_NOOP("MenuBar", "Window"),
            {{"CloseMenuItem", QT_TRANSLATE_NOOP("MenuBar", "Close window"), cmd(Qt::Key_W)}});
}

} // namespace

// Menus appear as File, Edit, Window and Help, in that order. File holds Quit, Preferences and
// About with their menu roles.
QMenuBar *MainMenuBar(QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("MainMenuBar"));
    QMenu *file = addMenu(
        bar, "FileMenu", QT_TRANSLATE_NOOP("MenuBar", "&File"),
        {
            {"FileQuit", QT_TRANSLATE_NOOP("MenuBar", "&Quit"), cmd(Qt::Key_Q), QAction::QuitRole},
            {"toolPrefs", QT_TRANSLATE_NOOP("MenuBar", "Preferences..."), cmd(Qt::Key_Comma),
             QAction::PreferencesRole, "settings_16.png"},
            {"FileAboutQuorvel", QT_TRANSLATE_NOOP("MenuBar", "About Quorvel"), {},
             QAction::AboutRole},
        });
#ifdef Q_OS_MACOS
    // Its three items live in the application menu there.
    file->menuAction()->setVisible(false);
#else
    // Without an application menu, Quit, Preferences and About stay reachable here.
    file->menuAction()->setVisible(true);
#endif
    addEditMenu(bar);
    addWindowMenu(bar);
    addMenu(bar, "HelpMenu", QT_TRANSLATE_NOOP("MenuBar", "Help"),
            {
                {"QuorvelQuickStart", QT_TRANSLATE_NOOP("MenuBar", "Quorvel &Quick Start..."), {},
                 QAction::NoRole, "help_16.png"},
                {"Checkforupdates", QT_TRANSLATE_NOOP("MenuBar", "Check for &updates..."), {},
                 QAction::NoRole, "update_16.png"},
            });
    // Made last so the router sees all four menus; an item added after this is neither routed nor
    // enabled by it.
    MenuRouter::of(bar);
    return bar;
}

QMenuBar *timestampMenuBar(QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("timestampMenuBar"));
    // This first menu reuses the object name FileMenu under the Actions caption. Quit, Preferences
    // and About sit at its end with the same roles as in the main bar.
    addMenu(bar, "FileMenu", QT_TRANSLATE_NOOP("MenuBar", "&Actions"),
            {
                {"clockInItem", QT_TRANSLATE_NOOP("MenuBar", "Clock &In"), cmd(Qt::Key_I)},
                {"clockOutItem", QT_TRANSLATE_NOOP("MenuBar", "Clock &Out"), cmd(Qt::Key_O),
                 QAction::NoRole, nullptr, false},
                {"separator1", "-"},
                {"timecardItem", QT_TRANSLATE_NOOP("MenuBar", "Create timesheet")},
                {"exportCsvItem", QT_TRANSLATE_NOOP("MenuBar", "Export list as CSV...")},
                {"reportItem", QT_TRANSLATE_NOOP("MenuBar", "Show my report...")},
                {"statementItem", QT_TRANSLATE_NOOP("MenuBar", "Monthly statement...")},
                {"changePassItem", QT_TRANSLATE_NOOP("MenuBar", "Change password")},
                {"newPeriodItem", QT_TRANSLATE_NOOP("MenuBar", "New Period")},
                {"FileQuit", QT_TRANSLATE_NOOP("MenuBar", "&Quit"), cmd(Qt::Key_Q), QAction::QuitRole},
                {"toolPrefs", QT_TRANSLATE_NOOP("MenuBar", "Preferences..."), cmd(Qt::Key_Comma),
                 QAction::PreferencesRole, "settings_16.png"},
                {"FileAboutQuorvel", QT_TRANSLATE_NOOP("MenuBar", "About Quorvel"), {},
                 QAction::AboutRole},
            });
    addEditMenu(bar);
    addWindowMenu(bar);
    MenuRouter::of(bar);
    return bar;
}
