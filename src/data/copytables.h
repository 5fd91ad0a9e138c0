#pragma once

#include "dbconnection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The tables a copy between stores carries, and how their rows are read, compared and
// made fit for the server's column types.
namespace copyTables {

enum class Kind { Text, Int, BigInt }; // the server's INTEGER and BIGINT hold whole numbers only

struct Column {
    QString name;
    Kind kind;
};

struct Table {
    QString name;
    QList<Column> columns; // the key first: the id, or the setting's name
    bool required;         // false: copied when the source has it
    bool numberedById() const { return columns.first().kind != Kind::Text; }
};

// Every table of the current layout, in the order they are copied.
const QList<Table> &all();

using Row = QVariantList;

// Empty when the table has exactly the columns above (any case); the problem otherwise.
// `present` tells whether the table exists at all.
QString checkColumns(DbConnection &db, const Table &table, bool *present);
// Every row, ordered by its key; nullopt when the store cannot be read.
std::optional<QList<Row>> read(DbConnection &db, const Table &table);
// The highest id the store has handed out in the table (0: none); nullopt on failure.
std::optional<qint64> sequence(DbConnection &db, const Table &table);

// One row as text that tells NULL from empty text and holds numbers as their decimal text.
QByteArray canonical(const Row &row);
// SHA-256 over the canonical rows, in hexadecimal.
QByteArray checksum(const QList<Row> &rows);

// The row as the server's columns take it; empty error text when every value fits.
Row forServer(const Table &table, const Row &row, QString *error);

} // namespace copyTables
