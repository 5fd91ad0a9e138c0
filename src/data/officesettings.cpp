/*
 * Keeps the office settings as text rows of the Settings table, read and written by name through
 * two catalogue statements. The typed settings map their Key to a row name and store the number as
 * decimal text. On reading they fall back to the default for a row that is missing, unreadable,
 * not whole or outside the key's range.
 */
#include "officesettings.h"

#include "numbers.h"

#include <cmath>

namespace officeSettings {
namespace {

QString settingName(Key key)
{
    switch (key) {
    case Key::ForgottenClockOutHours:
        return QStringLiteral("forgottenClockOutHours");
    case Key::IdleMinutes:
        break;
    }
    return QStringLiteral("idleMinutes");
}

} // namespace

int defaultValue(Key key)
{
    return key == Key::ForgottenClockOutHours ? 14 : 5;
}

int minimum(Key key)
{
    return key == Key::ForgottenClockOutHours ? 1 : 0;
}

int maximum(Key key)
{
    return key == Key::ForgottenClockOutHours ? 24 * 7 : 24 * 60;
}

int value(DbConnection &db, Key key)
{
    const std::optional<QString> stored = storedText(db, settingName(key));
    if (!stored)
        return defaultValue(key);
    const QString &text = *stored;
    const double number = numbers::numberValue(text);
    // E.g. for ForgottenClockOutHours, "7.5" is not whole and "200" is above 168, so both read as
    // 14.
    if (text.isEmpty() || number != std::trunc(number) || number < minimum(key) || number > maximum(key))
        return defaultValue(key);
    return int(number);
}

std::optional<DbError> store(DbConnection &db, Key key, int value)
{
    return storeText(db, settingName(key), QString::number(value));
}

std::optional<QString> storedText(DbConnection &db, const QString &name)
{
    auto result = db.select(db.statements().officeSetting, {name});
    if (!result || result->eof())
        return std::nullopt;
    return result->column(QStringLiteral("value"));
}

std::optional<DbError> storeText(DbConnection &db, const QString &name, const QString &text)
{
    db.execute(db.statements().officeSettingStore, {name, text});
    if (db.error().isSet)
        return db.error();
    return std::nullopt;
}

} // namespace officeSettings
