#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// Where a file of the program lies, from its path relative to the program's folder: the same
// in the build tree and once installed. The modules learn theirs from the build.
inline QString besideProgram(const char *relativePath)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(relativePath)));
}
