#pragma once

#include "dbconnection.h"

#include <optional>

// The language the administrator chose for the office's computers, in its own `Settings`
// row, written only when changed. No row, or an empty one, means the system's language.
namespace officeLanguage {

// The chosen language as a two-letter code; empty for the system's language, also when the
// row is missing or cannot be read.
QString read(DbConnection &db);
// Writes the row (made when missing); an empty code stands for the system's language.
// The error when the write failed.
std::optional<DbError> store(DbConnection &db, const QString &code);

} // namespace officeLanguage
