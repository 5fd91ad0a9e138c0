#include "appcommands.h"

#include "menurouter.h"

void addApplicationCommands(QMenuBar *bar, QWidget *window, DbConnection &db)
{
    Q_UNUSED(window);
    Q_UNUSED(db);
    MenuRouter::Handlers handlers;
    if (!handlers.isEmpty())
        AddMenuHandlers(bar, handlers);
}
