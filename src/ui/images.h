#pragma once

#include <QPixmap>
#include <QString>

// The program's pictures, read from the resource folder on first use.
namespace images {

// Folder of the images and documents: share/quorvel beside bin/ (Contents/Resources on macOS).
QString resourceFolder();
// A null pixmap when the file cannot be read.
QPixmap get(const QString &fileName);

} // namespace images
