#pragma once

#include <QObject>
#include <QSqlDriver>
#include <QPointer>
#include <QString>
#include <QTimer>

class DbConnection;

// How a terminal learns that another one changed the store: the server passes a message on
// to every listening terminal when the change commits; the data file's change counter moves
// with every commit of another connection.
namespace storeChanges {

// Tells the other terminals, inside the transaction of a change (it reaches them with the
// commit); nothing to do for a data file. False when it failed (the error state says why).
bool announce(DbConnection &db);

// Reports changes that other connections commit, while the connection is open.
class Watch : public QObject {
    Q_OBJECT
public:
    explicit Watch(DbConnection &db, QObject *parent = nullptr);

    // How often the data file's counter is read, and a lost server subscription made again.
    static constexpr int intervalMs = 2000;

signals:
    void changed();

private:
    void look();
    void notified(const QString &name, QSqlDriver::NotificationSource source, const QVariant &payload);

    DbConnection &m_db;
    QTimer m_timer;
    QPointer<QSqlDriver> m_listening;
    QString m_counter;
};

} // namespace storeChanges
