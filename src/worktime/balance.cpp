/*
 * Computes a working-time account. Each day gets a target from the contract in force, a credit for
 * a holiday or paid absence, and its worked time, and the days add up to a balance that starts
 * from an opening amount. A private Calendar indexes contracts, holidays and absences once per
 * computation: row() gives a full day record, difference() the same day's difference alone, and
 * sumThrough() adds the differences from the start day. The public functions build a Calendar for
 * each call, and others format hours, days and the summary line.
 */
#include "balance.h"

#include "data/numbers.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace worktime {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("worktime", text);
}

// The account's figures looked up by day: built once per computation, so a long account
// costs a few hash lookups per day.
class Calendar {
public:
    // The contracts are copied so they can be sorted by start date without changing the caller's
    // data. m_data is held by reference, so the AccountData must outlive the Calendar.
    explicit Calendar(const AccountData &data) : m_data(data), m_contracts(data.contracts)
    {
        std::sort(m_contracts.begin(), m_contracts.end(),
                  [](const Contract &a, const Contract &b) { return a.validFrom < b.validFrom; });
        for (const Holiday &holiday : data.holidays)
            m_holidays.insert(holiday.day, holiday.name);
        for (const Absence &absence : data.absences)
            m_absences.insert(absence.day, absence);
        m_start = startDay(data);
    }

    const QDate &start() const { return m_start; }

    qint64 contractSeconds(const QDate &day) const
    {
        // Days come in ascending order: the contract of the day before usually holds.
        if (m_at >= 0 && day >= m_contracts[m_at].validFrom
            && (m_at + 1 == m_contracts.size() || day < m_contracts[m_at + 1].validFrom))
            return qint64(m_contracts[m_at].minutesOn(day)) * 60;
        // Otherwise the contracts are scanned from the front for the last one starting on or
        // before the day. Example: contracts from 1 January and 1 March, asked for 1 March after
        // 28 February: the kept index 0 fails the check, and the scan finds index 1.
        m_at = -1;
        for (qsizetype i = 0; i < m_contracts.size() && m_contracts[i].validFrom <= day; ++i)
            m_at = i;
        // A day before every contract has a target of 0.
        return m_at < 0 ? 0 : qint64(m_contracts[m_at].minutesOn(day)) * 60;
    }

    DayRow row(const QDate &day) const
    {
        DayRow row;
        row.day = day;
        row.worked = m_data.worked.value(day);
        row.holiday = m_holidays.value(day);
        if (auto it = m_absences.constFind(day); it != m_absences.cend())
            row.absence = *it;
        // Before the start day, or with no start at all, the row has worked time, holiday and
        // absence but no target, credit or difference.
        if (!m_start.isValid() || day < m_start)
            return row;
        row.contractTarget = contractSeconds(day);
        row.target = row.contractTarget;
        // A half-day absence counts for half the contract target.
        const qint64 part = row.absence && row.absence->half ? row.contractTarget / 2 : row.contractTarget;
        // A holiday credits the whole target and outweighs an absence on the same day.
        if (m_holidays.contains(day))
            row.credit = row.contractTarget;
        else if (row.absence && isPaid(row.absence->kind))
            row.credit = part;
        else if (row.absence)
            row.target -= part;
        // Example: an 8 h target, a half-day vacation and 4 h worked give a credit of 4 h and a
        // difference of 4 + 4 − 8 = 0.
        row.difference = row.worked + row.credit - row.target;
        return row;
    }

    bool isHoliday(const QDate &day) const { return m_holidays.contains(day); }

    // The day's difference alone, as row() counts it: what a long balance adds up.
    qint64 difference(const QDate &day, qint64 worked) const
    {
        if (!m_start.isValid() || day < m_start)
            return 0;
        const qint64 target = contractSeconds(day);
        // With no holidays and no absences at all, the lookups are skipped.
        if (m_holidays.isEmpty() && m_absences.isEmpty())
            return worked - target;
        // A holiday credits the full target, so the difference is just the time worked.
        if (m_holidays.contains(day))
            return worked;
        const auto it = m_absences.constFind(day);
        if (it == m_absences.cend())
            return worked - target;
        const qint64 part = it->half ? target / 2 : target;
        // Paid: worked plus the credited part minus the target. Unpaid: the part is taken off the
        // target. Example: an 8 h target, an unpaid half day and 3 h worked give 3 − (8 − 4) = −1
        // h.
        return isPaid(it->kind) ? worked + part - target : worked - (target - part);
    }

    // The sum of the differences of the days from the first day through `last`, the worked
    // days walked beside the dates instead of looked up one by one.
    qint64 sumThrough(const QDate &last) const
    {
        qint64 sum = 0;
        if (!m_start.isValid())
            return sum;
        // The walk starts at the first worked day not before the start, so worked time from
        // earlier days never counts.
        auto worked = m_data.worked.lowerBound(m_start);
        const auto end = m_data.worked.cend();
        // When `last` is before the start, the loop does not run and the sum is 0.
        for (QDate day = m_start; day <= last; day = day.addDays(1)) {
            qint64 seconds = 0;
            if (worked != end && worked.key() == day) {
                seconds = worked.value();
                ++worked;
            }
            sum += difference(day, seconds);
        }
        return sum;
    }

private:
    const AccountData &m_data;
    QList<Contract> m_contracts;
    QHash<QDate, QString> m_holidays;
    QHash<QDate, Absence> m_absences;
    QDate m_start;
    // Index of the contract found last, kept between calls so ascending days are answered without
    // a scan; −1 when no contract applies.
    mutable qsizetype m_at = -1;
};

} // namespace

