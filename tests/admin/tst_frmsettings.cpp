// The settings window: its password gate, pages and layout, and the start window's refresh
// whenever it closes.
#include "adminsession.h"

#include "admin/frmsettings.h"
#include "admin/officepage.h"
#include "admin/settingspage.h"
#include "admin/settingstoolbar.h"
#include "data/cmnfunc.h"

#include "config.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTest>

namespace {

// Notes, for every dialog that opens over another window, whether that window was already on
// the screen: a dialog opened over a window the display has not shown yet may stay unpainted.
class DialogOpenings : public QObject {
public:
    // Watches every event of the application while it exists; the destructor removes the filter so
    // it cannot outlive the test.
    DialogOpenings() { qApp->installEventFilter(this); }
    ~DialogOpenings() override { qApp->removeEventFilter(this); }
    // Texts of dialogs that appeared while their owner window was not yet exposed; the test
    // expects this list to stay empty.
    QStringList overHiddenWindows;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        // Only top-level dialogs with a parent count, since a dialog without a parent has no owner
        // window to compare against.
        if (event->type() == QEvent::Show && dialog && dialog->isWindow() && dialog->parentWidget()) {
            // A top-level window without a native handle has never been shown, so it is counted as
            // hidden just like one that is not exposed.
            const QWindow *owner = dialog->parentWidget()->window()->windowHandle();
            if (!owner || !owner->isExposed())
                overHiddenWindows << ModalDriver::textOf(dialog);
        }
        // Returning false lets every event reach its target; the filter only observes.
        return false;
    }
};

// The dialog's pixels on the screen are its own drawing: mostly its background colour, not
// the black of a window nothing was drawn into.
void verifyDrawn(QWidget *dialog)
{
    // Only dialogs whose owner is the settings window are checked here.
    QVERIFY(dialog->parentWidget() && qobject_cast<frmSettings *>(dialog->parentWidget()->window()));
    // Waits until the dialog is exposed, since a grab taken before that holds nothing the dialog
    // drew.
    QTRY_VERIFY(dialog->windowHandle() && dialog->windowHandle()->isExposed());
    const QColor background = dialog->palette().color(QPalette::Window);
    // Fraction of grabbed pixels that exactly equal the palette's window colour; e.g. 12000
    // matches in a 200 by 100 grab give 0.6, which passes.
    const auto share = [&] {
        const QImage shown = dialog->screen()->grabWindow(dialog->winId()).toImage();
        qsizetype same = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                same += shown.pixelColor(x, y).rgb() == background.rgb();
        // An empty grab gives 0 instead of a division by zero, so the wait below simply keeps
        // trying.
        return shown.isNull() ? 0.0 : double(same) / (qsizetype(shown.width()) * shown.height());
    };
    // QTRY keeps grabbing until more than half the pixels match, allowing for painting that
    // arrives late; the failure text shows the dialog and its last share.
    QTRY_VERIFY2(share() > 0.5, qPrintable(ModalDriver::textOf(dialog) + ": " + QString::number(share())));
}

// Queues a prompt check: drawn, label exactly the question, then types the text and presses OK;
// the lambda captures by value because it runs after this function has returned.
void answerDrawn(ModalDriver &driver, const QString &question, const QString &text)
{
    driver.expect([question, text](QWidget *prompt) {
        verifyDrawn(prompt);
        auto *label = prompt->findChild<QLabel *>(QStringLiteral("lblMessage"));
        QVERIFY(label);
        QCOMPARE(label->text(), question);
        prompt->findChild<QLineEdit *>(QStringLiteral("inputField"))->setText(text);
        QVERIFY(ModalDriver::press(prompt, QStringLiteral("OK")));
    });
}

} // namespace

