#pragma once

#include "data/dbconnection.h"

#include <QObject>
#include <QString>

// The application object: owns the one connection to the data file for the whole run and
// prepares that file at start.
class Quorvel : public QObject {
    Q_OBJECT
public:
    Quorvel() = default;

    // The data folder under the user's application-support folder.
    static QString dataFolder();
    static QString dataFilePath();

    // Open step: creates the folder and the file when missing and brings the file up to date.
    void open();
    // Close step: shuts the data file.
    void close();

    DbConnection quorvelDB;

private:
    void generateDB();
    void updateDB();
    void updRev1();
    void updRev2();
    // False, after telling the user, when the file is not a data file of this program.
    bool checkOwnFile();
    void reportCreationError();
};
