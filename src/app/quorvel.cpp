/*
 * Prepares the data at start. open chooses a server or the local file. openStore repeats openOnce
 * while the file is busy, and openOnce either creates a new file or inspects an existing one
 * before updateDB brings it up to date. handleInspection turns each inspection verdict into a
 * step: it refuses foreign files and makes damaged ones read-only, each with a message. The flags
 * m_newFile, m_deferDamageCheck and m_damageCheckDue are shared with the damage-check code and
 * decide whether the full check runs now or after the first paint, with writes held meanwhile.
 */
#include "quorvel.h"

#include "app/language.h"
#include "data/cmnfunc.h"
#include "data/datafile.h"
#include "data/dbfault.h"
#include "data/leftovers.h"
#include "data/officelanguage.h"
#include "data/schema.h"
#include "data/statements.h"
#include "ui/backupguard.h"
#include "ui/messages.h"
#include "ui/named.h"

#include "config.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

QString Quorvel::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/org.quorvel.timeclock");
}

QString Quorvel::dataFilePath()
{
    return dataFolder() + u'/' + schema::fileName;
}

// False only when openStore is. The office language is read only from a server or an existing
// file, since a file that failed to be created has nothing to ask.
bool Quorvel::open(DamageCheck damageCheck)
{
    if (!openStore(damageCheck))
        return false;
    // The office's language, unless QUORVEL_LANGUAGE names one: the windows are made from here on.
    // A data file that could not be made is not made by asking it either.
    if (quorvelDB.isServer() || QFileInfo::exists(quorvelDB.databaseFile()))
        language::install(officeLanguage::read(quorvelDB));
    return true;
}

// The outer loop starts a fresh BusyWait after each Retry. The inner loop reopens every 250 ms
// while openOnce reports Busy and the wait allows, showing a waiting label from the first busy try
// until the loop ends. Choosing Quit refuses the connection and returns false.
bool Quorvel::openStore(DamageCheck damageCheck)
{
    const StoreAddress server = StoreAddress::configured();
    if (server.server) {
        // A server checks its own pages; there is nothing to hold back until the first paint.
        m_deferDamageCheck = false;
        return openServer(server);
    }
    m_deferDamageCheck = damageCheck == DamageCheck::AfterFirstPaint;
    QDir().mkpath(dataFolder());
    quorvelDB.setDatabaseFile(dataFilePath());
    // Runs once per start, before the retry loop, so a Retry does not repeat it or its message.
    removeLeftovers();
    for (;;) {
        dataFile::BusyWait wait(busyPatienceMs);
        std::unique_ptr<QLabel> waiting;
        Step step;
        while ((step = openOnce()) == Step::Busy && wait.keepWaiting()) {
            if (!waiting) {
                waiting.reset(ui::named(new QLabel, "startWaiting"));
                waiting->setWindowTitle(QStringLiteral("Quorvel"));
                waiting->setMargin(20);
                waiting->setText(tr("Waiting for the data file \"%1\":\nanother program is using it.")
                                     .arg(QDir::toNativeSeparators(quorvelDB.databaseFile())));
                waiting->show();
            }
            // A local event loop keeps the label painted and events served during the 250 ms pause
            // instead of blocking the thread.
            QEventLoop pause;
            QTimer::singleShot(250, &pause, &QEventLoop::quit);
            pause.exec();
        }
        waiting.reset();
        if (step == Step::Done)
            return true;
        if (!askRetryOrQuit()) {
            quorvelDB.refuse();
            return false;
        }
    }
}

void Quorvel::removeLeftovers()
{
    const QStringList kept = leftovers::remove(quorvelDB.databaseFile());
    if (kept.isEmpty())
        return;
    QStringList paths;
    for (const QString &path : kept)
        paths << QDir::toNativeSeparators(path);
    ui::messageBox(tr("Quorvel could not remove what an interrupted backup, restore or first start "
                      "left behind:\n\n%1\n\nThese files hold nothing you need. Delete them while "
                      "Quorvel is closed to free their space.")
                       .arg(paths.join(u'\n')));
}

void Quorvel::close()
{
    quorvelDB.close();
}

Quorvel::Step Quorvel::openOnce()
{
    // An empty file holds nothing, for instance after a first start that never wrote.
    const QFileInfo file(quorvelDB.databaseFile());
    // A missing or zero-byte file counts as new. For example, a 0-byte file left by a first start
    // that never wrote is created afresh rather than inspected.
    m_newFile = !file.exists() || file.size() == 0;
    if (m_newFile) {
        // When generateDB returns false it has already told the user, and Done ends the start
        // without updateDB.
        if (!generateDB())
            return Step::Done;
    } else if (checkOwnFile() == Step::Busy) {
        return Step::Busy;
    }
    // A refused or read-only file is neither upgraded nor given its index.
    if (quorvelDB.isRefused() || quorvelDB.isReadOnly())
        return Step::Done;
    return updateDB();
}

