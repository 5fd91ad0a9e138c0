#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

// A fresh, private data folder and home: points XDG_DATA_HOME, HOME and the user's config
// and cache folders at a temporary folder for as long as the object lives, so no test reads
// or writes the real home.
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

private:
    struct Saved {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    void set(const char *name, const QString &value);

    QTemporaryDir m_dir;
    QList<Saved> m_saved;
};
