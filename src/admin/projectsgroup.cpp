/*
 * A group of controls for the project list: two text fields, the list and Add and Remove buttons,
 * placed by window coordinates through an AnchorLayout. Double-clicking a row loads that project
 * into the fields and turns Add into Update, with the list disabled until the update is saved; the
 * button's caption is what tells the two modes apart. Each change goes through projectStore, after
 * which the list is reloaded from the file and any error is reported. Delete and Backspace on the
 * list act like Remove.
 */
#include "projectsgroup.h"

#include "projectstore.h"

#include "ui/anchorlayout.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// The group's place on the page, which covers the window; controls are given in window
// coordinates.
const QRect groupRect(20, 151, 502, 214);
// Matches the order of the QStringList each row is built from in loadProjects: name, description,
// id.
enum Column { NameColumn, DescColumn, IdColumn };
} // namespace

ProjectsGroup::ProjectsGroup(DbConnection &db, QWidget *parent)
    : QWidget(parent), m_db(db)
{
    auto *layout = new AnchorLayout(this, groupRect.size());
    const auto place = [&](QWidget *widget, QRect windowRect) {
        // Subtracts the group's top-left, so txtProjName, designed at (40, 177) in the window,
        // lands at (20, 26) inside the group.
        layout->add(widget, windowRect.translated(-groupRect.topLeft()));
    };
    // Made first, so the controls made after it lie on top.
    gbProjects = ui::named(new QGroupBox(tr("Manage projects"), this), "gbProjects");
    place(gbProjects, groupRect);

    txtProjName = ui::named(new QLineEdit(this), "txtProjName");
    txtProjName->setPlaceholderText(tr("Project name"));
    txtProjDesc = ui::named(new QLineEdit(this), "txtProjDesc");
    txtProjDesc->setPlaceholderText(tr("Project description"));

    lstProjects = ui::named(new QTreeWidget(this), "lstProjects");
    lstProjects->setColumnCount(3);
    lstProjects->setHeaderLabels({tr("Project name"), tr("Description"), QString()});
    lstProjects->setRootIsDecorated(false);
    lstProjects->setSelectionMode(QAbstractItemView::SingleSelection);
    lstProjects->header()->setSectionResizeMode(QHeaderView::Interactive);
    lstProjects->header()->setSectionsMovable(false);
    lstProjects->setColumnWidth(NameColumn, 180);
    // The id lives in a hidden column, the only place the list keeps it.
    lstProjects->setColumnHidden(IdColumn, true);
    // Lets Delete and Backspace pressed in the list reach eventFilter.
    lstProjects->installEventFilter(this);

    btnAddProj = ui::named(new QPushButton(tr("Add"), this), "btnAddProj");
    btnRemoveProj = ui::named(new QPushButton(tr("Remove"), this), "btnRemoveProj");
    // Stays off until lstProjects_Change sees a selected row.
    btnRemoveProj->setEnabled(false);

    place(txtProjName, {40, 177, 193, 22});
    place(txtProjDesc, {245, 177, 257, 22});
    place(lstProjects, {40, 211, 462, 119});
    place(btnAddProj, {355, 342, 63, 20});
    place(btnRemoveProj, {422, 342, 80, 20});

    connect(lstProjects, &QTreeWidget::itemSelectionChanged, this, &ProjectsGroup::lstProjects_Change);
    connect(lstProjects, &QTreeWidget::itemDoubleClicked, this, &ProjectsGroup::lstProjects_DoubleClick);
    connect(btnAddProj, &QPushButton::clicked, this, &ProjectsGroup::btnAddProj_Action);
    connect(btnRemoveProj, &QPushButton::clicked, this, &ProjectsGroup::btnRemoveProj_Action);
}

void ProjectsGroup::loadProjects()
{
    const auto projects = projectStore::load(m_db);
    if (!projects)
        return;
    lstProjects->clear();
    QList<QTreeWidgetItem *> rows;
    for (const projectStore::Project &project : *projects)
        rows << new QTreeWidgetItem(QStringList{project.name, project.desc, project.id});
    lstProjects->addTopLevelItems(rows);
    // Called directly so Remove matches the reloaded list, whose new rows start unselected.
    lstProjects_Change();
}

