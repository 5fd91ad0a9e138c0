#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

// A fresh, private data folder and home: points XDG_DATA_HOME, HOME and the user's config
// and cache folders at a temporary folder for as long as the object lives, so no test reads
// or writes the real home. In the run against the PostgreSQL server it also makes a fresh
// database there and points QUORVEL_DATABASE at it, dropping it at the end; otherwise it
// clears QUORVEL_DATABASE, so the program uses the data file whatever the caller's setting.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder &) = delete;
    TempDataFolder &operator=(const TempDataFolder &) = delete;

    QString home() const { return m_dir.path(); }
    // The folder and file the program uses under this home.
    QString dataFolder() const;
    QString dataFile() const;
    // The user's configuration file as README names it, ~/.config/quorvel/quorvel.conf, and
    // writing it with plain file calls; false when it could not be written.
    QString configurationFile() const;
    bool writeConfiguration(const QByteArray &content) const;
    // The test database on the server; empty in the run against the data file.
    QString database() const { return m_database; }

private:
    struct Saved {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    void save(const char *name);
    void set(const char *name, const QString &value);

    QTemporaryDir m_dir;
    QString m_database;
    QList<Saved> m_saved;
};
