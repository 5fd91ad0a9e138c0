#pragma once

#include "dbconnection.h"

#include <optional>

// Settings of an office's shared computer. Each lives in its own `Settings` row, written
// only when the administrator changes it; a missing or unreadable row means the default,
// so a new data file holds no more rows than before.
namespace officeSettings {

enum class Key {
    ForgottenClockOutHours, // an entry open longer than this is pointed out at login
    IdleMinutes,            // an untouched time registration window closes; 0 = never
};

int defaultValue(Key key);
// The lowest and highest value the administrator can choose.
int minimum(Key key);
int maximum(Key key);

// The stored value, or the default when the row is missing, unreadable or out of range.
int value(DbConnection &db, Key key);
// Writes the row (made when missing). The error when the write failed.
std::optional<DbError> store(DbConnection &db, Key key, int value);

// Any office setting's row as stored, by its name: none when missing or unreadable.
std::optional<QString> storedText(DbConnection &db, const QString &name);
// Writes the named row (made when missing). The error when the write failed.
std::optional<DbError> storeText(DbConnection &db, const QString &name, const QString &text);

} // namespace officeSettings
