/*
 * Edits a copy of one employee's contracts and account settings in a modal dialog. m_contracts is
 * listed in lstContracts, one row per contract with its hours per weekday and the week's total.
 * The editor below (a start date and seven hour boxes) is filled by showContract and read by
 * shownContract, which convert between minutes and hours. Add merges the editor's contract through
 * worktimeEdits::putContract, and values() does the same for an editor changed but not added.
 * m_loading keeps programmatic filling from counting as an edit.
 */
#include "accountdialog.h"

#include "data/appclock.h"
#include "ui/named.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString hoursOf(int minutes)
{
    // The count is widened to qint64 before being multiplied by 60; e.g. 450 minutes is passed as
    // 27000.
    return worktime::hoursText(qint64(minutes) * 60);
}

// Object names of the hour boxes, in the same Monday-to-Sunday order as spnHours and
// Contract::minutes.
constexpr std::array<const char *, 7> dayNames{"spnMonday", "spnTuesday", "spnWednesday", "spnThursday",
                                               "spnFriday", "spnSaturday", "spnSunday"};

} // namespace

AccountDialog::AccountDialog(const QString &employeeName, const worktimeEdits::AccountValues &values,
                             QWidget *parent)
    : QDialog(parent), m_contracts(values.contracts)
{
    setObjectName(QStringLiteral("AccountDialog"));
    setWindowTitle(tr("Working time of %1").arg(employeeName));
    setWindowModality(Qt::WindowModal);
    const QLocale locale;

    auto *contracts = new QGroupBox(tr("Target hours"), this);
    lstContracts = ui::named(new QTreeWidget(contracts), "lstContracts");
    QStringList headings{tr("Valid from")};
    // QLocale numbers weekdays 1 (Monday) to 7 (Sunday), which matches the order of the hour
    // columns.
    for (int day = 1; day <= 7; ++day)
        headings << locale.dayName(day, QLocale::ShortFormat);
    headings << tr("Week");
    lstContracts->setHeaderLabels(headings);
    lstContracts->setRootIsDecorated(false);
    lstContracts->setSelectionMode(QAbstractItemView::SingleSelection);
    lstContracts->header()->setStretchLastSection(false);
    lstContracts->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstContracts->setMinimumHeight(110);

    dtContractFrom = ui::named(new QDateEdit(appClock::now().date(), contracts), "dtContractFrom");
    dtContractFrom->setCalendarPopup(true);
    auto *editor = new QGridLayout;
    editor->addWidget(new QLabel(tr("Valid from"), contracts), 0, 0);
    editor->addWidget(dtContractFrom, 1, 0);
    for (int i = 0; i < 7; ++i) {
        QDoubleSpinBox *box = ui::named(new QDoubleSpinBox(contracts), dayNames[std::size_t(i)]);
        box->setRange(0, 24);
        box->setDecimals(2);
        box->setSingleStep(0.5);
        spnHours[std::size_t(i)] = box;
        editor->addWidget(new QLabel(locale.dayName(i + 1, QLocale::ShortFormat), contracts), 0, i + 1);
        editor->addWidget(box, 1, i + 1);
        // A change counts as an edit only when showContract is not filling the boxes, and |= keeps
        // an edit already recorded.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { m_contractEdited |= !m_loading; });
    }
    connect(dtContractFrom, &QDateEdit::dateChanged, this, [this] { m_contractEdited |= !m_loading; });

    btnFortyHours = ui::named(new QPushButton(tr("40 h, Monday to Friday"), contracts), "btnFortyHours");
    btnAddContract = ui::named(new QPushButton(tr("Add contract"), contracts), "btnAddContract");
    btnRemoveContract = ui::named(new QPushButton(tr("Remove"), contracts), "btnRemoveContract");
    btnRemoveContract->setEnabled(false);
    auto *contractButtons = new QHBoxLayout;
    contractButtons->addWidget(btnFortyHours);
    contractButtons->addStretch();
    contractButtons->addWidget(btnAddContract);
    contractButtons->addWidget(btnRemoveContract);
    auto *contractsLayout = new QVBoxLayout(contracts);
    contractsLayout->addWidget(lstContracts);
    contractsLayout->addLayout(editor);
    contractsLayout->addLayout(contractButtons);
    auto *hint = new QLabel(tr("A new contract starts on its own day; the days before it keep the contract they had."),
                            contracts);
    hint->setWordWrap(true);
    contractsLayout->addWidget(hint);

    auto *account = new QGroupBox(tr("Account"), this);
    chkAccountStart = ui::named(new QCheckBox(tr("The account starts on"), account), "chkAccountStart");
    chkAccountStart->setToolTip(tr("Without a day of its own the account starts with the first contract."));
    chkAccountStart->setChecked(values.settings.start.isValid());
    // With no start of its own, the box shows the first contract's start, or today when there are
    // no contracts. The date is read only when the box is checked.
    const QDate shownStart = values.settings.start.isValid() ? values.settings.start
        : values.contracts.isEmpty()                         ? appClock::now().date()
                                                             : values.contracts.first().validFrom;
    dtAccountStart = ui::named(new QDateEdit(shownStart, account), "dtAccountStart");
    dtAccountStart->setCalendarPopup(true);
    dtAccountStart->setEnabled(chkAccountStart->isChecked());
    connect(chkAccountStart, &QCheckBox::toggled, dtAccountStart, &QWidget::setEnabled);
    spnOpeningBalance = ui::named(new QDoubleSpinBox(account), "spnOpeningBalance");
    spnOpeningBalance->setRange(-99999, 99999);
    spnOpeningBalance->setDecimals(2);
    spnOpeningBalance->setSuffix(tr(" hours"));
    // The stored minutes show as hours; e.g. 90 minutes shows as 1.50.
    spnOpeningBalance->setValue(values.settings.openingMinutes / 60.0);
    spnVacationDays = ui::named(new QSpinBox(account), "spnVacationDays");
    spnVacationDays->setRange(0, 366);
    spnVacationDays->setValue(values.settings.vacationDaysPerYear);
    auto *accountLayout = new QFormLayout(account);
    accountLayout->addRow(chkAccountStart, dtAccountStart);
    accountLayout->addRow(tr("Opening balance"), spnOpeningBalance);
    accountLayout->addRow(tr("Vacation days per year"), spnVacationDays);

    buttons = ui::named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttons");
    // Return anywhere accepts, as the dialog's own buttons are the only default.
    for (QPushButton *b : {btnFortyHours, btnAddContract, btnRemoveContract})
        b->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(contracts);
    layout->addWidget(account);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnAddContract, &QPushButton::clicked, this, &AccountDialog::btnAddContract_Action);
    connect(btnRemoveContract, &QPushButton::clicked, this, &AccountDialog::btnRemoveContract_Action);
    connect(btnFortyHours, &QPushButton::clicked, this, &AccountDialog::btnFortyHours_Action);
    connect(lstContracts, &QTreeWidget::itemDoubleClicked, this, &AccountDialog::lstContracts_DoubleClick);
    connect(lstContracts, &QTreeWidget::itemSelectionChanged, this,
            [this] { btnRemoveContract->setEnabled(!lstContracts->selectedItems().isEmpty()); });

    // Filling the list before anything else makes row i match m_contracts[i], which removing and
    // double-clicking rely on.
    fillContracts();
    // The fields start with the contract in force today, so a change is made from it.
    if (const auto current = worktime::contractOn(m_contracts, appClock::now().date()))
        showContract(*current);
    else if (!m_contracts.isEmpty())
        showContract(m_contracts.first());
}

