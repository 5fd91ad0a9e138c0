#pragma once

#include <QString>

// The server reports failures by SQLSTATE; people and the rest of the program know the data
// file's codes, so each class is shown as the SQLite code that means the same to them:
//
//   SQLSTATE                          shown as
//   08xxx, 57P01-57P03, 3D000, none   14  cannot reach the store (connection, no such database)
//   28xxx, 42501                      23  not authorised
//   40001, 40P01, 55P03, 57014, 53300  5  busy: a conflicting write, lock wait, time-out, too many
//   23xxx                             19  constraint violated
//   25006                              8  read only
//   53100                             13  disk full
//   53200                              7  out of memory
//   58xxx                             10  input/output error
//   XX001, XX002                      11  damaged
//   22xxx                             20  value of the wrong type
//   54xxx                             18  too big
//   anything else                      1  error
namespace sqlState {

int sqliteCode(const QString &sqlState);
// Whether the failure means the connection itself is gone.
bool connectionLost(const QString &sqlState);

} // namespace sqlState
