#pragma once

#include <QString>

// The tests write their checks and set-up statements in SQLite's dialect. Against the
// PostgreSQL server the same statements are sent after this translation:
// - 'Name' after INTO, FROM, UPDATE, TABLE, INDEX, ON, ADD, JOIN, EXISTS or COLUMN, and [Name],
//   are identifiers: "Name". Every other '...' stays a text.
// - Bare names in mixed case (Employees, TimeTracking) are quoted to keep their case, as are
//   the column names desc and break (in lower case; DESC stays the keyword).
// - group_concat(x[, sep]) becomes string_agg(CAST(x AS TEXT), sep), "," by default.
// - INTEGER PRIMARY KEY [AUTOINCREMENT] becomes BIGSERIAL PRIMARY KEY.
// - ? binds stay; Qt's driver numbers them.
// - CREATE TRIGGER name BEFORE|AFTER INSERT|UPDATE|DELETE ON Table BEGIN SELECT RAISE(ABORT,
//   'text'); END becomes a row trigger raising SQLSTATE 23000 with that text (SQLite reports
//   its refusal as a constraint failure); DROP TRIGGER name drops it again.
// Anything else SQLite-only (PRAGMA, sqlite_master, typeof) is left alone and fails loudly.
namespace pgDialect {

QString fromSqlite(const QString &sql);

// The table of an INSERT that gives the id column its values itself, in a translated
// statement; empty for any other statement. Its id sequence must then move past them.
QString tableGivenIds(const QString &translatedSql);

} // namespace pgDialect
