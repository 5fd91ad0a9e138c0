// Starts and stops a private PostgreSQL server for the tests:
//   quorvel_pgserver start DIR   a fresh cluster in DIR/data on 127.0.0.1 and a free port;
//                                DIR/address then holds "127.0.0.1 PORT postgres"
//   quorvel_pgserver stop DIR    stops that server and removes DIR
//   quorvel_pgserver halt DIR    stops it but keeps its data, as a server that went down
//   quorvel_pgserver crash DIR   stops it at once (immediate), keeping its data, as a server
//                                that died; resume starts it again
//   quorvel_pgserver resume DIR  starts a halted one again on the same port
//   quorvel_pgserver freeze DIR  stops every process of the running server (SIGSTOP), as a
//                                server that hangs: connections stay open, nothing answers
//   quorvel_pgserver thaw DIR    lets a frozen server run on (SIGCONT)
// QUORVEL_PGSERVER_SETTINGS ("name=value;name=value", letters, digits, _ and . only) adds
// settings at start, after the ones below, e.g. max_connections=300 for a load run.
// PostgreSQL refuses to run as root, so under root the cluster belongs to the user postgres.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTextStream>

#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

const QString serverUser = QStringLiteral("postgres");

[[noreturn]] void fail(const QString &message)
{
    QTextStream(stderr) << "quorvel_pgserver: " << message << Qt::endl;
    ::exit(1);
}

bool asRoot()
{
    return ::getuid() == 0;
}

// Debian keeps the server programs out of PATH, one folder per major version; the newest wins.
QString serverProgram(const QString &name)
{
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        return a.toInt() > b.toInt();
    });
    for (const QString &version : found) {
        const QString path = versions.filePath(version + QStringLiteral("/bin/") + name);
        if (QFileInfo(path).isExecutable())
            return path;
    }
    const QString inPath = QStandardPaths::findExecutable(name);
    if (inPath.isEmpty())
        fail(QStringLiteral("%1 not found; install the Debian package postgresql (scripts/install-deps)").arg(name));
    return inPath;
}

struct Result {
    bool ok;
    int exitCode;
    QString output;
};

// Runs a server program, as the user postgres when we are root; never through a shell.
Result run(const QString &name, const QStringList &arguments, const QString &workDir)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A folder the server user may enter; the programs complain about an unreadable one.
    process.setWorkingDirectory(workDir);
    if (asRoot())
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), serverUser, QStringLiteral("--"), serverProgram(name)} + arguments);
    else
        process.start(serverProgram(name), arguments);
    if (!process.waitForStarted(30000))
        return {false, -1, process.errorString()};
    process.waitForFinished(-1);
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return {ok, process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

void giveToServerUser(const QString &path)
{
    if (!asRoot())
        return;
    const passwd *user = ::getpwnam(serverUser.toLocal8Bit().constData());
    if (!user)
        fail(QStringLiteral("running as root, but there is no user %1 to run the server").arg(serverUser));
    if (::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0)
        fail(QStringLiteral("cannot give %1 to the user %2").arg(path, serverUser));
}

quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        fail(QStringLiteral("no free port on 127.0.0.1: %1").arg(probe.errorString()));
    return probe.serverPort();
}

QString quoted(const QString &value)
{
    return u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Only a folder this program made is ever cleared: one holding nothing but a cluster, its log,
// its address and its socket.
bool ours(const QString &dir)
{
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(entries.cbegin(), entries.cend(), [](const QString &name) {
        return name == QLatin1String("data") || name == QLatin1String("log") || name == QLatin1String("address")
            || name.startsWith(QLatin1String(".s.PGSQL."));
    });
}

void removeFolder(const QString &dir)
{
    if (!QFileInfo::exists(dir))
        return;
    if (!ours(dir))
        fail(QStringLiteral("%1 holds files of its own; give a new or an empty folder").arg(dir));
    if (!QDir(dir).removeRecursively())
        fail(QStringLiteral("cannot remove %1").arg(dir));
}

bool serverRunning(const QString &dataDir)
{
    return QFile::exists(dataDir + QStringLiteral("/postmaster.pid"));
}

void stopServer(const QString &dir, const QString &mode)
{
    const QString dataDir = dir + QStringLiteral("/data");
    if (!serverRunning(dataDir))
        return;
    const Result r = run(QStringLiteral("pg_ctl"),
                         {QStringLiteral("-D"), dataDir, QStringLiteral("-m"), mode, QStringLiteral("-w"),
                          QStringLiteral("stop")},
                         dir);
    if (r.ok)
        return;
    // A pid file left by a crashed server names no running process: nothing to stop.
    const int notRunning = 3;
    const Result status = run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataDir, QStringLiteral("status")}, dir);
    if (status.exitCode != notRunning)
        fail(QStringLiteral("cannot stop the server in %1:\n%2").arg(dataDir, r.output));
}