void ProjectsGroup::lstProjects_Change()
{
    btnRemoveProj->setEnabled(!lstProjects->selectedItems().isEmpty());
}

void ProjectsGroup::lstProjects_DoubleClick()
{
    const QList<QTreeWidgetItem *> selected = lstProjects->selectedItems();
    // Nothing to edit without a row; an empty part of the list is double-clicked too.
    if (selected.isEmpty() || !m_db.openOrCreate())
        return;
    // The id is read back from the hidden column's text; text that is not a number gives 0.
    const int id = selected.first()->text(IdColumn).toInt();
    if (const auto project = projectStore::find(m_db, id)) {
        txtProjName->setText(project->name);
        txtProjDesc->setText(project->desc);
        m_editProjId = project->id.toInt();
    }
    // Update mode: the list is disabled so the edited row cannot change, and Remove stays off
    // until btnAddProj_Action restores the list and the caption.
    btnAddProj->setText(tr("Update"));
    btnRemoveProj->setEnabled(false);
    lstProjects->setEnabled(false);
    txtProjName->setFocus();
}

void ProjectsGroup::btnAddProj_Action()
{
    if (!m_db.openOrCreate())
        return;
    const QString name = txtProjName->text();
    const QString desc = txtProjDesc->text();
    if (name.isEmpty()) {
        cmnFunc::simpleMsg(tr("Attention"), tr("You must at least specify a name for the project."),
                           tr("OK"), window());
        return;
    }
    // The mode is taken from the caption, compared without case against the same translated "Add".
    if (btnAddProj->text().compare(tr("Add"), Qt::CaseInsensitive) == 0) {
        const auto failure = projectStore::add(m_db, name, desc);
        // Reloads before reporting, since reportFailure looks at the connection's error only after
        // the reload.
        loadProjects();
        reportFailure(failure);
    } else {
        const auto failure = projectStore::update(m_db, m_editProjId, name, desc);
        loadProjects();
        reportFailure(failure);
        btnAddProj->setText(tr("Add"));
        lstProjects->setEnabled(true);
    }
    // In both modes the fields are emptied and the edit id goes back to 0.
    txtProjName->clear();
    txtProjDesc->clear();
    m_editProjId = 0;
}

void ProjectsGroup::btnRemoveProj_Action()
{
    const QList<QTreeWidgetItem *> selected = lstProjects->selectedItems();
    if (selected.isEmpty() || !m_db.openOrCreate())
        return;
    const QString name = selected.first()->text(NameColumn);
    const int id = selected.first()->text(IdColumn).toInt();
    const QString yes = tr("Yes");
    const QString answer = ui::messageDialog(
        window(), QMessageBox::NoIcon, tr("Delete?"),
        tr("Are you sure you want to delete \"%1\"?").arg(name), {yes, tr("No")});
    // Any answer other than the Yes caption leaves the project in place.
    if (answer.compare(yes, Qt::CaseInsensitive) != 0)
        return;
    // Removes by id from the hidden column, not by name, so two projects with the same name stay
    // apart.
    const auto failure = projectStore::remove(m_db, id);
    loadProjects();
    reportFailure(failure);
}

void ProjectsGroup::reportFailure(const std::optional<DbError> &failure)
{
    // The reload clears the error state, so the change's own error is kept and shown first.
    if (failure)
        ui::dbErrorMsg(*failure, window());
    else if (m_db.error().isSet)
        ui::dbErrorMsg(m_db.error(), window());
}

bool ProjectsGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstProjects && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Acts only while Remove is enabled, that is, while a row is selected and no edit is under
        // way; click() runs the usual confirmation.
        if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && btnRemoveProj->isEnabled())
            btnRemoveProj->click();
    }
    // The list still handles the key as usual.
    return QWidget::eventFilter(watched, event);
}
