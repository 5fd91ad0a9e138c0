#include "quorvel.h"

#include "data/cmnfunc.h"
#include "data/schema.h"
#include "ui/messages.h"

#include "config.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString Quorvel::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/org.quorvel.timeclock");
}

QString Quorvel::dataFilePath()
{
    return dataFolder() + u'/' + schema::fileName;
}

void Quorvel::open()
{
    QDir().mkpath(dataFolder());
    const QString path = dataFilePath();
    const bool existed = QFileInfo::exists(path);
    quorvelDB.setDatabaseFile(path);
    if (!existed)
        generateDB();
    else if (!checkOwnFile())
        return;
    updateDB();
}

void Quorvel::close()
{
    quorvelDB.close();
}

bool Quorvel::checkOwnFile()
{
    if (!quorvelDB.openOrCreate())
        return true; // nothing can be read or written anyway
    // A file of every revision of this program has the Settings table; anything else is
    // someone else's and must stay untouched.
    if (quorvelDB.select(schema::selectDbVersion))
        return true;
    const DbError error = quorvelDB.error();
    quorvelDB.refuse();
    ui::messageBox(tr("The file \"%1\" is not a Quorvel data file and was left unchanged.\n\n"
                      "SQLite reports: %2 (%3)\n\n"
                      "Quorvel starts without data. Move the file away to start with a new one.")
                       .arg(QDir::toNativeSeparators(quorvelDB.databaseFile()), error.message)
                       .arg(error.code));
    return false;
}

void Quorvel::reportCreationError()
{
    const DbError &error = quorvelDB.error();
    ui::messageBox(tr("Error creating file: ") + QString::number(error.code) + QStringLiteral("\n\n")
                   + error.message);
}

void Quorvel::generateDB()
{
    if (!quorvelDB.openOrCreate())
        return;
    quorvelDB.execute(schema::createEmployees);
    quorvelDB.execute(schema::createTimeTracking);
    quorvelDB.execute(schema::createSettings);
    quorvelDB.execute(schema::insertAdminPasswordPrefix
                      + cmnFunc::GenerateHash(QString::fromUtf8(buildConfig::initialAdminPassword))
                      + QStringLiteral("')"));
    if (quorvelDB.error().isSet)
        reportCreationError();
    else
        ui::messageBox(tr("New Quorvel File created successfully!"));
}

void Quorvel::updateDB()
{
    if (!quorvelDB.openOrCreate())
        return;
    if (cmnFunc::getDbVersion(quorvelDB).isEmpty())
        updRev1();
    if (cmnFunc::getDbVersion(quorvelDB) != QLatin1String("1"))
        return;
    updRev2();
    if (quorvelDB.error().isSet)
        reportCreationError();
    else
        ui::messageBox(tr("Database updated to newest version."));
}

void Quorvel::updRev1()
{
    for (const QString &statement : schema::rev1Statements)
        quorvelDB.execute(statement);
}

void Quorvel::updRev2()
{
    for (const QString &statement : schema::rev2Statements)
        quorvelDB.execute(statement);
}