class tst_frmsettings : public QObject {
    Q_OBJECT
private slots:
    void init() { m_f.setUp(); }
    void cleanup() { m_f.tearDown(); }
    void gate_data();
    void gate();
    void gateRefusesWithoutReadablePassword_data();
    void gateRefusesWithoutReadablePassword();
    void preferencesTwiceGivesOneWindowAndOnePrompt();
    void newDataFileShowsItsSettings();
    void layoutFollowsTheDesign_data();
    void layoutFollowsTheDesign();
    void toolbarSwitchesPages();
    void closingRefreshesStartWindow_data();
    void closingRefreshesStartWindow();
    void closingAfterStartWindowIsGone();
    void dialogsOverTheWindowAreDrawn();

private:
    adminSession::Fixture m_f;
};

// An empty message column means no message may follow the prompt; it also sets the expected dialog
// count in gate.
void tst_frmsettings::gate_data()
{
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("right") << adminSession::adminPass << adminSession::adminPass << QString() << true;
    QTest::newRow("wrong") << adminSession::adminPass << "admin1" << "Wrong password!" << false;
    QTest::newRow("empty typed") << adminSession::adminPass << "" << "Wrong password!" << false;
    // An empty stored password admits an empty typed one without any message.
    QTest::newRow("empty is the password") << "" << "" << QString() << true;
    // Cancel dismisses the prompt: no message and no window.
    QTest::newRow("cancel") << adminSession::adminPass << adminSession::cancel << QString() << false;
}

void tst_frmsettings::gate()
{
    QFETCH(QString, storedPassword);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, admitted);
    // The hash is stored before the app starts, so the gate checks this value.
    m_f.setStored("password", cmnFunc::GenerateHash(storedPassword));
    m_f.startApp();

    ModalDriver driver;
    adminSession::answerGate(driver, typed);
    if (!message.isEmpty())
        driver.expectMessage(message, "OK");
    adminSession::choosePreferences(*m_f.start);
    QUORVEL_VERIFY_DRIVER(driver);
    // Either the prompt alone, or the prompt followed by the expected message.
    QCOMPARE(driver.seen().size(), message.isEmpty() ? 1 : 2);
    if (admitted) {
        frmSettings *w = frmSettings::instance();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Settings"));
        // An admitted window opens on the first page with the Users tool pressed.
        QCOMPARE(w->pagePnl->currentIndex(), 0);
        QVERIFY(w->SettingsToolbarInstance->toolAdminUsers->isChecked());
        QVERIFY(w->settingsPage->allRoundingsLoaded());
    } else {
        // QTRY because a refused window may only disappear once pending events have run.
        QTRY_VERIFY(!frmSettings::instance());
        QVERIFY(adminSession::openWindows().isEmpty());
    }
}

void tst_frmsettings::gateRefusesWithoutReadablePassword_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // A missing row and a NULL value give the same message, even when the typed password is empty,
    // so empty input never matches an absent password.
    const QString gone = "The administrator password is missing from the data file.";
    QTest::newRow("no row, empty typed") << "DELETE FROM Settings WHERE setting='password'" << "" << gone;
    QTest::newRow("no row") << "DELETE FROM Settings WHERE setting='password'" << adminSession::adminPass << gone;
    QTest::newRow("NULL value") << "UPDATE Settings SET value=NULL WHERE setting='password'" << "" << gone;
    // Without the table the read itself fails, and the message carries the database error text.
    QTest::newRow("no Settings table") << "DROP TABLE Settings" << adminSession::adminPass
                                       << "The administrator password could not be read.\nDatabase Error: 1";
}

void tst_frmsettings::gateRefusesWithoutReadablePassword()
{
    QFETCH(QString, breakage);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    m_f.startApp();
    // The breakage comes after startup, so starting reads the store normally and only the gate
    // meets the damage.
    fixtures::exec(m_f.path(), breakage);

    ModalDriver driver;
    adminSession::answerGate(driver, typed);
    driver.expectMessage(message, "OK");
    adminSession::choosePreferences(*m_f.start);
    QUORVEL_VERIFY_DRIVER(driver);
    QTRY_VERIFY(!frmSettings::instance());
}

