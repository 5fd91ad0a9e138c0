/*
 * Loads the update module from beside the program with one QPluginLoader kept for the whole
 * process, and returns its UpdateClient.
 */
#include "updateclient.h"

#include "besideprogram.h"

#include <QPluginLoader>

namespace updateClient {

QString modulePath()
{
    return besideProgram(QUORVEL_UPDATE_MODULE);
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
