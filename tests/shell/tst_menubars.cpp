// The two menu bars and the routing of their items: handlers by name, auto-enable, the Edit
// items served by the focused control, and shortcuts that only reach enabled items.
#include "shell/editcommands.h"
#include "shell/menubars.h"
#include "shell/menurouter.h"

#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Any name other than "main" yields the time-registration bar, so the data rows use only "main"
// and "timestamp". The caller owns the returned bar; order and menus hold it in a unique_ptr.
QMenuBar *makeBar(const QString &which)
{
    return which == "main" ? MainMenuBar() : timestampMenuBar();
}

// "Menu/Item" for every item of the bar, in order, separators included.
QStringList layoutOf(QMenuBar *bar)
{
    // Each top-level action's menu() is dereferenced unchecked, so every entry of the bar is taken
    // to carry a menu. Separators are listed like items, e.g. "EditMenu/EditSeparator1".
    QStringList names;
    for (QAction *menuAction : bar->actions())
        for (QAction *item : menuAction->menu()->actions())
            names << menuAction->menu()->objectName() + '/' + item->objectName();
    return names;
}

// The six Edit items a focused control can serve, in menu order; enabled lists are built by
// walking this list, so QCOMPARE against it or a subset also checks the order.
const QStringList editItems{"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};

} // namespace

// The structure tests build a bar and delete it themselves; the behaviour tests give the bar to
// showWindow and then check enabled states and handler calls through menuItem.
class tst_menubars : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void order_data();
    void order();
    void items_data();
    void items();
    void menus_data();
    void menus();
    void fileMenuShownWithoutApplicationMenu();
    void itemsWithoutHandlerAreDisabled();
    void registeredHandlerRuns();
    void autoEnableFlag();
    void shortcutsReachOnlyEnabledItems();
    void editItemsFollowFocus();
    void editCommands_data();
    void editCommands();
    void restrictedFieldsServeLess_data();
    void restrictedFieldsServeLess();
    void widgetCanServeEditItemsItself();
    void openingMenuRefreshesEditItems();

private:
    // A window carrying the bar, with a text field, a text area and a button.
    QMainWindow *showWindow(QMenuBar *bar);

    // Created in init, reset in cleanup after the window.
    std::unique_ptr<TempDataFolder> m_folder;
    // Owns the window and, through setMenuBar, the bar under test.
    std::unique_ptr<QMainWindow> m_window;
    // Points into the window made by showWindow; valid only until the next showWindow call or
    // cleanup.
    QLineEdit *m_field = nullptr;
    QPlainTextEdit *m_area = nullptr;
    QPushButton *m_button = nullptr;
};

// Each test gets its own temporary data folder, made here and dropped in cleanup after the window.
void tst_menubars::init()
{
    m_folder = std::make_unique<TempDataFolder>();
}

void tst_menubars::cleanup()
{
    // The window goes first, and with it the menu bar it was given, then the folder made in init.
    m_window.reset();
    m_folder.reset();
}

QMainWindow *tst_menubars::showWindow(QMenuBar *bar)
{
    // Assigning to the unique_ptr destroys any earlier window, so each call starts from a fresh
    // window and fresh control pointers.
    m_window = std::make_unique<QMainWindow>();
    // setMenuBar makes the window own the bar, which is why the behaviour tests never delete the
    // bars they build.
    m_window->setMenuBar(bar);
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    m_field = new QLineEdit;
    m_area = new QPlainTextEdit;
    m_button = new QPushButton("Button");
    layout->addWidget(m_field);
    layout->addWidget(m_area);
    layout->addWidget(m_button);
    m_window->setCentralWidget(central);
    // The window is shown and activated so setFocus really moves the application's focus widget,
    // which the Edit items follow, and so key clicks reach the window's shortcuts.
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // QVERIFY returns from the function it sits in, so the lambda keeps that return inside itself:
    // a failure is recorded, but showWindow still returns the window pointer.
    [&] { QVERIFY(QTest::qWaitForWindowActive(m_window.get())); }();
    return m_window.get();
}

