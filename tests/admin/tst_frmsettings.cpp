// The settings window: its password gate, pages and layout, the general settings stored the
// moment they change, the administrator password change, and the start window's refresh.
#include "adminsession.h"

#include "admin/frmsettings.h"
#include "admin/settingspage.h"
#include "admin/settingstoolbar.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "data/cmnfunc.h"

#include "config.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
const QString adminPass = QStringLiteral("Admin1");
const QString missing = QStringLiteral("<missing>");
} // namespace

class tst_frmsettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gate_data();
    void gate();
    void gateRefusesWithoutReadablePassword_data();
    void gateRefusesWithoutReadablePassword();
    void preferencesTwiceGivesOneWindowAndOnePrompt();
    void newDataFileShowsItsSettings();
    void layoutFollowsTheDesign_data();
    void layoutFollowsTheDesign();
    void toolbarSwitchesPages();
    void storedValuesShown_data();
    void storedValuesShown();
    void laterRefreshKeepsRoundingRow();
    void roundingRowStoresItsSetting_data();
    void roundingRowStoresItsSetting();
    void breakAndCheckBoxStore();
    void failedStoreIsReported_data();
    void failedStoreIsReported();
    void adminPasswordChange_data();
    void adminPasswordChange();
    void adminPasswordChangeFailures_data();
    void adminPasswordChangeFailures();
    void closingRefreshesStartWindow_data();
    void closingRefreshesStartWindow();
    void closingAfterStartWindowIsGone();

private:
    QString path() const { return m_folder->dataFile(); }
    QString stored(const QString &setting) const
    {
        return fixtures::scalar(path(), "SELECT value FROM Settings WHERE setting='" + setting + "'");
    }
    void setStored(const QString &setting, const QString &value)
    {
        if (value == missing)
            fixtures::exec(path(), "DELETE FROM Settings WHERE setting=?", {setting});
        else
            fixtures::exec(path(), "UPDATE Settings SET value=? WHERE setting=?", {value, setting});
    }
    void startApp();
    SettingsPage *openSettingsPage();

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_main;
};

void tst_frmsettings::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    fixtures::buildFromScript("current", path());
    setStored("password", cmnFunc::GenerateHash(adminPass));
    fixtures::exec(path(), "INSERT INTO Employees (fullname, password) VALUES ('Anna', ?)", {cmnFunc::GenerateHash("")});
}

void tst_frmsettings::startApp()
{
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_main = std::make_unique<frmMain>(m_app->quorvelDB);
    m_main->show();
}

void tst_frmsettings::cleanup()
{
    delete frmSettings::instance();
    m_main.reset();
    m_app.reset();
    m_folder.reset();
}

SettingsPage *tst_frmsettings::openSettingsPage()
{
    startApp();
    frmSettings *w = adminSession::open(*m_main, adminPass);
    if (!w)
        return nullptr;
    w->SettingsToolbarInstance->toolAdminAdmin->trigger();
    return w->settingsPage;
}

void tst_frmsettings::gate_data()
{
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("right") << adminPass << adminPass << QString() << true;
    QTest::newRow("wrong") << adminPass << "admin1" << "Wrong password!" << false;
    QTest::newRow("empty typed") << adminPass << "" << "Wrong password!" << false;
    QTest::newRow("empty is the password") << "" << "" << QString() << true;
    QTest::newRow("cancel") << adminPass << adminSession::cancel << QString() << false;
}

void tst_frmsettings::gate()
{
    QFETCH(QString, storedPassword);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, admitted);
    setStored("password", cmnFunc::GenerateHash(storedPassword));
    startApp();

    ModalDriver driver;
    adminSession::answerGate(driver, typed);
    if (!message.isEmpty())
        driver.expectMessage(message, "OK");
    adminSession::choosePreferences(*m_main);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), message.isEmpty() ? 1 : 2);
    if (admitted) {
        frmSettings *w = frmSettings::instance();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Settings"));
        QCOMPARE(w->pagePnl->currentIndex(), 0);
        QVERIFY(w->SettingsToolbarInstance->toolAdminUsers->isChecked());
        QVERIFY(w->settingsPage->allRoundingsLoaded());
    } else {
        QTRY_VERIFY(!frmSettings::instance());
        QVERIFY(adminSession::openWindows().isEmpty());
    }
}

