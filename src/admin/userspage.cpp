/*
 * Builds the users page by hand and moves it between three states: the all-users view, the
 * clocked-in view (m_activeView) and editing one employee (m_editing). The button slots switch
 * between these states. lstUsers_Change works out whether Delete and Timetable may be enabled from
 * the selection and those two flags. Every write goes through employeeStore, then refresh, which
 * either asks the whole window to reload or reloads the list itself, then reportError. Keys and
 * double-clicks reach the slots through eventFilter, and the account menu works on the same list.
 */
#include "userspage.h"

#include "employeestore.h"
#include "worktimemenu.h"

#include "clock/frmtimestamp.h"
#include "data/dbconnection.h"
#include "ui/anchorlayout.h"
#include "ui/backupguard.h"
#include "ui/messages.h"
#include "ui/named.h"
#include "worktime/accountline.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {
constexpr QChar DeleteKey(127);
constexpr QChar BackspaceKey(8);

// Rows carry the id, full name and social security number in columns 0 to 2; the slots and the
// account menu read the id back from column 0 and the name from column 1. All rows are added in
// one batch.
void fill(QTreeWidget *list, const QList<employeeStore::Employee> &employees)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(employees.size());
    for (const auto &e : employees)
        rows << new QTreeWidgetItem(QStringList{e.id, e.fullname, e.ssn});
    list->addTopLevelItems(rows);
}

// Bold marks the clocked-in view; the all-users view uses regular type.
void setHeader(QLabel *label, const QString &text, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setText(text);
}
} // namespace

UsersPage::UsersPage(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    auto *layout = new AnchorLayout(this, QSize(542, 392));

    lblHeaderStatus = ui::named(new QLabel(tr("Loading users..."), this), "lblHeaderStatus");
    lstUsers = ui::named(new QTreeWidget(this), "lstUsers");
    lstUsers->setColumnCount(3);
    lstUsers->setHeaderLabels({tr("ID"), tr("Full name"), tr("Social Security Number")});
    lstUsers->setColumnWidth(0, 40);
    lstUsers->setColumnWidth(1, 300);
    lstUsers->header()->setStretchLastSection(true);
    lstUsers->setRootIsDecorated(false);
    lstUsers->setUniformRowHeights(true);
    lstUsers->setSelectionMode(QAbstractItemView::SingleSelection);

    txtName = ui::named(new QLineEdit(this), "txtName");
    txtName->setPlaceholderText(tr("Full Name"));
    txtSSN = ui::named(new QLineEdit(this), "txtSSN");
    txtSSN->setPlaceholderText(tr("Social Security Number"));
    btnAdd = ui::named(new QPushButton(tr("Add"), this), "btnAdd");
    btnDelete = ui::named(new QPushButton(tr("Delete"), this), "btnDelete");
    // Nothing is selected yet, so the buttons that act on a row start disabled.
    btnDelete->setEnabled(false);
    btnShowActive = ui::named(new QPushButton(tr("Show active users"), this), "btnShowActive");
    btnTimetable = ui::named(new QPushButton(tr("Show timetable"), this), "btnTimetable");
    btnTimetable->setEnabled(false);

    layout->add(lblHeaderStatus, {20, 13, 502, 20});
    layout->add(lstUsers, {20, 45, 502, 264});
    layout->add(txtName, {20, 321, 254, 22});
    layout->add(txtSSN, {286, 321, 171, 22});
    layout->add(btnAdd, {20, 352, 80, 20});
    layout->add(btnDelete, {112, 352, 80, 20});
    layout->add(btnShowActive, {244, 352, 133, 20});
    layout->add(btnTimetable, {389, 352, 133, 20});
    // The menu reads the selected employee from lstUsers and owns its own button, which the page
    // only places.
    worktimeMenu = new WorktimeMenu(db, lstUsers, this);
    layout->add(worktimeMenu->btnAccount, {463, 321, 59, 22});

    connect(lstUsers, &QTreeWidget::itemSelectionChanged, this, &UsersPage::lstUsers_Change);
    connect(btnAdd, &QPushButton::clicked, this, &UsersPage::btnAdd_Action);
    connect(btnDelete, &QPushButton::clicked, this, &UsersPage::btnDelete_Action);
    connect(btnShowActive, &QPushButton::clicked, this, &UsersPage::btnShowActive_Action);
    connect(btnTimetable, &QPushButton::clicked, this, &UsersPage::btnTimetable_Action);
    // Keys and double-clicks anywhere in the list, also where no row is.
    lstUsers->installEventFilter(this);
    // A tree widget receives mouse events on its viewport and key events on itself, so both need
    // the filter.
    lstUsers->viewport()->installEventFilter(this);
}

