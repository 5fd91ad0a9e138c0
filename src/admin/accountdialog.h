#pragma once

#include "worktimeedits.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QDateEdit;
class QDialogButtonBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// One employee's working-time account as the administrator sets it: the contracts (target
// hours per weekday, each valid from its first day on), the day the account starts, the
// opening balance and the vacation days per year. Takes the values and hands back the
// edited ones; it writes nothing itself.
class AccountDialog : public QDialog {
    Q_OBJECT
public:
    AccountDialog(const QString &employeeName, const worktimeEdits::AccountValues &values,
                  QWidget *parent = nullptr);

    // Shows the dialog modally; the values when the administrator accepted them.
    static std::optional<worktimeEdits::AccountValues> edit(const QString &employeeName,
                                                            const worktimeEdits::AccountValues &values,
                                                            QWidget *parent);

    // The values shown, a contract filled in but not yet added included.
    worktimeEdits::AccountValues values() const;

    QTreeWidget *lstContracts;
    QDateEdit *dtContractFrom;
    std::array<QDoubleSpinBox *, 7> spnHours; // Monday .. Sunday
    QPushButton *btnFortyHours;
    QPushButton *btnAddContract;
    QPushButton *btnRemoveContract;
    // Unchecked, the account starts with the first contract.
    QCheckBox *chkAccountStart;
    QDateEdit *dtAccountStart;
    QDoubleSpinBox *spnOpeningBalance;
    QSpinBox *spnVacationDays;
    QDialogButtonBox *buttons;

public slots:
    void btnAddContract_Action();
    void btnRemoveContract_Action();
    void btnFortyHours_Action();
    void lstContracts_DoubleClick();

private:
    worktime::Contract shownContract() const;
    void showContract(const worktime::Contract &contract);
    void fillContracts();

    QList<worktime::Contract> m_contracts;
    // The contract fields were changed since they were last added or loaded.
    bool m_contractEdited = false;
    bool m_loading = false;
};
