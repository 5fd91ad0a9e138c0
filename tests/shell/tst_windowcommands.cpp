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
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {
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
    void newPeriodWhileClockedIn();
    void toolbarCloseClosesOnlyItsWindow();

private:
    // Preferences opens the settings window, which first asks for the administrator password.
    void preferencesAsksForAdminPassword(QMainWindow &w)
    {
        ModalDriver driver;
        driver.expect([](QWidget *prompt) {
            QCOMPARE(prompt->findChild<QLabel *>("lblMessage")->text(), QString("Please type the admin password."));
            QVERIFY(ModalDriver::press(prompt, "Cancel"));
        });
        menuItem(w.menuBar(), "toolPrefs")->trigger();
        QUORVEL_VERIFY_DRIVER(driver);
        QTRY_VERIFY(!frmSettings::instance());
    }
    QList<bool> commands(frmTimestamp &w) const
    {
        return {w.toolClockIn->isEnabled(), w.clockInItem->isEnabled(), w.toolClockOut->isEnabled(),
                w.clockOutItem->isEnabled()};
    }
    std::unique_ptr<frmTimestamp> openWindow(int id)
    {
        auto w = std::make_unique<frmTimestamp>(m_app->quorvelDB);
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
    fixtures::exec(m_folder->dataFile(), "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna', ?), (2, 'Bo', ?)",
                   {cmnFunc::GenerateHash("old"), cmnFunc::GenerateHash("")});
    fixtures::exec(m_folder->dataFile(),
                   "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES (2, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 30)");
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(8, 0)));
}

void tst_windowcommands::cleanup()
{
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
    QCOMPARE(enabledItems(w->menuBar()),
             QStringList({"CloseMenuItem", "FileAboutQuorvel", "FileQuit", "changePassItem", "clockInItem",
                          "newPeriodItem", "timecardItem", "toolPrefs"}));
    menuItem(w->menuBar(), "FileAboutQuorvel")->trigger();
    QVERIFY(frmAbout::instance());
    delete frmAbout::instance();
    preferencesAsksForAdminPassword(*w);
}

void tst_windowcommands::clockingSwapsCommandsInToolbarAndMenu()
{
    auto w = openWindow(1);
    QCOMPARE(commands(*w), QList<bool>({true, true, false, false}));
    w->tmToolInstance->toolClockIn->trigger();
    QCOMPARE(w->entries()->rowCount(), 1);
    QCOMPARE(commands(*w), QList<bool>({false, false, true, true}));

    ModalDriver driver;
    driver.expect([](QWidget *editor) { QVERIFY(ModalDriver::press(editor, "OK")); });
    w->clockOutItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(!w->entries()->cell(0, TimeEntriesModel::Out).isEmpty());
    QCOMPARE(commands(*w), QList<bool>({true, true, false, false}));
}

void tst_windowcommands::shortcutsReachOnlyEnabledClockItems()
{
    auto w = openWindow(1);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier); // clock out is not offered
    QCOMPARE(w->entries()->rowCount(), 0);
    QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(w->entries()->rowCount(), 1);
    QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier); // now clocked in: no second entry
    QCOMPARE(w->entries()->rowCount(), 1);

    ModalDriver driver;
    driver.expect([](QWidget *editor) { QVERIFY(ModalDriver::press(editor, "Cancel")); });
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
}

void tst_windowcommands::actionsDropDownRunsTheAccountCommands()
{
    auto w = openWindow(1);
    QMenu *menu = w->tmToolInstance->actionsMenu;
    QCOMPARE(menu->actions().size(), 2);
    QAction *newPeriod = menu->actions().at(0);
    QAction *changePass = menu->actions().at(1);
    QCOMPARE(newPeriod->text(), QString("Start new period"));
    QCOMPARE(changePass->objectName(), QString("changePassMenu"));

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
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT password FROM Employees WHERE id=2"),
             cmnFunc::GenerateHash(""));
}

void tst_windowcommands::newPeriodWhileClockedIn()
{
    auto other = openWindow(2);
    auto w = openWindow(1);
    w->toolClockIn->trigger();
    QCOMPARE(commands(*w), QList<bool>({false, false, true, true}));

    ModalDriver driver;
    driver.expectMessage("Are you sure you want to start a new time period?", "No");
    w->tmToolInstance->actionsMenu->actions().at(0)->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(w->entries()->rowCount(), 1);

    driver.expectMessage("Are you sure you want to start a new time period?", "Yes");
    menuItem(w->menuBar(), "newPeriodItem")->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(w->entries()->rowCount(), 0);
    QCOMPARE(w->lblStatus->text(),
             QString("Total hours: 0      |      Total break hours: 0      |      Total working days: 0"));
    // The toolbar offers Clock in; the menu keeps what it had.
    QCOMPARE(commands(*w), QList<bool>({true, false, false, true}));
    // Clock Out now finds nothing to close and does nothing.
    w->clockOutItem->trigger();
    QCOMPARE(driver.seen().size(), 2);
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT COUNT(*) FROM TimeTracking WHERE emp_id=2"),
             QString("1"));
}

void tst_windowcommands::toolbarCloseClosesOnlyItsWindow()
{
    auto first = openWindow(1);
    auto second = openWindow(1);
    first->show();
    second->show();
    first->tmToolInstance->toolClose->trigger();
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
}

QTEST_MAIN(tst_windowcommands)
#include "tst_windowcommands.moc"