bool UsersPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstUsers && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Platforms differ in the text they give these two keys; the key code is reliable.
        if (key->key() == Qt::Key_Delete)
            lstUsers_KeyDown(QString(DeleteKey));
        else if (key->key() == Qt::Key_Backspace)
            lstUsers_KeyDown(QString(BackspaceKey));
        else
            lstUsers_KeyDown(key->text());
    } else if (watched == lstUsers->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lstUsers_DoubleClick();
    }
    // The base filter passes every event on, so the list still moves its selection and handles the
    // key or click itself.
    return QWidget::eventFilter(watched, event);
}

bool UsersPage::loadUsers()
{
    if (!m_db.openOrCreate())
        return false;
    lstUsers->clear();
    // Clearing drops the selection, and calling lstUsers_Change here disables the row buttons at
    // once.
    lstUsers_Change();
    // A failed read leaves the list empty, and the error stays in m_db, where reportError finds it
    // after a write.
    if (const auto employees = employeeStore::allEmployees(m_db))
        fill(lstUsers, *employees);
    accountLine::balanceColumn(lstUsers, m_db);
    // The %n form picks the plural from the row count, e.g. 3 rows give "Showing all users (3
    // users)".
    setHeader(lblHeaderStatus, tr("Showing all users (%n users)", nullptr, lstUsers->topLevelItemCount()),
              false);
    return true;
}

void UsersPage::showActiveUsers()
{
    if (!m_db.openOrCreate())
        return;
    lstUsers->clear();
    lstUsers_Change();
    if (const auto employees = employeeStore::clockedIn(m_db))
        fill(lstUsers, *employees);
    accountLine::balanceColumn(lstUsers, m_db);
    setHeader(lblHeaderStatus,
              tr("Showing users currently clocked in (%n users)", nullptr, lstUsers->topLevelItemCount()),
              true);
}

void UsersPage::lstUsers_Change()
{
    const bool selected = !lstUsers->selectedItems().isEmpty();
    // While an employee is being edited, neither button may act on a row.
    btnTimetable->setEnabled(selected && !m_editing);
    // Employees are deleted from the all-users view only.
    btnDelete->setEnabled(selected && !m_editing && !m_activeView);
}

void UsersPage::lstUsers_DoubleClick()
{
    // In the clocked-in view a double-click opens the timetable; click() does nothing while that
    // button is disabled.
    if (m_activeView) {
        btnTimetable->click();
        return;
    }
    const QList<QTreeWidgetItem *> selected = lstUsers->selectedItems();
    if (selected.isEmpty() || !m_db.openOrCreate())
        return;
    // The employee is looked up by the id in column 0, and the stored record, not the row's text,
    // fills the fields.
    if (const auto employee = employeeStore::employee(m_db, selected.first()->text(0).toLongLong())) {
        txtName->setText(employee->fullname);
        txtSSN->setText(employee->ssn);
        editID = employee->id.toLongLong();
    }
    // In edit mode Add becomes Update, and the list and row buttons are locked so the selection
    // cannot change until btnAdd_Action leaves the mode.
    m_editing = true;
    btnAdd->setText(tr("Update"));
    btnTimetable->setEnabled(false);
    btnDelete->setEnabled(false);
    btnShowActive->setEnabled(false);
    lstUsers->setEnabled(false);
}

bool UsersPage::lstUsers_KeyDown(const QString &key)
{
    if (key == DeleteKey || key == BackspaceKey)
        btnDelete->click(); // does nothing while the button is disabled
    return false;
}