void tst_frmsettings::gateRefusesWithoutReadablePassword_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString gone = "The administrator password is missing from the data file.";
    QTest::newRow("no row, empty typed") << "DELETE FROM Settings WHERE setting='password'" << "" << gone;
    QTest::newRow("no row") << "DELETE FROM Settings WHERE setting='password'" << adminPass << gone;
    QTest::newRow("NULL value") << "UPDATE Settings SET value=NULL WHERE setting='password'" << "" << gone;
    QTest::newRow("no Settings table") << "DROP TABLE Settings" << adminPass
                                       << "The administrator password could not be read.\nDatabase Error: 1";
}

void tst_frmsettings::gateRefusesWithoutReadablePassword()
{
    QFETCH(QString, breakage);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    startApp();
    fixtures::exec(path(), breakage);

    ModalDriver driver;
    adminSession::answerGate(driver, typed);
    driver.expectMessage(message, "OK");
    adminSession::choosePreferences(*m_main);
    QUORVEL_VERIFY_DRIVER(driver);
    QTRY_VERIFY(!frmSettings::instance());
}

void tst_frmsettings::preferencesTwiceGivesOneWindowAndOnePrompt()
{
    startApp();
    ModalDriver driver;
    driver.expect([this](QWidget *prompt) {
        // Asked again while the prompt is open: the same window, no second prompt.
        adminSession::choosePreferences(*m_main);
        prompt->findChild<QLineEdit *>("inputField")->setText(adminPass);
        QVERIFY(ModalDriver::press(prompt, "OK"));
    });
    adminSession::choosePreferences(*m_main);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    frmSettings *w = frmSettings::instance();
    QVERIFY(w);
    QCOMPARE(adminSession::openWindows().size(), 1);

    // Once open, Preferences from either window only brings it to the front.
    adminSession::choosePreferences(*m_main);
    adminSession::choosePreferences(*w);
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(frmSettings::instance(), w);
    QCOMPARE(adminSession::openWindows().size(), 1);
    QUORVEL_VERIFY_DRIVER(driver);

    // After closing, the next Preferences makes a new window and asks again.
    adminSession::closeAll();
    adminSession::answerGate(driver, adminSession::cancel);
    adminSession::choosePreferences(*m_main);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 2);
}

void tst_frmsettings::newDataFileShowsItsSettings()
{
    QFile::remove(path());
    {
        ModalDriver driver;
        driver.expectMessage("New Quorvel File created successfully!", "OK");
        driver.expectMessage("Database updated to newest version.", "OK");
        startApp();
        QUORVEL_VERIFY_DRIVER(driver);
    }

    frmSettings *w = adminSession::open(*m_main, QString::fromUtf8(buildConfig::initialAdminPassword));
    QVERIFY(w);
    SettingsPage *page = w->settingsPage;
    QCOMPARE(page->pmRounding->currentText(), QString("Half hour"));
    QCOMPARE(page->pmDefaultBreak->currentText(), QString("30"));
    QVERIFY(page->chkAllowEdit->isChecked());
    QCOMPARE(page->chkAllowEdit->text(),
             QString("Allows the users to edit the in and\nout time after they have clocked out."));
    QCOMPARE(page->selectedRounding(), 2);

    QStringList rows;
    QList<int> tags;
    for (int i = 0; i < page->pmRounding->count(); ++i) {
        rows << page->pmRounding->itemText(i);
        tags << page->pmRounding->itemData(i).toInt();
    }
    QCOMPARE(rows, QStringList({"Hour", "Half hour", "Quarter", "Fifth of an hour", "Tenth of an hour"}));
    QCOMPARE(tags, QList<int>({1, 2, 4, 5, 10}));
    QStringList breaks;
    for (int i = 0; i < page->pmDefaultBreak->count(); ++i)
        breaks << page->pmDefaultBreak->itemText(i);
    QCOMPARE(breaks, QStringList({"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"}));
    // Showing the values changed none of them.
    QCOMPARE(fixtures::rows(path(), "SELECT setting, value FROM Settings WHERE setting IN ('canEditTime', 'defaultBreakTime', 'rounding') ORDER BY setting"),
             QList<QStringList>({{"canEditTime", "y"}, {"defaultBreakTime", "30"}, {"rounding", "2"}}));
}

