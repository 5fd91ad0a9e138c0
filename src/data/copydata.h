#pragma once

#include "storeaddress.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Copies all of an office's data from one store to another (data file or server), keeping
// ids, and verifies the copy table by table before it is kept.
class DbConnection;

namespace copyData {

// One end of a copy: a data file's path or a server's address.
struct Store {
    QString file;
    StoreAddress server; // server.server: a server's database
    // Reads a postgresql:// (or postgres://) address, or else takes the text as a path.
    static Store parse(const QString &text);
    QString display() const;
    // Points the connection at this store.
    void pointAt(DbConnection &db) const;
};

struct TableSum {
    QString table;
    bool present = true; // false: the source has no such table, so nothing was compared
    qint64 rows = 0;
    QByteArray sha256;   // hexadecimal
};

struct Result {
    bool ok = false;      // the target now holds a verified copy
    QString error;        // why not; the target was left as it was
    QList<TableSum> sums; // source and target agree on these
};

Result copy(const Store &from, const Store &to);

} // namespace copyData
