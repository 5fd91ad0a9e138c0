#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, read from the resource folder on first use.
namespace images {

// Folder of the images and documents: share/quorvel beside bin/ (Contents/Resources on macOS).
QString resourceFolder();
// A null pixmap when the file cannot be read.
QPixmap get(const QString &fileName);
// An icon of the file, read when it is first drawn: menus and toolbars hold many that a start
// never shows.
QIcon icon(const QString &fileName);

} // namespace images
