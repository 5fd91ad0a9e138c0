#pragma once

#include "data/dbconnection.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVector>

#include <optional>

// Every employee's entries of a date range, for payroll: one file with a row per entry and a
// companion file with each employee's totals, counted as the time registration window counts.
// Where the office keeps working-time accounts, absences are rows of their own among the
// entries, and the summary holds the target, the credited hours and the balance; where it
// uses the break rule, entries with too short a break are marked. An office that uses neither
// gets the files as before.
namespace payrollExport {

struct Entry {
    qint64 employeeId = 0;
    QString clockIn;      // ISO 8601 local time, or the stored text when unreadable
    QString clockOut;     // empty while the entry is open
    QString breakMinutes; // as stored
    QString hours;        // rounded net hours as the window shows them; empty while open
    QString projects;     // project names joined by ", "
    QString comment;
    // The break the break rule asks of this entry, in minutes, when its break is shorter.
    QString ruleBreak;
};

struct Employee {
    qint64 id = 0;
    QString name;
    QString ssn;
    qint64 steps = 0;      // rounded net hours × rounding steps
    qint64 breakSteps = 0; // rounded break × rounding steps
    int days = 0;          // entries, open ones included
    // The working-time account over the range, in seconds; none without a contract.
    struct Account {
        qint64 target = 0;
        qint64 credit = 0;  // credited by paid absences and holidays
        qint64 balance = 0; // at the end of the range's last day
    };
    std::optional<Account> account;
};

struct Export {
    int roundingSteps = 1;
    QVector<Entry> entries;      // by employee id, then clock-in
    QVector<Employee> employees; // every employee, and any id entries name without one
    std::optional<DbError> error;
    // The break rule is on: the entries' file has a column of its marks.
    bool breakRule = false;
    // Someone has a working-time account: the summary has its columns, absences their rows.
    bool accounts = false;
};

// The entries whose clock-in falls on a day from `from` to `to`, both included.
Export read(DbConnection &db, const QDate &from, const QDate &to);

// Header row, then one row per entry.
QList<QStringList> entryRows(const Export &data);
// Header row, then one row per employee.
QList<QStringList> summaryRows(const Export &data);

// The summary's file beside the entries' file: "payroll.csv" gives "payroll-summary.csv".
QString summaryPath(const QString &entriesPath);

// Writes both files. The reason when one could not be written; the entries' file is written
// first, so after a failed summary it stands complete.
std::optional<QString> write(const Export &data, const QString &entriesPath);

} // namespace payrollExport
