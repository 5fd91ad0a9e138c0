/*
 * Builds a locale's short date and time texts by hand wherever that reproduces QLocale exactly.
 * The constructor compiles each short format into tokens, takes month, weekday and AM/PM names
 * from QLocale, and compares the hand-built texts with QLocale on fixed probe moments, dropping
 * the fast path for dates and times alike on any difference. The write functions fill a caller's
 * buffer token by token. date(), time() and moment() allocate the Room size, write into it and
 * truncate, and fall back to QLocale when the fast path is off or a write returns nullptr. After
 * construction only the cached split of the last date changes.
 */
#include "momenttexts.h"

#include <algorithm>
#include <array>

namespace {

// "00" to "99", for writing two digits at once.
constexpr std::array<char16_t, 200> twoDigits = [] {
    // Entry 2i holds the tens digit of i and entry 2i+1 its units, so 47 is read from entries 94
    // and 95 as '4' and '7'.
    std::array<char16_t, 200> digits{};
    for (int i = 0; i < 100; ++i) {
        digits[2 * i] = char16_t(u'0' + i / 10);
        digits[2 * i + 1] = char16_t(u'0' + i % 10);
    }
    return digits;
}();

// value must lie in 0..99, since it indexes the table at 2*value.
Q_ALWAYS_INLINE void writeTwoDigits(QChar *&out, int value)
{
    *out++ = QChar(twoDigits[2 * value]);
    *out++ = QChar(twoDigits[2 * value + 1]);
}

// value: below 100, or below 10000 with width 4 (the years written directly).
Q_ALWAYS_INLINE void writeNumber(QChar *&out, int value, int width)
{
    // Four-digit years are written as two pairs, so 2016 becomes '20' then '16'. Width 1 still
    // writes two digits from 10 on, so 'h' gives '9' but '12'.
    if (width >= 4) {
        writeTwoDigits(out, value / 100);
        writeTwoDigits(out, value % 100);
    } else if (width >= 2 || value >= 10) {
        writeTwoDigits(out, value);
    } else {
        *out++ = QChar(u'0' + value);
    }
}

void writeText(QChar *&out, const QString &text)
{
    out = std::copy(text.cbegin(), text.cend(), out);
}

} // namespace

