/*
 * Binds the four shared commands to a menu bar by item name. The lambdas hold the database by
 * reference and the window by pointer, so both must outlive the bar.
 */
#include "appcommands.h"

#include "frmabout.h"
#include "menurouter.h"
#include "quickstart.h"
#include "updatecommand.h"

#include "admin/frmsettings.h"

void addApplicationCommands(QMenuBar *bar, QWidget *window, DbConnection &db)
{
    AddMenuHandlers(bar, {
        {QStringLiteral("toolPrefs"), [&db] { frmSettings::showSettings(db); }},
        {QStringLiteral("FileAboutQuorvel"), [&db] { frmAbout::showAbout(db); }},
        {QStringLiteral("QuorvelQuickStart"), [window] { quickStart::open(window); }},
        {QStringLiteral("Checkforupdates"), [window] { checkForUpdate(window, false); }},
    });
}
