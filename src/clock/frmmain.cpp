/*
 * Builds the start window, where an employee picks a name, types a password and, once admitted,
 * gets a time-stamp window of their own. updateList and storedNames fill the list from the data
 * file. A store watch calls showChangesFromElsewhere when the file changes, while ClockNotifier
 * signals and activation of the window refresh the clocked-in column through refreshWhoIsIn.
 * Choosing a name enables the password and Log in. admitted asks the login throttle before it
 * compares the password hash, and closing this window ends the whole program.
 */
#include "frmmain.h"

#include "clocknotifier.h"
#include "emptylisthint.h"
#include "employeelist.h"
#include "forgottenprompt.h"
#include "frmtimestamp.h"
#include "lockouttext.h"
#include "loginthrottle.h"
#include "whoisin.h"

#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/storechanges.h"
#include "shell/appcommands.h"
#include "shell/menubars.h"
#include "shell/menurouter.h"
#include "ui/anchorlayout.h"
#include "ui/cuttext.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTreeWidget>

frmMain::frmMain(DbConnection &db, QWidget *parent) : QMainWindow(parent), m_db(db)
{
    // A terminal on a shared server says which one, so the office can tell them apart.
    setWindowTitle(m_db.isServer() ? tr("Quorvel - %1").arg(m_db.server().display()) : tr("Quorvel"));
    // No maximize button: the window keeps the fixed size it is given further down.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);

    auto *central = new QWidget(this);
    auto *layout = new AnchorLayout(central, QSize(440, 380));

    Canvas1 = ui::named(new QLabel(central), "Canvas1");
    Canvas1->setPixmap(images::get(QStringLiteral("64.png")));
    lblOverHeader = ui::named(new QLabel(tr("Welcome to "), central), "lblOverHeader");
    lblHeader = ui::named(new QLabel(tr("Quorvel"), central), "lblHeader");
    ui::setFontPoints(lblHeader, 40);
    lblHeader->setAlignment(Qt::AlignCenter);
    lblSubHeader = ui::named(new QLabel(tr("The time tracking software"), central), "lblSubHeader");
    lblEmployee = ui::named(new QLabel(tr("Employee"), central), "lblEmployee");

    lstEmployee = ui::named(new EmployeeList(central), "lstEmployee");
    // Rows are built from {fullname, id}, so the id sits in the hidden column and the third column
    // is left for the clocked-in mark.
    lstEmployee->setColumnCount(3);
    lstEmployee->setHeaderHidden(true);
    lstEmployee->setColumnHidden(IdColumn, true);
    lstEmployee->header()->setStretchLastSection(false);
    // The name takes whatever width is left, and the mark column is sized to its text so "clocked
    // in" is never cut.
    lstEmployee->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    lstEmployee->header()->setSectionResizeMode(InColumn, QHeaderView::ResizeToContents);
    lstEmployee->setRootIsDecorated(false);
    // One line of text in every row: the rows' heights need not be asked of every name.
    lstEmployee->setUniformRowHeights(true);
    lstEmployee->setSelectionMode(QAbstractItemView::SingleSelection);
    // An ever-present scroll bar keeps the name column's width the same whether or not the names
    // fill the list.
    lstEmployee->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::tipWhenCut(lstEmployee);

    lblPassword = ui::named(new QLabel(tr("Password"), central), "lblPassword");
    txtPassword = ui::named(new QLineEdit(central), "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    // Both stay disabled until a name is chosen, which lstEmployee_Change tracks.
    txtPassword->setEnabled(false);
    btnLogin = ui::named(new QPushButton(tr("Log in"), central), "btnLogin");
    btnLogin->setDefault(true);
    btnLogin->setEnabled(false);

    layout->add(Canvas1, {30, 20, 64, 64});
    layout->add(lblOverHeader, {112, 14, 186, 20});
    layout->add(lblHeader, {20, 22, 400, 53});
    layout->add(lblSubHeader, {140, 65, 280, 20});
    layout->add(lblEmployee, {54, 111, 100, 20});
    layout->add(lstEmployee, {54, 131, 333, 130});
    layout->add(lblPassword, {54, 273, 100, 20});
    layout->add(txtPassword, {54, 293, 333, 22});
    layout->add(btnLogin, {54, 327, 80, 20});
    setCentralWidget(central);

    QMenuBar *bar = MainMenuBar(this);
    setMenuBar(bar);
    // Closing from the menu goes through closeEvent, so it also ends the program.
    AddMenuHandlers(bar, {{QStringLiteral("CloseMenuItem"), [this] { close(); }}});
    addApplicationCommands(bar, this, m_db);
    lblNoEmployees = makeEmptyListHint(bar, central);
    // Same rectangle as the list, so the hint appears exactly where the names would be.
    layout->add(lblNoEmployees, {54, 131, 333, 130});
    // The two take turns in one place; each keeps it while hidden.
    for (QWidget *w : {static_cast<QWidget *>(lstEmployee), static_cast<QWidget *>(lblNoEmployees)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    // The title sits behind the other header labels, as drawn.
    lblHeader->lower();

    setTabOrder(lstEmployee, txtPassword);
    setTabOrder(txtPassword, btnLogin);
    // Focus starts in the list, so typing finds a name at once.
    lstEmployee->setFocus();

    connect(lstEmployee, &QTreeWidget::itemSelectionChanged, this, &frmMain::lstEmployee_Change);
    connect(btnLogin, &QPushButton::clicked, this, &frmMain::btnLogin_Action);
    // A clock-in or clock-out from any window of this program refreshes the marks here.
    connect(&ClockNotifier::instance(), &ClockNotifier::entriesChanged, this, &frmMain::refreshWhoIsIn);
    // A main window has no default button of its own: Return presses Log in while it is
    // enabled. In the list it only confirms the name, as Tab does, so no empty password is sent.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // One shortcut for each of the main Return key and the keypad Enter key.
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (lstEmployee->hasFocus()) {
                if (txtPassword->isEnabled())
                    txtPassword->setFocus(Qt::TabFocusReason);
            } else if (btnLogin->isEnabled()) {
                btnLogin->click();
            }
        });
    }

    adjustSize();
    // After adjustSize the layout's size hint becomes the window's only size.
    setFixedSize(sizeHint());
    // The window is centred in the primary screen's usable area; with no screen it stays where it
    // was placed.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    updateList();
    // The watch starts only after the first fill, so its changed signal always has a list to
    // compare against.
    auto *watch = new storeChanges::Watch(m_db, this);
    connect(watch, &storeChanges::Watch::changed, this, &frmMain::showChangesFromElsewhere);
}