// The settings the tests need on top of initdb's: loopback only, our own socket folder,
// and no waiting for the disk, since the data is thrown away.
void writeSettings(const QString &dir, quint16 port)
{
    QFile conf(dir + QStringLiteral("/data/postgresql.auto.conf"));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write %1").arg(conf.fileName()));
    // Unix socket paths are limited to about 100 bytes; a deeper folder gets TCP only.
    const QString socketDir = dir.toLocal8Bit().size() < 90 ? dir : QString();
    QTextStream out(&conf);
    out << "port = " << port << '\n'
        << "listen_addresses = '127.0.0.1'\n"
        << "unix_socket_directories = " << quoted(socketDir) << '\n'
        << "fsync = off\n"
        << "synchronous_commit = off\n"
        << "full_page_writes = off\n"
        << "shared_buffers = 16MB\n"
        << "max_connections = 50\n";
    static const QRegularExpression setting(QStringLiteral("^([a-z_]+)=([A-Za-z0-9_.]+)$"));
    const QStringList extra = qEnvironmentVariable("QUORVEL_PGSERVER_SETTINGS").split(u';', Qt::SkipEmptyParts);
    for (const QString &item : extra) {
        const QRegularExpressionMatch m = setting.match(item.trimmed());
        if (!m.hasMatch())
            fail(QStringLiteral("QUORVEL_PGSERVER_SETTINGS: unreadable setting %1").arg(item));
        out << m.captured(1) << " = " << m.captured(2) << '\n';
    }
    out.flush();
    if (conf.error() != QFile::NoError)
        fail(QStringLiteral("cannot write %1").arg(conf.fileName()));
    conf.close();
    giveToServerUser(conf.fileName());
}

Result startServer(const QString &dir)
{
    return run(QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), dir + QStringLiteral("/data"), QStringLiteral("-l"), dir + QStringLiteral("/log"),
                QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("120"), QStringLiteral("start")},
               dir);
}