void tst_menubars::order_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("layout");
    // Both bars carry the same Edit menu, so both expected layouts share this list.
    const QStringList edit{"EditMenu/EditUndo", "EditMenu/EditSeparator1", "EditMenu/EditCut",
                           "EditMenu/EditCopy", "EditMenu/EditPaste", "EditMenu/EditClear",
                           "EditMenu/EditSeparator2", "EditMenu/EditSelectAll"};
    // Main bar: File, Edit, Window and Help, with the Help items after the Window item.
    QTest::newRow("main") << "main"
                          << (QStringList{"FileMenu/FileQuit", "FileMenu/toolPrefs", "FileMenu/FileAboutQuorvel"}
                              + edit
                              + QStringList{"WindowMenu/CloseMenuItem", "HelpMenu/QuorvelQuickStart",
                                            "HelpMenu/Checkforupdates"});
    // The time-registration bar has no Help menu; its own items lead the File menu, and the three
    // shared items close it.
    QTest::newRow("timestamp") << "timestamp"
                               << (QStringList{"FileMenu/clockInItem", "FileMenu/clockOutItem",
                                               "FileMenu/separator1", "FileMenu/timecardItem",
                                               "FileMenu/exportCsvItem", "FileMenu/reportItem", "FileMenu/statementItem",
                                               "FileMenu/changePassItem", "FileMenu/newPeriodItem",
                                               "FileMenu/FileQuit", "FileMenu/toolPrefs",
                                               "FileMenu/FileAboutQuorvel"}
                                   + edit + QStringList{"WindowMenu/CloseMenuItem"});
}

void tst_menubars::order()
{
    QFETCH(QString, bar);
    QFETCH(QStringList, layout);
    std::unique_ptr<QMenuBar> menuBar(makeBar(bar));
    // Comparing the whole list checks the order, the count and the separators in one step.
    QCOMPARE(layoutOf(menuBar.get()), layout);
    // findChild searches all descendants; a name the bar lacks (separator1 on the main bar) yields
    // null and is skipped, so one loop serves both rows.
    for (const QString name : {"EditSeparator1", "EditSeparator2", "separator1"}) {
        if (auto *separator = menuBar->findChild<QAction *>(name))
            QVERIFY(separator->isSeparator());
    }
}

void tst_menubars::menus_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("captions");
    // Captions keep their '&' markers; the time-registration bar's first menu is captioned
    // "&Actions" although its object name is FileMenu.
    QTest::newRow("main") << "main" << QStringList{"&File", "&Edit", "Window", "Help"};
    QTest::newRow("timestamp") << "timestamp" << QStringList{"&Actions", "&Edit", "Window"};
}

void tst_menubars::menus()
{
    QFETCH(QString, bar);
    QFETCH(QStringList, captions);
    std::unique_ptr<QMenuBar> menuBar(makeBar(bar));
    QStringList shown;
    for (QAction *menuAction : menuBar->actions())
        shown << menuAction->text();
    QCOMPARE(shown, captions);
}

void tst_menubars::items_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<bool>("autoEnable");

    const int none = QAction::NoRole;
    // The items both bars share get one row per bar, named e.g. "main FileQuit" and "timestamp
    // FileQuit".
    for (const QString bar : {"main", "timestamp"}) {
        // The lambda fills the bar and name columns and returns the row, so each call appends
        // caption, shortcut, role, hasIcon and autoEnable in column order.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(bar), name) << bar << QString(name);
        };
        row("FileQuit") << "&Quit" << "Ctrl+Q" << int(QAction::QuitRole) << false << true;
        // PortableText gives "Ctrl+," on every platform, so the expected shortcut strings hold on
        // macOS too.
        row("toolPrefs") << "Preferences..." << "Ctrl+," << int(QAction::PreferencesRole) << true << true;
        row("FileAboutQuorvel") << "About Quorvel" << "" << int(QAction::AboutRole) << false << true;
        row("EditUndo") << "&Undo" << "Ctrl+Z" << none << false << true;
        row("EditCut") << "Cu&t" << "Ctrl+X" << none << false << true;
        row("EditCopy") << "&Copy" << "Ctrl+C" << none << false << true;
        row("EditPaste") << "&Paste" << "Ctrl+V" << none << false << true;
        row("EditClear") << "&Delete" << "" << none << false << true;
        row("EditSelectAll") << "Select &All" << "Ctrl+A" << none << false << true;
        row("CloseMenuItem") << "Close window" << "Ctrl+W" << none << false << true;
    }
    const auto main = [](const char *name) -> QTestData & {
        return QTest::addRow("main %s", name) << QString("main") << QString(name);
    };
    main("QuorvelQuickStart") << "Quorvel &Quick Start..." << "" << none << true << true;
    main("Checkforupdates") << "Check for &updates..." << "" << none << true << true;
    const auto timestamp = [](const char *name) -> QTestData & {
        return QTest::addRow("timestamp %s", name) << QString("timestamp") << QString(name);
    };
    timestamp("clockInItem") << "Clock &In" << "Ctrl+I" << none << false << true;
    // The only row whose auto-enable flag starts false; autoEnableFlag and
    // shortcutsReachOnlyEnabledItems depend on it.
    timestamp("clockOutItem") << "Clock &Out" << "Ctrl+O" << none << false << false;
    timestamp("timecardItem") << "Create timesheet" << "" << none << false << true;
    timestamp("exportCsvItem") << "Export list as CSV..." << "" << none << false << true;
    timestamp("reportItem") << "Show my report..." << "" << none << false << true;
    timestamp("statementItem") << "Monthly statement..." << "" << none << false << true;
    timestamp("changePassItem") << "Change password" << "" << none << false << true;
    timestamp("newPeriodItem") << "New Period" << "" << none << false << true;
}