MomentTexts::MomentTexts(const QLocale &locale)
    : m_locale(locale),
      m_dateFormat(locale.dateFormat(QLocale::ShortFormat)),
      m_timeFormat(locale.timeFormat(QLocale::ShortFormat))
{
    // QLocale's own AM/PM texts in upper and lower case, taken at 1:00 and 13:00 so that each lies
    // clearly in one half of the day.
    m_am = m_locale.toString(QTime(1, 0), QStringLiteral("AP"));
    m_pm = m_locale.toString(QTime(13, 0), QStringLiteral("AP"));
    m_amLower = m_locale.toString(QTime(1, 0), QStringLiteral("ap"));
    m_pmLower = m_locale.toString(QTime(13, 0), QStringLiteral("ap"));
    // Names as QLocale writes them in a format, taken from QLocale itself.
    for (int width = 3; width <= 4; ++width) {
        const QString month(width, u'M'), day(width, u'd');
        for (int m = 1; m <= 12; ++m) {
            m_monthNames[width - 3][m - 1] = m_locale.toString(QDate(2001, m, 1), month);
            m_longestName = qMax(m_longestName, m_monthNames[width - 3][m - 1].size());
        }
        for (int d = 1; d <= 7; ++d) { // 2001-01-01 was a Monday
            m_dayNames[width - 3][d - 1] = m_locale.toString(QDate(2001, 1, d), day);
            m_longestName = qMax(m_longestName, m_dayNames[width - 3][d - 1].size());
        }
    }
    m_longestName = std::max({m_longestName, m_am.size(), m_pm.size()});
    // Locales that write digits other than ASCII ones are left wholly to QLocale, since
    // writeNumber writes only ASCII digits.
    const bool digits = m_locale.zeroDigit() == QLatin1String("0");
    m_directDate = digits && compile(m_dateFormat, m_datePattern);
    m_directTime = digits && compile(m_timeFormat, m_timePattern);
    // The direct path must say exactly what QLocale says; where a probe differs, it is not used.
    const QVector<QDate> dates{QDate(2014, 12, 30), QDate(2009, 1, 5), QDate(2100, 10, 1), QDate(1999, 7, 14),
                               QDate(2016, 2, 29), QDate(2023, 5, 6)};
    const QVector<QTime> times{QTime(0, 5, 9), QTime(9, 30, 0), QTime(12, 0, 59), QTime(13, 7, 0), QTime(23, 59, 59)};
    // A single mismatch in either list turns both paths off, even when only the other one
    // differed.
    if (!agrees(dates, times))
        m_directDate = m_directTime = false;
    // At most one seconds and exactly one minutes token, each of two digits.
    const auto count = [this](Token::Kind kind) {
        return std::count_if(m_timePattern.cbegin(), m_timePattern.cend(), [kind](const Token &t) { return t.kind == kind; });
    };
    const bool twoDigits = std::all_of(m_timePattern.cbegin(), m_timePattern.cend(), [](const Token &t) {
        return (t.kind != Token::Second && t.kind != Token::Minute) || t.width == 2;
    });
    // hourTexts needs the minute digits at one known place and any seconds at another, and only a
    // single two-digit token of each gives that.
    m_hourTexts = m_directTime && count(Token::Second) <= 1 && count(Token::Minute) == 1 && twoDigits;
    // One day of the month in digits, and no weekday name.
    const auto days = std::count_if(m_datePattern.cbegin(), m_datePattern.cend(),
                                    [](const Token &t) { return t.kind == Token::Day; });
    const bool numericDays = std::all_of(m_datePattern.cbegin(), m_datePattern.cend(), [](const Token &t) {
        return t.kind != Token::Day || t.width <= 2;
    });
    // monthTexts needs a date whose only day-dependent part is a numeric day. A weekday name or a
    // second day token would also change within a month.
    m_monthTexts = m_directDate && days == 1 && numericDays;
    // Records the day token's width for dayDigits(). With monthTexts() there is exactly one such
    // token, of width 1 or 2.
    for (const Token &t : m_datePattern) {
        if (t.kind == Token::Day)
            m_dayDigits = t.width;
    }
}

bool MomentTexts::compile(const QString &format, Pattern &pattern) const
{
    pattern.clear();
    // Any 'a' or 'A' in the format makes 'h' a 12-hour field; without one, 'h' counts like 'H'.
    const bool twelveHours = format.contains(u'a', Qt::CaseInsensitive);
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        Token token;
        token.width = quint8(run);
        switch (c.unicode()) {
        case u'd': token.kind = Token::Day; break;
        case u'M': token.kind = Token::Month; break;
        case u'y': token.kind = Token::Year; break;
        case u'H': token.kind = Token::Hour; break;
        case u'h': token.kind = twelveHours ? Token::Hour12 : Token::Hour; break;
        case u'm': token.kind = Token::Minute; break;
        case u's': token.kind = Token::Second; break;
        case u'A':
        case u'a':
            // Only "AP" and "ap"; the other spellings are left to QLocale.
            if (i + 1 >= format.size() || format.at(i + 1) != QChar(c == u'A' ? u'P' : u'p'))
                return false;
            token.kind = Token::AmPm;
            // For AmPm the width only marks the case: 1 for 'AP' and 0 for 'ap'.
            token.width = c == u'A' ? 1 : 0;
            pattern.append(token);
            i += 2;
            continue;
        default:
            if (c.isLetter() || c == u'\'')
                return false; // names, zones, quoting: QLocale's own business
            for (qsizetype k = 0; k < run; ++k) {
                token.kind = Token::Literal;
                token.literal = c;
                pattern.append(token);
            }
            i += run;
            continue;
        }
        // Months and weekdays may be names at widths 3 and 4. Years may only be 'yy' or 'yyyy',
        // and other fields at most two digits, so 'yyy' or 'MMMMM' fails the whole format.
        const bool named = (token.kind == Token::Month || token.kind == Token::Day) && (run == 3 || run == 4);
        const bool numeric = token.kind == Token::Year ? (run == 2 || run == 4) : run <= 2;
        if (!numeric && !named)
            return false;
        pattern.append(token);
        i += run;
    }
    return true;
}

