#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QTime>
#include <QTimeZone>

// Seconds between two local moments. The wall-clock difference is exact unless the UTC offset
// changes in between; only entries near such a change go through the time zone, which is slow.
class LocalSeconds {
public:
    LocalSeconds() : m_zone(QTimeZone::systemTimeZone()) {}

    qint64 between(const QDate &inDate, const QTime &inTime, const QDate &outDate, const QTime &outTime)
    {
        if (nearOffsetChange(qMin(inDate, outDate), qMax(inDate, outDate)))
            return QDateTime(inDate, inTime).secsTo(QDateTime(outDate, outTime));
        return inDate.daysTo(outDate) * 86400 + inTime.secsTo(outTime);
    }

private:
    bool nearOffsetChange(const QDate &first, const QDate &last)
    {
        if (!m_hasTransitions)
            return true;
        const int firstYear = yearOf(first), lastYear = yearOf(last);
        if (lastYear - firstYear > 1)
            return true;
        const QDate from = first.addDays(-1), to = last.addDays(1);
        for (int year = firstYear; year <= lastYear; ++year) {
            for (const QDate &change : changes(year))
                if (change >= from && change <= to)
                    return true;
        }
        return false;
    }

    // Rows come in date order, so the year of the row before usually holds.
    int yearOf(const QDate &date)
    {
        if (date < m_yearStart || date > m_yearEnd) {
            m_year = date.year();
            m_yearStart = QDate(m_year, 1, 1);
            m_yearEnd = QDate(m_year, 12, 31);
        }
        return m_year;
    }

    const QList<QDate> &changes(int year)
    {
        auto it = m_changes.find(year);
        if (it == m_changes.end()) {
            QList<QDate> dates;
            const QDateTime from(QDate(year, 1, 1).addDays(-2), QTime(0, 0), Qt::UTC);
            const QDateTime to(QDate(year, 12, 31).addDays(2), QTime(0, 0), Qt::UTC);
            for (const QTimeZone::OffsetData &t : m_zone.transitions(from, to))
                dates << t.atUtc.date();
            it = m_changes.insert(year, dates);
        }
        return *it;
    }

    QTimeZone m_zone;
    bool m_hasTransitions = m_zone.isValid() && m_zone.hasTransitions();
    QHash<int, QList<QDate>> m_changes;
    int m_year = 0;
    QDate m_yearStart;
    QDate m_yearEnd;
};
