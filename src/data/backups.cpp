#include "backups.h"

#include "appclock.h"
#include "cmnfunc.h"
#include "datafile.h"
#include "dbfault.h"
#include "leftovers.h"
#include "schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace backups {
namespace {

const QRegularExpression &namePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^quorvel-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d{1,6}))?\\.qvf$"));
    return pattern;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("backups", text);
}

// A file-system failure in SQLite's terms, so callers word every failure alike.
DbError cannotWrite(const QString &message)
{
    return {true, 14, message};
}

struct Entry {
    Backup backup;
    int sequence = 1; // copies made within the same second count up
};

QList<Entry> entries(const QString &folder)
{
    QList<Entry> found;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        const QRegularExpressionMatch match = namePattern().match(file.fileName());
        if (!match.hasMatch())
            continue;
        Entry entry;
        entry.backup.name = file.fileName();
        entry.backup.moment = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd-HHmmss"));
        entry.backup.size = file.size();
        if (match.hasCaptured(2))
            entry.sequence = match.captured(2).toInt();
        found << entry;
    }
    std::sort(found.begin(), found.end(), [](const Entry &a, const Entry &b) {
        if (a.backup.moment != b.backup.moment)
            return a.backup.moment > b.backup.moment;
        if (a.sequence != b.sequence)
            return a.sequence > b.sequence;
        return a.backup.name > b.backup.name;
    });
    return found;
}

// Beyond the newest `keep`, copies go oldest first by when their files were written: a name
// only tells what the clock said then, and a clock once set ahead would make the newest copy
// look like the oldest. A copy younger than a day stays, and so does the one just made: it
// holds what the action about to run removes.
void prune(const QString &folder, const QString &justMade)
{
    QFileInfoList copies;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (isBackupName(file.fileName()))
            copies << file;
    }
    std::stable_sort(copies.begin(), copies.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    // File times come from the system clock, so the age is measured by it too.
    const QDateTime dayAgo = QDateTime::currentDateTimeUtc().addDays(-1);
    for (qsizetype i = keep; i < copies.size(); ++i) {
        const QFileInfo &file = copies.at(i);
        if (file.fileName() == justMade || file.lastModified().toUTC() > dayAgo)
            continue;
        QFile::remove(file.absoluteFilePath());
    }
}

// An empty file of our own, for SQLite to write a copy into.
QString emptyFile(const QString &fileTemplate, DbError &error)
{
    QTemporaryFile temp(fileTemplate);
    temp.setAutoRemove(false);
    if (!temp.open()) {
        error = cannotWrite(temp.errorString());
        return {};
    }
    return temp.fileName();
}

// Gives the finished copy its name; a copy made earlier in the same second keeps its own.
QString moveToFreeName(const QString &tempPath, const QString &folder, DbError &error)
{
    const QString base = QStringLiteral("quorvel-")
        + appClock::now().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int sequence = 1; sequence < 1000; ++sequence) {
        const QString name = base + (sequence > 1 ? QStringLiteral("-%1").arg(sequence) : QString())
            + QStringLiteral(".qvf");
        const QString path = folder + u'/' + name;
        if (QFileInfo::exists(path))
            continue;
        QFile temp(tempPath);
        if (temp.rename(path))
            return name;
        if (!QFileInfo::exists(path)) {
            error = cannotWrite(temp.errorString());
            return {};
        }
    }
    error = cannotWrite(tr("no free name for the copy"));
    return {};
}

void removeWithJournal(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// SQLite reads the whole copy and writes it anew, so an unreadable copy and a full disk are
// told apart in its terms. The copy itself is only read.
bool copyThroughSqlite(const QString &source, const QString &target, DbError &error)
{
    DbConnection copy;
    copy.setDatabaseFile(source);
    copy.makeReadOnly();
    copy.execute(copy.statements().backupInto, {target});
    error = copy.error();
    copy.close();
    return !error.isSet;
}

// Opens a copy with a connection of its own and tells whether it can take the data file's
// place.
Restored::Outcome judge(const QString &path, DbError &error)
{
    DbConnection copy;
    copy.setDatabaseFile(path);
    const dataFile::Inspection inspection = dataFile::inspect(copy);
    Restored::Outcome outcome = Restored::Done;
    if (inspection.verdict != dataFile::Inspection::Own) {
        error = inspection.error;
        if (!error.isSet)
            error = {true, 11, inspection.damage};
        outcome = Restored::NotUsable;
    } else if (cmnFunc::getDbVersion(copy) != schema::currentRevision) {
        outcome = Restored::OtherRevision;
    }
    copy.close();
    return outcome;
}

bool replaceFile(const QString &from, const QString &to, DbError &error)
{
    std::error_code code;
    // One step: the data file is at every moment either the old or the new one.
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), code);
    if (code) {
        error = cannotWrite(QString::fromStdString(code.message()));
        return false;
    }
    return true;
}

} // namespace

