/*
 * Names and cleans up the half-written files of copies and restores. besideDataFile and
 * inBackupsFolder give the QTemporaryFile templates, and remove later matches those same shapes by
 * hand. It skips anything modified within the last hour and deletes the rest, along with any
 * SQLite journal left beside them.
 */
#include "leftovers.h"

#include "backups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace leftovers {
namespace {

// A name QTemporaryFile made from prefix + "XXXXXX" + suffix, where it puts letters and digits,
// or the name of one of SQLite's journals beside it. Matched by hand: a regular expression would
// load its library and compiler into every start.
bool isLeftover(QStringView name, QStringView prefix, QStringView suffix)
{
    constexpr qsizetype randomLength = 6;
    if (!name.startsWith(prefix))
        return false;
    QStringView rest = name.mid(prefix.size());
    if (rest.size() < randomLength)
        return false;
    for (const QChar c : rest.first(randomLength)) {
        // Only ASCII letters and digits pass, because isLetterOrNumber alone would also accept
        // letters of other scripts.
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    rest = rest.mid(randomLength);
    if (!rest.startsWith(suffix))
        return false;
    rest = rest.mid(suffix.size());
    return rest.isEmpty() || rest == u"-journal" || rest == u"-wal" || rest == u"-shm";
}

QStringList removeIn(const QString &folder, const std::function<bool(const QString &)> &isLeftoverName)
{
    QStringList failed;
    const QDateTime abandoned = QDateTime::currentDateTimeUtc().addSecs(-abandonedAfterSeconds);
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        // A file changed after the cutoff may belong to a copy that is still writing, so it stays.
        if (!isLeftoverName(file.fileName()) || file.lastModified().toUTC() > abandoned)
            continue;
        // A failed remove is reported only if the file still exists, so one that is gone by then,
        // for instance removed by another run, is not listed.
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
    // Matches the besideDataFile template: a leading dot, the data file's name, a dot and then six
    // random characters with no suffix.
    const QString beside = u'.' + file.fileName() + u'.';
    const auto isBeside = [&beside](const QString &name) { return isLeftover(name, beside, {}); };
    const auto isCopy = [](const QString &name) { return isLeftover(name, u".quorvel-", u".part"); };
    return removeIn(file.absolutePath(), isBeside) + removeIn(backups::folderFor(dataFile), isCopy);
}

} // namespace leftovers
