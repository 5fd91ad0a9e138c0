#include "appcommands.h"

#include "menurouter.h"

#include "admin/frmsettings.h"

void addApplicationCommands(QMenuBar *bar, QWidget *window, DbConnection &db)
{
    Q_UNUSED(window);
    MenuRouter::Handlers handlers;
    handlers.insert(QStringLiteral("toolPrefs"), [&db] { frmSettings::showSettings(db); });
    if (!handlers.isEmpty())
        AddMenuHandlers(bar, handlers);
}
