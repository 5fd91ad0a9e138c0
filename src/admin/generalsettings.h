#pragma once

#include "data/dbconnection.h"

#include <QList>
#include <QString>

#include <optional>

// The three general settings an administrator changes, read and stored one at a time.
namespace generalSettings {

enum class Key { CanEditTime, DefaultBreakTime, Rounding };

// The stored text of one setting: empty when its row is missing or NULL, nullopt when the
// select failed.
std::optional<QString> read(DbConnection &db, Key key);

// The values the refresh of the settings page reads; each is the empty text when it could
// not be read.
struct Values {
    QString canEditTime;
    QString defaultBreakTime;
    QString rounding;
};
Values readAll(DbConnection &db);

// Each store runs one UPDATE and returns its error. A missing row is no error: the UPDATE
// then simply changes nothing.
std::optional<DbError> storeCanEditTime(DbConnection &db, bool allowed);
std::optional<DbError> storeDefaultBreak(DbConnection &db, int minutes);
std::optional<DbError> storeRounding(DbConnection &db, int steps);

// "y" in any letter case allows editing.
bool allowsEditing(const QString &stored);

// The rounding setting a stored text gives: its leading number, 0 when there is none.
int roundingOf(const QString &stored);

// The rounding settings offered, in the order of the pop-up's rows.
const QList<int> &roundingSteps();
// The row offered for a rounding setting: the first with that setting, else row 0.
int roundingRow(int steps);

// The default breaks offered, in minutes: 0, 5, ... 60.
QList<int> breakMinutes();
// The row whose text is the stored value, else row 0.
int breakRow(const QString &stored);

} // namespace generalSettings