QString folderFor(const QString &dataFile)
{
    return QFileInfo(dataFile).absolutePath() + QStringLiteral("/backups");
}

bool isBackupName(const QString &name)
{
    return namePattern().match(name).hasMatch();
}

Made make(DbConnection &db)
{
    Made made;
    if (!db.openOrCreate()) {
        made.error = db.error();
        return made;
    }
    const QString folder = folderFor(db.databaseFile());
    if (!QDir().mkpath(folder)) {
        made.error = cannotWrite(tr("cannot create the folder"));
        return made;
    }
    // What a copy killed half-way left behind goes first.
    leftovers::remove(db.databaseFile());
    const QString tempPath = emptyFile(leftovers::inBackupsFolder(folder), made.error);
    if (tempPath.isEmpty())
        return made;
    // SQLite writes a consistent copy; the path travels as a value, never as SQL text.
    db.execute(db.statements().backupInto, {tempPath});
    if (db.error().isSet) {
        made.error = db.error();
        removeWithJournal(tempPath);
        return made;
    }
    made.name = moveToFreeName(tempPath, folder, made.error);
    if (made.name.isEmpty()) {
        QFile::remove(tempPath);
        return made;
    }
    made.ok = true;
    prune(folder, made.name);
    return made;
}

QList<Backup> list(const QString &dataFile)
{
    QList<Backup> found;
    for (const Entry &entry : entries(folderFor(dataFile)))
        found << entry.backup;
    return found;
}

Restored restore(DbConnection &db, const QString &name)
{
    Restored result;
    const QString dataPath = db.databaseFile();
    const QString source = folderFor(dataPath) + u'/' + name;
    if (!isBackupName(name) || !QFileInfo(source).isFile()) {
        result.outcome = Restored::NotFound;
        return result;
    }
    // The chosen copy is taken aside first: the safety copy below may prune it.
    const QString staged = emptyFile(leftovers::besideDataFile(dataPath), result.error);
    if (staged.isEmpty()) {
        result.outcome = Restored::NotReplaced;
        return result;
    }
    if (!copyThroughSqlite(source, staged, result.error)) {
        const dbFault::Kind kind = dbFault::classify(result.error.code);
        result.outcome = kind == dbFault::Kind::Damaged || kind == dbFault::Kind::NotADatabase
            ? Restored::NotUsable
            : Restored::NotReplaced;
        removeWithJournal(staged);
        return result;
    }
    result.outcome = judge(staged, result.error);
    if (result.outcome != Restored::Done) {
        removeWithJournal(staged);
        return result;
    }
    const Made safety = make(db);
    if (!safety.ok) {
        result.outcome = Restored::NoSafetyCopy;
        result.error = safety.error;
        removeWithJournal(staged);
        return result;
    }
    result.safetyCopy = safety.name;
    db.close();
    if (!replaceFile(staged, dataPath, result.error)) {
        result.outcome = Restored::NotReplaced;
        removeWithJournal(staged);
    }
    db.openOrCreate();
    return result;
}

QString failureCause(const DbError &error, const QString &dataFile)
{
    const QString folder = QDir::toNativeSeparators(folderFor(dataFile));
    switch (dbFault::classify(error.code)) {
    case dbFault::Kind::DiskFull:
        return tr("The disk is full. Free some space and try again.");
    case dbFault::Kind::NoAccess:
    case dbFault::Kind::ReadOnly:
        return tr("Quorvel cannot create or write the backup folder \"%1\". Check the folder's "
                  "permissions and free space.")
            .arg(folder);
    case dbFault::Kind::Busy:
        return tr("Another program is using the data file. Try again in a moment.");
    case dbFault::Kind::InputOutput:
        return tr("The disk could not read or write. Try again; if it fails again, check the disk.");
    case dbFault::Kind::Damaged:
        return tr("The data file is damaged, so no sound copy of it can be made.");
    default:
        return tr("The copy could not be written to \"%1\".").arg(folder);
    }
}

} // namespace backups
