/*
 * Builds the update check's inputs and reads its results: each setting comes from a build value
 * unless an environment variable overrides it, the request carries the platform name and the
 * version text, and the answer's wording and download address are judged here.
 */
#include "updateservice.h"

#include "config.h"

#include <QSysInfo>

namespace updateService {

namespace {
QByteArray environment(const char *name, const char *fallback)
{
    // A variable that is set but empty still wins over the build value.
    return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray(fallback);
}
} // namespace

Settings configured()
{
    Settings settings;
    settings.address = QUrl(QString::fromUtf8(environment("QUORVEL_UPDATE_URL", buildConfig::updateUrl)).trimmed());
    settings.credential = environment("QUORVEL_UPDATE_CREDENTIAL", buildConfig::updateCredential);
    bool ok = false;
    // A timeout that does not parse, or is zero or negative, keeps the 10000 ms default: "abc" or
    // "0" gives 10000, "2500" gives 2500.
    const int timeout = qEnvironmentVariableIntValue("QUORVEL_UPDATE_TIMEOUT_MS", &ok);
    if (ok && timeout > 0)
        settings.timeoutMs = timeout;
    return settings;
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
    // The whole description must match, so "NOUPD" counts but " noUpd" does not.
    return description.compare(QLatin1String("noUpd"), Qt::CaseInsensitive) == 0;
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
