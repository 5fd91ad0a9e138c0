#include "storechanges.h"

#include "dbconnection.h"

#include <QSqlDriver>

namespace storeChanges {

bool announce(DbConnection &db)
{
    const QString &sql = db.statements().announceChange;
    if (sql.isEmpty())
        return true;
    db.execute(sql);
    return !db.error().isSet;
}

Watch::Watch(DbConnection &db, QObject *parent) : QObject(parent), m_db(db)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Watch::look);
    m_timer.start();
    look();
}

void Watch::look()
{
    // Only a connection in use is watched: opening one here could create a data file, or wait
    // for a server that is down.
    QSqlDriver *driver = m_db.driver();
    if (!driver)
        return;
    const Statements &sql = m_db.statements();
    if (!sql.changeChannel.isEmpty()) {
        // A new connection (after the old one broke) listens afresh.
        if (m_listening == driver && driver->subscribedToNotifications().contains(sql.changeChannel))
            return;
        if (!driver->subscribeToNotification(sql.changeChannel))
            return;
        m_listening = driver;
        connect(driver, &QSqlDriver::notification, this, &Watch::notified, Qt::UniqueConnection);
        return;
    }
    if (sql.changeCounter.isEmpty())
        return;
    auto result = m_db.select(sql.changeCounter);
    if (!result || result->eof())
        return;
    const QString counter = result->column(0);
    const bool moved = !m_counter.isEmpty() && counter != m_counter;
    m_counter = counter;
    if (moved)
        emit changed();
}

void Watch::notified(const QString &name, QSqlDriver::NotificationSource source, const QVariant &)
{
    // This program's own changes tell its windows directly.
    if (name == m_db.statements().changeChannel && source != QSqlDriver::SelfSource)
        emit changed();
}

} // namespace storeChanges
