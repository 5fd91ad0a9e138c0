/*
 * Runs a PostgreSQL server for the bench through the bench-pgserver helper program. Each action
 * (start, stop, crash, resume) is one run of the helper with the action name and the server
 * folder. The constructor starts the server and reads the address file the helper leaves behind.
 * That address sets the base URL on which ok(), address() and the destructor's stop all depend.
 * createDatabase opens an admin connection to the server's postgres database under a fixed name
 * and removes that connection again.
 */
#include "benchserver.h"

#include "data/storeaddress.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace bench {

Server::Server(const QByteArray &settings)
{
    // The server runs as its own user when this runs as root, and must reach its folder.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (!m_dir.isValid() || !command(QStringLiteral("start"), settings))
        return;
    QFile file(dir() + QStringLiteral("/address"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList parts = QString::fromUtf8(file.readAll()).simplified().split(u' ');
    if (parts.size() == 3)
        m_base = QStringLiteral("postgresql://%1@%2:%3/").arg(parts[2], parts[0], parts[1]);
}

bool Server::createDatabase(const QString &database) const
{
    const QString name = QStringLiteral("bench-admin");
    bool ok = false;
    {
        const StoreAddress server = StoreAddress::parse(address(QStringLiteral("postgres")));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setDatabaseName(QStringLiteral("postgres"));
        // The name is appended to the statement unquoted, so only a plain identifier works.
        ok = db.open() && QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE ") + database);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

Server::~Server()
{
    if (!m_base.isEmpty())
        command(QStringLiteral("stop"));
}

bool Server::command(const QString &name, const QByteArray &settings)
{
    QProcess process;
    if (!settings.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVEL_PGSERVER_SETTINGS"), QString::fromLatin1(settings));
        process.setProcessEnvironment(environment);
    }
    // The helper is looked for beside this program. A run that takes more than 120 s, crashes or
    // exits non-zero counts as failed, and its stderr becomes error().
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-pgserver"), {name, dir()});
    const bool ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!ok)
        m_error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return ok;
}

} // namespace bench
