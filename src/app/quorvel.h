#pragma once

#include "data/dbconnection.h"
#include "data/statements.h"
#include "data/storeaddress.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
namespace dataFile {
struct Inspection;
}

// The application object: owns the one connection to the data file for the whole run and
// prepares that file at start.
class Quorvel : public QObject {
    Q_OBJECT
public:
    Quorvel() = default;

    // The data folder under the user's application-support folder.
    static QString dataFolder();
    static QString dataFilePath();

    // When the open step checks an existing file for damage: at once, or, for a file the start
    // leaves unchanged, after the start window's first paint (checkDamageAfterPaint), the file
    // taking no writes until then.
    enum class DamageCheck { Now, AfterFirstPaint };

    // Open step: creates the folder and the file when missing and brings the file up to date,
    // then installs the office's language.
    // False when the person chose to quit because another program keeps the file busy.
    bool open(DamageCheck damageCheck = DamageCheck::Now);
    // The damage check open() left for later: a damaged file is then only read, with its message;
    // a sound one takes writes again. Nothing when no check is due.
    void checkDamage();
    // Runs checkDamage() once window has been painted for the first time.
    void checkDamageAfterPaint(QWidget *window);
    bool damageCheckDue() const { return m_damageCheckDue; }
    // Close step: shuts the data file.
    void close();

    DbConnection quorvelDB;
    // How long the start keeps trying a busy file before offering Retry and Quit.
    int busyPatienceMs = 10000;

private:
    enum class Step { Done, Busy };
    bool openStore(DamageCheck damageCheck);
    Step openOnce();
    // Clears away the unfinished files of a run killed half-way; says only what stays.
    void removeLeftovers();
    // The open step for a PostgreSQL server (quorvelserver.cpp).
    bool openServer(const StoreAddress &address);
    Step openServerOnce();
    bool askServerRetryOrQuit(const QString &problem);
    // False when the layout could not be made, after saying why; others then names the tables
    // of another application that keep a database from being taken over.
    bool createServerLayout(QStringList *others);
    void refuseForeignDatabase(const QString &reason);
    // False when the file could not be created.
    bool generateDB();
    Step updateDB();
    void updRev1();
    void updRev2();
    // The tables added beside the layout (the edit history, the login failures), made only in a
    // file at the current revision.
    void createAdditions();
    // Done with the file usable as ours, or after telling the user why it is not.
    Step checkOwnFile();
    Step handleInspection(const dataFile::Inspection &inspection);
    // Leaves the damage check for later while the file takes no writes; false when it cannot.
    bool deferDamageCheck();
    // Runs a damage check left for later before the start writes; a step when the start must
    // stop there.
    std::optional<Step> damageCheckFirst();
    bool askRetryOrQuit();
    void reportCreationError(const DbError &error);
    // A failed upgrade of an existing file, in words and with what to do.
    void reportUpgradeError(const DbError &error);

    bool m_newFile = false; // the open step has just made the file
    bool m_deferDamageCheck = false;
    bool m_damageCheckDue = false;
};