void tst_frmsettings::preferencesTwiceGivesOneWindowAndOnePrompt()
{
    m_f.startApp();
    ModalDriver driver;
    // Choosing Preferences again while the prompt is open must neither queue nor show a second
    // prompt.
    driver.expect([this](QWidget *prompt) {
        // Asked again while the prompt is open: the same window, no second prompt.
        adminSession::choosePreferences(*m_f.start);
        prompt->findChild<QLineEdit *>("inputField")->setText(adminSession::adminPass);
        QVERIFY(ModalDriver::press(prompt, "OK"));
    });
    adminSession::choosePreferences(*m_f.start);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    frmSettings *w = frmSettings::instance();
    QVERIFY(w);
    QCOMPARE(adminSession::openWindows().size(), 1);

    // Once open, Preferences only brings it to the front; the window itself serves only Close.
    adminSession::choosePreferences(*m_f.start);
    // The menu state is recomputed before it is read, so the checks see the current front window.
    MenuRouter::of(w->menuBar())->refresh();
    QVERIFY(!menuItem(w->menuBar(), "toolPrefs")->isEnabled());
    QVERIFY(menuItem(w->menuBar(), "CloseMenuItem")->isEnabled());
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(frmSettings::instance(), w);
    QCOMPARE(adminSession::openWindows().size(), 1);
    QUORVEL_VERIFY_DRIVER(driver);

    // After closing, the next Preferences makes a new window and asks again.
    adminSession::closeAll();
    // Closing discards the instance, so the next choice asks again; cancelling keeps the test
    // short and brings the count to 2.
    adminSession::answerGate(driver, adminSession::cancel);
    adminSession::choosePreferences(*m_f.start);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 2);
}

void tst_frmsettings::newDataFileShowsItsSettings()
{
    // Starting on an empty store creates and upgrades a new file, announcing each step; the inner
    // driver answers both before the test goes on.
    fixtures::emptyStore(m_f.path());
    {
        ModalDriver driver;
        driver.expectMessage("New Quorvel File created successfully!", "OK");
        driver.expectMessage("Database updated to newest version.", "OK");
        m_f.startApp();
        QUORVEL_VERIFY_DRIVER(driver);
    }

    ModalDriver driver;
    adminSession::answerGate(driver, QString::fromUtf8(buildConfig::initialAdminPassword));
    // A new file still has the initial password; choosing another one can wait.
    adminSession::answer(driver, adminSession::chooseNewQuestion, adminSession::cancel);
    adminSession::choosePreferences(*m_f.start);
    QUORVEL_VERIFY_DRIVER(driver);
    frmSettings *w = frmSettings::instance();
    QVERIFY(w);
    SettingsPage *page = w->settingsPage;
    QCOMPARE(page->pmRounding->currentText(), QString("Half hour"));
    QCOMPARE(page->pmDefaultBreak->currentText(), QString("30"));
    QVERIFY(page->chkAllowEdit->isChecked());
    QCOMPARE(page->chkAllowEdit->text(),
             QString("Allows the users to edit the in and\nout time after they have clocked out."));
    // Each tag is the number of parts per hour, so Half hour carries 2, matching the stored
    // rounding value.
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
    // Break choices run from 0 to 60 minutes in steps of 5.
    QCOMPARE(breaks, QStringList({"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"}));
    // Showing the values changed none of them.
    QCOMPARE(fixtures::rows(m_f.path(), "SELECT setting, value FROM Settings WHERE setting IN ('canEditTime', 'defaultBreakTime', 'rounding') ORDER BY setting"),
             QList<QStringList>({{"canEditTime", "y"}, {"defaultBreakTime", "30"}, {"rounding", "2"}}));
}

