/*
 * Reads and stores the three general settings and maps their stored text to the choices the
 * settings page offers. Each setting has its own select among the connection's statements, while
 * every store shares one UPDATE filled with the value and the setting's name. The helpers turn
 * stored text into an editing flag, a rounding number and row, or a break row, falling back to row
 * 0 when the text matches no offer.
 */
#include "generalsettings.h"

#include "data/numbers.h"

#include <algorithm>
#include <limits>

namespace generalSettings {
namespace {

QString selectFor(const Statements &sql, Key key)
{
    // Rounding, and any value not listed, uses the rounding select, so the function always returns
    // a statement.
    switch (key) {
    case Key::CanEditTime:
        return sql.canEditTime;
    case Key::DefaultBreakTime:
        return sql.defaultBreakTime;
    case Key::Rounding:
        break;
    }
    return sql.rounding;
}

// The values are made here from numbers and fixed letters, never from typed text.
std::optional<DbError> store(DbConnection &db, const QString &value, const char *setting)
{
    // %1 takes the value and %2 the setting's name.
    db.execute(db.statements().settingUpdate.arg(value, QLatin1String(setting)));
    if (db.error().isSet)
        return db.error();
    return std::nullopt;
}

} // namespace

std::optional<QString> read(DbConnection &db, Key key)
{
    auto result = db.select(selectFor(db.statements(), key));
    if (!result)
        return std::nullopt;
    return result->column(QStringLiteral("value"));
}

Values readAll(DbConnection &db)
{
    Values values;
    // A failed select becomes empty text here, so readAll cannot tell a failure from a missing
    // row.
    values.canEditTime = read(db, Key::CanEditTime).value_or(QString());
    values.defaultBreakTime = read(db, Key::DefaultBreakTime).value_or(QString());
    values.rounding = read(db, Key::Rounding).value_or(QString());
    return values;
}

std::optional<DbError> storeCanEditTime(DbConnection &db, bool allowed)
{
    return store(db, allowed ? QStringLiteral("y") : QStringLiteral("n"), "canEditTime");
}

std::optional<DbError> storeDefaultBreak(DbConnection &db, int minutes)
{
    return store(db, QString::number(minutes), "defaultBreakTime");
}

std::optional<DbError> storeRounding(DbConnection &db, int steps)
{
    return store(db, QString::number(steps), "rounding");
}

bool allowsEditing(const QString &stored)
{
    return stored.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
}

int roundingOf(const QString &stored)
{
    // Clamped, so a stored "1e99" cannot overflow; no such number is offered anyway.
    const double value = numbers::numberValue(stored);
    // For example "1e99" gives INT_MAX; a value in range is truncated toward zero, so "2.7" gives
    // 2.
    return int(std::clamp(value, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

const QList<int> &roundingSteps()
{
    static const QList<int> steps{1, 2, 4, 5, 10};
    return steps;
}

int roundingRow(int steps)
{
    // indexOf gives -1 for a setting that is not offered, which max turns into row 0; for example
    // 5 gives row 3 and 3 gives row 0.
    return std::max(0, int(roundingSteps().indexOf(steps)));
}

QList<int> breakMinutes()
{
    QList<int> minutes;
    // Thirteen values, from 0 to 60 in steps of 5.
    for (int m = 0; m <= 60; m += 5)
        minutes << m;
    return minutes;
}

int breakRow(const QString &stored)
{
    const QList<int> minutes = breakMinutes();
    for (int row = 0; row < minutes.size(); ++row) {
        // Compared as text, so "5" finds row 1, while "05" or " 5" match nothing and give row 0.
        if (QString::number(minutes.at(row)) == stored)
            return row;
    }
    return 0;
}

} // namespace generalSettings
