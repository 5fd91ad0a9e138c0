/*
 * Turns the window-free password change and new-period operations of the account namespace into
 * interactive commands for a given window. Questions are asked through modal input dialogs
 * parented to that window, and outcomes are reported there in message boxes. The userID overload
 * builds the employee's PasswordRecord from the connection's statements and passes it to the
 * record overload, which holds all of the dialog and message logic. newPeriod runs in order:
 * confirm, back up, then start the period.
 */
#include "accountcommands.h"

#include "dialogs/inputdialog.h"
#include "ui/backupguard.h"
#include "ui/messages.h"

using account::PasswordOutcome;
using account::Question;

PasswordOutcome AccountCommands::changePassword(QWidget *window, DbConnection &db, qint64 userID)
{
    return changePassword(window, db, account::employeePassword(db.statements(), userID));
}

PasswordOutcome AccountCommands::changePassword(QWidget *window, DbConnection &db,
                                                const account::PasswordRecord &record)
{
    // This lambda is the account::Ask given to the core function. Each Question maps to its
    // prompt, and the dialog's answer, cancel value included, is returned unchanged so the core
    // can detect cancellation.
    const auto ask = [window](Question question) {
        QString text;
        switch (question) {
        case Question::OldPassword:
            text = tr("Type your old password:");
            break;
        case Question::NewPassword:
            text = tr("Type your new password:");
            break;
        case Question::ConfirmPassword:
            text = tr("Retype your new password to confirm:");
            break;
        }
        return inputDialog::Create(text, QString(), true, window);
    };

    const account::PasswordChangeResult result = account::changePassword(db, record, ask);
    switch (result.outcome) {
    case PasswordOutcome::Canceled:
    // Canceled needs no message, and Gone is left to the caller, which receives it in the returned
    // outcome.
    case PasswordOutcome::Gone:
        break;
    case PasswordOutcome::WrongPassword:
        cmnFunc::simpleMsg(tr("Wrong password."),
                           tr("The typed password did not match the old password."), tr("OK"),
                           window);
        break;
    case PasswordOutcome::NotIdentical:
        cmnFunc::simpleMsg(tr("The passwords are not identical."),
                           tr("The new passwords did not match."), tr("OK"), window);
        break;
    case PasswordOutcome::DatabaseError:
        ui::dbErrorMsg(result.errorCode, window);
        break;
    case PasswordOutcome::Changed:
        cmnFunc::simpleMsg(tr("Password changed!"), QString(), tr("OK"), window);
        break;
    }
    return result.outcome;
}

AccountCommands::PeriodOutcome AccountCommands::newPeriod(QWidget *window, DbConnection &db, qint64 userID,
                                                          history::Who who)
{
    const QString yes = tr("Yes");
    const QString answer = ui::messageDialog(
        window, QMessageBox::NoIcon, tr("Are you sure you want to start a new time period?"),
        tr("Doing this will remove all current entries in the table. Make sure you have printed "
           "the time sheet first."),
        {yes, tr("No")});
    // Any answer but Yes stops here, before the backup; the comparison ignores case.
    if (answer.compare(yes, Qt::CaseInsensitive) != 0)
        return PeriodOutcome::NotStarted;
    if (!ui::backUpFirst(db, window))
        return PeriodOutcome::NotStarted;
    const account::NewPeriodResult result = account::startNewPeriod(db, userID, who);
    if (result.employeeGone)
        return PeriodOutcome::EmployeeGone;
    // A database error is shown, yet the result stays Started, so the caller still rebuilds its
    // view.
    if (result.error.isSet)
        ui::messageBox(ui::dbErrorDetail(result.error));
    return PeriodOutcome::Started;
}