QString kindWord(AbsenceKind kind)
{
    switch (kind) {
    case AbsenceKind::Vacation:
        return QStringLiteral("vacation");
    case AbsenceKind::Sick:
        return QStringLiteral("sick");
    case AbsenceKind::PaidLeave:
        return QStringLiteral("paid");
    case AbsenceKind::Unpaid:
        return QStringLiteral("unpaid");
    }
    return {};
}

// Only the exact words that kindWord gives are recognised; any other word gives no kind.
std::optional<AbsenceKind> kindFromWord(const QString &word)
{
    for (AbsenceKind kind : {AbsenceKind::Vacation, AbsenceKind::Sick, AbsenceKind::PaidLeave, AbsenceKind::Unpaid}) {
        if (kindWord(kind) == word)
            return kind;
    }
    return std::nullopt;
}

bool isPaid(AbsenceKind kind)
{
    return kind != AbsenceKind::Unpaid;
}

bool hasAccount(const AccountData &data)
{
    return !data.contracts.isEmpty();
}

QDate startDay(const AccountData &data)
{
    // An explicit start in the settings wins. Otherwise the earliest contract's start is used, or
    // an invalid date when there is no contract.
    if (data.settings.start.isValid())
        return data.settings.start;
    QDate first;
    for (const Contract &contract : data.contracts) {
        if (!first.isValid() || contract.validFrom < first)
            first = contract.validFrom;
    }
    return first;
}

std::optional<Contract> contractOn(const QList<Contract> &contracts, const QDate &day)
{
    std::optional<Contract> found;
    for (const Contract &contract : contracts) {
        // The list's order does not matter; of two contracts starting on the same day, the first
        // one listed is kept.
        if (contract.validFrom <= day && (!found || contract.validFrom > found->validFrom))
            found = contract;
    }
    return found;
}

DayRow dayRow(const AccountData &data, const QDate &day)
{
    // Builds a new Calendar on each call; dayRows shares one across all its days.
    return Calendar(data).row(day);
}

QList<DayRow> dayRows(const AccountData &data, const QDate &from, const QDate &through)
{
    const Calendar calendar(data);
    // Dates, not 24-hour steps: a day of a clock change is one day like any other.
    qint64 balance = data.settings.openingMinutes * 60 + calendar.sumThrough(from.addDays(-1));
    QList<DayRow> rows;
    // An empty range (`from` after `through`) gives no rows.
    if (from <= through)
        rows.reserve(from.daysTo(through) + 1);
    for (QDate day = from; day <= through; day = day.addDays(1)) {
        DayRow row = calendar.row(day);
        balance += row.difference;
        row.balance = balance;
        rows << row;
    }
    return rows;
}

qint64 balanceAfter(const AccountData &data, const QDate &day)
{
    // The balance at the end of `day`: the opening minutes in seconds, plus each day's difference.
    return data.settings.openingMinutes * 60 + Calendar(data).sumThrough(day);
}

double vacationTaken(const AccountData &data, int year)
{
    const Calendar calendar(data);
    double taken = 0;
    for (const Absence &absence : data.absences) {
        if (absence.kind != AbsenceKind::Vacation || absence.day.year() != year)
            continue;
        // Vacation on a holiday, or on a day with no contract time, uses up no vacation day.
        if (calendar.isHoliday(absence.day) || calendar.contractSeconds(absence.day) <= 0)
            continue;
        taken += absence.half ? 0.5 : 1;
    }
    return taken;
}

Summary summary(const AccountData &data, const QDate &today)
{
    Summary s;
    // The balance stops at yesterday; today's worked time is reported separately as todaySoFar.
    s.balance = balanceAfter(data, today.addDays(-1));
    s.todaySoFar = data.worked.value(today);
    s.vacationTaken = vacationTaken(data, today.year());
    // Example: 25 days a year with 10.5 taken leaves 14.5.
    s.vacationLeft = data.settings.vacationDaysPerYear - s.vacationTaken;
    return s;
}

QString hoursText(qint64 seconds)
{
    // Seconds become rounded hundredths of an hour: 5400 seconds give 540000 / 3600 = 150
    // hundredths.
    return numbers::stepsText(numbers::roundRatio(seconds * 100, 3600), 100);
}

QString signedHoursText(qint64 seconds)
{
    const qint64 hundredths = numbers::roundRatio(seconds * 100, 3600);
    const QString text = numbers::stepsText(hundredths, 100);
    // Only a positive amount is given a plus sign here.
    return (hundredths > 0 ? QStringLiteral("+") : QString()) + text + QStringLiteral(" h");
}

QString daysText(double days)
{
    return numbers::numberText(days);
}

QString summaryLine(const Summary &summary)
{
    const QString balance = signedHoursText(summary.balance);
    // Exactly one day left takes the singular wording; 0.5 or 1.5 days take the plural.
    const bool oneDay = summary.vacationLeft == 1;
    // The part for today appears only when some time has been worked today.
    if (summary.todaySoFar != 0) {
        const QString today = hoursText(summary.todaySoFar);
        if (oneDay)
            return tr("Balance: %1 · Today so far: %2 h · Vacation left: 1 day").arg(balance, today);
        return tr("Balance: %1 · Today so far: %2 h · Vacation left: %3 days")
            .arg(balance, today, daysText(summary.vacationLeft));
    }
    if (oneDay)
        return tr("Balance: %1 · Vacation left: 1 day").arg(balance);
    return tr("Balance: %1 · Vacation left: %2 days").arg(balance, daysText(summary.vacationLeft));
}

} // namespace worktime