bool Quorvel::askRetryOrQuit()
{
    const QString retry = tr("Retry");
    return ui::messageDialog(nullptr, QMessageBox::Warning,
                             tr("Another program is using the data file \"%1\".")
                                 .arg(QDir::toNativeSeparators(quorvelDB.databaseFile())),
                             tr("Close the other program (or the other copy of Quorvel) and choose "
                                "Retry, or choose Quit."),
                             {retry, tr("Quit")})
        == retry;
}

// With the check deferred, only the layout is inspected now; the damage part is left to
// checkDamage or damageCheckFirst.
Quorvel::Step Quorvel::checkOwnFile()
{
    return handleInspection(m_deferDamageCheck ? dataFile::inspectLayout(quorvelDB) : dataFile::inspect(quorvelDB));
}

// Busy closes the connection so the next openOnce starts over. Foreign refuses the file, Damaged
// makes it read-only, and Failed falls through to a message giving dbFault's cause when it knows
// one. Every verdict but Busy yields Done.
Quorvel::Step Quorvel::handleInspection(const dataFile::Inspection &inspection)
{
    const QString path = QDir::toNativeSeparators(quorvelDB.databaseFile());
    const DbError &error = inspection.error;
    switch (inspection.verdict) {
    case dataFile::Inspection::Own:
        return Step::Done;
    case dataFile::Inspection::Busy:
        quorvelDB.close();
        return Step::Busy;
    case dataFile::Inspection::Foreign:
        // Someone else's file must stay untouched.
        quorvelDB.refuse();
        ui::messageBox(tr("The file \"%1\" is not a Quorvel data file and was left unchanged.\n\n"
                          "SQLite reports: %2 (%3)\n\n"
                          "Quorvel starts without data. Move the file away to start with a new one.")
                           .arg(path, error.message)
                           .arg(error.code));
        return Step::Done;
    case dataFile::Inspection::Damaged:
        // Writing to a damaged file can make it worse; what can be read is still shown. The
        // check's own findings are for whoever repairs the file, not for the person at the desk.
        quorvelDB.makeReadOnly();
        // The detailed findings go only to the warning log. When the check gave no damage text,
        // the error message is logged instead.
        qWarning().noquote() << QStringLiteral("The data file %1 is damaged:\n%2")
                                    .arg(path, inspection.damage.isEmpty() ? error.message : inspection.damage);
        ui::messageBox(tr("The data file \"%1\" is damaged. Quorvel shows what can still be read and "
                          "saves nothing to the file.\n\nRestore a backup on the Backups tab of the "
                          "settings' Office page, or keep a copy of the file and have it repaired.")
                           .arg(path));
        return Step::Done;
    case dataFile::Inspection::Failed:
        break;
    }
    const QString cause = dbFault::cause(error.code);
    ui::messageBox(tr("The data file \"%1\" cannot be read.\n\n%2\n\nSQLite reports: %3 (%4)")
                       .arg(path, cause.isEmpty() ? tr("The reason is not known.") : cause, error.message)
                       .arg(error.code));
    return Step::Done;
}

// Puts the error code in the first line, then the message, then a cause only when dbFault knows
// one.
void Quorvel::reportCreationError(const DbError &error)
{
    QString text = tr("Error creating file: %1").arg(error.code) + QStringLiteral("\n\n") + error.message;
    const QString cause = dbFault::cause(error.code);
    if (!cause.isEmpty())
        text += QStringLiteral("\n\n") + cause;
    ui::messageBox(text);
}

// For an existing file, a known cause replaces the advice to retry or restore the backup. The raw
// message and code are always appended.
void Quorvel::reportUpgradeError(const DbError &error)
{
    // The revisions that follow a new file's creation are part of making it.
    if (m_newFile) {
        reportCreationError(error);
        return;
    }
    const QString cause = dbFault::cause(error.code);
    ui::messageBox(tr("The data file could not be upgraded to the newest version.") + QStringLiteral("\n\n")
                   + (cause.isEmpty() ? tr("Start Quorvel again to try once more. If it fails again, restore "
                                           "the backup made before the upgrade on the Backups tab of the "
                                           "settings' Office page.")
                                      : cause)
                   + QStringLiteral("\n\n") + tr("Reported: %1 (%2)").arg(error.message).arg(error.code));
}

