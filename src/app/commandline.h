#pragma once

#include <QStringList>
#include <QTextStream>

// What the program does when started with options rather than as a window.
namespace commandLine {

// True when the arguments ask for work without any window (decided before a QApplication is made).
bool wantsConsole(int argc, char *argv[]);
// Runs that work: the exit code, with what was done on out and why not on err.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace commandLine