qsizetype MomentTexts::capacity(const Pattern &pattern) const
{
    // Each token writes at most four digits or one name. 'dd.MM.yyyy' has five tokens, so with no
    // name longer than four it needs 20 characters.
    return pattern.size() * qMax<qsizetype>(4, m_longestName);
}

bool MomentTexts::agrees(const QVector<QDate> &dates, const QVector<QTime> &times) const
{
    for (const QDate &d : dates) {
        // With the fast path off, date() already gives QLocale's text, so only an active path
        // needs checking.
        if (m_directDate && date(d) != m_locale.toString(d, QLocale::ShortFormat))
            return false;
    }
    for (const QTime &t : times) {
        if (m_directTime && time(t) != m_locale.toString(t, QLocale::ShortFormat))
            return false;
    }
    return true;
}

// The Gregorian date of a day number, as QDate::getDate gives it, without its calendar lookup
// for the years from 1 to 9999.
void MomentTexts::yearMonthDay(QDate date, int &y, int &m, int &d)
{
    constexpr qint64 firstDay = 1721426, lastDay = 5373484; // 0001-01-01, 9999-12-31
    const qint64 jd = date.toJulianDay();
    if (jd < firstDay || jd > lastDay) {
        date.getDate(&y, &m, &d);
        return;
    }
    // Counting from a March start puts each leap day last in its year, so the month lengths before
    // it follow a fixed pattern.
    const quint32 z = quint32(jd - 1721120); // days since 0000-03-01
    const quint32 era = z / 146097;
    const quint32 dayOfEra = z - era * 146097;
    // Subtracts a day for each 4-year span, adds one back per century and subtracts the cycle's
    // last day, so dividing by 365 gives the year within the 146097-day cycle.
    const quint32 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const quint32 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // 153 days span five March-based months (31+30+31+30+31), so (5·day+2)/153 gives the month.
    // Day 0 is March, and day 306 gives 10, which is January.
    const quint32 shifted = (5 * dayOfYear + 2) / 153; // months from March
    d = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    m = int(shifted < 10 ? shifted + 3 : shifted - 9);
    y = int(yearOfEra + era * 400 + (m <= 2 ? 1 : 0));
}

void MomentTexts::dateParts(QDate date, int &y, int &m, int &d) const
{
    const qint64 day = date.toJulianDay();
    if (day != m_lastDay) {
        yearMonthDay(date, m_lastParts[0], m_lastParts[1], m_lastParts[2]);
        m_lastDay = day;
    }
    y = m_lastParts[0], m = m_lastParts[1], d = m_lastParts[2];
}

bool MomentTexts::directTextsAvoid(QStringView characters) const
{
    const auto avoids = [&](const QString &text) {
        return std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return characters.contains(c); });
    };
    for (const Pattern *pattern : {&m_datePattern, &m_timePattern}) {
        for (const Token &t : *pattern) {
            if (t.kind == Token::Literal && characters.contains(t.literal))
                return false;
        }
    }
    for (int width = 0; width < 2; ++width) {
        if (!std::all_of(std::cbegin(m_monthNames[width]), std::cend(m_monthNames[width]), avoids)
            || !std::all_of(std::cbegin(m_dayNames[width]), std::cend(m_dayNames[width]), avoids))
            return false;
    }
    return avoids(m_am) && avoids(m_pm) && avoids(m_amLower) && avoids(m_pmLower);
}

void MomentTexts::fillDate(QChar *&out, QDate date, int y, int m, int d, QChar **dayAt) const
{
    for (const Token &t : m_datePattern) {
        switch (t.kind) {
        case Token::Day:
            // Widths 3 and 4 write the weekday name. dayOfWeek runs 1..7 from Monday, which
            // matches the table order.
            if (t.width > 2) {
                writeText(out, m_dayNames[t.width - 3][date.dayOfWeek() - 1]);
            } else {
                // Only a numeric day has a position worth reporting, because a name varies in
                // length.
                if (dayAt)
                    *dayAt = out;
                writeNumber(out, d, t.width);
            }
            break;
        case Token::Month:
            if (t.width > 2)
                writeText(out, m_monthNames[t.width - 3][m - 1]);
            else
                writeNumber(out, m, t.width);
            break;
        case Token::Year: writeNumber(out, t.width == 2 ? y % 100 : y, t.width); break;
        case Token::Literal: *out++ = t.literal; break;
        default: break; // not in date patterns
        }
    }
}