void frmMain::updateList()
{
    lstEmployee->clear();
    // Clearing leaves nothing chosen, so this disables the password and Log in again.
    lstEmployee_Change();
    // The hint only when the file could be read and really holds nobody.
    lstEmployee->show();
    lblNoEmployees->hide();
    const std::optional<QList<QStringList>> names = storedNames();
    // When the file cannot be opened or read, the list stays visible and empty, with no hint and
    // no clocked-in marks.
    if (!names)
        return;
    QList<QTreeWidgetItem *> rows;
    for (const QStringList &name : *names)
        rows << new QTreeWidgetItem(name);
    lstEmployee->addTopLevelItems(rows);
    if (rows.isEmpty()) {
        lstEmployee->hide();
        lblNoEmployees->show();
    }
    refreshWhoIsIn();
}

std::optional<QList<QStringList>> frmMain::storedNames()
{
    if (!m_db.openOrCreate())
        return std::nullopt;
    auto result = m_db.select(m_db.statements().employeeNames);
    if (!result)
        return std::nullopt;
    QList<QStringList> names;
    for (; !result->eof(); result->moveNext())
        names << QStringList{result->column(QStringLiteral("fullname")), result->column(QStringLiteral("id"))};
    return names;
}

void frmMain::refreshWhoIsIn()
{
    // With no rows there is nothing to mark, and a store that cannot be opened leaves the marks as
    // they were.
    if (lstEmployee->topLevelItemCount() == 0 || !m_db.openOrCreate())
        return;
    const auto in = whoIsIn::clockedIn(m_db);
    // A failed read leaves the old marks in place rather than clearing them.
    if (!in)
        return;
    for (int i = 0; i < lstEmployee->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = lstEmployee->topLevelItem(i);
        // Ids are compared as numbers: with employees 3 and 7 clocked in, the row with id "7"
        // reads "clocked in" and the row with "5" is emptied.
        row->setText(InColumn, in->contains(row->text(IdColumn).toLongLong()) ? tr("clocked in") : QString());
    }
}

void frmMain::showChangesFromElsewhere()
{
    const std::optional<QList<QStringList>> stored = storedNames();
    // On a failed read the list is left as shown, and the marks are not refreshed either.
    if (!stored)
        return;
    const QList<QStringList> &names = *stored;
    QList<QStringList> shown;
    for (int i = 0; i < lstEmployee->topLevelItemCount(); ++i)
        shown << QStringList{lstEmployee->topLevelItem(i)->text(NameColumn), lstEmployee->topLevelItem(i)->text(IdColumn)};
    // The lists are compared in order, so a rename, an addition, a deletion or a new order
    // rebuilds the list, while identical lists only get their marks refreshed.
    if (names != shown) {
        const QList<QTreeWidgetItem *> selected = lstEmployee->selectedItems();
        const QString selectedId = selected.isEmpty() ? QString() : selected.first()->text(IdColumn);
        // Both ids are taken before clear() destroys the items they are read from.
        const QString currentId = lstEmployee->currentItem() ? lstEmployee->currentItem()->text(IdColumn) : QString();
        bool stillSelected = false;
        {
            // Quietly: a selection that stays must not move the focus or count as a new choice.
            const QSignalBlocker quiet(lstEmployee);
            lstEmployee->clear();
            for (const QStringList &name : names) {
                auto *row = new QTreeWidgetItem(lstEmployee, name);
                // NoUpdate restores the current row without selecting it, so the keyboard position
                // survives without choosing anyone.
                if (name.at(1) == currentId)
                    lstEmployee->setCurrentItem(row, NameColumn, QItemSelectionModel::NoUpdate);
                if (name.at(1) == selectedId) {
                    row->setSelected(true);
                    stillSelected = true;
                }
            }
        }
        // An empty file swaps the list for the hint, and a filled one swaps them back.
        lstEmployee->setVisible(!names.isEmpty());
        lblNoEmployees->setVisible(names.isEmpty());
        // The chosen employee was deleted meanwhile.
        if (!stillSelected && !selectedId.isEmpty())
            lstEmployee_Change();
    }
    refreshWhoIsIn();
}

