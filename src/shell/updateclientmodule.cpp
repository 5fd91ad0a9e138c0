// The update module: the network side of the update check, loaded on first use.
#include "restconnector.h"
#include "updateclient.h"

#include <QObject>

// The plugin object that QPluginLoader creates. Each method forwards to updateService or to a
// fresh restConnector, so no state is kept between calls.
class UpdateClientModule : public QObject, public UpdateClient {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID UpdateClient_iid)
    Q_INTERFACES(UpdateClient)

public:
    updateService::AddressState checkAddress(const QUrl &address) const override
    {
        return updateService::checkAddress(address);
    }
    QByteArray call(const updateService::Settings &settings, const QString &name,
                 QMap<QString, QString> fields) const override
    {
        restConnector connector(settings.address, settings.credential, settings.timeoutMs);
        // fields came by value, so the func entry that execCall adds never reaches the caller's
        // map.
        return connector.execCall(name, fields);
    }
    std::optional<updateService::Answer> readAnswer(const QByteArray &body) const override
    {
        return updateService::readAnswer(body);
    }
};

#include "updateclientmodule.moc"
