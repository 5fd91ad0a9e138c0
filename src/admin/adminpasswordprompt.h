#pragma once

#include "adminpassword.h"

class QWidget;

// The administrator password's questions and answers as the settings window shows them.
namespace adminPasswordPrompt {

// Asks each question with the masked prompt over `parent`.
account::Ask ask(QWidget *parent);
// Says how a change ended; a cancelled change says nothing.
void showOutcome(const adminPassword::ChangeResult &result, QWidget *parent);

// Right after the door: while the password is still the initial one, asks for a new one.
// Cancel leaves it, and the question comes again at the next opening.
void offerNewIfInitial(DbConnection &db, const QString &typedAtGate, QWidget *parent);

} // namespace adminPasswordPrompt
