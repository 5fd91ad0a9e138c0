#pragma once

#include "events.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DbConnection;

// The store a load run works on, made with the program's own layout and rows, and read back
// after the run by plain SQL of its own to check what the terminals were told.
namespace load {

// A path names the data file; postgresql://... a database on a server.
bool isServer(const QString &store);
// Points the program's connection at the store.
void useStore(DbConnection &db, const QString &store);

// Who works where: terminal t owns employees t*perTerminal+1 .. (t+1)*perTerminal; after them
// come the contested employees every terminal clocks (the same person at two entrances), and
// bystanders nobody touches.
struct Staff {
    int terminals = 1;
    int perTerminal = 2;
    int contested = 0;
    int bystanders = 3;
    int finishedEntries = 10; // each employee starts with that many finished entries

    QList<qint64> ownedBy(int terminal) const;
    QList<qint64> contestedIds() const;
    int employees() const { return terminals * perTerminal + contested + bystanders; }
    static QString password(qint64 employee);
};

// Makes the layout and the staff's rows in an empty store; the empty text on success.
QString prepare(const QString &store, const Staff &staff);

// Every row the checks look at, read on a connection of its own.
struct Snapshot {
    struct Entry {
        qint64 id = 0;
        qint64 employee = 0;
        QString clockIn;
        Values values;
    };
    struct Change {
        qint64 id = 0;
        qint64 entryId = 0;
        QString action;
        Values after;
        QString row; // every column, for rows that must stay as they are
    };
    QList<Entry> entries;
    QStringList employees; // every row as one text
    QList<Change> history;
    QList<qint64> twiceOpen; // employees with more than one open entry
};
std::optional<Snapshot> snapshot(const QString &store, QString *error);

// Every breach of what must hold after a run, given the writes the terminals were told were
// done (Confirmed) or may be done (Uncertain), in the order each terminal reported them.
QStringList breaches(const Snapshot &before, const Snapshot &after, const QList<Event> &writes);

} // namespace load