void tst_frmsettings::layoutFollowsTheDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("pagePnl") << "pagePnl" << QRect(0, 0, 542, 392);
    QTest::newRow("gbGeneral") << "gbGeneral" << QRect(20, 20, 502, 119);
    QTest::newRow("lblRounding") << "lblRounding" << QRect(40, 45, 173, 56);
    QTest::newRow("pmRounding") << "pmRounding" << QRect(96, 77, 117, 20);
    QTest::newRow("lblBreakTime") << "lblBreakTime" << QRect(241, 45, 270, 25);
    QTest::newRow("pmDefaultBreak") << "pmDefaultBreak" << QRect(380, 47, 71, 20);
    QTest::newRow("chkAllowEdit") << "chkAllowEdit" << QRect(241, 82, 261, 37);
    QTest::newRow("btnChangeAdmin") << "btnChangeAdmin" << QRect(40, 108, 173, 20);
    QTest::newRow("gbProjects") << "gbProjects" << QRect(20, 151, 502, 214);
    QTest::newRow("txtProjName") << "txtProjName" << QRect(40, 177, 193, 22);
    QTest::newRow("txtProjDesc") << "txtProjDesc" << QRect(245, 177, 257, 22);
    QTest::newRow("lstProjects") << "lstProjects" << QRect(40, 211, 462, 119);
    QTest::newRow("btnAddProj") << "btnAddProj" << QRect(355, 342, 63, 20);
    QTest::newRow("btnRemoveProj") << "btnRemoveProj" << QRect(422, 342, 80, 20);
}

void tst_frmsettings::layoutFollowsTheDesign()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    startApp();
    frmSettings *w = adminSession::open(*m_main, adminPass);
    QVERIFY(w);
    w->SettingsToolbarInstance->toolAdminAdmin->trigger();
    auto *control = w->findChild<QWidget *>(name);
    QVERIFY(control);
    const QWidget *origin = name == "pagePnl" ? w->centralWidget() : w->pagePnl->currentWidget();
    QCOMPARE(QRect(control->mapTo(origin, QPoint(0, 0)), control->size()), rect);
    QCOMPARE(w->centralWidget()->size(), QSize(542, 392));
    QCOMPARE(w->minimumSize(), w->maximumSize());
}

void tst_frmsettings::toolbarSwitchesPages()
{
    startApp();
    frmSettings *w = adminSession::open(*m_main, adminPass);
    QVERIFY(w);
    SettingsToolbar *bar = w->SettingsToolbarInstance;
    QCOMPARE(bar->objectName(), QString("SettingsToolbarInstance"));
    QCOMPARE(bar->toolAdminUsers->text(), QString("Users"));
    QCOMPARE(bar->toolAdminAdmin->text(), QString("Settings"));
    QCOMPARE(bar->actions(), QList<QAction *>({bar->toolAdminUsers, bar->toolAdminAdmin}));
    QVERIFY(bar->toolAdminUsers->isCheckable() && bar->toolAdminAdmin->isCheckable());
    QVERIFY(!bar->toolAdminUsers->icon().isNull());
    QVERIFY(!bar->toolAdminAdmin->icon().isNull());

    bar->toolAdminAdmin->trigger();
    QCOMPARE(w->pagePnl->currentWidget(), w->settingsPage);
    QVERIFY(bar->toolAdminAdmin->isChecked());
    QVERIFY(!bar->toolAdminUsers->isChecked());
    bar->toolAdminAdmin->trigger(); // the page shown: stays pressed
    QCOMPARE(w->pagePnl->currentIndex(), 1);
    QVERIFY(bar->toolAdminAdmin->isChecked());
    bar->toolAdminUsers->trigger();
    QCOMPARE(w->pagePnl->currentIndex(), 0);
    QVERIFY(bar->toolAdminUsers->isChecked());
}

