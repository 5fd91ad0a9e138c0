// The time registration window's toolbar: its items, the Actions drop-down and the routing
// of clicks by item name.
#include "shell/timestamptoolbar.h"

#include "support/tempdatafolder.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A window owning the two clocking actions, as the time registration window does.
struct Window {
    // Clock out starts disabled so that items() can show the toolbar enables each item it is
    // handed. The toolbar is built from the window's own two actions and parented to the window,
    // so destroying the QMainWindow deletes the toolbar and both actions with it.
    Window()
    {
        clockIn = new QAction("Clock in", &window);
        clockIn->setObjectName("toolClockIn");
        clockOut = new QAction("Clock out", &window);
        clockOut->setObjectName("toolClockOut");
        clockOut->setEnabled(false);
        toolbar = new TimestampToolbar(clockIn, clockOut, &window);
        window.addToolBar(toolbar);
        window.resize(600, 400);
    }
    // Owns the actions and the toolbar through Qt parenting, so the raw pointers below are valid
    // only while this member lives.
    QMainWindow window;
    QAction *clockIn;
    QAction *clockOut;
    TimestampToolbar *toolbar;
};

// Searches the toolbar's items by objectName and returns the first match, or nullptr when no item
// has that name.
QAction *itemOf(TimestampToolbar *toolbar, const QString &name)
{
    for (QAction *item : toolbar->actions())
        if (item->objectName() == name)
            return item;
    return nullptr;
}

// The widget Qt made for the item, cast to QToolButton. It is nullptr when the item has no widget
// or its widget is not a QToolButton.
QToolButton *buttonOf(TimestampToolbar *toolbar, QAction *item)
{
    return qobject_cast<QToolButton *>(toolbar->widgetForAction(item));
}

} // namespace

class tst_timestamptoolbar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void itemsInOrder();
    void items_data();
    void items();
    void spaces();
    void actionsDropDown();
    void routesByName_data();
    void routesByName();
    void disabledButtonDoesNothing();
    void closeClosesOnlyItsWindow();

private:
    // init creates a fresh data folder before each test function and cleanup destroys it
    // afterwards, so no test sees another's folder.
    std::unique_ptr<TempDataFolder> m_folder;
};

void tst_timestamptoolbar::init()
{
    m_folder = std::make_unique<TempDataFolder>();
}

void tst_timestamptoolbar::cleanup()
{
    m_folder.reset();
}

void tst_timestamptoolbar::itemsInOrder()
{
    Window w;
    QCOMPARE(w.toolbar->objectName(), QString("tmToolInstance"));
    QStringList names;
    for (QAction *item : w.toolbar->actions())
        names << item->objectName();
    // Eight items in this order: Clock in, Clock out, a flexible space, Timesheet, a fixed space,
    // Actions, another flexible space and Close. spaces() shows which of the ToolItem names are
    // the flexible ones.
    QCOMPARE(names, (QStringList{"toolClockIn", "toolClockOut", "ToolItem2", "toolTimecard",
                                 "ToolItem3", "toolActions", "ToolItem1", "toolClose"}));
    // The window's own actions are the buttons.
    QCOMPARE(w.toolbar->toolClockIn, w.clockIn);
    QCOMPARE(w.toolbar->toolClockOut, w.clockOut);
    // Index 1 holds the very pointer the window created, placed straight after Clock in.
    QCOMPARE(w.toolbar->actions().at(1), w.clockOut);
}

void tst_timestamptoolbar::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("helpTag"); // empty: the caption serves
    QTest::newRow("clock in") << "toolClockIn" << "Clock in" << "";
    QTest::newRow("clock out") << "toolClockOut" << "Clock out" << "";
    // A non-empty helpTag means the tooltip must differ from the caption.
    QTest::newRow("timesheet") << "toolTimecard" << "Timesheet" << "Create a time card for printing";
    QTest::newRow("actions") << "toolActions" << "Actions" << "";
    QTest::newRow("close") << "toolClose" << "Close" << "Close the window";
}

void tst_timestamptoolbar::items()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, helpTag);
    Window w;
    QAction *item = itemOf(w.toolbar, name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    // An empty helpTag expects the tooltip to equal the caption. For example, Actions expects
    // "Actions" and Close expects "Close the window".
    QCOMPARE(item->toolTip(), helpTag.isEmpty() ? caption : helpTag);
    QVERIFY(!item->icon().isNull());
    // All enabled when made, even a clocking action the window had disabled.
    QVERIFY(item->isEnabled());
    // Each listed item needs a tool button, because routesByName clicks these buttons with the
    // mouse.
    QVERIFY(buttonOf(w.toolbar, item));
}

