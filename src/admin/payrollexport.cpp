/*
 * Builds the payroll export: read() collects everything for a date range into an Export,
 * entryRows() and summaryRows() turn that data into CSV rows with translated headings, and write()
 * writes both files. The summary file's path comes from summaryPath(). read() stops at the first
 * failed read, sets data.error and returns what it has gathered so far. Absences from working-time
 * accounts are added as extra entry rows, and per-employee account figures as extra summary
 * columns. These extra rows and columns appear only when some account or absence is found.
 */
#include "payrollexport.h"

#include "data/breakrules.h"
#include "data/cmnfunc.h"
#include "data/hours.h"
#include "data/inrange.h"
#include "data/numbers.h"
#include "data/sqldatetime.h"
#include "timesheet/csvtext.h"
#include "timesheet/accountwords.h"
#include "timesheet/listcsv.h"
#include "worktime/worktimestore.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace payrollExport {
namespace {

QString tr(const char *text)
{
    // Strings are looked up under the "payrollExport" context.
    return QCoreApplication::translate("payrollExport", text);
}

// Example: "3;;7" with names {3: "A"} gives "A". Empty pieces, ids that are not whole numbers and
// unknown ids are all dropped.
QString projectNames(const QString &projects, const QHash<int, QString> &names)
{
    QStringList named;
    for (QStringView piece : QStringView(projects).split(u';')) {
        if (piece.isEmpty())
            continue;
        // A project deleted since has no name left to show.
        const auto id = inRange::whole<int>(numbers::numberValue(piece.toString()));
        if (id && names.contains(*id))
            named << names.value(*id);
    }
    return named.join(QLatin1String(", "));
}

// The stored moment in ISO 8601, or as stored when it cannot be read.
QString moment(const QString &stored, bool *read, QDate &date, QTime &time)
{
    *read = sqlDateTime::parse(stored, date, time);
    return *read ? listCsv::isoMoment(date, time) : stored;
}

// Adds the working-time accounts: each employee's figures over the range, and absences as
// rows. False when the store could not be read.
bool addAccounts(DbConnection &db, const QDate &from, const QDate &to, Export &data,
                 QMap<qint64, Employee> &employees)
{
    // An empty optional means a failed read and returns false; kept being false means accounts are
    // not kept, so nothing is added.
    const std::optional<bool> kept = worktimeStore::isKept(db);
    if (!kept)
        return false;
    if (!*kept)
        return true;
    // The employees are those read in read(), including ids that appear only in entries.
    for (Employee &employee : employees) {
        const auto account = worktimeStore::load(db, employee.id);
        if (!account)
            return false;
        if (worktime::hasAccount(*account)) {
            data.accounts = true;
            Employee::Account figures;
            for (const worktime::DayRow &row : worktime::dayRows(*account, from, to)) {
                figures.target += row.target;
                figures.credit += row.credit;
                // The balance is taken from the last day row in the range, not summed.
                figures.balance = row.balance;
            }
            employee.account = figures;
        }
        for (const worktime::Absence &absence : account->absences) {
            // Only absences from `from` to `to`, both days included, are added.
            if (absence.day < from || absence.day > to)
                continue;
            data.accounts = true;
            Entry row;
            row.employeeId = employee.id;
            row.clockIn = absence.day.toString(Qt::ISODate);
            // The hours are the credit that the account gives for that absence day.
            row.hours = worktime::hoursText(worktime::dayRow(*account, absence.day).credit);
            row.comment = accountWords::absenceText(absence);
            data.entries << row;
        }
    }
    // Absences among the entries, by employee and day.
    std::stable_sort(data.entries.begin(), data.entries.end(), [](const Entry &a, const Entry &b) {
        // A stable sort keeps the database order among equal keys. If a moment's text starts with
        // its ISO date, an absence, being the shorter text, sorts before the entries of its day.
        return a.employeeId != b.employeeId ? a.employeeId < b.employeeId : a.clockIn < b.clockIn;
    });
    return true;
}

} // namespace