void tst_frmsettings::storedValuesShown_data()
{
    QTest::addColumn<QString>("canEditTime");
    QTest::addColumn<QString>("defaultBreakTime");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("breakShown");
    QTest::addColumn<QString>("roundingShown");
    QTest::addColumn<int>("selectedRounding");
    QTest::addColumn<QStringList>("storedAfter");
    QTest::newRow("tenth, 45, Y") << "Y" << "45" << "10" << true << "45" << "Tenth of an hour" << 10
                                  << QStringList{"y", "45", "10"};
    QTest::newRow("not offered: 3 and 7") << "n" << "7" << "3" << false << "0" << "Hour" << 3
                                          << QStringList{"n", "7", "3"};
    QTest::newRow("quarter, 60") << "x" << "60" << "4" << false << "60" << "Quarter" << 4
                                 << QStringList{"x", "60", "4"};
    QTest::newRow("empty texts") << "" << "" << "" << false << "0" << "Hour" << 0
                                 << QStringList{"", "", ""};
    QTest::newRow("missing rows") << missing << missing << missing << false << "0" << "Hour" << 0
                                  << QStringList{"<none>", "<none>", "<none>"};
}

void tst_frmsettings::storedValuesShown()
{
    QFETCH(QString, canEditTime);
    QFETCH(QString, defaultBreakTime);
    QFETCH(QString, rounding);
    QFETCH(bool, checked);
    QFETCH(QString, breakShown);
    QFETCH(QString, roundingShown);
    QFETCH(int, selectedRounding);
    QFETCH(QStringList, storedAfter);
    setStored("canEditTime", canEditTime);
    setStored("defaultBreakTime", defaultBreakTime);
    setStored("rounding", rounding);

    SettingsPage *page = openSettingsPage();
    QVERIFY(page);
    QCOMPARE(page->chkAllowEdit->isChecked(), checked);
    QCOMPARE(page->pmDefaultBreak->currentText(), breakShown);
    QCOMPARE(page->pmRounding->currentText(), roundingShown);
    QCOMPARE(page->selectedRounding(), selectedRounding);
    // A "Y" shown checked is stored back as "y"; rounding and unmatched breaks stay as read.
    QCOMPARE(QStringList({stored("canEditTime"), stored("defaultBreakTime"), stored("rounding")}), storedAfter);
    QCOMPARE(fixtures::scalar(path(), "SELECT COUNT(*) FROM Settings"), QString::number(5 - (canEditTime == missing ? 3 : 0)));
}

void tst_frmsettings::laterRefreshKeepsRoundingRow()
{
    SettingsPage *page = openSettingsPage();
    QVERIFY(page);
    setStored("rounding", "10");
    setStored("defaultBreakTime", "15");
    frmSettings::instance()->updateList();
    QCOMPARE(page->selectedRounding(), 10);
    QCOMPARE(page->pmRounding->currentText(), QString("Half hour"));
    QCOMPARE(page->pmDefaultBreak->currentText(), QString("15"));
    QCOMPARE(stored("rounding"), QString("10"));
}

void tst_frmsettings::roundingRowStoresItsSetting_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("Hour") << 0 << "Hour" << "1";
    QTest::newRow("Half hour") << 1 << "Half hour" << "2";
    QTest::newRow("Quarter") << 2 << "Quarter" << "4";
    QTest::newRow("Fifth") << 3 << "Fifth of an hour" << "5";
    QTest::newRow("Tenth") << 4 << "Tenth of an hour" << "10";
}

void tst_frmsettings::roundingRowStoresItsSetting()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, value);
    // A value no row offers, so every row is a change.
    setStored("rounding", "3");
    SettingsPage *page = openSettingsPage();
    QVERIFY(page);
    QCOMPARE(stored("rounding"), QString("3"));
    if (row == 0)
        page->pmRounding->setCurrentIndex(1);
    page->pmRounding->setCurrentIndex(row);
    QCOMPARE(page->pmRounding->currentText(), text);
    QCOMPARE(stored("rounding"), value);
}

