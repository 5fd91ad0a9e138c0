#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The stored form of a moment: "yyyy-MM-dd HH:mm:ss" in local time.
namespace sqlDateTime {

QString format(const QDateTime &moment);
// The stored form of the day's first moment, 00:00:00, also on a day whose clocks skip it.
QString dayStart(const QDate &day);
// Reads the fixed-width digits directly (no format string); the form without seconds
// ("yyyy-MM-dd HH:mm") reads as second 0. False on anything else.
bool parse(QStringView text, QDate &date, QTime &time);
// The same, on the stored UTF-8 bytes.
bool parse(QByteArrayView text, QDate &date, QTime &time);

} // namespace sqlDateTime
