#pragma once

#include "updateservice.h"

#include <QtPlugin>

// The update check's network side: the address check, the call and the reading of the answer.
// Linked into the program, the network libraries would cost every start a noticeable time, so
// they live in a module that the first update check loads; this interface is all it sees.
class UpdateClient {
public:
    virtual ~UpdateClient() = default;
    virtual updateService::AddressState checkAddress(const QUrl &address) const = 0;
    // Posts the named call with the fields; the answer's body as bytes, empty when none came
    // (see restConnector::execCall).
    virtual QByteArray call(const updateService::Settings &settings, const QString &name,
                         QMap<QString, QString> fields) const = 0;
    virtual std::optional<updateService::Answer> readAnswer(const QByteArray &body) const = 0;
};

#define UpdateClient_iid "org.quorvel.UpdateClient/2"
Q_DECLARE_INTERFACE(UpdateClient, UpdateClient_iid)

namespace updateClient {

QString modulePath();
// The module's client, loaded on first use; nullptr, with the reason in error, when it cannot be.
const UpdateClient *get(QString *error = nullptr);

} // namespace updateClient
