/*
 * Finds the program's resource folder relative to the executable and loads pixmaps from it, cached
 * by file name. Icons are built directly from the file's path instead.
 */
#include "images.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace images {

QString resourceFolder()
{
#ifdef Q_OS_MACOS
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
#else
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quorvel"));
#endif
}

QPixmap get(const QString &fileName)
{
    // A failed load is cached as a null pixmap too, so a missing file is tried only once.
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(fileName);
    if (it == cache.constEnd())
        it = cache.insert(fileName, QPixmap(resourceFolder() + u'/' + fileName));
    return *it;
}

QIcon icon(const QString &fileName)
{
    return QIcon(resourceFolder() + u'/' + fileName);
}

} // namespace images
