// The commands as each window offers them: which menu items it serves, the clocking
// commands in toolbar and menu, their shortcuts, and the Actions drop-down.
#include "admin/frmsettings.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/cmnfunc.h"
#include "shell/frmabout.h"
#include "shell/menurouter.h"
#include "shell/timestamptoolbar.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The names of the router's enabled non-separator items, sorted so that comparisons do not depend
// on menu order.
QStringList enabledItems(QMenuBar *bar)
{
    QStringList names;
    for (QAction *a : MenuRouter::of(bar)->items())
        if (a->isEnabled() && !a->isSeparator())
            names << a->objectName();
    names.sort();
    return names;
}
} // namespace

class tst_windowcommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startWindowServesItsItems();
    void timestampWindowServesItsItems();
    void clockingSwapsCommandsInToolbarAndMenu();
    void shortcutsReachOnlyEnabledClockItems();
    void actionsDropDownRunsTheAccountCommands();
    void commandsReachTheirOwn_data();
    void commandsReachTheirOwn();
    void timesheetTakesTheShowMode_data();
    void timesheetTakesTheShowMode();
    void newPeriodWhileClockedIn();
    void toolbarCloseClosesOnlyItsWindow();

private:
    // Preferences opens the settings window, which first asks for the administrator password.
    void preferencesAsksForAdminPassword(QMainWindow &w)
    {
        ModalDriver driver;
        driver.expect([](QWidget *prompt) {
            // The password prompt is told apart by its lblMessage label.
            QCOMPARE(prompt->findChild<QLabel *>("lblMessage")->text(), QString("Please type the admin password."));
            QVERIFY(ModalDriver::press(prompt, "Cancel"));
        });
        menuItem(w.menuBar(), "toolPrefs")->trigger();
        QUORVEL_VERIFY_DRIVER(driver);
        // QTRY_VERIFY keeps processing events while it polls, so a settings instance torn down
        // after the prompt closes is still seen as gone.
        QTRY_VERIFY(!frmSettings::instance());
    }
    // The order is toolbar Clock in, menu Clock in, toolbar Clock out, menu Clock out. For
    // example, {true, true, false, false} is the clocked-out state.
    QList<bool> commands(frmTimestamp &w) const
    {
        return {w.toolClockIn->isEnabled(), w.clockInItem->isEnabled(), w.toolClockOut->isEnabled(),
                w.clockOutItem->isEnabled()};
    }
    std::unique_ptr<frmTimestamp> openWindow(int id)
    {
        auto w = std::make_unique<frmTimestamp>(m_app->quorvelDB);
        // With delete-on-close off, the Close command only hides the window and the unique_ptr
        // stays its single owner.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->initiateUser(id);
        return w;
    }

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<FixedClock> m_clock;
};

void tst_windowcommands::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    fixtures::buildFromScript("current", m_folder->dataFile());
    // Employee 1's password is the hash of "old" and employee 2's the hash of an empty string. The
    // tests check employee 2's hash to show that another employee's password is untouched.
    fixtures::exec(m_folder->dataFile(), "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna', ?), (2, 'Bo', ?)",
                   {cmnFunc::GenerateHash("old"), cmnFunc::GenerateHash("")});
    // Employee 2 has one finished entry and employee 1 has none, so employee 1 opens clocked out.
    fixtures::exec(m_folder->dataFile(),
                   "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES (2, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 30)");
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    // Clocking reads the time from this fixed clock.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(8, 0)));
}

void tst_windowcommands::cleanup()
{
    // Torn down in reverse order of creation.
    m_clock.reset();
    m_app.reset();
    m_folder.reset();
}

void tst_windowcommands::startWindowServesItsItems()
{
    frmMain w(m_app->quorvelDB);
    QVERIFY(menuItem(w.menuBar(), "toolPrefs"));
    // Edit items follow the focused text field; with none focused only these remain.
    w.lstEmployee->setFocus();
    // Enablement is worked out again after the focus change, before it is read.
    MenuRouter::of(w.menuBar())->refresh();
    QCOMPARE(enabledItems(w.menuBar()), QStringList({"Checkforupdates", "CloseMenuItem", "FileAboutQuorvel",
                                                     "FileQuit", "QuorvelQuickStart", "toolPrefs"}));
    preferencesAsksForAdminPassword(w);
}

void tst_windowcommands::timestampWindowServesItsItems()
{
    auto w = openWindow(1);
    w->lstTimeTracking->setFocus();
    MenuRouter::of(w->menuBar())->refresh();
    // clockInItem is enabled but clockOutItem is not, because employee 1 has no open entry.
    QCOMPARE(enabledItems(w->menuBar()),
             QStringList({"CloseMenuItem", "FileAboutQuorvel", "FileQuit", "changePassItem", "clockInItem",
                          "exportCsvItem", "newPeriodItem", "reportItem", "statementItem", "timecardItem", "toolPrefs"}));
    menuItem(w->menuBar(), "FileAboutQuorvel")->trigger();
    QVERIFY(frmAbout::instance());
    // Deleted so that no About window is left for later steps.
    delete frmAbout::instance();
    preferencesAsksForAdminPassword(*w);
}

