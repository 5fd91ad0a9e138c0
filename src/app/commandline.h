#pragma once

#include <QStringList>
#include <QTextStream>

// What the program does when started with options rather than as a window.
namespace commandLine {

// True when the arguments ask for work without any window (--help, --version, --copy-data) or
// cannot be read; decided before a QApplication is made. Qt's own options leave it a window.
bool wantsConsole(int argc, char *argv[]);
// Runs that work: the exit code (2 for arguments it cannot take, after the help text on err),
// with what was done on out and why not on err.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace commandLine