void tst_menubars::items()
{
    QFETCH(QString, bar);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(int, role);
    QFETCH(bool, hasIcon);
    QFETCH(bool, autoEnable);

    std::unique_ptr<QMenuBar> menuBar(makeBar(bar));
    // QVERIFY stops the row before a missing item would be dereferenced.
    QAction *item = menuItem(menuBar.get(), name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(int(item->menuRole()), role);
    QCOMPARE(!item->icon().isNull(), hasIcon);
    // The leading :: selects the free function, since the fetched bool named autoEnable shadows it
    // here.
    QCOMPARE(::autoEnable(menuBar.get(), name), autoEnable);
    // QAction::isVisible is the action's own flag, not whether a menu is on screen.
    QVERIFY(item->isVisible());
}

void tst_menubars::fileMenuShownWithoutApplicationMenu()
{
    std::unique_ptr<QMenuBar> bar(MainMenuBar());
    QAction *file = bar->actions().first();
    QCOMPARE(file->menu()->objectName(), QString("FileMenu"));
#ifdef Q_OS_MACOS
    QVERIFY(!file->isVisible());
#else
    QVERIFY(file->isVisible());
#endif
}

void tst_menubars::itemsWithoutHandlerAreDisabled()
{
    QMenuBar *bar = MainMenuBar();
    showWindow(bar);
    // With the button focused no text control serves the Edit items, so only handled items count
    // as enabled.
    m_button->setFocus();
    // Called twice in this test: the second list adds to the first, since CloseMenuItem stays
    // enabled in the later comparison.
    AddMenuHandlers(bar, {{"CloseMenuItem", [] {}}});
    QStringList enabled;
    for (QAction *item : MenuRouter::of(bar)->items())
        if (item->isEnabled())
            enabled << item->objectName();
    // FileQuit is expected enabled although no handler was registered for it.
    QCOMPARE(enabled, (QStringList{"FileQuit", "CloseMenuItem"}));

    AddMenuHandlers(bar, {{"toolPrefs", [] {}}, {"FileAboutQuorvel", [] {}},
                          {"Checkforupdates", [] {}}, {"QuorvelQuickStart", [] {}}});
    enabled.clear();
    for (QAction *item : MenuRouter::of(bar)->items())
        if (item->isEnabled())
            enabled << item->objectName();
    // The order follows MenuRouter::items, not the registration order: QuorvelQuickStart comes
    // before Checkforupdates although it was registered after it.
    QCOMPARE(enabled, (QStringList{"FileQuit", "toolPrefs", "FileAboutQuorvel", "CloseMenuItem",
                                   "QuorvelQuickStart", "Checkforupdates"}));
}

void tst_menubars::registeredHandlerRuns()
{
    QMenuBar *bar = timestampMenuBar();
    showWindow(bar);
    QStringList ran;
    AddMenuHandlers(bar, {{"changePassItem", [&] { ran << "changePass"; }},
                          {"newPeriodItem", [&] { ran << "newPeriod"; }},
                          {"FileQuit", [&] { ran << "quit"; }}});
    // The items are triggered in a different order from their registration, and ran records the
    // trigger order.
    menuItem(bar, "newPeriodItem")->trigger();
    menuItem(bar, "changePassItem")->trigger();
    menuItem(bar, "FileQuit")->trigger();
    // timecardItem has no handler; triggering it adds nothing to ran, and it stays disabled.
    menuItem(bar, "timecardItem")->trigger();
    QCOMPARE(ran, (QStringList{"newPeriod", "changePass", "quit"}));
    QVERIFY(!menuItem(bar, "timecardItem")->isEnabled());
}

void tst_menubars::autoEnableFlag()
{
    QMenuBar *bar = timestampMenuBar();
    showWindow(bar);
    QAction *in = menuItem(bar, "clockInItem");
    QAction *out = menuItem(bar, "clockOutItem");
    // Flags as made, but nothing served yet.
    QVERIFY(!in->isEnabled());
    QVERIFY(!out->isEnabled());

    // Only clockInItem becomes enabled; clockOutItem keeps its false flag from when the bar was
    // made.
    AddMenuHandlers(bar, {{"clockInItem", [] {}}, {"clockOutItem", [] {}}});
    QVERIFY(in->isEnabled());
    QVERIFY(!out->isEnabled());

    // Flipping the flags swaps the enabled states at once, with no further AddMenuHandlers call.
    setAutoEnable(bar, "clockInItem", false);
    setAutoEnable(bar, "clockOutItem", true);
    QVERIFY(!in->isEnabled());
    QVERIFY(out->isEnabled());
    QCOMPARE(autoEnable(bar, "clockInItem"), false);

    // A set flag does not enable an item that nothing serves.
    setAutoEnable(bar, "timecardItem", true);
    QVERIFY(!menuItem(bar, "timecardItem")->isEnabled());
    // A clear flag disables even the quit item.
    setAutoEnable(bar, "FileQuit", false);
    // No handler was registered for FileQuit in this test.
    QVERIFY(!menuItem(bar, "FileQuit")->isEnabled());
}

void tst_menubars::shortcutsReachOnlyEnabledItems()
{
    QMenuBar *bar = timestampMenuBar();
    showWindow(bar);
    // The button holds focus so the key clicks go to the window's shortcuts and not into a text
    // control.
    m_button->setFocus();
    QStringList ran;
    AddMenuHandlers(bar, {{"clockInItem", [&] { ran << "in"; }}, {"clockOutItem", [&] { ran << "out"; }}});

    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(m_window.get(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(ran, QStringList{"in"});

    setAutoEnable(bar, "clockInItem", false);
    setAutoEnable(bar, "clockOutItem", true);
    QTest::keyClick(m_window.get(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(ran, (QStringList{"in", "out"}));
}

void tst_menubars::editItemsFollowFocus()
{
    QMenuBar *bar = MainMenuBar();
    showWindow(bar);
    const auto enabledEditItems = [bar] {
        QStringList names;
        for (const QString &name : editItems)
            if (menuItem(bar, name)->isEnabled())
                names << name;
        return names;
    };
    // The enabled set follows focus alone: all six for the text field, none for the button, all
    // six again for the text area.
    m_field->setFocus();
    QCOMPARE(enabledEditItems(), editItems);
    m_button->setFocus();
    QCOMPARE(enabledEditItems(), QStringList());
    m_area->setFocus();
    QCOMPARE(enabledEditItems(), editItems);
}

void tst_menubars::editCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("area"); // the text area instead of the text field
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");

    // Each starts from "hello world" with "world" selected and "clip" on the clipboard.
    for (const bool area : {false, true}) {
        const char *where = area ? "area" : "field";
        // Cut with "world" selected leaves "hello " and puts "world" on the clipboard.
        QTest::addRow("%s cut", where) << "EditCut" << area << "hello " << "world";
        QTest::addRow("%s copy", where) << "EditCopy" << area << "hello world" << "world";
        QTest::addRow("%s paste", where) << "EditPaste" << area << "hello clip" << "clip";
        // Delete removes the selection like cut but leaves "clip" on the clipboard.
        QTest::addRow("%s delete", where) << "EditClear" << area << "hello " << "clip";
        // Undo is expected to take back the whole typed text, leaving the control empty.
        QTest::addRow("%s undo", where) << "EditUndo" << area << "" << "clip";
    }
}

void tst_menubars::editCommands()
{
    QFETCH(QString, item);
    QFETCH(bool, area);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);

    // The time-registration bar is used here, so its Edit items are checked as well as the main
    // bar's.
    QMenuBar *bar = timestampMenuBar();
    showWindow(bar);
    // Set first so the paste rows insert a known text and the other rows can show the clipboard
    // unchanged or replaced.
    QApplication::clipboard()->setText("clip");
    QString text;
    if (area) {
        m_area->setFocus();
        // Typed with key clicks so the text enters the control's undo history, which the undo rows
        // rely on.
        QTest::keyClicks(m_area, "hello world");
        QTextCursor cursor = m_area->textCursor();
        // "hello " is six characters, so positions 6 to 11 select "world"; the second call keeps
        // the anchor and moves the cursor.
        cursor.setPosition(6);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        m_area->setTextCursor(cursor);
    } else {
        m_field->setFocus();
        QTest::keyClicks(m_field, "hello world");
        // Start 6, length 5: the same "world" as in the text area.
        m_field->setSelection(6, 5);
    }
    menuItem(bar, item)->trigger();
    QCOMPARE(area ? m_area->toPlainText() : m_field->text(), textAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);

    // Select All must then cover all remaining text, e.g. "hello " after a cut. The text is one
    // line, so selectedText holds no paragraph separators.
    menuItem(bar, "EditSelectAll")->trigger();
    const QString selected = area ? m_area->textCursor().selectedText() : m_field->selectedText();
    QCOMPARE(selected, textAfter);
}

void tst_menubars::restrictedFieldsServeLess_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QStringList>("served");
    // A read-only field is expected to serve only Copy and Select All.
    QTest::newRow("read-only") << true << false << QStringList{"EditCopy", "EditSelectAll"};
    // A password field is expected to serve neither Cut nor Copy.
    QTest::newRow("masked") << false << true
                            << QStringList{"EditUndo", "EditPaste", "EditClear", "EditSelectAll"};
}

void tst_menubars::restrictedFieldsServeLess()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, masked);
    QFETCH(QStringList, served);
    QMenuBar *bar = MainMenuBar();
    showWindow(bar);
    m_field->setReadOnly(readOnly);
    m_field->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // Focus leaves and returns so a focus change makes the menu look at the field's new read-only
    // and echo settings.
    m_button->setFocus();
    m_field->setFocus();
    QStringList enabled;
    for (const QString &name : editItems)
        if (menuItem(bar, name)->isEnabled())
            enabled << name;
    QCOMPARE(enabled, served);
}