void tst_frmsettings::layoutFollowsTheDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Rectangles are in pixels, measured from the current page, except pagePnl, which is measured
    // from the central widget.
    QTest::newRow("pagePnl") << "pagePnl" << QRect(0, 0, 542, 392);
    QTest::newRow("gbGeneral") << "gbGeneral" << QRect(20, 20, 502, 119);
    QTest::newRow("lblRounding") << "lblRounding" << QRect(40, 45, 173, 56);
    QTest::newRow("pmRounding") << "pmRounding" << QRect(96, 77, 117, 20);
    // The break label ends before the pop-up, and "minutes." follows it to the label's designed end.
    QTest::newRow("lblBreakTime") << "lblBreakTime" << QRect(241, 45, 135, 25);
    // The pop-up starts at 380, just after the label's end at 241+135=376, and the minutes label
    // starts at 455, after the pop-up's end at 380+71=451.
    QTest::newRow("pmDefaultBreak") << "pmDefaultBreak" << QRect(380, 47, 71, 20);
    QTest::newRow("lblBreakMinutes") << "lblBreakMinutes" << QRect(455, 45, 56, 25);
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
    m_f.startApp();
    frmSettings *w = adminSession::open(*m_f.start, adminSession::adminPass);
    QVERIFY(w);
    // All measured controls sit on the Settings page, so it is shown before any position is read.
    w->SettingsToolbarInstance->toolAdminAdmin->trigger();
    auto *control = w->findChild<QWidget *>(name);
    QVERIFY(control);
    const QWidget *origin = name == "pagePnl" ? w->centralWidget() : w->pagePnl->currentWidget();
    QCOMPARE(QRect(control->mapTo(origin, QPoint(0, 0)), control->size()), rect);
    QCOMPARE(w->centralWidget()->size(), QSize(542, 392));
    // Equal minimum and maximum sizes keep the window from being resized away from the design.
    QCOMPARE(w->minimumSize(), w->maximumSize());
}

void tst_frmsettings::toolbarSwitchesPages()
{
    m_f.startApp();
    frmSettings *w = adminSession::open(*m_f.start, adminSession::adminPass);
    QVERIFY(w);
    SettingsToolbar *bar = w->SettingsToolbarInstance;
    QCOMPARE(bar->objectName(), QString("SettingsToolbarInstance"));
    QCOMPARE(bar->toolAdminUsers->text(), QString("Users"));
    QCOMPARE(bar->toolAdminAdmin->text(), QString("Settings"));
    QCOMPARE(bar->toolAdminOffice->text(), QString("Office"));
    // Exactly these three actions, in this order.
    QCOMPARE(bar->actions(), QList<QAction *>({bar->toolAdminUsers, bar->toolAdminAdmin, bar->toolAdminOffice}));
    QVERIFY(bar->toolAdminUsers->isCheckable() && bar->toolAdminAdmin->isCheckable());
    QVERIFY(!bar->toolAdminUsers->icon().isNull());
    QVERIFY(!bar->toolAdminAdmin->icon().isNull());
    QVERIFY(!bar->toolAdminOffice->icon().isNull());

    bar->toolAdminAdmin->trigger();
    QCOMPARE(w->pagePnl->currentWidget(), w->settingsPage);
    QVERIFY(bar->toolAdminAdmin->isChecked());
    QVERIFY(!bar->toolAdminUsers->isChecked());
    bar->toolAdminAdmin->trigger(); // the page shown: stays pressed
    // Triggering the checked tool again leaves the Settings page, index 1, in place.
    QCOMPARE(w->pagePnl->currentIndex(), 1);
    QVERIFY(bar->toolAdminAdmin->isChecked());
    bar->toolAdminOffice->trigger();
    QCOMPARE(w->pagePnl->currentWidget(), w->officePage);
    QVERIFY(bar->toolAdminOffice->isChecked());
    QVERIFY(!bar->toolAdminAdmin->isChecked());
    bar->toolAdminUsers->trigger();
    QCOMPARE(w->pagePnl->currentIndex(), 0);
    QVERIFY(bar->toolAdminUsers->isChecked());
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
    m_f.startApp();
    QCOMPARE(m_f.start->lstEmployee->topLevelItemCount(), 1);
    // The row is written behind the app's back, so the start window shows it only after a refresh.
    fixtures::exec(m_f.path(), "INSERT INTO Employees (fullname, password) VALUES ('Bo', 'x')");

    ModalDriver driver;
    if (how == "cancel") {
        adminSession::answerGate(driver, adminSession::cancel);
    } else if (how == "wrong") {
        adminSession::answerGate(driver, "nope");
        driver.expectMessage("Wrong password!", "OK");
    } else {
        adminSession::answerGate(driver, adminSession::adminPass);
    }
    adminSession::choosePreferences(*m_f.start);
    QUORVEL_VERIFY_DRIVER(driver);
    if (how == "menu") {
        // While the settings window is open the start window still shows one employee.
        QCOMPARE(m_f.start->lstEmployee->topLevelItemCount(), 1);
        menuItem(frmSettings::instance()->menuBar(), "CloseMenuItem")->trigger();
    } else if (how == "close") {
        QCOMPARE(m_f.start->lstEmployee->topLevelItemCount(), 1);
        frmSettings::instance()->close();
    }
    QTRY_VERIFY(!frmSettings::instance());
    // Every ending, including a cancelled or wrong gate where the window never opened, leaves the
    // start list refreshed to two.
    QCOMPARE(m_f.start->lstEmployee->topLevelItemCount(), 2);
}

