#include "tempdatafolder.h"

#include "app/quorvel.h"

TempDataFolder::TempDataFolder()
{
    set("XDG_DATA_HOME", m_dir.path());
    set("HOME", m_dir.path());
    set("XDG_CONFIG_HOME", m_dir.path() + QStringLiteral("/.config"));
    set("XDG_CACHE_HOME", m_dir.path() + QStringLiteral("/.cache"));
}

TempDataFolder::~TempDataFolder()
{
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->wasSet)
            qputenv(it->name, it->value);
        else
            qunsetenv(it->name);
    }
}

void TempDataFolder::set(const char *name, const QString &value)
{
    m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv(name, value.toLocal8Bit());
}

QString TempDataFolder::dataFolder() const
{
    return Quorvel::dataFolder();
}

QString TempDataFolder::dataFile() const
{
    return Quorvel::dataFilePath();
}
