/*
 * A single administration window guarded by a password gate. showSettings keeps at most one
 * instance in s_instance and raises it if it exists; otherwise it shows a new window, waits until
 * the display exposes it, and only then opens the gate. openGate consults the login throttle, asks
 * for the password and checks it, and either refuses, which closes and deletes the window, or
 * loads every page and offers to replace an initial password. The toolbar switches the stacked
 * pages, and closing makes every start window reload.
 */
#include "frmsettings.h"

#include "adminpassword.h"
#include "adminpasswordprompt.h"
#include "officepage.h"
#include "projectsgroup.h"
#include "settingspage.h"
#include "settingstoolbar.h"
#include "userspage.h"

#include "clock/frmmain.h"
#include "clock/lockouttext.h"
#include "clock/loginthrottle.h"
#include "dialogs/inputanswer.h"
#include "dialogs/inputdialog.h"
#include "shell/menubars.h"
#include "shell/menurouter.h"
#include "ui/anchorlayout.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

// Becomes null when the window is deleted, which WA_DeleteOnClose makes happen on close, so the
// next showSettings builds a new window.
QPointer<frmSettings> frmSettings::s_instance;

void frmSettings::showSettings(DbConnection &db)
{
    if (s_instance) {
        s_instance->raise();
        s_instance->activateWindow();
        return;
    }
    // A guarded pointer, because the wait runs an event loop in which the window may be closed and
    // deleted; the check before openGate relies on it.
    const QPointer<frmSettings> window = new frmSettings(db);
    s_instance = window;
    window->show();
    window->waitUntilOnScreen();
    if (window)
        window->openGate();
}

