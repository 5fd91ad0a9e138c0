/*
 * Builds one QMenu that opens both from an instant-popup tool button and as the list's context
 * menu. Each item first asks selected() for the employee in the list's first selected row. The
 * one-employee commands read current values from the store, let a dialog edit them, and pass the
 * before and after values to worktimeEdits so that only the changes are written. Any database
 * error is shown in the page's window.
 */
#include "worktimemenu.h"

#include "absencesdialog.h"
#include "accountdialog.h"
#include "employeestore.h"
#include "worktimeedits.h"

#include "data/dbconnection.h"
#include "timesheet/statementcommand.h"
#include "ui/messages.h"
#include "ui/named.h"
#include "worktime/worktimestore.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

WorktimeMenu::WorktimeMenu(DbConnection &db, QTreeWidget *users, QWidget *page)
    : QObject(page), m_db(db), m_users(users), m_page(page)
{
    menu = new QMenu(page);
    workingTimeItem = ui::named(menu->addAction(tr("Working time...")), "workingTimeItem");
    absencesItem = ui::named(menu->addAction(tr("Absences...")), "absencesItem");
    menu->addSeparator();
    statementItem = ui::named(menu->addAction(tr("Monthly statement...")), "statementItem");
    allStatementsItem =
        ui::named(menu->addAction(tr("Monthly statements of all employees...")), "allStatementsItem");
    btnAccount = ui::named(new QToolButton(page), "btnAccount");
    btnAccount->setText(tr("Account"));
    btnAccount->setToolTip(tr("Working time, absences and statements"));
    btnAccount->setMenu(menu);
    btnAccount->setPopupMode(QToolButton::InstantPopup);
    // StrongFocus lets the button take focus by tab as well as by click, so the menu can be
    // reached from the keyboard.
    btnAccount->setFocusPolicy(Qt::StrongFocus);

    connect(workingTimeItem, &QAction::triggered, this, &WorktimeMenu::workingTime);
    connect(absencesItem, &QAction::triggered, this, &WorktimeMenu::absences);
    connect(statementItem, &QAction::triggered, this, &WorktimeMenu::statement);
    connect(allStatementsItem, &QAction::triggered, this, &WorktimeMenu::allStatements);
    // The enabled state is worked out each time the menu opens rather than kept in step with the
    // list.
    connect(menu, &QMenu::aboutToShow, this, &WorktimeMenu::updateItems);
    m_users->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, so it is mapped from the viewport to the
    // screen.
    connect(m_users, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { menu->popup(m_users->viewport()->mapToGlobal(at)); });
}

std::optional<WorktimeMenu::Employee> WorktimeMenu::selected() const
{
    const QList<QTreeWidgetItem *> rows = m_users->selectedItems();
    // On the users page a disabled list means an employee is being edited, and no command acts on
    // that row.
    if (rows.isEmpty() || !m_users->isEnabled())
        return std::nullopt;
    return Employee{rows.first()->text(0).toLongLong(), rows.first()->text(1)};
}

void WorktimeMenu::updateItems()
{
    const bool one = selected().has_value();
    workingTimeItem->setEnabled(one);
    absencesItem->setEnabled(one);
    // The all-employees statement needs no selection and stays enabled.
    statementItem->setEnabled(one);
}

void WorktimeMenu::statement()
{
    if (const auto employee = selected())
        timesheet::statementCommand(m_page->window(), m_db, {employee->id},
                                    tr("Monthly statement of %1").arg(employee->name));
}

void WorktimeMenu::allStatements()
{
    if (!ui::storeReady(m_db, m_page->window()))
        return;
    const auto employees = employeeStore::allEmployees(m_db);
    if (!employees)
        return ui::dbErrorMsg(m_db.error(), m_page->window());
    QList<qint64> ids;
    // Ids come from the store, not from the list, so even the clocked-in view yields every
    // employee.
    for (const employeeStore::Employee &e : *employees)
        ids << e.id.toLongLong();
    timesheet::statementCommand(m_page->window(), m_db, ids, tr("Monthly statements of all employees"));
}

void WorktimeMenu::workingTime()
{
    const auto employee = selected();
    if (!employee || !ui::storeReady(m_db, m_page->window()))
        return;
    const auto before = worktimeEdits::accountValues(m_db, employee->id);
    if (!before)
        return ui::dbErrorMsg(m_db.error(), m_page->window());
    // When the dialog gives back no values, nothing is written.
    const auto after = AccountDialog::edit(employee->name, *before, m_page->window());
    if (!after)
        return;
    if (const auto error = worktimeEdits::saveAccount(m_db, employee->id, *before, *after))
        ui::dbErrorMsg(*error, m_page->window());
}

void WorktimeMenu::absences()
{
    const auto employee = selected();
    if (!employee || !ui::storeReady(m_db, m_page->window()))
        return;
    const auto before = worktimeStore::absences(m_db, employee->id);
    const auto contracts = before ? worktimeStore::contracts(m_db, employee->id) : std::nullopt;
    if (!before || !contracts)
        return ui::dbErrorMsg(m_db.error(), m_page->window());
    const auto after = AbsencesDialog::edit(employee->name, *before, *contracts, m_page->window());
    if (!after)
        return;
    if (const auto error = worktimeEdits::saveAbsences(m_db, employee->id, *before, *after))
        ui::dbErrorMsg(*error, m_page->window());
}
