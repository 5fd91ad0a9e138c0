#include "leftovers.h"

#include "backups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace leftovers {
namespace {

// QTemporaryFile puts letters and digits where the template has XXXXXX.
const QString randomPart = QStringLiteral("[A-Za-z0-9]{6}");
const QString journals = QStringLiteral("(?:-journal|-wal|-shm)?");

QStringList removeIn(const QString &folder, const QRegularExpression &pattern)
{
    QStringList failed;
    const QDateTime abandoned = QDateTime::currentDateTimeUtc().addSecs(-abandonedAfterSeconds);
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        if (!pattern.match(file.fileName()).hasMatch() || file.lastModified().toUTC() > abandoned)
            continue;
        if (!QFile::remove(file.absoluteFilePath()) && file.exists())
            failed << file.absoluteFilePath();
    }
    return failed;
}

} // namespace

QString besideDataFile(const QString &dataFile)
{
    const QFileInfo file(dataFile);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".XXXXXX");
}

QString inBackupsFolder(const QString &backupsFolder)
{
    return backupsFolder + QStringLiteral("/.quorvel-XXXXXX.part");
}

QStringList remove(const QString &dataFile)
{
    const QFileInfo file(dataFile);
    const QRegularExpression beside(QStringLiteral("^\\.") + QRegularExpression::escape(file.fileName())
                                    + QStringLiteral("\\.") + randomPart + journals + u'$');
    const QRegularExpression copies(QStringLiteral("^\\.quorvel-") + randomPart + QStringLiteral("\\.part")
                                    + journals + u'$');
    return removeIn(file.absolutePath(), beside) + removeIn(backups::folderFor(dataFile), copies);
}

} // namespace leftovers