void tst_frmsettings::breakAndCheckBoxStore()
{
    SettingsPage *page = openSettingsPage();
    QVERIFY(page);
    // The label lies over the pop-up but lets clicks through to it.
    QCOMPARE(page->childAt(page->pmDefaultBreak->geometry().center()), page->pmDefaultBreak);
    page->pmDefaultBreak->setCurrentIndex(page->pmDefaultBreak->findText("45"));
    QCOMPARE(stored("defaultBreakTime"), QString("45"));
    page->pmDefaultBreak->setCurrentIndex(0);
    QCOMPARE(stored("defaultBreakTime"), QString("0"));
    QTest::mouseClick(page->chkAllowEdit, Qt::LeftButton);
    QVERIFY(!page->chkAllowEdit->isChecked());
    QCOMPARE(stored("canEditTime"), QString("n"));
    page->chkAllowEdit->setChecked(true);
    QCOMPARE(stored("canEditTime"), QString("y"));
}

void tst_frmsettings::failedStoreIsReported_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("check box") << "chkAllowEdit";
    QTest::newRow("break") << "pmDefaultBreak";
    QTest::newRow("rounding") << "pmRounding";
}

void tst_frmsettings::failedStoreIsReported()
{
    QFETCH(QString, control);
    SettingsPage *page = openSettingsPage();
    QVERIFY(page);
    fixtures::exec(path(), "CREATE TRIGGER keep BEFORE UPDATE ON Settings BEGIN SELECT RAISE(ABORT, 'kept'); END");

    ModalDriver driver;
    driver.expectMessage("The setting could not be saved.\nDatabase Error: 19", "OK");
    if (control == "chkAllowEdit")
        page->chkAllowEdit->setChecked(false);
    else if (control == "pmDefaultBreak")
        page->pmDefaultBreak->setCurrentIndex(page->pmDefaultBreak->findText("45"));
    else
        page->pmRounding->setCurrentIndex(page->pmRounding->findText("Quarter"));
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // The controls show what the file still holds.
    QVERIFY(page->chkAllowEdit->isChecked());
    QCOMPARE(page->pmDefaultBreak->currentText(), QString("30"));
    QCOMPARE(page->pmRounding->currentText(), QString("Half hour"));
    QCOMPARE(QStringList({stored("canEditTime"), stored("defaultBreakTime"), stored("rounding")}),
             QStringList({"y", "30", "2"}));
}

void tst_frmsettings::adminPasswordChange_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("passwordAfter");
    const QString cancel = adminSession::cancel;
    QTest::newRow("changed") << QStringList{adminPass, "n3w", "n3w"} << "Password changed!" << "n3w";
    QTest::newRow("confirmation differs in case") << QStringList{adminPass, "Neu", "nEU"} << "Password changed!" << "Neu";
    QTest::newRow("empty new password") << QStringList{adminPass, "", ""} << "Password changed!" << "";
    QTest::newRow("wrong old") << QStringList{"admin1"}
                               << "Wrong password.\nThe typed password did not match the old password." << adminPass;
    QTest::newRow("not identical") << QStringList{adminPass, "one", "two"}
                                   << "The passwords are not identical.\nThe new passwords did not match." << adminPass;
    QTest::newRow("cancel old") << QStringList{cancel} << QString() << adminPass;
    QTest::newRow("cancel new") << QStringList{adminPass, cancel} << QString() << adminPass;
    QTest::newRow("cancel confirmation") << QStringList{adminPass, "n3w", cancel} << QString() << adminPass;
}

