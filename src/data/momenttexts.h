#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QVector>

#include <limits>

// The short date and time texts of one locale, for lists that show thousands of moments. The
// formats are looked up once. Patterns of numbers and names ("dd.MM.yy", "d MMM yyyy", "HH:mm")
// are then filled in directly, with the names taken from QLocale once; anything else goes
// through QLocale. The texts are always what QLocale::toString(..., QLocale::ShortFormat) gives.
class MomentTexts {
public:
    explicit MomentTexts(const QLocale &locale = QLocale());

    // Short date text, " - ", short time text; empty for an invalid date.
    QString moment(QDate date, QTime time) const;
    QString date(QDate date) const;
    QString time(QTime time) const;

    // For texts made in one piece: each writes what date(), time() or moment() gives at out and
    // returns its end; nullptr, with nothing written, where the text is empty or QLocale has to
    // make it. The Room functions give the most characters each writes.
    // dayAt, when given, receives where the day of the month went as digits (nullptr when it
    // did not): with monthTexts() a date's text is its month's text with those changed.
    QChar *writeDate(QChar *out, QDate date, QChar **dayAt = nullptr) const;
    // secondsAt and minutesAt, when given, receive where the seconds and the minutes went as two
    // digits (nullptr where they did not): with hourTexts() a time's text is its hour's text
    // with those digits changed.
    QChar *writeTime(QChar *out, QTime time, QChar **secondsAt = nullptr, QChar **minutesAt = nullptr) const;
    QChar *writeMoment(QChar *out, QDate date, QTime time) const;
    qsizetype dateRoom() const { return capacity(m_datePattern); }
    qsizetype timeRoom() const { return capacity(m_timePattern); }
    qsizetype momentRoom() const { return dateRoom() + 3 + timeRoom(); }
    bool hourTexts() const { return m_hourTexts; }
    bool monthTexts() const { return m_monthTexts; }
    // The digits the day of the month is written with at least (1 or 2), with monthTexts().
    int dayDigits() const { return m_dayDigits; }
    // Whether no text written directly holds any of these characters.
    bool directTextsAvoid(QStringView characters) const;

    // Whether the fast path is in use for dates and for times (for tests and figures).
    bool directDates() const { return m_directDate; }
    bool directTimes() const { return m_directTime; }

private:
    struct Token {
        enum Kind : quint8 { Literal, Day, Month, Year, Hour, Hour12, Minute, Second, AmPm };
        Kind kind = Literal;
        quint8 width = 0;  // digits: 1 (no padding) or 2; years 2 or 4
        QChar literal;
    };
    using Pattern = QVector<Token>;

    bool compile(const QString &format, Pattern &pattern) const;
    bool agrees(const QVector<QDate> &dates, const QVector<QTime> &times) const;
    static void yearMonthDay(QDate date, int &y, int &m, int &d);
    void fillDate(QChar *&out, QDate date, int y, int m, int d, QChar **dayAt = nullptr) const;
    void fillTime(QChar *&out, QTime time, QChar **secondsAt = nullptr, QChar **minutesAt = nullptr) const;
    // yearMonthDay, kept for the date asked last: a moment's two dates are mostly the same.
    void dateParts(QDate date, int &y, int &m, int &d) const;
    qsizetype capacity(const Pattern &pattern) const;
    // Years of four digits; QLocale's own way with others is left to it.
    bool dateDirect(QDate date, int year) const { return m_directDate && date.isValid() && year >= 1000 && year <= 9999; }

    QLocale m_locale;
    QString m_dateFormat;
    QString m_timeFormat;
    Pattern m_datePattern;
    Pattern m_timePattern;
    QString m_am;
    QString m_pm;
    QString m_amLower;
    QString m_pmLower;
    QString m_monthNames[2][12]; // short, long
    QString m_dayNames[2][7];
    qsizetype m_longestName = 0;
    bool m_directDate = false;
    bool m_directTime = false;
    bool m_hourTexts = false;
    bool m_monthTexts = false;
    int m_dayDigits = 2;
    mutable qint64 m_lastDay = std::numeric_limits<qint64>::min(); // no valid date's day number
    mutable int m_lastParts[3] = {};
};
