#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace bench {

// The same private server the tests use, started and stopped by the same program
// (bench-pgserver beside this one). `settings` are added to the server's own, as
// "name=value;name=value".
class Server {
public:
    explicit Server(const QByteArray &settings = {});
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    bool ok() const { return !m_base.isEmpty(); }
    QString address(const QString &database) const { return m_base + database; }
    QString error() const { return m_error; }
    // A new empty database of that name (a plain identifier made by the bench).
    bool createDatabase(const QString &database) const;
    // Stops the server at once, as if it died, and starts it again on the same port.
    bool crash() { return command(QStringLiteral("crash")); }
    bool resume() { return command(QStringLiteral("resume")); }

private:
    QString dir() const { return m_dir.path() + QStringLiteral("/server"); }
    bool command(const QString &name, const QByteArray &settings = {});

    QTemporaryDir m_dir;
    QString m_base;
    QString m_error;
};

} // namespace bench
