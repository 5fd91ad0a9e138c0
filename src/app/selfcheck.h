#pragma once

#include <QStringList>

class QWidget;

// A check of an installation without a person at the screen: with QUORVEL_SELFCHECK=1 in the
// environment the program looks for every file it needs beside it, names the missing ones on
// standard error and quits as soon as the start window has painted, with exit code 0 when
// all were found and 1 otherwise.
namespace selfCheck {

bool requested();
// The images, the quick-start guide and the modules the program cannot find.
QStringList missingFiles();
void quitAfterPaint(QWidget *window);

} // namespace selfCheck
