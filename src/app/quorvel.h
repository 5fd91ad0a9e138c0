#pragma once

#include "data/dbconnection.h"
#include "data/statements.h"
#include "data/storeaddress.h"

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
    // False when the person chose to quit because another program keeps the file busy.
    bool open();
    // Close step: shuts the data file.
    void close();

    DbConnection quorvelDB;
    // How long the start keeps trying a busy file before offering Retry and Quit.
    int busyPatienceMs = 10000;

private:
    enum class Step { Done, Busy };
    Step openOnce();
    // The open step for a PostgreSQL server (quorvelserver.cpp).
    bool openServer(const StoreAddress &address);
    Step openServerOnce();
    bool askServerRetryOrQuit(const QString &problem);
    bool createServerLayout();
    // False when the file could not be created.
    bool generateDB();
    Step updateDB();
    void updRev1();
    void updRev2();
    // The edit history's table, made only in a file at the current revision.
    void createHistory();
    // Done with the file usable as ours, or after telling the user why it is not.
    Step checkOwnFile();
    bool askRetryOrQuit();
    void reportCreationError(const DbError &error);

    bool m_newFile = false; // the open step has just made the file
};