void MomentTexts::fillTime(QChar *&out, QTime time, QChar **secondsAt, QChar **minutesAt) const
{
    // From the milliseconds once, rather than through QTime's checked accessors.
    const int seconds = time.msecsSinceStartOfDay() / 1000;
    const int h = seconds / 3600;
    for (const Token &t : m_timePattern) {
        switch (t.kind) {
        case Token::Hour: writeNumber(out, h, t.width); break;
        case Token::Hour12: writeNumber(out, h % 12 == 0 ? 12 : h % 12, t.width); break;
        case Token::Minute:
            // Positions are reported only for two-digit fields, whose length stays fixed as the
            // value changes.
            if (minutesAt && t.width == 2)
                *minutesAt = out;
            writeNumber(out, seconds / 60 % 60, t.width);
            break;
        case Token::Second:
            if (secondsAt && t.width == 2)
                *secondsAt = out;
            writeNumber(out, seconds % 60, t.width);
            break;
        case Token::AmPm: {
            const QString &text = t.width ? (h < 12 ? m_am : m_pm) : (h < 12 ? m_amLower : m_pmLower);
            writeText(out, text);
            break;
        }
        case Token::Literal: *out++ = t.literal; break;
        default: break;
        }
    }
}

QChar *MomentTexts::writeDate(QChar *out, QDate date, QChar **dayAt) const
{
    // nullptr tells the caller to fall back to QLocale, and nothing has been written yet.
    if (!m_directDate || !date.isValid())
        return nullptr;
    int y = 0, m = 0, d = 0;
    dateParts(date, y, m, d);
    // Years outside 1000..9999 are left to QLocale, which is why the date is split before this
    // check.
    if (!dateDirect(date, y))
        return nullptr;
    if (dayAt)
        *dayAt = nullptr;
    fillDate(out, date, y, m, d, dayAt);
    return out;
}

QChar *MomentTexts::writeTime(QChar *out, QTime time, QChar **secondsAt, QChar **minutesAt) const
{
    if (!m_directTime || !time.isValid())
        return nullptr;
    if (secondsAt)
        *secondsAt = nullptr;
    if (minutesAt)
        *minutesAt = nullptr;
    fillTime(out, time, secondsAt, minutesAt);
    return out;
}

QChar *MomentTexts::writeMoment(QChar *out, QDate date, QTime time) const
{
    // The time is checked before the date is written, so a nullptr return never leaves half a text
    // in the buffer.
    if (!m_directTime || !time.isValid())
        return nullptr;
    out = writeDate(out, date);
    if (!out)
        return nullptr;
    *out++ = u' ', *out++ = u'-', *out++ = u' ';
    fillTime(out, time);
    return out;
}

QString MomentTexts::date(QDate date) const
{
    if (!date.isValid())
        return m_locale.toString(date, QLocale::ShortFormat);
    QString text(dateRoom(), Qt::Uninitialized);
    if (QChar *end = writeDate(text.data(), date)) {
        text.truncate(end - text.constData());
        return text;
    }
    return m_locale.toString(date, QLocale::ShortFormat);
}

QString MomentTexts::time(QTime time) const
{
    if (!m_directTime || !time.isValid())
        return m_locale.toString(time, QLocale::ShortFormat);
    QString text(timeRoom(), Qt::Uninitialized);
    QChar *out = text.data();
    fillTime(out, time);
    text.truncate(out - text.constData());
    return text;
}

QString MomentTexts::moment(QDate date, QTime time) const
{
    if (!date.isValid())
        return {};
    QString text(momentRoom(), Qt::Uninitialized);
    if (QChar *end = writeMoment(text.data(), date, time)) {
        text.truncate(end - text.constData());
        return text;
    }
    // Reached when either part is off the fast path. Each part then takes its own route, so a
    // directly written date can be paired with a QLocale time.
    return this->date(date) + QLatin1String(" - ") + this->time(time);
}
