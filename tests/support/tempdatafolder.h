#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh, private data folder: points XDG_DATA_HOME at a temporary folder for as long as
// the object lives.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();

    QString home() const { return m_dir.path(); }
    // The folder and file the program uses under this home.
    QString dataFolder() const;
    QString dataFile() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};
