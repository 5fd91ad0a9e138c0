#pragma once

#include "clock/timeentries.h"
#include "data/breakrules.h"
#include "data/dbconnection.h"
#include "worktime/balance.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The monthly statement of a working-time account, to be signed by the employee and the
// supervisor: each day of the month with its entries, target, absence or holiday, the day's
// difference and the running balance, and the month's totals. Built from plain values; the
// figures are those of the account's computation and of the time registration window.
namespace monthStatement {

struct Entry {
    QString in;    // time of day, with the date when it is another day's
    QString out;
    QString breakText; // minutes as stored
    QString hours;     // net hours as the time registration window shows them
    std::optional<breakRules::Step> breakShort;
};

struct Day {
    worktime::DayRow row;
    QList<Entry> entries;
};

struct Statement {
    QString name;
    qint64 employeeId = 0;
    QDate month; // its first day
    bool hasAccount = false;
    qint64 balanceBefore = 0; // seconds, at the end of the month before
    QList<Day> days;
    qint64 worked = 0, target = 0, credit = 0, difference = 0;
    qint64 balanceAfter = 0;
    breakRules::Rule breakRule;
};

// The statement of the month holding `month`, from the employee's entries as the time
// registration window reads them and the account's data. As in the window's balance, the
// account counts through the day before `today`: later days show their entries, but no
// target, credit or difference yet.
Statement build(const QString &name, qint64 employeeId, const QDate &month, const QVector<TimeEntry> &entries,
                const EntryTexts &texts, int roundingSteps, const worktime::AccountData &data,
                const breakRules::Rule &breakRule, const QDate &today);

// Reads what the statement needs; none when the store could not be read. Expects an open
// connection.
std::optional<Statement> load(DbConnection &db, qint64 employeeId, const QDate &month, const QDate &today);

// The HTML document of one or more statements, each beginning on a new page.
QString html(const QList<Statement> &statements);

} // namespace monthStatement