// attempted false means the folder could not be made or written to, and a set error means creation
// failed; both return false after a message. The success message appears only when created is set.
bool Quorvel::generateDB()
{
    const dataFile::Creation creation =
        dataFile::createAtomically(quorvelDB.databaseFile(), sql::initialLayout(quorvelDB.statements()));
    if (!creation.attempted) {
        // Without this the program would start empty and every save would silently fail.
        const QFileInfo file(quorvelDB.databaseFile());
        ui::messageBox(tr("The data file \"%1\" cannot be created: the folder \"%2\" cannot be made or "
                          "written to.\n\nQuorvel starts without data and saves nothing. Make sure the "
                          "folder can be created and written to, then start Quorvel again.")
                           .arg(QDir::toNativeSeparators(file.absoluteFilePath()),
                                QDir::toNativeSeparators(file.absolutePath())));
        return false;
    }
    if (creation.error.isSet) {
        reportCreationError(creation.error);
        return false;
    }
    if (creation.created)
        ui::messageBox(tr("New Quorvel File created successfully!"));
    return true;
}

// Branches on the revision read. At the current revision it may defer the check, then makes the
// index and additions. A revision that is neither empty nor "1" is left untouched after the damage
// check. An empty revision or "1" gets the full check, a backup for an existing local file, then
// one transaction up through revision 1 and the rev2 statements.
Quorvel::Step Quorvel::updateDB()
{
    if (!quorvelDB.openOrCreate())
        return Step::Done;
    const QString version = cmnFunc::getDbVersion(quorvelDB);
    if (version == schema::currentRevision) {
        // When the check is deferred, writes are held, so the index and additions wait for
        // checkDamage.
        if (deferDamageCheck())
            return Step::Done; // the index and the history follow the check
        if (const auto stop = damageCheckFirst())
            return *stop;
        // Best effort: without the index the file works the same, only slower; without the
        // history, changes are made unrecorded; without the login failures, a lock lasts for
        // the run only.
        quorvelDB.execute(quorvelDB.statements().createEmpIdIndex);
        createAdditions();
        return Step::Done;
    }
    // For example, a file reporting "3" is left unchanged. If the check cannot be deferred, it
    // runs now, so a damaged or busy file is still caught.
    if (!version.isEmpty() && version != QLatin1String("1")) {
        if (!deferDamageCheck()) {
            if (const auto stop = damageCheckFirst())
                return *stop;
        }
        return Step::Done; // a revision this program does not know stays untouched
    }
    if (const auto stop = damageCheckFirst())
        return *stop;

    // A file made just now holds nothing worth a copy yet; a server is backed up by its own means.
    if (!m_newFile && !quorvelDB.isServer() && !ui::backUpFirst(quorvelDB, nullptr))
        return Step::Done;
    // One transaction: an interrupted upgrade leaves the file at its old revision.
    const Statements &sql = quorvelDB.statements();
    quorvelDB.execute(sql.begin);
    if (quorvelDB.error().isSet) {
        if (dbFault::classify(quorvelDB.error().code) == dbFault::Kind::Busy) {
            quorvelDB.close();
            return Step::Busy;
        }
        reportUpgradeError(quorvelDB.error());
        return Step::Done;
    }
    // Skipped when the statement set has no layoutLock; otherwise it is selected inside the
    // transaction before the revision is read again.
    if (!sql.layoutLock.isEmpty())
        quorvelDB.select(sql.layoutLock);
    // The revision is re-read after begin, so these steps follow what the file holds inside the
    // transaction.
    if (cmnFunc::getDbVersion(quorvelDB).isEmpty())
        updRev1();
    // Any revision other than "1" at this point, whether or not rev1 ran, ends with a commit and
    // no rev2, index or message.
    if (cmnFunc::getDbVersion(quorvelDB) != QLatin1String("1")) {
        quorvelDB.execute(sql.commit);
        return Step::Done;
    }
    updRev2();
    // Keeps rev2's error before the best-effort index and additions run, since their statements
    // may replace quorvelDB.error().
    DbError error = quorvelDB.error();
    quorvelDB.execute(sql.createEmpIdIndex);
    createAdditions();
    quorvelDB.execute(sql.commit);
    // Rolls back only when the commit's error is the first one seen. The earliest error is the one
    // reported.
    if (!error.isSet && quorvelDB.error().isSet) {
        error = quorvelDB.error();
        quorvelDB.execute(sql.rollback);
    }
    if (error.isSet)
        reportUpgradeError(error);
    else
        ui::messageBox(tr("Database updated to newest version."));
    return Step::Done;
}

// Each statement runs without an error check, so a failed addition leaves the rest to run.
void Quorvel::createAdditions()
{
    for (const QString &statement : quorvelDB.statements().createHistory)
        quorvelDB.execute(statement);
    quorvelDB.execute(quorvelDB.statements().createLoginFailures);
    for (const QString &statement : quorvelDB.statements().createWorktime)
        quorvelDB.execute(statement);
}

void Quorvel::updRev1()
{
    for (const QString &statement : quorvelDB.statements().rev1)
        quorvelDB.execute(statement);
}

void Quorvel::updRev2()
{
    for (const QString &statement : quorvelDB.statements().rev2)
        quorvelDB.execute(statement);
}
