#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class DbConnection;

// A forward-only read of many rows for the time registration list. On the SQLite connection it
// steps the statement through SQLite's own interface, so columns arrive as the stored bytes
// instead of converted variants; with any other driver it reads through DbConnection::select.
// Column texts are exactly what DbResult::column gives.
class EntryRows {
public:
    ~EntryRows();
    EntryRows(EntryRows &&) noexcept;

    // Runs the fixed statement sql (no outside text in it); nothing when it fails.
    static std::optional<EntryRows> select(DbConnection &db, const QString &sql);

    // The rows of several fixed statements, in their order; each as select() gives it. On the
    // server they are asked in one round trip.
    static std::vector<std::optional<EntryRows>> selectAll(DbConnection &db, const QStringList &sqls);

    // Whether the rows come through SQLite's own interface (else through QtSql).
    bool readsDirectly() const;

    int columnIndex(const char *name) const;
    // The next row; false at the end and when reading failed (see failed()).
    bool next();
    // Whether reading stopped on an error (a busy or damaged file) rather than at the end.
    bool failed() const;
    // SQLite's primary result code of that error; 0 when reading did not fail.
    int failureCode() const;
    // The column as text, as DbResult::column reads it.
    QString text(int column) const;
    // Whether the column holds stored text, which bytes() gives unchanged.
    bool isText(int column) const;
    // The column's number value (numbers::numberValue of its text), taken directly from an
    // integer column.
    double number(int column) const;
    // The column as a 64-bit id: an integer column exactly, anything else read from its text
    // (0 when that is no whole number).
    qint64 id(int column) const;
    // The column's value when it is stored as a whole number on the data file; none otherwise.
    std::optional<qint64> integer(int column) const;
    // The column's text as UTF-8 bytes, valid until next(); empty for NULL.
    QByteArrayView bytes(int column) const;

    struct Backend;

    // Gives back the memory SQLite keeps for the connection's cached pages, as after a read of
    // the whole file that nothing will need again soon. Nothing on other drivers.
    static void releaseCachedPages(DbConnection &db);

private:
    explicit EntryRows(std::unique_ptr<Backend> backend);
    std::unique_ptr<Backend> m_backend;
    bool m_direct = false;
};