std::optional<worktimeEdits::AccountValues> AccountDialog::edit(const QString &employeeName,
                                                                const worktimeEdits::AccountValues &values,
                                                                QWidget *parent)
{
    AccountDialog dialog(employeeName, values, parent);
    // On cancel the caller gets nullopt and keeps its own values.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}

worktimeEdits::AccountValues AccountDialog::values() const
{
    worktimeEdits::AccountValues values;
    values.contracts = m_contracts;
    // A contract left in the editor without Add is still merged. One only loaded or already added
    // is not merged, so it is never put in twice.
    if (m_contractEdited)
        worktimeEdits::putContract(values.contracts, shownContract());
    // Unchecked stores an invalid QDate, meaning the account has no start of its own.
    values.settings.start = chkAccountStart->isChecked() ? dtAccountStart->date() : QDate();
    // Hours go back to whole minutes with rounding; e.g. 7.75 hours gives 465 and -1.5 gives -90.
    values.settings.openingMinutes = qRound64(spnOpeningBalance->value() * 60);
    values.settings.vacationDaysPerYear = spnVacationDays->value();
    return values;
}

worktime::Contract AccountDialog::shownContract() const
{
    worktime::Contract contract;
    contract.validFrom = dtContractFrom->date();
    for (std::size_t i = 0; i < spnHours.size(); ++i)
        contract.minutes[i] = qRound(spnHours[i]->value() * 60);
    return contract;
}

void AccountDialog::showContract(const worktime::Contract &contract)
{
    // While m_loading is set, the boxes' change signals leave the edit flag alone. The flag is
    // cleared afterwards, so a loaded contract is not taken for a new one.
    m_loading = true;
    dtContractFrom->setDate(contract.validFrom);
    for (std::size_t i = 0; i < spnHours.size(); ++i)
        spnHours[i]->setValue(contract.minutes[i] / 60.0);
    m_loading = false;
    m_contractEdited = false;
}

void AccountDialog::fillContracts()
{
    lstContracts->clear();
    const QLocale locale;
    for (const worktime::Contract &c : m_contracts) {
        QStringList cells{locale.toString(c.validFrom, QLocale::ShortFormat)};
        int week = 0;
        // The week total is summed in minutes before converting; e.g. five days of 480 give 2400.
        for (int minutes : c.minutes) {
            cells << hoursOf(minutes);
            week += minutes;
        }
        cells << hoursOf(week);
        lstContracts->addTopLevelItem(new QTreeWidgetItem(cells));
    }
}

void AccountDialog::btnAddContract_Action()
{
    // The editor's contract joins m_contracts and then counts as unchanged, so values() does not
    // merge it again.
    worktimeEdits::putContract(m_contracts, shownContract());
    m_contractEdited = false;
    fillContracts();
}

void AccountDialog::btnRemoveContract_Action()
{
    const QList<QTreeWidgetItem *> selected = lstContracts->selectedItems();
    if (selected.isEmpty())
        return;
    // The list is single-selection, so the first selected row is the only one, and its index is
    // the contract's index in m_contracts.
    m_contracts.removeAt(lstContracts->indexOfTopLevelItem(selected.first()));
    fillContracts();
}

void AccountDialog::btnFortyHours_Action()
{
    // Only the hours are taken from the forty-hour week; the start date stays as typed.
    const worktime::Contract forty = worktimeEdits::fortyHourWeek(dtContractFrom->date());
    for (std::size_t i = 0; i < spnHours.size(); ++i)
        spnHours[i]->setValue(forty.minutes[i] / 60.0);
    // Boxes that already held these values emit no change, so the flag is set here too.
    m_contractEdited = true;
}

void AccountDialog::lstContracts_DoubleClick()
{
    const QList<QTreeWidgetItem *> selected = lstContracts->selectedItems();
    if (!selected.isEmpty())
        showContract(m_contracts.at(lstContracts->indexOfTopLevelItem(selected.first())));
}
