#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// The working-time account of one employee, computed from plain values: no data file, no
// window. Durations are whole seconds; targets and the opening balance are kept in minutes.
namespace worktime {

// Target minutes per weekday, valid from a day on until the next contract's first day.
struct Contract {
    QDate validFrom;
    std::array<int, 7> minutes{}; // Monday .. Sunday
    int minutesOn(const QDate &day) const { return minutes[std::size_t(day.dayOfWeek() - 1)]; }
};

struct AccountSettings {
    QDate start;              // the first day the account counts
    qint64 openingMinutes = 0; // carried over, e.g. from paper
    int vacationDaysPerYear = 0;
};

enum class AbsenceKind { Vacation, Sick, PaidLeave, Unpaid };
// The stored word of a kind ("vacation", "sick", "paid", "unpaid"), and back.
QString kindWord(AbsenceKind kind);
std::optional<AbsenceKind> kindFromWord(const QString &word);
// Whether the kind credits the day's target (all but unpaid leave).
bool isPaid(AbsenceKind kind);

struct Absence {
    QDate day;
    AbsenceKind kind = AbsenceKind::Vacation;
    bool half = false;
};

struct Holiday {
    QDate day;
    QString name;
};

// Net seconds worked per day of clock-in, as the time registration window counts them.
using WorkedDays = QMap<QDate, qint64>;

// Everything the account is computed from.
struct AccountData {
    AccountSettings settings;
    QList<Contract> contracts; // any order
    QList<Holiday> holidays;
    QList<Absence> absences; // at most one per day
    WorkedDays worked;
};

// One day of the account.
struct DayRow {
    QDate day;
    qint64 worked = 0;         // seconds
    qint64 contractTarget = 0; // seconds the contract asks for that weekday
    qint64 target = 0;         // contractTarget less what unpaid leave removes
    qint64 credit = 0;         // seconds a holiday or paid absence credits
    qint64 difference = 0;     // worked + credit - target
    qint64 balance = 0;        // running balance after this day, opening balance included
    std::optional<Absence> absence;
    QString holiday; // the holiday's name; empty on other days
};

// Whether the employee has an account at all: at least one contract.
bool hasAccount(const AccountData &data);
// The account's first day: the settings' start, else the first contract's first day.
QDate startDay(const AccountData &data);
// The contract in force on the day; none before the first one.
std::optional<Contract> contractOn(const QList<Contract> &contracts, const QDate &day);

// The day's row without its running balance (balance stays 0).
DayRow dayRow(const AccountData &data, const QDate &day);
// The rows of every day from `from` through `through`, with the running balance counted from
// the account's first day (days before `from` are added up, not listed). Days before the
// account's first day are listed with zero figures and the opening balance.
QList<DayRow> dayRows(const AccountData &data, const QDate &from, const QDate &through);
// The balance after the day: opening balance plus the differences from the first day on.
qint64 balanceAfter(const AccountData &data, const QDate &day);

struct Summary {
    qint64 balance = 0;    // through yesterday, in seconds
    qint64 todaySoFar = 0; // today's worked seconds, counted from tomorrow
    double vacationTaken = 0; // this year's vacation days on working days, halves as 0.5
    double vacationLeft = 0;
};
// The account as it stands on `today`.
Summary summary(const AccountData &data, const QDate &today);

// Vacation days in the year that fall on a working day that is no holiday; halves count 0.5.
double vacationTaken(const AccountData &data, int year);

// Seconds as signed hours for people: "+12.5 h", "-0.25 h", "0 h" (to the hundredth).
QString signedHoursText(qint64 seconds);
// Seconds as hours to the hundredth, without sign or unit: "7.5".
QString hoursText(qint64 seconds);
// Days as people read them: "14", "13.5".
QString daysText(double days);
// The time registration window's line: "Balance: +12.5 h · Vacation left: 14 days", with
// today's hours when there are any.
QString summaryLine(const Summary &summary);

} // namespace worktime