namespace {

// Ends a wait once the window it watches is on the screen.
class ExposeWait : public QObject {
public:
    ExposeWait(QWindow *window, QEventLoop &loop) : m_loop(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Quits only on an expose that leaves the window actually exposed, and returns false so
        // the event still reaches the window.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

} // namespace

void frmSettings::waitUntilOnScreen()
{
    QWindow *handle = windowHandle();
    // No native window yet, or one already exposed: there is nothing to wait for.
    if (!handle || handle->isExposed())
        return;
    QEventLoop loop;
    const ExposeWait wait(handle, loop);
    // If the native window is destroyed during the wait, the loop ends at once instead of at the
    // timeout.
    connect(handle, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A display that never shows the window must not keep the gate shut.
    QTimer::singleShot(exposeWaitMs, &loop, &QEventLoop::quit);
    // Nothing of the window may be used before the gate has admitted someone.
    const QPointer<frmSettings> self(this);
    // The window may be deleted inside loop.exec, so it is re-enabled only through the guarded
    // pointer.
    setEnabled(false);
    loop.exec();
    if (self)
        setEnabled(true);
}

frmSettings::frmSettings(DbConnection &db) : QMainWindow(nullptr), m_db(db)
{
    setObjectName(QStringLiteral("frmSettings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Settings"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *central = new QWidget(this);
    // Laid out for a 542 by 392 design area, which the page stack fills entirely.
    auto *layout = new AnchorLayout(central, QSize(542, 392));
    pagePnl = ui::named(new QStackedWidget(central), "pagePnl");
    usersPage = new UsersPage(m_db, pagePnl);
    settingsPage = new SettingsPage(m_db, pagePnl);
    officePage = new OfficePage(m_db, pagePnl);
    pagePnl->addWidget(usersPage);
    pagePnl->addWidget(settingsPage);
    pagePnl->addWidget(officePage);
    // The order of addWidget fixes the indexes the toolbar handler uses: 0 users, 1 settings, 2
    // office.
    pagePnl->setCurrentIndex(0);
    layout->add(pagePnl, {0, 0, 542, 392});
    setCentralWidget(central);

    SettingsToolbarInstance = new SettingsToolbar(this);
    addToolBar(SettingsToolbarInstance);
    SettingsToolbarInstance->toolAdminUsers->setChecked(true);
    connect(SettingsToolbarInstance, &SettingsToolbar::SettingsToolbarInstance_Action, this,
            &frmSettings::SettingsToolbarInstance_Action);

    QMenuBar *bar = MainMenuBar(this);
    setMenuBar(bar);
    AddMenuHandlers(bar, {{QStringLiteral("CloseMenuItem"), [this] { _CloseMenuItem_Action(); }}});

    connect(usersPage, &UsersPage::refreshRequested, this, &frmSettings::updateList);

    adjustSize();
    // Fixed to the size hint, so the window cannot be resized.
    setFixedSize(sizeHint());
    // Centred on the primary screen's available area; with no primary screen the window keeps its
    // position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSettings::openGate()
{
    // Checked after the prompt, which runs its own event loop during which the window may be
    // closed and deleted.
    const QPointer<frmSettings> self(this);
    // Kept in the store: guessing the password of one file says nothing about another.
    LoginThrottle throttle(m_db);
    const QString door = LoginThrottle::adminDoor();
    // No value means the throttle state could not be read; a nonzero value is the seconds still
    // locked; zero lets the prompt appear.
    const std::optional<qint64> wait = throttle.secondsLocked(door);
    if (!wait) {
        refuse(tr("The administrator password could not be read."), ui::dbErrorDetail(throttle.failureCode()));
        return;
    }
    if (*wait) {
        refuse(lockoutText::message(), lockoutText::tryAgainIn(*wait));
        return;
    }
    const QString typed = inputDialog::Create(tr("Please type the admin password."), QString(), true, this);
    if (!self)
        return;
    // A cancel closes the window without counting as a failed attempt.
    if (inputAnswer::isCanceled(typed)) {
        close();
        return;
    }
    const adminPassword::GateResult gate = adminPassword::check(m_db, typed);
    switch (gate.outcome) {
    case adminPassword::GateOutcome::WrongPassword: {
        // Only a wrong password counts against the throttle; a returned 0 means no lockout began,
        // so only the message shows. Missing and Unreadable count nothing.
        const qint64 lock = throttle.failed(door);
        refuse(tr("Wrong password!"), lock ? lockoutText::tryAgainIn(lock) : QString());
        return;
    }
    case adminPassword::GateOutcome::Missing:
        refuse(tr("The administrator password is missing from the data file."),
               tr("Nobody can be admitted to the settings."));
        return;
    case adminPassword::GateOutcome::Unreadable:
        refuse(tr("The administrator password could not be read."), ui::dbErrorDetail(gate.errorCode));
        return;
    case adminPassword::GateOutcome::Admitted:
        throttle.succeeded(door);
        break;
    }
    // Pages are filled only after admission, so no data is shown before the gate lets someone in.
    updateList();
    settingsPage->finishOpening();
    // The typed password is passed on so the change can check it as the old one without asking
    // again.
    adminPasswordPrompt::offerNewIfInitial(m_db, typed, this);
}

void frmSettings::refuse(const QString &message, const QString &explanation)
{
    // The message may run an event loop in which the window is deleted, so close is called only
    // through the guarded pointer.
    const QPointer<frmSettings> self(this);
    cmnFunc::simpleMsg(message, explanation, tr("OK"), this);
    if (self)
        close();
}

void frmSettings::updateList()
{
    // When loadUsers returns false, the general settings and the office page are not reloaded; the
    // projects always are.
    const bool opened = usersPage->loadUsers();
    if (opened)
        settingsPage->loadGeneralSettings();
    settingsPage->projects->loadProjects();
    if (opened)
        officePage->load();
}

void frmSettings::SettingsToolbarInstance_Action(QAction *item)
{
    // Matched by the action's object name; an unknown name changes neither page nor check mark.
    const QString name = item->objectName();
    if (name == QLatin1String("toolAdminUsers")) {
        pagePnl->setCurrentIndex(0);
        SettingsToolbarInstance->toolAdminUsers->setChecked(true);
    } else if (name == QLatin1String("toolAdminAdmin")) {
        pagePnl->setCurrentIndex(1);
        SettingsToolbarInstance->toolAdminAdmin->setChecked(true);
    } else if (name == QLatin1String("toolAdminOffice")) {
        pagePnl->setCurrentIndex(2);
        SettingsToolbarInstance->toolAdminOffice->setChecked(true);
    }
}

void frmSettings::_CloseMenuItem_Action()
{
    close();
}

void frmSettings::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; nothing here can keep the window open.
    event->accept();
    // Employees changed here show in the start window at once; while the program quits
    // the start window may already be gone, and then there is nothing to refresh.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *start = qobject_cast<frmMain *>(widget))
            start->updateList();
    }
}
