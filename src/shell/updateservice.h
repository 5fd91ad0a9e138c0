#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

// The window-free half of the update check: where to ask, what to send, and how to read
// the service's answer.
namespace updateService {

struct Settings {
    QUrl address;
    QByteArray credential; // "user:password"; empty: no Authorization header
    int timeoutMs = 10000;
};

// The build settings, each overridable by an environment variable
// (QUORVEL_UPDATE_URL, QUORVEL_UPDATE_CREDENTIAL, QUORVEL_UPDATE_TIMEOUT_MS).
Settings configured();

enum class AddressState { Usable, Missing, Insecure };
// Only https is used, except plain http to this computer (a local test service). In the update
// module, as readAnswer: the program asks through UpdateClient.
AddressState checkAddress(const QUrl &address);

// The platform this program runs on, as the service names it ("mac", "linux", ...).
QString opSys();
// The fields of the checkForUpdate call, before restConnector adds `func`.
QMap<QString, QString> requestFields(const QString &versionText);

struct Answer {
    QString description;
    QString name;
    QString version;
    QString downUrl;

    // "noUpd" in any letter case: the installed version is current.
    bool noUpdate() const;
};
// The recognised children of the root element, decoded in the body's own encoding; nullopt
// when the body is not a well-formed XML document.
std::optional<Answer> readAnswer(const QByteArray &body);

// The download address when it is a web address (http or https); nullopt otherwise.
std::optional<QUrl> downloadAddress(const QString &text);

} // namespace updateService