void tst_windowcommands::clockingSwapsCommandsInToolbarAndMenu()
{
    auto w = openWindow(1);
    QCOMPARE(commands(*w), QList<bool>({true, true, false, false}));
    // Clocking in from the toolbar adds a row and swaps both the toolbar and the menu to Clock
    // out.
    w->tmToolInstance->toolClockIn->trigger();
    QCOMPARE(w->entries()->rowCount(), 1);
    QCOMPARE(commands(*w), QList<bool>({false, false, true, true}));

    ModalDriver driver;
    // Clocking out from the menu opens an entry editor, and OK saves the time out.
    driver.expect([](QWidget *editor) { QVERIFY(ModalDriver::press(editor, "OK")); });
    w->clockOutItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(!w->entries()->cell(0, TimeEntriesModel::Out).isEmpty());
    QCOMPARE(commands(*w), QList<bool>({true, true, false, false}));
}

void tst_windowcommands::shortcutsReachOnlyEnabledClockItems()
{
    // A finished entry for employee 1 gives the table a row that Ctrl+O could wrongly change.
    fixtures::exec(m_folder->dataFile(),
                   "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES (1, '2014-12-29 09:00:00', '2014-12-29 17:00:00', 30)");
    const QString entries = "SELECT * FROM TimeTracking ORDER BY id";
    // A snapshot of the stored rows, to prove the disabled shortcut wrote nothing.
    const QList<QStringList> stored = fixtures::rows(m_folder->dataFile(), entries);
    auto w = openWindow(1);
    w->show();
    // Shortcuts reach the window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const QString out = w->entries()->cell(0, TimeEntriesModel::Out);
    QVERIFY(!out.isEmpty());
    QSignalSpy clockOutChosen(w->clockOutItem, &QAction::triggered);
    ModalDriver driver; // any editor would be unexpected
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier); // clocked out: not offered
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(driver.seen().isEmpty());
    QCOMPARE(clockOutChosen.count(), 0);
    QCOMPARE(fixtures::rows(m_folder->dataFile(), entries), stored);
    QCOMPARE(w->entries()->rowCount(), 1);
    QCOMPARE(w->entries()->cell(0, TimeEntriesModel::Out), out);

    QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(w->entries()->rowCount(), 2);
    QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier); // now clocked in: no third entry
    QCOMPARE(w->entries()->rowCount(), 2);

    // Once clocked in, Ctrl+O opens the editor, and Cancel closes it.
    driver.expect([](QWidget *editor) { QVERIFY(ModalDriver::press(editor, "Cancel")); });
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(clockOutChosen.count(), 1);
}

void tst_windowcommands::actionsDropDownRunsTheAccountCommands()
{
    auto w = openWindow(1);
    QMenu *menu = w->tmToolInstance->actionsMenu;
    // Start new period and Change password first, then the list export after a separator.
    QCOMPARE(menu->actions().size(), 4);
    QVERIFY(menu->actions().at(2)->isSeparator());
    QCOMPARE(menu->actions().at(3)->objectName(), QString("exportCsvMenu"));
    QAction *newPeriod = menu->actions().at(0);
    QAction *changePass = menu->actions().at(1);
    QCOMPARE(newPeriod->text(), QString("Start new period"));
    QCOMPARE(changePass->objectName(), QString("changePassMenu"));

    // Changing the password asks three times: the old password, the new one and the new one again,
    // then confirms.
    ModalDriver driver;
    driver.expect([](QWidget *prompt) {
        prompt->findChild<QLineEdit *>("inputField")->setText("old");
        QVERIFY(ModalDriver::press(prompt, "OK"));
    });
    driver.expect([](QWidget *prompt) {
        prompt->findChild<QLineEdit *>("inputField")->setText("new");
        QVERIFY(ModalDriver::press(prompt, "OK"));
    });
    driver.expect([](QWidget *prompt) {
        prompt->findChild<QLineEdit *>("inputField")->setText("new");
        QVERIFY(ModalDriver::press(prompt, "OK"));
    });
    driver.expectMessage("Password changed!", "OK");
    changePass->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT password FROM Employees WHERE id=1"),
             cmnFunc::GenerateHash("new"));
    // Employee 2's hash is unchanged, so only the window's own employee was changed.
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT password FROM Employees WHERE id=2"),
             cmnFunc::GenerateHash(""));
}

void tst_windowcommands::commandsReachTheirOwn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("firstQuestion");
    const QString password = "Type your old password:";
    const QString sheet = "Do you want to print or save the time sheet?\n"
                          "It is recommended that you do both. Always save or print a local copy for yourself.";
    // The menu item and the toolbar entry of each command must open the same first question.
    QTest::newRow("Change password, menu") << "changePassItem" << password;
    QTest::newRow("Change password, toolbar") << "changePassMenu" << password;
    QTest::newRow("Create timesheet, menu") << "timecardItem" << sheet;
    QTest::newRow("Create timesheet, toolbar") << "toolTimecard" << sheet;
}

