/*
 * Turns the text of a PostgreSQL address into a StoreAddress and finds the address configured for
 * this terminal. configured() looks at the QUORVEL_DATABASE variable first, then at the INI
 * configuration file, and hands either text to parse(). With neither, it returns a default
 * StoreAddress, whose server flag is false. A refusal never throws: it comes back as an address
 * with server set and error filled, so callers check error before connecting. isLoopback() and
 * display() read the fields that parse() filled.
 */
#include "storeaddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Free functions have no class context for tr(), so their texts are translated under the
// "StoreAddress" context.
QString tr(const char *text)
{
    return QCoreApplication::translate("StoreAddress", text);
}

} // namespace

bool StoreAddress::isLoopback() const
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // The host as QUrl gives it, with IP addresses in their canonical form: this computer is
    // 127.0.0.0/8, ::1 or ::ffff:127.x.x.x. Any other text, a name included, is elsewhere.
    static const QRegularExpression ip4(QStringLiteral("^(?:::ffff:)?127\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = ip4.match(host);
    if (match.hasMatch())
        return match.captured(1).toInt() <= 255 && match.captured(2).toInt() <= 255 && match.captured(3).toInt() <= 255;
    return host == QLatin1String("::1");
}

QString StoreAddress::display() const
{
    // Example: user "clerk", host "db1", port 5432 and database "hours" give
    // "clerk@db1:5432/hours". arg(user, host) fills both markers in one pass, so a % inside the
    // user name is not taken for a marker.
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

StoreAddress StoreAddress::parse(const QString &text)
{
    StoreAddress address;
    // Set before any check, so a refused address still reads as a server address with its error,
    // not as the data-file default.
    address.server = true;
    // StrictMode makes QUrl refuse malformed text instead of repairing it, so isValid() below
    // catches it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres"))) {
        // The text is shown without any password it held.
        address.error = tr("The database address \"%1\" is not of the form "
                           "postgresql://user@host:port/database.").arg(url.toDisplayString(QUrl::RemovePassword));
        return address;
    }
    if (!url.password().isEmpty()) {
        address.error = tr("The database address must not hold a password. Keep it in the file "
                           "~/.pgpass or in the variable PGPASSWORD instead.");
        return address;
    }
    address.host = url.host();
    address.port = url.port(5432);
    address.user = url.userName();
    // The path keeps its leading slash. mid(1) drops it, so "/hours" gives "hours", and a bare "/"
    // gives an empty name, which is refused below.
    address.database = url.path().mid(1);
    address.rootCertificate = QUrlQuery(url).queryItemValue(QStringLiteral("sslrootcert"), QUrl::FullyDecoded);
    // The check runs on the decoded value, so %20 or an encoded quote is refused like the typed
    // character.
    static const QRegularExpression unsafe(QStringLiteral("[\\s;'\\\\]"));
    if (address.rootCertificate.contains(unsafe)) {
        address.error = tr("The certificate path in the database address may not hold blanks, "
                           "quotes, backslashes or semicolons.");
        return address;
    }
    // A path such as "/a/b" leaves "a/b", which holds a slash and is refused.
    if (address.host.isEmpty() || address.database.isEmpty() || address.database.contains(u'/')) {
        address.error = tr("The database address \"%1\" names no server or no database.").arg(text.trimmed());
        return address;
    }
    return address;
}

QString StoreAddress::configurationFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/quorvel/quorvel.conf");
}

StoreAddress StoreAddress::configured()
{
    // The variable wins over the file. A variable holding only blanks counts as unset.
    const QString variable = qEnvironmentVariable("QUORVEL_DATABASE");
    if (!variable.trimmed().isEmpty())
        return parse(variable);
    const QString path = configurationFile();
    if (!QFileInfo::exists(path))
        return {};
    // A file that is there but cannot be used must not quietly give a terminal data of its own.
    StoreAddress broken;
    broken.server = true;
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    // isFile() refuses a directory of that name. Opening the file only tests that it is readable;
    // it is closed again before QSettings reads it.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        broken.error = tr("The configuration file \"%1\" cannot be read.").arg(shown);
        return broken;
    }
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    const QString text = settings.value(QStringLiteral("database/address")).toString();
    // A read error and a missing or blank database/address key get the same message.
    if (settings.status() != QSettings::NoError || text.trimmed().isEmpty()) {
        broken.error = tr("The configuration file \"%1\" names no database address. It needs the line "
                          "address=postgresql://user@host:port/database under [database].")
                           .arg(shown);
        return broken;
    }
    StoreAddress address = parse(text);
    if (!address.error.isEmpty())
        address.error = tr("In the configuration file \"%1\": %2").arg(shown, address.error);
    return address;
}
