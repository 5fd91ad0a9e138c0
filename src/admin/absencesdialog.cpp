/*
 * Edits a copy of one employee's absences in a modal dialog. The given absences go into m_absences
 * through worktimeEdits::putAbsences, the same merge that later additions use, and fillList shows
 * them one row per absence. Add turns the From/Through range, kind and half-day flag into absences
 * through worktimeEdits::absencesFor, which uses the contracts, and merges them in. Remove drops
 * the selected rows. m_fieldsEdited records that the fields hold a range not yet added, so
 * absences() can include it when OK is pressed without Add.
 */
#include "absencesdialog.h"

#include "worktimeedits.h"

#include "data/appclock.h"
#include "timesheet/accountwords.h"
#include "ui/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using worktime::AbsenceKind;

AbsencesDialog::AbsencesDialog(const QString &employeeName, const QList<worktime::Absence> &absences,
                               const QList<worktime::Contract> &contracts, QWidget *parent)
    : QDialog(parent), m_contracts(contracts)
{
    setObjectName(QStringLiteral("AbsencesDialog"));
    setWindowTitle(tr("Absences of %1").arg(employeeName));
    setWindowModality(Qt::WindowModal);
    worktimeEdits::putAbsences(m_absences, absences);

    lstAbsences = ui::named(new QTreeWidget(this), "lstAbsences");
    lstAbsences->setHeaderLabels({tr("Day"), tr("Absence")});
    lstAbsences->setRootIsDecorated(false);
    lstAbsences->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstAbsences->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstAbsences->setMinimumSize(420, 200);

    const QDate today = appClock::now().date();
    dtFrom = ui::named(new QDateEdit(today, this), "dtFrom");
    dtFrom->setCalendarPopup(true);
    dtThrough = ui::named(new QDateEdit(today, this), "dtThrough");
    // m_from keeps the previous From date, so the dateChanged handler can measure the range's
    // length before the change.
    m_from = today;
    dtThrough->setCalendarPopup(true);
    cboKind = ui::named(new QComboBox(this), "cboKind");
    for (AbsenceKind kind : {AbsenceKind::Vacation, AbsenceKind::Sick, AbsenceKind::PaidLeave, AbsenceKind::Unpaid})
        cboKind->addItem(accountWords::kindText(kind), int(kind));
    chkHalfDay = ui::named(new QCheckBox(tr("Half day"), this), "chkHalfDay");
    btnAddAbsence = ui::named(new QPushButton(tr("Add"), this), "btnAddAbsence");
    btnRemoveAbsence = ui::named(new QPushButton(tr("Remove"), this), "btnRemoveAbsence");
    btnRemoveAbsence->setEnabled(false);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("From"), this), 0, 0);
    fields->addWidget(new QLabel(tr("Through"), this), 0, 1);
    fields->addWidget(new QLabel(tr("Kind"), this), 0, 2);
    fields->addWidget(dtFrom, 1, 0);
    fields->addWidget(dtThrough, 1, 1);
    fields->addWidget(cboKind, 1, 2);
    fields->addWidget(chkHalfDay, 1, 3);
    auto *listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(btnAddAbsence);
    listButtons->addWidget(btnRemoveAbsence);
    auto *hint = new QLabel(tr("Days the contract asks no work of are left out."), this);
    hint->setWordWrap(true);

    buttons = ui::named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttons");
    // Without auto-default, Add and Remove never take Return, which stays with OK.
    for (QPushButton *b : {btnAddAbsence, btnRemoveAbsence})
        b->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstAbsences);
    layout->addLayout(fields);
    layout->addLayout(listButtons);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    const auto edited = [this] { m_fieldsEdited = true; };
    connect(dtFrom, &QDateEdit::dateChanged, this, [this, edited](const QDate &from) {
        // The last day moves with the first, keeping the range's length.
        dtThrough->setDate(from.addDays(qMax<qint64>(0, m_from.daysTo(dtThrough->date()))));
        m_from = from;
        edited();
    });
    connect(dtThrough, &QDateEdit::dateChanged, this, edited);
    connect(cboKind, &QComboBox::currentIndexChanged, this, edited);
    connect(chkHalfDay, &QCheckBox::toggled, this, edited);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnAddAbsence, &QPushButton::clicked, this, &AbsencesDialog::btnAddAbsence_Action);
    connect(btnRemoveAbsence, &QPushButton::clicked, this, &AbsencesDialog::btnRemoveAbsence_Action);
    connect(lstAbsences, &QTreeWidget::itemSelectionChanged, this,
            [this] { btnRemoveAbsence->setEnabled(!lstAbsences->selectedItems().isEmpty()); });
    // Row i of the list is m_absences[i], which btnRemoveAbsence_Action relies on.
    fillList();
}

std::optional<QList<worktime::Absence>> AbsencesDialog::edit(const QString &employeeName,
                                                             const QList<worktime::Absence> &absences,
                                                             const QList<worktime::Contract> &contracts,
                                                             QWidget *parent)
{
    AbsencesDialog dialog(employeeName, absences, contracts, parent);
    // On reject the caller gets nullopt and keeps its own list.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.absences();
}

QList<worktime::Absence> AbsencesDialog::absences() const
{
    // Working on a copy leaves m_absences unchanged however often absences() is called.
    QList<worktime::Absence> list = m_absences;
    // Untouched fields still show today and the first kind, so merging them would add an absence
    // nobody entered.
    if (m_fieldsEdited)
        worktimeEdits::putAbsences(list, shownAbsences());
    return list;
}

QList<worktime::Absence> AbsencesDialog::shownAbsences() const
{
    // The kind comes back from the item data stored as int(kind) when the combo was filled.
    return worktimeEdits::absencesFor(dtFrom->date(), dtThrough->date(), AbsenceKind(cboKind->currentData().toInt()),
                                      chkHalfDay->isChecked(), m_contracts);
}

void AbsencesDialog::fillList()
{
    lstAbsences->clear();
    const QLocale locale;
    for (const worktime::Absence &a : m_absences) {
        lstAbsences->addTopLevelItem(new QTreeWidgetItem(
            {locale.toString(a.day, QStringLiteral("ddd ") + locale.dateFormat(QLocale::ShortFormat)),
             accountWords::absenceText(a)}));
    }
}

void AbsencesDialog::btnAddAbsence_Action()
{
    worktimeEdits::putAbsences(m_absences, shownAbsences());
    // The next entry starts as a single day.
    dtThrough->setDate(dtFrom->date());
    // The range just added is in m_absences now, so absences() must not merge it a second time.
    m_fieldsEdited = false;
    fillList();
}

void AbsencesDialog::btnRemoveAbsence_Action()
{
    QList<int> rows;
    for (QTreeWidgetItem *item : lstAbsences->selectedItems())
        rows << lstAbsences->indexOfTopLevelItem(item);
    // Rows are removed highest first so the indices still to remove keep pointing at the same
    // absences. With rows 1 and 3 taken in ascending order, the second removal would hit what was
    // row 4.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_absences.removeAt(row);
    fillList();
}