void tst_windowcommands::commandsReachTheirOwn()
{
    QFETCH(QString, command);
    QFETCH(QString, firstQuestion);
    auto w = openWindow(2); // finished entries only, so the time sheet gets to its question
    w->show();
    QAction *action = w->findChild<QAction *>(command);
    QVERIFY(action);
    ModalDriver driver;
    driver.expect([firstQuestion](QWidget *dialog) {
        const auto *prompt = dialog->findChild<QLabel *>("lblMessage");
        // A password prompt shows its question in lblMessage, while a message box has no such
        // label and is read whole.
        QCOMPARE(prompt ? prompt->text() : ModalDriver::textOf(dialog), firstQuestion);
        QVERIFY(ModalDriver::press(dialog, "Cancel"));
    });
    action->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // Cancel at the first question leaves employee 2's password as it was.
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT password FROM Employees WHERE id=2"),
             cmnFunc::GenerateHash(""));
}

void tst_windowcommands::timesheetTakesTheShowMode_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("cell");
    // Projects mode lists the project names, comments mode shows the description, and both modes
    // join the two with <br />.
    QTest::newRow("menu, projects") << "timecardItem" << "rbProjects" << "<td>Filed in: Alpha. </td>";
    QTest::newRow("toolbar, comments") << "toolTimecard" << "rbDescription" << "<td>Counted. Sorted</td>";
    QTest::newRow("toolbar, both") << "toolTimecard" << "rbBoth" << "<td>Filed in: Alpha.<br />Counted. Sorted</td>";
}

void tst_windowcommands::timesheetTakesTheShowMode()
{
    QFETCH(QString, command);
    QFETCH(QString, mode);
    QFETCH(QString, cell);
    fixtures::exec(m_folder->dataFile(), "INSERT INTO Projects (id, name) VALUES (1, 'Alpha')");
    // Every entry gets the same description and is linked to project 1 through the list "1;".
    fixtures::exec(m_folder->dataFile(), "UPDATE TimeTracking SET desc = 'Counted. Sorted', projects = '1;'");
    auto w = openWindow(2);
    w->show();
    w->findChild<QRadioButton *>(mode)->click();
    const QString saved = m_folder->home() + "/sheet.html";

    ModalDriver driver;
    // Save... opens a file dialog. After saving, the same question comes back, and Cancel ends the
    // loop.
    driver.expectMessage("Do you want to print or save the time sheet?", "Save...");
    driver.expect([saved](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setText(saved);
        QVERIFY(ModalDriver::press(dialog, "Save"));
    });
    driver.expectMessage("Do you want to print or save the time sheet?", "Cancel");
    w->findChild<QAction *>(command)->trigger();
    QUORVEL_VERIFY_DRIVER(driver);

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    QVERIFY2(sheet.contains(cell), qPrintable(sheet));
    // The single finished entry of employee 2 counts as one working day.
    QVERIFY(sheet.contains("<td>Working days: 1</td>"));
}

void tst_windowcommands::newPeriodWhileClockedIn()
{
    // A second window for employee 2 stays open, so the end of the test can show a new period
    // leaves that employee's entries alone.
    auto other = openWindow(2);
    auto w = openWindow(1);
    w->toolClockIn->trigger();
    QCOMPARE(commands(*w), QList<bool>({false, false, true, true}));

    ModalDriver driver;
    // Answering No leaves the open entry in place.
    driver.expectMessage("Are you sure you want to start a new time period?", "No");
    w->tmToolInstance->actionsMenu->actions().at(0)->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(w->entries()->rowCount(), 1);

    driver.expectMessage("Are you sure you want to start a new time period?", "Yes");
    menuItem(w->menuBar(), "newPeriodItem")->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(w->entries()->rowCount(), 0);
    // The status line shows zeros once the period's entries are gone.
    QCOMPARE(w->lblStatus->text(),
             QString("Total hours: 0      |      Total break hours: 0      |      Total working days: 0"));
    // The toolbar offers Clock in; the menu keeps what it had.
    QCOMPARE(commands(*w), QList<bool>({true, false, false, true}));
    // Clock Out now finds nothing to close and does nothing.
    w->clockOutItem->trigger();
    // Still two dialogs, so the Clock out item raised no editor.
    QCOMPARE(driver.seen().size(), 2);
    // Employee 2 still has one stored entry, because the new period applied only to employee 1.
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT COUNT(*) FROM TimeTracking WHERE emp_id=2"),
             QString("1"));
}

void tst_windowcommands::toolbarCloseClosesOnlyItsWindow()
{
    auto first = openWindow(1);
    // Two windows for the same employee, so that closing one can be told apart from closing both.
    auto second = openWindow(1);
    first->show();
    second->show();
    first->tmToolInstance->toolClose->trigger();
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
}

QTEST_MAIN(tst_windowcommands)
#include "tst_windowcommands.moc"