void tst_frmsettings::adminPasswordChange()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    QFETCH(QString, passwordAfter);
    SettingsPage *page = openSettingsPage();
    QVERIFY(page);

    const QStringList questions{"Type your old password:", "Type your new password:",
                                "Retype your new password to confirm:"};
    ModalDriver driver;
    for (int i = 0; i < answers.size(); ++i)
        adminSession::answer(driver, questions.at(i), answers.at(i));
    if (!message.isEmpty())
        driver.expectMessage(message, "OK");
    QTest::mouseClick(page->btnChangeAdmin, Qt::LeftButton);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), answers.size() + (message.isEmpty() ? 0 : 1));
    QCOMPARE(stored("password"), cmnFunc::GenerateHash(passwordAfter));
}

void tst_frmsettings::adminPasswordChangeFailures_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("row missing") << "DELETE FROM Settings WHERE setting='password'" << QStringList{""}
                                 << "The administrator password is missing from the data file.\nThe password was not changed."
                                 << "<none>";
    QTest::newRow("no Settings table") << "ALTER TABLE Settings RENAME TO Kept" << QStringList{adminPass}
                                       << "The administrator password could not be read.\nDatabase Error: 1"
                                       << QString();
    QTest::newRow("write refused") << "CREATE TRIGGER keep BEFORE UPDATE ON Settings BEGIN SELECT RAISE(ABORT, 'kept'); END"
                                   << QStringList{adminPass, "n3w", "n3w"} << "Database Error: 19"
                                   << cmnFunc::GenerateHash(adminPass);
}

void tst_frmsettings::adminPasswordChangeFailures()
{
    QFETCH(QString, breakage);
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    QFETCH(QString, storedAfter);
    SettingsPage *page = openSettingsPage();
    QVERIFY(page);
    fixtures::exec(path(), breakage);

    const QStringList questions{"Type your old password:", "Type your new password:",
                                "Retype your new password to confirm:"};
    ModalDriver driver;
    for (int i = 0; i < answers.size(); ++i)
        adminSession::answer(driver, questions.at(i), answers.at(i));
    driver.expectMessage(message, "OK");
    page->btnChangeAdmin->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), answers.size() + 1);
    if (!storedAfter.isEmpty())
        QCOMPARE(stored("password"), storedAfter);
    else
        QCOMPARE(fixtures::scalar(path(), "SELECT value FROM Kept WHERE setting='password'"), cmnFunc::GenerateHash(adminPass));
}

void tst_frmsettings::closingRefreshesStartWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close menu item") << "menu";
    QTest::newRow("close box") << "close";
    QTest::newRow("cancel at the gate") << "cancel";
    QTest::newRow("wrong password") << "wrong";
}

void tst_frmsettings::closingRefreshesStartWindow()
{
    QFETCH(QString, how);
    startApp();
    QCOMPARE(m_main->lstEmployee->topLevelItemCount(), 1);
    fixtures::exec(path(), "INSERT INTO Employees (fullname, password) VALUES ('Bo', 'x')");

    ModalDriver driver;
    if (how == "cancel") {
        adminSession::answerGate(driver, adminSession::cancel);
    } else if (how == "wrong") {
        adminSession::answerGate(driver, "nope");
        driver.expectMessage("Wrong password!", "OK");
    } else {
        adminSession::answerGate(driver, adminPass);
    }
    adminSession::choosePreferences(*m_main);
    QUORVEL_VERIFY_DRIVER(driver);
    if (how == "menu") {
        QCOMPARE(m_main->lstEmployee->topLevelItemCount(), 1);
        menuItem(frmSettings::instance()->menuBar(), "CloseMenuItem")->trigger();
    } else if (how == "close") {
        QCOMPARE(m_main->lstEmployee->topLevelItemCount(), 1);
        frmSettings::instance()->close();
    }
    QTRY_VERIFY(!frmSettings::instance());
    QCOMPARE(m_main->lstEmployee->topLevelItemCount(), 2);
}

void tst_frmsettings::closingAfterStartWindowIsGone()
{
    startApp();
    frmSettings *w = adminSession::open(*m_main, adminPass);
    QVERIFY(w);
    m_main.reset();
    w->close();
    QTRY_VERIFY(!frmSettings::instance());
}

QTEST_MAIN(tst_frmsettings)
#include "tst_frmsettings.moc"
