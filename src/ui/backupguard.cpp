#include "backupguard.h"

#include "messages.h"

#include "data/backups.h"

#include <QCoreApplication>

namespace ui {

bool backUpFirst(DbConnection &db, QWidget *parent)
{
    // A shared server is backed up by the office's own means, not file by file here.
    if (db.isServer())
        return true;
    const backups::Made made = backups::make(db);
    if (made.ok)
        return true;
    const auto tr = [](const char *text) { return QCoreApplication::translate("ui", text); };
    messageDialog(parent, QMessageBox::Warning,
                  tr("Nothing was changed: the backup that comes first could not be made."),
                  backups::failureCause(made.error, db.databaseFile()) + QStringLiteral("\n\n")
                      + tr("Reported: %1 (%2)").arg(made.error.message).arg(made.error.code),
                  {tr("OK")});
    return false;
}

} // namespace ui
