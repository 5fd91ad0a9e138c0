#include "updateclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace updateClient {

QString modulePath()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUORVEL_UPDATE_MODULE)));
}

const UpdateClient *get(QString *error)
{
    static QPluginLoader loader(modulePath());
    const auto *client = qobject_cast<UpdateClient *>(loader.instance());
    if (!client && error)
        *error = loader.errorString();
    return client;
}

} // namespace updateClient
