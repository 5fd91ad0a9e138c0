#pragma once

#include <QString>

// Where a terminal keeps its data: the SQLite data file unless an address of a PostgreSQL
// server is configured. The password never appears here: it comes from the server client's
// own places (~/.pgpass, the service file, PGPASSWORD).
struct StoreAddress {
    bool server = false; // false: the SQLite data file
    QString host;
    int port = 5432;
    QString user;
    QString database;
    // Where the certificate authority of a remote server is read from; empty for the default.
    QString rootCertificate;
    QString error; // why a configured address cannot be used

    bool isLoopback() const;
    // "user@host:port/database", for titles and the About window.
    QString display() const;

    // Reads postgresql://user@host:port/dbname (also postgres://); an address that names a
    // password is refused.
    static StoreAddress parse(const QString &address);
    // The address in the environment (QUORVEL_DATABASE) or, without it, in the user's
    // configuration file; the data file when neither names one. A configuration file that
    // cannot be read or names no address gives an address with its error.
    static StoreAddress configured();
    // ~/.config/quorvel/quorvel.conf ($XDG_CONFIG_HOME), in INI form: [database] address=...
    static QString configurationFile();
};
