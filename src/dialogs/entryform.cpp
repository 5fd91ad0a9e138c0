#include "entryform.h"

#include "data/dbconnection.h"
#include "data/inrange.h"
#include "data/numbers.h"
#include "data/sqldatetime.h"

#include <cmath>
#include <limits>

namespace entryForm {

std::optional<TimeOfDay> parseTimeOfDay(const QString &text)
{
    const QStringList pieces = text.split(u':');
    if (pieces.size() < 2)
        return std::nullopt;
    // Blanks typed around the numbers of a field are not part of them.
    const double hour = numbers::numberValue(pieces.at(0).trimmed());
    const double minute = numbers::numberValue(pieces.at(1).trimmed());
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return TimeOfDay{int(hour), int(minute)};
}

std::optional<QString> formMoment(const QString &sqlDateTime, TimeOfDay time, QDate day)
{
    QDate date;
    QTime stored;
    if (!sqlDateTime::parse(sqlDateTime, date, stored))
        return std::nullopt;
    if (day.isValid())
        date = day;
    const QTime changed(time.hour, time.minute, stored.second());
    if (!changed.isValid())
        return std::nullopt;
    // Written from the parts, not through a local QDateTime, so a time of day inside a
    // daylight-saving gap is kept as typed instead of being moved by an hour.
    return date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + changed.toString(QStringLiteral("HH:mm:ss"));
}

QString timeFieldText(const QString &sqlDateTime)
{
    QDate date;
    QTime time;
    if (!sqlDateTime::parse(sqlDateTime, date, time))
        return {};
    return time.toString(QStringLiteral("HH:mm"));
}

int wholeNumber(const QString &text)
{
    const double value = std::trunc(numbers::numberValue(text));
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

bool breakInRange(const QString &text)
{
    const auto minutes = inRange::whole<int>(numbers::numberValue(text.trimmed()));
    return minutes && *minutes >= 0 && *minutes <= mostBreakMinutes;
}

QString projectsList(const QStringList &ids)
{
    QString list;
    for (const QString &id : ids)
        list += id + u';';
    return list;
}

QVector<ProjectChoice> projectChoices(DbConnection &db, const QString &projects)
{
    QVector<ProjectChoice> choices;
    if (!db.openOrCreate())
        return choices;
    const QStringList given = projects.split(u';');
    auto result = db.select(db.statements().projectsById);
    if (!result)
        return choices;
    for (; !result->eof(); result->moveNext()) {
        ProjectChoice choice;
        choice.id = result->column(QStringLiteral("id"));
        choice.name = result->column(QStringLiteral("name"));
        choice.checked = given.contains(choice.id);
        choices.append(choice);
    }
    return choices;
}

std::optional<clockItem> accept(const Fields &fields)
{
    clockItem item;
    if (fields.timesEditable) {
        const auto in = parseTimeOfDay(fields.inText);
        const auto out = parseTimeOfDay(fields.outText);
        if (!in || !out)
            return std::nullopt;
        const auto momentIn = formMoment(fields.sqlDateIn, *in);
        const auto momentOut = formMoment(fields.sqlDateOut, *out, fields.outDay);
        if (!momentIn || !momentOut)
            return std::nullopt;
        item.sqlDateIn = *momentIn;
        item.sqlDateOut = *momentOut;
    } else {
        // Nobody could change them, so nothing is read from them: a stored moment that does not
        // read back must not block clocking out or saving the rest of the entry.
        item.sqlDateIn = fields.sqlDateIn;
        item.sqlDateOut = fields.sqlDateOut;
    }
    item.isCanceled = false;
    item.givenInput = fields.comment;
    item.pause = wholeNumber(fields.breakText.trimmed());
    item.projects = projectsList(fields.checkedIds);
    return item;
}

ClockOutPlace placeOfClockOut(const clockItem &item, const QDateTime &latest)
{
    QDate inDate, outDate;
    QTime inTime, outTime;
    if (!sqlDateTime::parse(item.sqlDateIn, inDate, inTime)
        || !sqlDateTime::parse(item.sqlDateOut, outDate, outTime))
        return ClockOutPlace::Within;
    // Wall-clock moments, as stored, to the minute: the seconds kept from the clock-in are not
    // part of what was set.
    const auto minute = [](QDate date, QTime time) {
        return date.toJulianDay() * 1440 + time.hour() * 60 + time.minute();
    };
    const qint64 out = minute(outDate, outTime);
    if (out < minute(inDate, inTime))
        return ClockOutPlace::BeforeIn;
    if (latest.isValid() && out > minute(latest.date(), latest.time()))
        return ClockOutPlace::Later;
    return ClockOutPlace::Within;
}

} // namespace entryForm