void tst_frmsettings::closingAfterStartWindowIsGone()
{
    m_f.startApp();
    frmSettings *w = adminSession::open(*m_f.start, adminSession::adminPass);
    QVERIFY(w);
    // The start window is destroyed first; closing the settings window must still finish with
    // nothing left to refresh.
    m_f.start.reset();
    w->close();
    QTRY_VERIFY(!frmSettings::instance());
}

// The gate, the new password asked for at once, and a later change of the administrator
// password: every dialog over the window is drawn.
void tst_frmsettings::dialogsOverTheWindowAreDrawn()
{
    // The initial password is stored so that the gate is followed at once by the request for a new
    // password.
    m_f.setStored("password", cmnFunc::GenerateHash(QString::fromUtf8(buildConfig::initialAdminPassword)));
    m_f.startApp();
    // The start window is on screen first, so any dialog found over a hidden window points to the
    // settings window.
    QVERIFY(QTest::qWaitForWindowExposed(m_f.start.get()));
    DialogOpenings openings;
    ModalDriver driver;
    answerDrawn(driver, "Please type the admin password.", QString::fromUtf8(buildConfig::initialAdminPassword));
    answerDrawn(driver, adminSession::chooseNewQuestion, "Boss9");
    answerDrawn(driver, "Retype your new password to confirm:", "Boss9");
    // The confirmation message after the new password must be drawn too.
    driver.expect([](QWidget *message) {
        verifyDrawn(message);
        QVERIFY(ModalDriver::press(message, "OK"));
    });
    adminSession::choosePreferences(*m_f.start);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(m_f.stored("password"), cmnFunc::GenerateHash("Boss9"));

    frmSettings *w = frmSettings::instance();
    QVERIFY(w);
    w->SettingsToolbarInstance->toolAdminAdmin->trigger();
    // Changing the password from the Settings page asks for the old, the new and the retyped
    // password, then confirms with a message.
    answerDrawn(driver, "Type your old password:", "Boss9");
    answerDrawn(driver, "Type your new password:", "Boss10");
    answerDrawn(driver, "Retype your new password to confirm:", "Boss10");
    driver.expect([](QWidget *message) {
        verifyDrawn(message);
        QVERIFY(ModalDriver::press(message, "OK"));
    });
    QTest::mouseClick(w->settingsPage->btnChangeAdmin, Qt::LeftButton);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(m_f.stored("password"), cmnFunc::GenerateHash("Boss10"));
    // Four dialogs in each round: three prompts and one message.
    QCOMPARE(driver.seen().size(), 8);
    QCOMPARE(openings.overHiddenWindows, QStringList());
}

QTEST_MAIN(tst_frmsettings)
#include "tst_frmsettings.moc"
