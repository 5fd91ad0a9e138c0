#include "appcommands.h"

#include "frmabout.h"
#include "menurouter.h"
#include "quickstart.h"
#include "updatecommand.h"

void addApplicationCommands(QMenuBar *bar, QWidget *window, DbConnection &db)
{
    MenuRouter::Handlers handlers;
    handlers.insert(QStringLiteral("FileAboutQuorvel"), [&db] { frmAbout::showAbout(db); });
    handlers.insert(QStringLiteral("QuorvelQuickStart"), [window] { quickStart::open(window); });
    handlers.insert(QStringLiteral("Checkforupdates"), [window] { checkForUpdate(window, false); });
    if (!handlers.isEmpty())
        AddMenuHandlers(bar, handlers);
}
