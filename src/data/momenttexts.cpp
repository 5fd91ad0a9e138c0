#include "momenttexts.h"

#include <algorithm>

namespace {

void writeNumber(QChar *&out, int value, int width)
{
    if (width >= 4)
        *out++ = QChar(u'0' + value / 1000 % 10), *out++ = QChar(u'0' + value / 100 % 10);
    if (width >= 2 || value >= 10)
        *out++ = QChar(u'0' + value / 10 % 10);
    *out++ = QChar(u'0' + value % 10);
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
    const bool digits = m_locale.zeroDigit() == QLatin1String("0");
    m_directDate = digits && compile(m_dateFormat, m_datePattern);
    m_directTime = digits && compile(m_timeFormat, m_timePattern);
    // The direct path must say exactly what QLocale says; where a probe differs, it is not used.
    const QVector<QDate> dates{QDate(2014, 12, 30), QDate(2009, 1, 5), QDate(2100, 10, 1), QDate(1999, 7, 14),
                               QDate(2016, 2, 29), QDate(2023, 5, 6)};
    const QVector<QTime> times{QTime(0, 5, 9), QTime(9, 30, 0), QTime(12, 0, 59), QTime(13, 7, 0), QTime(23, 59, 59)};
    if (!agrees(dates, times))
        m_directDate = m_directTime = false;
}

bool MomentTexts::compile(const QString &format, Pattern &pattern) const
{
    pattern.clear();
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
    return pattern.size() * qMax<qsizetype>(4, m_longestName);
}

bool MomentTexts::agrees(const QVector<QDate> &dates, const QVector<QTime> &times) const
{
    for (const QDate &d : dates) {
        if (m_directDate && date(d) != m_locale.toString(d, QLocale::ShortFormat))
            return false;
    }
    for (const QTime &t : times) {
        if (m_directTime && time(t) != m_locale.toString(t, QLocale::ShortFormat))
            return false;
    }
    return true;
}

void MomentTexts::writeDate(QChar *&out, QDate date, int y, int m, int d) const
{
    for (const Token &t : m_datePattern) {
        switch (t.kind) {
        case Token::Day:
            if (t.width > 2)
                writeText(out, m_dayNames[t.width - 3][date.dayOfWeek() - 1]);
            else
                writeNumber(out, d, t.width);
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

void MomentTexts::writeTime(QChar *&out, QTime time) const
{
    const int h = time.hour();
    for (const Token &t : m_timePattern) {
        switch (t.kind) {
        case Token::Hour: writeNumber(out, h, t.width); break;
        case Token::Hour12: writeNumber(out, h % 12 == 0 ? 12 : h % 12, t.width); break;
        case Token::Minute: writeNumber(out, time.minute(), t.width); break;
        case Token::Second: writeNumber(out, time.second(), t.width); break;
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

QString MomentTexts::date(QDate date) const
{
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    if (!dateDirect(date, y))
        return m_locale.toString(date, QLocale::ShortFormat);
    QString text(capacity(m_datePattern), Qt::Uninitialized);
    QChar *out = text.data();
    writeDate(out, date, y, m, d);
    text.truncate(out - text.constData());
    return text;
}

QString MomentTexts::time(QTime time) const
{
    if (!m_directTime || !time.isValid())
        return m_locale.toString(time, QLocale::ShortFormat);
    QString text(capacity(m_timePattern), Qt::Uninitialized);
    QChar *out = text.data();
    writeTime(out, time);
    text.truncate(out - text.constData());
    return text;
}

QString MomentTexts::moment(QDate date, QTime time) const
{
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    if (!date.isValid())
        return {};
    if (!dateDirect(date, y) || !m_directTime || !time.isValid())
        return this->date(date) + QLatin1String(" - ") + this->time(time);
    QString text(capacity(m_datePattern) + 3 + capacity(m_timePattern),
                 Qt::Uninitialized);
    QChar *out = text.data();
    writeDate(out, date, y, m, d);
    *out++ = u' ', *out++ = u'-', *out++ = u' ';
    writeTime(out, time);
    text.truncate(out - text.constData());
    return text;
}