void tst_menubars::widgetCanServeEditItemsItself()
{
    QMenuBar *bar = MainMenuBar();
    showWindow(bar);
    // viewer is no text control; focus goes to its child inner, and the items registered on viewer
    // are expected to serve it.
    auto *viewer = new QWidget(m_window->centralWidget());
    auto *inner = new QWidget(viewer);
    inner->setFocusPolicy(Qt::StrongFocus);
    // Added after the window was shown, viewer must be shown itself, or inner could not take
    // focus.
    viewer->show();
    QStringList ran;
    editCommands::serve(viewer, {{"EditCopy", [&] { ran << "copy"; }},
                                 {"EditSelectAll", [&] { ran << "selectAll"; }}});
    inner->setFocus();
    // Confirms focus landed on inner, so the checks below really test a descendant of viewer.
    QCOMPARE(QApplication::focusWidget(), inner);
    QVERIFY(menuItem(bar, "EditCopy")->isEnabled());
    QVERIFY(menuItem(bar, "EditSelectAll")->isEnabled());
    // Only the items given to serve are enabled; Cut stays disabled.
    QVERIFY(!menuItem(bar, "EditCut")->isEnabled());
    menuItem(bar, "EditSelectAll")->trigger();
    // Ctrl+C sent to inner reaches the EditCopy shortcut and runs the copy handler given to serve.
    QTest::keyClick(inner, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ran, (QStringList{"selectAll", "copy"}));
}

void tst_menubars::openingMenuRefreshesEditItems()
{
    QMenuBar *bar = MainMenuBar();
    showWindow(bar);
    m_field->setFocus();
    QVERIFY(menuItem(bar, "EditPaste")->isEnabled());
    // No focus change tells the menu; opening it looks again.
    m_field->setReadOnly(true);
    QMenu *edit = bar->findChild<QMenu *>("EditMenu");
    // Emitting aboutToShow runs the same refresh as opening the menu, without a popup on screen.
    emit edit->aboutToShow();
    QVERIFY(!menuItem(bar, "EditPaste")->isEnabled());
}

QTEST_MAIN(tst_menubars)
#include "tst_menubars.moc"