void UsersPage::btnAdd_Action()
{
    if (!m_db.openOrCreate())
        return;
    const QString name = txtName->text();
    const QString ssn = txtSSN->text();
    // Only the name is required; an empty SSN is passed on as it is.
    if (name.isEmpty()) {
        cmnFunc::simpleMsg(tr("Attention"), tr("You must input a name."), tr("OK"), window());
        return;
    }
    if (!m_editing) {
        const DbError error = employeeStore::add(m_db, name, ssn);
        // The refresh runs before any error is shown, so the list already reflects what was
        // stored.
        refresh();
        reportError(error);
    } else {
        const DbError error = employeeStore::update(m_db, editID, name, ssn);
        refresh();
        reportError(error);
        // Edit mode ends whether or not the update succeeded. The reloaded list has no selection,
        // so Delete and Timetable stay disabled until lstUsers_Change sees a new one.
        m_editing = false;
        btnAdd->setText(tr("Add"));
        btnShowActive->setEnabled(true);
        lstUsers->setEnabled(true);
    }
    txtName->clear();
    txtSSN->clear();
    // editID has meaning only while m_editing is set.
    editID = 0;
}

void UsersPage::btnDelete_Action()
{
    if (!m_db.openOrCreate())
        return;
    const QList<QTreeWidgetItem *> selected = lstUsers->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text(1);
    const qint64 id = selected.first()->text(0).toLongLong();
    const QString yes = tr("Yes");
    // The answer is the text of the button pressed; only one equal to Yes, ignoring case, goes on.
    const QString answer = ui::messageDialog(window(), QMessageBox::NoIcon, tr("Delete?"),
                                             tr("Are you sure you want to delete %1?").arg(name),
                                             {yes, tr("No")});
    if (answer.compare(yes, Qt::CaseInsensitive) != 0)
        return;
    // The deletion goes ahead only when backUpFirst returns true.
    if (!ui::backUpFirst(m_db, window()))
        return;
    const DbError error = employeeStore::remove(m_db, id);
    refresh();
    reportError(error);
}

void UsersPage::btnTimetable_Action()
{
    const QList<QTreeWidgetItem *> selected = lstUsers->selectedItems();
    if (selected.isEmpty())
        return;
    // No password here: the administrator may open any employee's window, as often as wanted.
    auto *window = new frmTimestamp(m_db);
    window->openedByAdministrator = true;
    window->initiateUser(selected.first()->text(0).toLongLong());
    window->show();
}

void UsersPage::btnShowActive_Action()
{
    // Entering the clocked-in view locks adding and the edit fields. The list is reloaded before
    // m_activeView is set.
    if (!m_activeView) {
        showActiveUsers();
        btnAdd->setEnabled(false);
        btnDelete->setEnabled(false);
        txtName->setEnabled(false);
        txtSSN->setEnabled(false);
        m_activeView = true;
        btnShowActive->setText(tr("Show all users"));
    } else {
        // Returning reloads all users, through the window's refresh when one is connected.
        refresh();
        btnAdd->setEnabled(true);
        txtName->setEnabled(true);
        txtSSN->setEnabled(true);
        m_activeView = false;
        btnShowActive->setText(tr("Show active users"));
    }
    // The reloaded list has no selection, so Timetable starts disabled in either view.
    btnTimetable->setEnabled(false);
}

void UsersPage::refresh()
{
    // Emitting with no receiver would reload nothing, so the page falls back to loadUsers.
    if (isSignalConnected(QMetaMethod::fromSignal(&UsersPage::refreshRequested)))
        emit refreshRequested();
    else
        loadUsers();
}

// At most one message is shown, and the write's own error wins over one the refresh left in m_db.
void UsersPage::reportError(const DbError &writeError)
{
    // A failed write is reported even when the refresh after it succeeds.
    if (writeError.isSet)
        ui::dbErrorMsg(writeError, window());
    else if (m_db.error().isSet)
        ui::dbErrorMsg(m_db.error(), window());
}
