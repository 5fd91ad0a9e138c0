#pragma once

#include "data/dbconnection.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// Hours per project, employee, week or day, counted as the time registration window counts
// them: each finished entry's rounded net hours on its clock-in day, an entry in several
// projects split equally among them. The table's figures are exact: whole units of
// 1 / (rounding steps × unitsPerStep) hour, so row, column and grand totals add up with
// nothing lost, and the grand total is the payroll export's to the hundredth.
namespace reports {
Q_NAMESPACE

enum class Grouping { ProjectEmployee, EmployeeWeek, ProjectWeek, EmployeeDay };
Q_ENUM_NS(Grouping)

// Divisible by every count of projects up to twelve, so such a split is exact.
inline constexpr qint64 unitsPerStep = 27720;

struct Table {
    Grouping grouping = Grouping::ProjectEmployee;
    int roundingSteps = 1;
    QDate from; // invalid for a report over every entry
    QDate to;
    qint64 employeeId = 0; // one employee's report; 0 for every employee
    QString employeeName;
    QStringList rows;    // the groups: one bar each
    QStringList columns; // the parts of a group: one stacked set each
    QVector<QVector<qint64>> cells; // [row][column] in units
    int countedEntries = 0;
    int openEntries = 0; // not counted: they have no hours yet
    std::optional<DbError> error;

    qint64 rowTotal(int row) const;
    qint64 columnTotal(int column) const;
    qint64 total() const;
    // Units as hours.
    double hours(qint64 units) const;
    // Units as number text, rounded to the hundredth (7.5, 7.25, 0.33).
    QString text(qint64 units) const;
};

// What a table's rows and columns are, for headings: "Project", "Employee", "Week", "Day".
QString rowHeading(Grouping grouping);
QString columnHeading(Grouping grouping);
QString groupingName(Grouping grouping);
// The counting rule as the report's footer says it.
QString countingRule(const Table &table);

// Every employee's entries whose clock-in falls on a day from `from` to `to`, both included.
Table read(DbConnection &db, Grouping grouping, const QDate &from, const QDate &to);
// Every entry of one employee, as their time registration list holds them.
Table readEmployee(DbConnection &db, qint64 employeeId, Grouping grouping);

// The table as rows of texts: the heading row, a row per group with its total, and the totals
// row.
QList<QStringList> textRows(const Table &table);

} // namespace reports