void frmMain::lstEmployee_Change()
{
    // Single selection means this is either no name or exactly one.
    const bool selected = !lstEmployee->selectedItems().isEmpty();
    btnLogin->setEnabled(selected);
    txtPassword->setEnabled(selected);
    // A name found by typing keeps the focus in the list, so the rest of the name typed does
    // not land in the password.
    if (selected && !lstEmployee->selectingByKey())
        txtPassword->setFocus();
}

void frmMain::btnLogin_Action()
{
    const QList<QTreeWidgetItem *> selected = lstEmployee->selectedItems();
    // Stops when no name is chosen or when ui::storeReady refuses.
    if (selected.isEmpty() || !ui::storeReady(m_db, this))
        return;
    const QString id = selected.first()->text(IdColumn);

    if (admitted(id)) {
        // The offer runs before the time-stamp window is made, so that window reads the entry as
        // the offer left it.
        forgottenPrompt::offer(m_db, id.toLongLong(), this);
        auto *window = new frmTimestamp(m_db);
        window->initiateUser(id.toLongLong());
        // Whoever comes to the start window next must not type into this one's password.
        connect(window, &QObject::destroyed, this, &frmMain::readyForNext);
        window->show();
    }
    // The typed password is cleared whether or not the login succeeded.
    txtPassword->clear();
}

bool frmMain::admitted(const QString &id)
{
    LoginThrottle throttle(m_db);
    // Each employee has a door of their own, so failures for one name do not lock out another.
    const QString door = LoginThrottle::employeeDoor(id.toLongLong());
    // Shows the message and yields false, so each failure path can return it directly.
    const auto unreadable = [this](int code) {
        ui::messageDialog(this, QMessageBox::Warning, tr("The password could not be checked."),
                          ui::dbErrorDetail(code), {tr("OK")});
        return false;
    };
    // While locked the password is not even compared, so guessing gains nothing.
    const std::optional<qint64> wait = throttle.secondsLocked(door);
    // No value means the throttle could not read its own state; its failure code is what gets
    // shown.
    if (!wait)
        return unreadable(throttle.failureCode());
    // Any nonzero wait means the door is locked for that many seconds.
    if (*wait) {
        ui::messageDialog(this, QMessageBox::Warning, lockoutText::message(), lockoutText::tryAgainIn(*wait),
                          {tr("OK")});
        return false;
    }
    // A password that could not be read is no wrong password: nothing is counted.
    QString stored;
    {
        auto result = m_db.select(m_db.statements().loginPassword.arg(id));
        if (!result)
            return unreadable(m_db.error().isSet ? m_db.error().code : LoginThrottle::cantOpenCode);
        stored = result->column(QStringLiteral("password"));
    }
    // The typed text is hashed and compared with the stored value, and the case of letters is
    // ignored.
    if (stored.compare(cmnFunc::GenerateHash(txtPassword->text()), Qt::CaseInsensitive) == 0) {
        throttle.succeeded(door);
        return true;
    }
    QString explanation = tr("Please enter the correct password.");
    // failed returns the length of a lock it has just started, or zero when there is none, and
    // only a lock adds the wait to the message.
    if (const qint64 lock = throttle.failed(door))
        explanation += u' ' + lockoutText::message() + u' ' + lockoutText::tryAgainIn(lock);
    ui::messageDialog(this, QMessageBox::Warning, tr("Incorrect password."), explanation, {tr("OK")});
    return false;
}

void frmMain::readyForNext()
{
    txtPassword->clear();
    // With no selection, the password and Log in disable themselves through lstEmployee_Change.
    lstEmployee->clearSelection();
    lstEmployee->setFocus();
}

void frmMain::changeEvent(QEvent *event)
{
    // The base class handles the change first; the refresh only adds to it.
    QMainWindow::changeEvent(event);
    // Someone may have clocked in or out on another computer meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshWhoIsIn();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing the start window ends the program, whatever else is open.
    QMetaObject::invokeMethod(qApp, [] {
        // Queued so it runs after this close event has finished. closeAllWindows gives the other
        // windows their own close events before the event loop quits.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    }, Qt::QueuedConnection);
}
