/*
 * Turns the administrator password change into dialogs. ask maps each account question to an input
 * prompt over a parent, showOutcome turns a ChangeResult into at most one message, and
 * offerNewIfInitial runs a change right after the gate while the stored hash is still the initial
 * one. The change itself runs in adminPassword::change, which calls the Ask function back for each
 * question, so the code here decides only the wording and where each answer comes from.
 */
#include "adminpasswordprompt.h"

#include "dialogs/inputdialog.h"
#include "ui/messages.h"

#include <QCoreApplication>

namespace adminPasswordPrompt {
namespace {

// Translations are looked up under the namespace's name as context, since no class supplies one
// here.
QString tr(const char *text)
{
    return QCoreApplication::translate("adminPasswordPrompt", text);
}

QString question(account::Question question)
{
    // ConfirmPassword breaks out to the return below, so it, and any value not listed, gets the
    // confirmation wording and the function always returns a text.
    switch (question) {
    case account::Question::OldPassword:
        return tr("Type your old password:");
    case account::Question::NewPassword:
        return tr("Type your new password:");
    case account::Question::ConfirmPassword:
        break;
    }
    return tr("Retype your new password to confirm:");
}

} // namespace

account::Ask ask(QWidget *parent)
{
    // The parent pointer is captured by value; each call opens a fresh prompt with an empty
    // starting text.
    return [parent](account::Question q) { return inputDialog::Create(question(q), QString(), true, parent); };
}

void showOutcome(const adminPassword::ChangeResult &result, QWidget *parent)
{
    using adminPassword::ChangeOutcome;
    // A cancelled change shows nothing, because the user chose to stop; each other outcome shows
    // exactly one message.
    switch (result.outcome) {
    case ChangeOutcome::Canceled:
        break;
    case ChangeOutcome::WrongPassword:
        cmnFunc::simpleMsg(tr("Wrong password."), tr("The typed password did not match the old password."),
                           tr("OK"), parent);
        break;
    case ChangeOutcome::Missing:
        cmnFunc::simpleMsg(tr("The administrator password is missing from the data file."),
                           tr("The password was not changed."), tr("OK"), parent);
        break;
    case ChangeOutcome::Unreadable:
        cmnFunc::simpleMsg(tr("The administrator password could not be read."),
                           ui::dbErrorDetail(result.errorCode), tr("OK"), parent);
        break;
    case ChangeOutcome::NotIdentical:
        cmnFunc::simpleMsg(tr("The passwords are not identical."), tr("The new passwords did not match."),
                           tr("OK"), parent);
        break;
    case ChangeOutcome::DatabaseError:
        // The whole message for a failed write comes from ui::dbErrorMsg, built from the code
        // alone.
        ui::dbErrorMsg(result.errorCode, parent);
        break;
    case ChangeOutcome::Changed:
        cmnFunc::simpleMsg(tr("Password changed!"), QString(), tr("OK"), parent);
        break;
    }
}

void offerNewIfInitial(DbConnection &db, const QString &typedAtGate, QWidget *parent)
{
    // Any other stored hash means the administrator already chose a password, and nothing is
    // asked.
    if (!adminPassword::isInitial(db))
        return;
    // The door has just checked the old password; only the new one is asked for.
    const account::Ask plain = ask(parent);
    // Captures by reference, which holds because askNew is used only inside the change call below.
    // OldPassword returns the text typed at the gate, so change checks it against the stored hash
    // again without a second prompt; NewPassword explains why it is asked; ConfirmPassword falls
    // through to the plain prompt.
    const auto askNew = [&](account::Question q) {
        switch (q) {
        case account::Question::OldPassword:
            return typedAtGate;
        case account::Question::NewPassword:
            return inputDialog::Create(tr("The admin password is still the one every new data file "
                                          "starts with. Please choose a new one:"),
                                       QString(), true, parent);
        case account::Question::ConfirmPassword:
            break;
        }
        return plain(q);
    };
    // A cancel here gives Canceled, so nothing is shown and the hash stays initial.
    showOutcome(adminPassword::change(db, askNew), parent);
}

} // namespace adminPasswordPrompt
