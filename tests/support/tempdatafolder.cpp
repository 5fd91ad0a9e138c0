#include "tempdatafolder.h"

#include "app/quorvel.h"

TempDataFolder::TempDataFolder() : m_previous(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
}

TempDataFolder::~TempDataFolder()
{
    qputenv("XDG_DATA_HOME", m_previous);
}

QString TempDataFolder::dataFolder() const
{
    return Quorvel::dataFolder();
}

QString TempDataFolder::dataFile() const
{
    return Quorvel::dataFilePath();
}