Export read(DbConnection &db, const QDate &from, const QDate &to)
{
    Export data;
    if (!db.openOrCreate()) {
        data.error = db.error();
        return data;
    }
    // If the rounding cannot be read, the Export keeps its default rounding steps.
    if (auto r = db.select(db.statements().rounding))
        data.roundingSteps = hours::roundingSteps(r->column(QStringLiteral("value")));
    const QHash<int, QString> names = cmnFunc::projectNames(db);
    const breakRules::Rule rule = breakRules::read(db);
    // Only whether the rule is on is kept here; the full rule is still used below for shortfalls.
    data.breakRule = rule.on;

    QMap<qint64, Employee> employees;
    auto people = db.select(db.statements().employeesById);
    if (!people) {
        data.error = db.error();
        return data;
    }
    for (; !people->eof(); people->moveNext()) {
        Employee e;
        e.id = people->value(0).toLongLong();
        e.name = people->column(1);
        e.ssn = people->column(2);
        employees.insert(e.id, e);
    }

    auto r = db.select(db.statements().payrollEntries,
                       {sqlDateTime::dayStart(from), sqlDateTime::dayStart(to.addDays(1))});
    if (!r) {
        data.error = db.error();
        return data;
    }
    for (; !r->eof(); r->moveNext()) {
        Entry entry;
        entry.employeeId = r->value(0).toLongLong();
        QDate inDate, outDate;
        QTime inTime, outTime;
        bool inRead = false, outRead = false;
        entry.clockIn = moment(r->column(1), &inRead, inDate, inTime);
        const QString out = r->column(2);
        entry.breakMinutes = r->column(3);
        entry.projects = projectNames(r->column(4), names);
        entry.comment = r->column(5);

        // operator[] adds an employee missing from the list, with the id set, so their entries
        // still get a summary row.
        Employee &employee = employees[entry.employeeId];
        employee.id = entry.employeeId;
        // Each entry counts as one, so two entries on the same day add two days.
        ++employee.days;
        // An open entry (no clock-out) has no clock-out, hours or rule break, but it still counts
        // as a day.
        if (!out.isEmpty()) {
            entry.clockOut = moment(out, &outRead, outDate, outTime);
            // As in the window: an unreadable moment counts as finished with no gross time.
            const qint64 seconds = inRead && outRead
                ? QDateTime(inDate, inTime).secsTo(QDateTime(outDate, outTime))
                : 0;
            const hours::EntrySteps steps = hours::entrySteps(seconds, entry.breakMinutes, data.roundingSteps);
            entry.hours = numbers::stepsText(steps.net, data.roundingSteps);
            employee.steps += steps.net;
            employee.breakSteps += steps.breaks;
            // A rule break is filled in only when both moments were readable.
            if (inRead && outRead) {
                if (const auto step = breakRules::shortfall(rule, seconds, entry.breakMinutes))
                    entry.ruleBreak = QString::number(step->breakMinutes);
            }
        }
        data.entries << entry;
    }
    if (!addAccounts(db, from, to, data, employees)) {
        data.error = db.error();
        return data;
    }
    // QMap gives the employees in ascending id order.
    data.employees = employees.values().toVector();
    return data;
}

QList<QStringList> entryRows(const Export &data)
{
    // The pointers point into data.employees, which must not change while they are in use.
    QHash<qint64, const Employee *> byId;
    for (const Employee &e : data.employees)
        byId.insert(e.id, &e);
    //: Column headings of the payroll export's entries file.
    QList<QStringList> rows{{tr("Employee id"), tr("Name"), tr("Social security number"), tr("Clock-in"),
                             tr("Clock-out"), tr("Break minutes"), tr("Hours"), tr("Projects"), tr("Comment")}};
    // The rule column is added to the headings and to every row together, so all rows keep the
    // same width.
    if (data.breakRule)
        //: Heading of the column with the break minutes the office's break rule asks for.
        rows[0] << tr("Break the rule asks");
    for (const Entry &entry : data.entries) {
        const Employee *employee = byId.value(entry.employeeId);
        // An id with no employee record gets an empty name and an empty social security number.
        rows << QStringList{QString::number(entry.employeeId),
                            employee ? employee->name : QString(),
                            employee ? employee->ssn : QString(),
                            entry.clockIn,
                            entry.clockOut,
                            entry.breakMinutes,
                            entry.hours,
                            entry.projects,
                            entry.comment};
        if (data.breakRule)
            rows.last() << entry.ruleBreak;
    }
    return rows;
}

QList<QStringList> summaryRows(const Export &data)
{
    //: Column headings of the payroll export's summary file.
    QList<QStringList> rows{{tr("Employee id"), tr("Name"), tr("Social security number"), tr("Total hours"),
                             tr("Total break hours"), tr("Working days")}};
    // The account columns are added only when some account or absence was found.
    if (data.accounts)
        rows[0] << tr("Target hours") << tr("Credited hours") << tr("Balance at the end");
    for (const Employee &e : data.employees) {
        rows << QStringList{QString::number(e.id),
                            e.name,
                            e.ssn,
                            numbers::stepsText(e.steps, data.roundingSteps),
                            numbers::stepsText(e.breakSteps, data.roundingSteps),
                            QString::number(e.days)};
        if (!data.accounts)
            continue;
        if (e.account) {
            // Signed plain numbers, which spreadsheets read as numbers.
            rows.last() << worktime::hoursText(e.account->target) << worktime::hoursText(e.account->credit)
                        << worktime::hoursText(e.account->balance);
        } else {
            // Employees without an account get three empty cells, so the columns stay aligned.
            rows.last() << QString() << QString() << QString();
        }
    }
    return rows;
}

// For example, "out/pay.jan.csv" gives "out/pay.jan-summary.csv", and "pay" gives "pay-summary".
QString summaryPath(const QString &entriesPath)
{
    const QFileInfo info(entriesPath);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QLatin1String("-summary") + suffix);
}

std::optional<QString> write(const Export &data, const QString &entriesPath)
{
    const QList<QPair<QString, QByteArray>> files{
        {entriesPath, csv::document(entryRows(data))},
        {summaryPath(entriesPath), csv::document(summaryRows(data))},
    };
    // The entries file is written first. If the summary then fails, the entries file stays written
    // and only the error is returned.
    for (const auto &[path, content] : files) {
        QString error;
        if (!csv::writeFile(path, content, &error))
            return QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(path), error);
    }
    // No value means that both files were written.
    return std::nullopt;
}

} // namespace payrollExport
