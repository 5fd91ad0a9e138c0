#pragma once

#include "clockitem.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class DbConnection;

// The entry editor's rules without its window: reading typed times, forming the stored
// moments and the projects list.
namespace entryForm {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

// "HH:MM": pieces split at ":", each read as a number value; pieces after the second are
// ignored. None when there are fewer than two pieces or the hour or minute is out of range.
std::optional<TimeOfDay> parseTimeOfDay(const QString &text);

// The stored moment with its hour and minute replaced; date and seconds stay, unless `day` is
// given, which then replaces the date. None when the moment is not a stored date-time.
std::optional<QString> formMoment(const QString &sqlDateTime, TimeOfDay time, QDate day = QDate());

// The time field's text for a stored moment: always 24-hour "HH:mm"; empty when unreadable.
QString timeFieldText(const QString &sqlDateTime);

// The number value of a text as a whole number, truncated and kept within int's range.
int wholeNumber(const QString &text);
// The longest break the editor takes, in minutes: a whole day.
inline constexpr int mostBreakMinutes = 24 * 60;
// Whether a typed break, read as whole minutes, lies from 0 to mostBreakMinutes.
bool breakInRange(const QString &text);

// Each id followed by ";", in the given order; empty when none.
QString projectsList(const QStringList &ids);

// One row of the editor's project list.
struct ProjectChoice {
    QString id;
    QString name;
    bool checked = false;
};

// Every project in ascending id, checked when its id is one of the pieces of `projects`.
// Empty when the data file cannot be used.
QVector<ProjectChoice> projectChoices(DbConnection &db, const QString &projects);

// What the editor's fields hold when OK is pressed.
struct Fields {
    QString sqlDateIn;  // the moments the editor was given
    QString sqlDateOut;
    QString inText;     // the typed times of day
    QString outText;
    QString breakText;
    QString comment;
    QStringList checkedIds; // in the order of the list
    // With the time fields disabled the given moments are kept as they are, readable or not.
    bool timesEditable = true;
    // When valid, the day of the clock-out instead of the given moment's.
    QDate outDay;
};

// The item OK returns; none when a time is wrong or a moment cannot be formed.
std::optional<clockItem> accept(const Fields &fields);

// Where a clock-out set afterwards lies against its clock-in and the latest moment it may have,
// to the minute.
enum class ClockOutPlace { Within, BeforeIn, Later };
ClockOutPlace placeOfClockOut(const clockItem &item, const QDateTime &latest);

} // namespace entryForm
