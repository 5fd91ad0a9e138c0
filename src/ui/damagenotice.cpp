#include "damagenotice.h"

#include "messages.h"

#include "data/dbconnection.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

void listReadDamaged(DbConnection &db, QWidget *window)
{
    // Writing to a damaged file can make it worse, as at the start.
    if (!db.isReadOnly() && !db.isServer())
        db.makeReadOnly();
    static const char *said = "quorvelDamageSaid";
    if (window->property(said).toBool())
        return;
    window->setProperty(said, true);
    const auto tr = [](const char *text) { return QCoreApplication::translate("ui", text); };
    // Said once the window's own work is done, so it is not left half-built behind the message.
    QTimer::singleShot(0, window, [window, tr] {
        messageDialog(window, QMessageBox::Warning, tr("The data file is damaged."),
                      tr("The list shows only the entries that could still be read, and nothing "
                         "is saved. Restore a backup on the Backups tab of the settings' Office "
                         "page, or have the file repaired."),
                      {tr("OK")});
    });
}

} // namespace ui
