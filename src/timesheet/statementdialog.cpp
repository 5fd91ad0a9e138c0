/*
 * Builds the month-and-output dialog and turns its answer into a Choice. Both Print and Save as
 * PDF accept the dialog; each button's own clicked handler records which one it was in m_output,
 * and ask reads that once exec returns.
 */
#include "statementdialog.h"

#include "ui/named.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

StatementDialog::StatementDialog(const QString &title, const QDate &month, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StatementDialog"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    dtMonth = ui::named(new QDateEdit(month, this), "dtMonth");
    // Only month and year are shown; the day stays that of the date passed in.
    dtMonth->setDisplayFormat(QStringLiteral("MM.yyyy"));
    auto *buttons = new QDialogButtonBox(this);
    btnPrint = ui::named(buttons->addButton(tr("Print..."), QDialogButtonBox::AcceptRole), "btnPrint");
    btnSavePdf = ui::named(buttons->addButton(tr("Save as PDF..."), QDialogButtonBox::AcceptRole), "btnSavePdf");
    btnCancel = ui::named(buttons->addButton(QDialogButtonBox::Cancel), "btnCancel");
    // Enter presses Print, which matches m_output's default.
    btnPrint->setDefault(true);

    auto *form = new QFormLayout;
    form->addRow(tr("Month:"), dtMonth);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // accept only ends exec's loop once control returns to it, so m_output is set before ask reads
    // it, whichever clicked handler runs first.
    connect(btnPrint, &QPushButton::clicked, this, [this] { m_output = Output::Print; });
    connect(btnSavePdf, &QPushButton::clicked, this, [this] { m_output = Output::Pdf; });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<StatementDialog::Choice> StatementDialog::ask(const QString &title, const QDate &month, QWidget *parent)
{
    StatementDialog dialog(title, month, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QDate chosen = dialog.dtMonth->date();
    // Any day becomes the first of its month: the 17th gives the 1st.
    return Choice{QDate(chosen.year(), chosen.month(), 1), dialog.m_output};
}
