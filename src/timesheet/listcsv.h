#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>

class TimeEntriesModel;

namespace listCsv {

// A moment in ISO 8601 local time (2014-12-30T08:00:00); empty without a date.
QString isoMoment(const QDate &date, const QTime &time);

// A time registration list as its window shows it: a header row of the visible headings, then
// one row per entry in list order with the cells as shown, except that the moments are
// written in ISO 8601 so that spreadsheets read them as dates whatever the locale.
QList<QStringList> rows(const TimeEntriesModel &entries);

} // namespace listCsv
