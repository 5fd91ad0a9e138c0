#include "updateservice.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHostAddress>

// The parts of the service's reading that need the network and XML libraries; they go into the
// update module with the call itself.
namespace updateService {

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

std::optional<Answer> readAnswer(const QByteArray &body)
{
    QDomDocument document;
    // The parser gets the bytes, so the encoding the document declares (or its byte order mark)
    // decides how they are read.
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

} // namespace updateService