void tst_timestamptoolbar::spaces()
{
    Window w;
    // Geometry is final only once the window is shown and exposed, and the check on Close's
    // position depends on it.
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    for (const QString name : {"ToolItem1", "ToolItem2"}) {
        QWidget *space = w.toolbar->widgetForAction(itemOf(w.toolbar, name));
        QVERIFY(space);
        // An expanding horizontal policy lets the space soak up the spare toolbar width.
        QCOMPARE(space->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
    QWidget *fixed = w.toolbar->widgetForAction(itemOf(w.toolbar, "ToolItem3"));
    QVERIFY(fixed);
    // Equal minimum and maximum widths keep this space at one width however wide the toolbar
    // grows.
    QCOMPARE(fixed->minimumWidth(), fixed->maximumWidth());
    // The flexible spaces push Close to the far end.
    QVERIFY(buttonOf(w.toolbar, w.toolbar->toolClose)->geometry().right()
            > w.toolbar->width() - 60);
}

void tst_timestamptoolbar::actionsDropDown()
{
    Window w;
    QMenu *menu = w.toolbar->toolActions->menu();
    QVERIFY(menu);
    QStringList entries;
    for (QAction *entry : menu->actions())
        entries << entry->objectName() + '=' + entry->text();
    // Each entry is written as objectName=text, so the separator, which has an empty name and
    // empty text, shows up as "=".
    QCOMPARE(entries, (QStringList{"newPeriodMenu=Start new period", "changePassMenu=Change password", "=",
                                   "exportCsvMenu=Export list as CSV..."}));
    // With InstantPopup, a plain press on Actions opens the menu; there is no separate arrow part
    // to hold.
    QCOMPARE(buttonOf(w.toolbar, w.toolbar->toolActions)->popupMode(), QToolButton::InstantPopup);
}

void tst_timestamptoolbar::routesByName_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("entry"); // empty: the item itself is clicked
    QTest::newRow("clock in") << "toolClockIn" << "";
    QTest::newRow("clock out") << "toolClockOut" << "";
    QTest::newRow("timesheet") << "toolTimecard" << "";
    QTest::newRow("close") << "toolClose" << "";
    // Drop-down rows route by the entry's own name, not by toolActions.
    QTest::newRow("new period") << "toolActions" << "newPeriodMenu";
    QTest::newRow("change password") << "toolActions" << "changePassMenu";
    QTest::newRow("export list") << "toolActions" << "exportCsvMenu";
}

void tst_timestamptoolbar::routesByName()
{
    QFETCH(QString, item);
    QFETCH(QString, entry);
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QStringList ran;
    // Every name gets a handler that records it, toolActions included. The comparisons below
    // therefore catch any extra handler that runs. For example, choosing changePassMenu must leave
    // ran as only changePassMenu, so the toolActions handler must not also run.
    TimestampToolbar::Handlers handlers;
    for (const QString name : {"toolClockIn", "toolClockOut", "toolTimecard", "toolClose",
                               "toolActions", "newPeriodMenu", "changePassMenu", "exportCsvMenu"})
        handlers.insert(name, [&ran, name] { ran << name; });
    w.toolbar->setHandlers(handlers);
    // A button click must emit only tmToolInstance_Action, with the clicked item. A menu choice
    // must emit only tmToolInstance_DropDownMenuAction, with the Actions item first and the chosen
    // entry second.
    QSignalSpy clicked(w.toolbar, &TimestampToolbar::tmToolInstance_Action);
    QSignalSpy chosen(w.toolbar, &TimestampToolbar::tmToolInstance_DropDownMenuAction);

    if (entry.isEmpty()) {
        QTest::mouseClick(buttonOf(w.toolbar, itemOf(w.toolbar, item)), Qt::LeftButton);
        QCOMPARE(ran, QStringList{item});
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().value<QAction *>()->objectName(), item);
        QCOMPARE(chosen.size(), 0);
    } else {
        // The entry is found among the menu's children by name and triggered directly, without
        // opening the popup.
        w.toolbar->toolActions->menu()->findChild<QAction *>(entry)->trigger();
        QCOMPARE(ran, QStringList{entry});
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).value<QAction *>(), w.toolbar->toolActions);
        QCOMPARE(chosen.first().at(1).value<QAction *>()->objectName(), entry);
        QCOMPARE(clicked.size(), 0);
    }
}

void tst_timestamptoolbar::disabledButtonDoesNothing()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    int runs = 0;
    // The toolbar enabled Clock out when it was built, so the action is disabled again here before
    // the first click.
    w.toolbar->setHandlers({{"toolClockOut", [&] { ++runs; }}});
    w.clockOut->setEnabled(false);
    // A click on a disabled button must not reach the handler; after enabling, one click must run
    // it exactly once.
    QTest::mouseClick(buttonOf(w.toolbar, w.clockOut), Qt::LeftButton);
    QCOMPARE(runs, 0);
    w.clockOut->setEnabled(true);
    QTest::mouseClick(buttonOf(w.toolbar, w.clockOut), Qt::LeftButton);
    QCOMPARE(runs, 1);
}

void tst_timestamptoolbar::closeClosesOnlyItsWindow()
{
    Window first;
    Window second;
    for (Window *w : {&first, &second}) {
        QMainWindow *window = &w->window;
        // Each handler captures its own window's pointer, so the Close button can reach only the
        // window that owns the toolbar.
        w->toolbar->setHandlers({{"toolClose", [window] { window->close(); }}});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QTest::mouseClick(buttonOf(first.toolbar, first.toolbar->toolClose), Qt::LeftButton);
    QVERIFY(!first.window.isVisible());
    QVERIFY(second.window.isVisible());
}

QTEST_MAIN(tst_timestamptoolbar)
#include "tst_timestamptoolbar.moc"
