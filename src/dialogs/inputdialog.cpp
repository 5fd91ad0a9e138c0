/*
 * Runs a one-line text prompt as a single modal instance. It returns the typed text, or
 * inputAnswer::operationCanceled when the prompt was cancelled, refused because another one is
 * open, or destroyed with its parent. givenInput starts as the sentinel and only OK overwrites it,
 * so every other way out yields a cancel. Create() deletes the dialog itself once exec() returns
 * and the answer is read.
 */
#include "inputdialog.h"

#include "inputanswer.h"

#include "ui/anchorlayout.h"
#include "ui/named.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Becomes null once the prompt is deleted, which frees the way for the next Create().
QPointer<inputDialog> inputDialog::s_instance;

inputDialog::inputDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      givenInput(inputAnswer::operationCanceled)
{
    setObjectName(QStringLiteral("inputDialog"));
    setWindowTitle(tr("nameDialog"));
    // Without a parent the prompt blocks the whole application.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    auto *layout = new AnchorLayout(this, QSize(420, 118));
    lblMessage = ui::named(new QLabel(this), "lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    inputField = ui::named(new QLineEdit(this), "inputField");
    btnCancel = ui::named(new QPushButton(tr("Cancel"), this), "btnCancel");
    btnOK = ui::named(new QPushButton(tr("OK"), this), "btnOK");
    // Return always answers OK, whichever button has the focus.
    btnCancel->setAutoDefault(false);
    btnOK->setAutoDefault(false);
    btnOK->setDefault(true);

    layout->add(lblMessage, {20, 14, 380, 33});
    layout->add(inputField, {20, 52, 380, 22});
    layout->add(btnCancel, {228, 86, 80, 20});
    layout->add(btnOK, {320, 86, 80, 20});
    // The fixed size matches the layout's base size.
    setFixedSize(420, 118);

    connect(btnOK, &QPushButton::clicked, this, &inputDialog::btnOK_Action);
    connect(btnCancel, &QPushButton::clicked, this, &inputDialog::btnCancel_Action);
}

QString inputDialog::Create(const QString &question, const QString &defaultAnswer, bool masked,
                            QWidget *parent)
{
    if (s_instance) {
        s_instance->raise();
        s_instance->activateWindow();
        return inputAnswer::operationCanceled;
    }
    s_instance = new inputDialog(parent);
    QPointer<inputDialog> dialog = s_instance;
    dialog->lblMessage->setText(question);
    dialog->inputField->setText(defaultAnswer);
    dialog->inputField->selectAll();
    dialog->inputField->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog->inputField->setFocus();
    dialog->exec();
    // The parent may have taken the dialog with it while it was open.
    if (!dialog)
        return inputAnswer::operationCanceled;
    const QString answer = dialog->givenInput;
    // Deleted explicitly because no delete-on-close attribute is set; the answer was copied first.
    delete dialog.data();
    return answer;
}

void inputDialog::btnOK_Action()
{
    givenInput = inputField->text();
    accept();
}

void inputDialog::btnCancel_Action()
{
    givenInput = inputAnswer::operationCanceled;
    // Calls QDialog::reject() directly: the override would call back here without end.
    QDialog::reject();
}

void inputDialog::reject()
{
    // Escape answers Cancel through the same path.
    btnCancel_Action();
}
