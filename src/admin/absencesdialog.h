#pragma once

#include "worktime/balance.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QPushButton;
class QTreeWidget;

// One employee's absences as the administrator enters them: whole or half days of vacation,
// sickness, other paid leave or unpaid leave. Takes the absences and hands back the edited
// list; it writes nothing itself.
class AbsencesDialog : public QDialog {
    Q_OBJECT
public:
    // contracts: the employee's, so a range of days leaves out the days off.
    AbsencesDialog(const QString &employeeName, const QList<worktime::Absence> &absences,
                   const QList<worktime::Contract> &contracts, QWidget *parent = nullptr);

    // Shows the dialog modally; the absences when the administrator accepted them.
    static std::optional<QList<worktime::Absence>> edit(const QString &employeeName,
                                                        const QList<worktime::Absence> &absences,
                                                        const QList<worktime::Contract> &contracts,
                                                        QWidget *parent);

    // The absences shown, days filled in but not yet added included.
    QList<worktime::Absence> absences() const;

    QTreeWidget *lstAbsences;
    QDateEdit *dtFrom;
    QDateEdit *dtThrough;
    QComboBox *cboKind;
    QCheckBox *chkHalfDay;
    QPushButton *btnAddAbsence;
    QPushButton *btnRemoveAbsence;
    QDialogButtonBox *buttons;

public slots:
    void btnAddAbsence_Action();
    void btnRemoveAbsence_Action();

private:
    QList<worktime::Absence> shownAbsences() const;
    void fillList();

    QList<worktime::Absence> m_absences;
    QList<worktime::Contract> m_contracts;
    QDate m_from;
    // The fields were changed since the last add.
    bool m_fieldsEdited = false;
};
