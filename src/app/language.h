#pragma once

#include <QString>
#include <QStringList>

// The language the windows speak. English is the source language and needs no catalogue; the
// others are built into the program, and Qt's own dialogs use Qt's catalogues.
namespace language {

// The languages with a catalogue, as two-letter codes.
QStringList translated();

// The language to speak: QUORVEL_LANGUAGE when set, else the office's choice when it names one,
// else the first of the system's UI languages that the program speaks, else English.
QString choose(const QString &officeChoice = {});

// Installs the catalogues of choose(officeChoice), replacing those installed before.
// Windows made afterwards speak it.
void install(const QString &officeChoice = {});

// The language installed last, "en" before any.
QString current();

} // namespace language
