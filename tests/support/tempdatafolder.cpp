/*
 * Sets up and undoes the private home that TempDataFolder describes. Every environment variable it
 * touches is first recorded by save, including whether it was set at all, and the destructor
 * restores them in reverse order. On the server run the test database is dropped before the
 * environment is put back.
 */
#include "tempdatafolder.h"

#include "teststore.h"

#include "app/quorvel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempDataFolder::TempDataFolder()
{
    set("XDG_DATA_HOME", m_dir.path());
    set("HOME", m_dir.path());
    set("XDG_CONFIG_HOME", m_dir.path() + QStringLiteral("/.config"));
    set("XDG_CACHE_HOME", m_dir.path() + QStringLiteral("/.cache"));
    if (testStore::postgres()) {
        m_database = testStore::createDatabase();
        set("QUORVEL_DATABASE", testStore::address(m_database));
    } else {
        save("QUORVEL_DATABASE");
        qunsetenv("QUORVEL_DATABASE");
    }
}

TempDataFolder::~TempDataFolder()
{
    if (!m_database.isEmpty())
        testStore::dropDatabase(m_database);
    // Reverse order matters: if a name were saved twice, its later record holds an already changed
    // value, so restoring the first record last returns the original.
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->wasSet)
            qputenv(it->name, it->value);
        else
            qunsetenv(it->name);
    }
}

void TempDataFolder::save(const char *name)
{
    // Recording wasSet separately means a variable that was unset becomes unset again, not set to
    // an empty value.
    m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
}

void TempDataFolder::set(const char *name, const QString &value)
{
    save(name);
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

QString TempDataFolder::configurationFile() const
{
    // Built from home(); it agrees with XDG_CONFIG_HOME, which the constructor points at
    // home()/.config.
    return home() + QStringLiteral("/.config/quorvel/quorvel.conf");
}

bool TempDataFolder::writeConfiguration(const QByteArray &content) const
{
    QFile file(configurationFile());
    // Creates missing folders first; a failed open or a short write both give false.
    return QDir().mkpath(QFileInfo(file).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}
