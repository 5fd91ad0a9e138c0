#include "updateservice.h"

#include "config.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHostAddress>
#include <QSysInfo>

namespace updateService {

namespace {
QByteArray environment(const char *name, const char *fallback)
{
    return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray(fallback);
}
} // namespace

Settings configured()
{
    Settings settings;
    settings.address = QUrl(QString::fromUtf8(environment("QUORVEL_UPDATE_URL", buildConfig::updateUrl)).trimmed());
    settings.credential = environment("QUORVEL_UPDATE_CREDENTIAL", buildConfig::updateCredential);
    bool ok = false;
    const int timeout = qEnvironmentVariableIntValue("QUORVEL_UPDATE_TIMEOUT_MS", &ok);
    if (ok && timeout > 0)
        settings.timeoutMs = timeout;
    return settings;
}

AddressState checkAddress(const QUrl &address)
{
    if (address.isEmpty())
        return AddressState::Missing;
    if (!address.isValid() || address.host().isEmpty())
        return AddressState::Insecure;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return AddressState::Usable;
    const QString host = address.host();
    const bool local = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || QHostAddress(host).isLoopback();
    return scheme == QLatin1String("http") && local ? AddressState::Usable : AddressState::Insecure;
}

QString opSys()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("mac");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QSysInfo::kernelType();
#endif
}

QMap<QString, QString> requestFields(const QString &versionText)
{
    return {{QStringLiteral("opSys"), opSys()}, {QStringLiteral("verStr"), versionText}};
}

bool Answer::noUpdate() const
{
    return description.compare(QLatin1String("noUpd"), Qt::CaseInsensitive) == 0;
}

std::optional<Answer> readAnswer(const QString &body)
{
    QDomDocument document;
    if (body.isEmpty() || !document.setContent(body))
        return std::nullopt;
    Answer answer;
    const QDomElement root = document.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QString name = node.nodeName();
        QString *field = nullptr;
        if (name.compare(QLatin1String("description"), Qt::CaseInsensitive) == 0)
            field = &answer.description;
        else if (name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
            field = &answer.name;
        else if (name.compare(QLatin1String("version"), Qt::CaseInsensitive) == 0)
            field = &answer.version;
        else if (name.compare(QLatin1String("downUrl"), Qt::CaseInsensitive) == 0)
            field = &answer.downUrl;
        // A repeated element: the last one counts.
        if (field)
            *field = node.toElement().text();
    }
    return answer;
}

std::optional<QUrl> downloadAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

} // namespace updateService
