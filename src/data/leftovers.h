#pragma once

#include <QString>
#include <QStringList>

// The files a copy, a restore or a first start writes before its result gets its name. A run
// killed half-way leaves them behind; a later run removes them.
namespace leftovers {

// How old an unfinished file must be before it counts as left behind: one that another
// running copy of the program is still writing is younger.
inline constexpr qint64 abandonedAfterSeconds = 60 * 60;

// The template (for QTemporaryFile) of a file built beside the data file before it takes its
// place: a new data file, or a backup on its way back.
QString besideDataFile(const QString &dataFile);
// The template of a backup being written into the backups folder.
QString inBackupsFolder(const QString &backupsFolder);

// Removes the unfinished files of runs that ended half-way, beside the data file and in its
// backups folder, and their journals; nothing else. Returns the paths that could not be
// removed.
QStringList remove(const QString &dataFile);

} // namespace leftovers