QString logText(const QString &dir)
{
    QFile log(dir + QStringLiteral("/log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

int start(const QString &dir)
{
    if (!ours(dir))
        fail(QStringLiteral("%1 holds files of its own; give a new or an empty folder").arg(dir));
    stopServer(dir, QStringLiteral("immediate"));
    removeFolder(dir);
    if (!QDir().mkpath(dir))
        fail(QStringLiteral("cannot make %1").arg(dir));
    giveToServerUser(dir);

    const QString dataDir = dir + QStringLiteral("/data");
    const Result init = run(QStringLiteral("initdb"),
                            {QStringLiteral("-D"), dataDir, QStringLiteral("-A"), QStringLiteral("trust"),
                             QStringLiteral("-U"), serverUser, QStringLiteral("-E"), QStringLiteral("UTF8"),
                             QStringLiteral("--locale=C"), QStringLiteral("--no-sync"),
                             QStringLiteral("--no-instructions")},
                            dir);
    if (!init.ok) {
        const QString hint = asRoot() ? QStringLiteral("\n(the user %1 must be able to enter every folder above %2)").arg(serverUser, dir)
                                      : QString();
        fail(QStringLiteral("initdb failed in %1:\n%2%3").arg(dataDir, init.output, hint));
    }

    // The port is free when probed, but another program may take it before the server binds
    // it, so a failed start tries again with another one.
    std::optional<quint16> port;
    QString lastOutput;
    for (int attempt = 0; attempt < 5 && !port; ++attempt) {
        const quint16 candidate = freePort();
        writeSettings(dir, candidate);
        const Result r = startServer(dir);
        if (r.ok)
            port = candidate;
        else
            lastOutput = r.output;
    }
    if (!port)
        fail(QStringLiteral("the server in %1 did not start:\n%2\n%3").arg(dataDir, lastOutput, logText(dir)));

    QFile address(dir + QStringLiteral("/address"));
    if (!address.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || address.write(QStringLiteral("127.0.0.1 %1 %2\n").arg(*port).arg(serverUser).toUtf8()) < 0) {
        stopServer(dir, QStringLiteral("immediate"));
        fail(QStringLiteral("cannot write %1").arg(address.fileName()));
    }
    QTextStream(stdout) << "PostgreSQL server on 127.0.0.1:" << *port << " in " << dataDir << Qt::endl;
    return 0;
}

int stop(const QString &dir)
{
    if (!ours(dir))
        fail(QStringLiteral("%1 is not a server folder of this program; left alone").arg(dir));
    stopServer(dir, QStringLiteral("fast"));
    removeFolder(dir);
    return 0;
}

void needCluster(const QString &dir)
{
    if (!QFileInfo::exists(dir + QStringLiteral("/address")))
        fail(QStringLiteral("no server was started in %1").arg(dir));
}

int halt(const QString &dir)
{
    needCluster(dir);
    stopServer(dir, QStringLiteral("fast"));
    return 0;
}

int crash(const QString &dir)
{
    needCluster(dir);
    stopServer(dir, QStringLiteral("immediate"));
    return 0;
}

int resume(const QString &dir)
{
    needCluster(dir);
    if (serverRunning(dir + QStringLiteral("/data")))
        return 0;
    const Result r = startServer(dir);
    if (!r.ok)
        fail(QStringLiteral("the server in %1 did not start again:\n%2\n%3").arg(dir, r.output, logText(dir)));
    return 0;
}

pid_t postmasterOf(const QString &dir)
{
    QFile pidFile(dir + QStringLiteral("/data/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no server is running in %1").arg(dir));
    bool ok = false;
    const pid_t pid = pidFile.readLine().trimmed().toInt(&ok);
    if (!ok || pid <= 0)
        fail(QStringLiteral("%1 names no process").arg(pidFile.fileName()));
    return pid;
}

// The fields of /proc/PID/stat after the name, which may hold blanks: state, parent, ...
QList<QByteArray> statusOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

QList<pid_t> childrenOf(pid_t parent)
{
    QList<pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (ok && statusOf(pid).value(1).toInt() == parent)
            children << pid;
    }
    return children;
}

void signalAll(const QList<pid_t> &pids, int signal)
{
    for (const pid_t pid : pids) {
        if (::kill(pid, signal) != 0 && errno != ESRCH)
            fail(QStringLiteral("cannot signal the server process %1").arg(pid));
    }
}

int freeze(const QString &dir)
{
    needCluster(dir);
    // The postmaster first, so it starts no new process meanwhile.
    const pid_t postmaster = postmasterOf(dir);
    signalAll({postmaster}, SIGSTOP);
    const QList<pid_t> all = QList<pid_t>{postmaster} + childrenOf(postmaster);
    signalAll(all, SIGSTOP);
    // Done only once every one of them has stopped.
    for (const pid_t pid : all) {
        for (;;) {
            const QByteArray state = statusOf(pid).value(0);
            if (state.isEmpty() || state == "T" || state == "t" || state == "Z")
                break;
            ::usleep(1000);
        }
    }
    return 0;
}

int thaw(const QString &dir)
{
    needCluster(dir);
    const pid_t postmaster = postmasterOf(dir);
    signalAll(childrenOf(postmaster), SIGCONT);
    signalAll({postmaster}, SIGCONT);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QMap<QString, int (*)(const QString &)> commands = {
        {QStringLiteral("start"), start}, {QStringLiteral("stop"), stop},
        {QStringLiteral("halt"), halt}, {QStringLiteral("crash"), crash}, {QStringLiteral("resume"), resume},
        {QStringLiteral("freeze"), freeze}, {QStringLiteral("thaw"), thaw},
    };
    if (args.size() != 3 || !commands.contains(args[1]))
        fail(QStringLiteral("usage: quorvel_pgserver start|stop|halt|crash|resume|freeze|thaw DIR"));
    const QString dir = QDir::cleanPath(QDir(args[2]).absolutePath());
    return commands.value(args[1])(dir);
}
