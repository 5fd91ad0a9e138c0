/*
 * Turns a user's time entries into the HTML time sheet. readEmployee fetches name and SSN; the two
 * document overloads write the head, one table row per entry and a tail with the sums, all into
 * one QString. One overload writes rows from printData through RowWriter, reserving room ahead;
 * the other hands the model to writeListRows. Both share writeHead and writeTail, so the frame
 * around the rows is the same. The four time cells are escaped as they go in, while descriptions
 * come prebuilt as markup from descMarkup. Line breaks follow endOfLine.
 */
#include "timesheetdocument.h"

#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/entryrows.h"
#include "data/numbers.h"
#include "listsheetrows.h"
#include "sheetcells.h"

#include <QCoreApplication>

#include <algorithm>

namespace timesheet {

using namespace cells;

QString endOfLine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

QVector<printData> createExportList(const TimeEntriesModel &entries, ShowMode mode)
{
    // Only when projects and comments are both shown does descMarkup get told to use two lines.
    const bool both = mode.projects && mode.description;
    QVector<printData> rows;
    rows.reserve(entries.rowCount());
    for (int row = 0; row < entries.rowCount(); ++row) {
        printData data;
        data.clock_in = entries.cell(row, TimeEntriesModel::In);
        data.clock_out = entries.cell(row, TimeEntriesModel::Out);
        data.hours = entries.cell(row, TimeEntriesModel::Hours);
        data.break_f = entries.cell(row, TimeEntriesModel::Break);
        // desc is markup already; document writes it without escaping.
        data.desc = descMarkup(entries.projectsPart(row), entries.texts().comment(entries.entry(row)), both);
        rows.append(std::move(data));
    }
    return rows;
}

Employee readEmployee(DbConnection &db, qint64 id)
{
    Employee employee;
    // The employee id is filled into the statement text with arg.
    auto rows = EntryRows::select(db, db.statements().sheetEmployee.arg(id));
    if (!rows)
        return employee;
    // Column positions are looked up once, before the rows are read.
    const int fullname = rows->columnIndex("fullname");
    const int ssn = rows->columnIndex("ssn");
    // Every row replaces the one before, so the last one counts.
    while (rows->next()) {
        employee.fullname = rows->text(fullname);
        employee.ssn = rows->text(ssn);
    }
    return employee;
}

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("timesheet", text);
}

QString escaped(QStringView text)
{
    QString out;
    appendEscaped(out, text);
    return out;
}

// Everything before the rows: the head, the headings and the table's header row.
void writeHead(QString &html, const Employee &employee, qint64 id)
{
    const QString eol = endOfLine();
    const auto line = [&](QStringView fragment) {
        html.append(fragment);
        html.append(eol);
    };

    line(u"<!DOCTYPE html>");
    // The fixed words are looked up once a document; the translations are escaped like the names.
    html.append(u"<html><head><meta charset=\"utf-8\"><title>");
    // Translation and name are escaped separately, and arg comes after escaping, so the
    // placeholder is filled with the escaped name.
    html.append(escaped(tr("Quorvel Time Sheet for %1")).arg(escaped(employee.fullname)));
    html.append(u"</title>");
    line(u"<style>");
    line(u"body {font-family: Arial;font-size: 80%;}");
    line(u"h1 {font-size: 180%;}");
    line(u"table {border-collapse: collapse;}");
    line(u"table th {background: #ccc;border-bottom: 3px solid #ccc;text-align: left;}");
    line(u"table td {border-bottom: 1px solid #ccc;}");
    line(u"#sum {font-weight: bold;}");
    html.append(u"</style></head>");
    html.append(u"<body><h1>");
    // The two-argument arg fills %1 and %2 in one pass, so a name containing "%2" is not replaced
    // by the id.
    html.append(escaped(tr("Time sheet for %1 - Id: %2")).arg(escaped(employee.fullname), QString::number(id)));
    line(u"</h1>");
    html.append(u"<h3>");
    //: SSN: the employee's social security number.
    html.append(escaped(tr("SSN: %1")).arg(escaped(employee.ssn)));
    line(u"</h3>");
    line(u"<table style=\"width: 100%\">");
    line(u"<tr>");
    // The texts are marked with QT_TRANSLATE_NOOP for extraction only; tr translates them here,
    // under the same "timesheet" context.
    const auto heading = [&](QStringView width, const char *text) {
        html.append(u"<th style=\"width: ");
        html.append(width);
        html.append(u"\">");
        html.append(escaped(tr(text)));
        line(u"</th>");
    };
    heading(u"20%", QT_TRANSLATE_NOOP("timesheet", "Clocked in"));
    heading(u"20%", QT_TRANSLATE_NOOP("timesheet", "Clocked out"));
    heading(u"10%", QT_TRANSLATE_NOOP("timesheet", "Hours"));
    heading(u"10%", QT_TRANSLATE_NOOP("timesheet", "Break"));
    heading(u"40%", QT_TRANSLATE_NOOP("timesheet", "Comments"));
    html.append(u"</tr>");
}

// The sum row and the end of the document.
void writeTail(QString &html, const SheetTotals &totals, qsizetype rows)
{
    const QString eol = endOfLine();
    const auto line = [&](QStringView fragment) {
        html.append(fragment);
        html.append(eol);
    };
    const auto cell = [&](QStringView text) {
        html.append(u"<td>");
        appendEscaped(html, text);
        html.append(u"</td>");
        html.append(eol);
    };
    // The break total goes to the nearest half hour, whatever the rounding setting.
    const double totalBreak = numbers::roundHalfAway(totals.breakMinutes / 60 * 2) / 2;

    line(u"<tr id=\"sum\">");
    html.append(u"<td></td><td style=\"text-align: right;\">");
    html.append(escaped(tr("Total:")));
    line(u"</td>");
    cell(numbers::numberText(totals.hours));
    // The break total is rounded to half hours before printing: a total of 120 gives 4 half hours,
    // printed as 2.
    cell(numbers::numberText(totalBreak));
    html.append(u"<td>");
    // Working days counts rows, so two entries on one day count as two.
    html.append(escaped(tr("Working days: %1")).arg(rows));
    html.append(u"</td></tr>");
    html.append(u"</table></body></html>");
}

} // namespace

QString document(const Employee &employee, qint64 id, const QVector<printData> &rows)
{
    QString html;
    // An estimate of 1200 characters for head and tail plus 200 a row: 30 rows reserve 7200.
    html.reserve(1200 + rows.size() * 200);
    writeHead(html, employee, id);
    SheetTotals totals;
    RowWriter out(html);
    for (const printData &row : rows) {
        // Room for the fixed row markup, the description as it is, and escapedRoom for the
        // combined length of the four escaped cells.
        out.room(rowMarkupSize + row.desc.size()
                 + RowWriter::escapedRoom(row.clock_in.size() + row.clock_out.size() + row.hours.size()
                                          + row.break_f.size()));
        out.put(rowStart);
        out.putEscaped(row.clock_in);
        out.put(cellBetween);
        out.putEscaped(row.clock_out);
        out.put(cellBetween);
        out.putEscaped(row.hours);
        out.put(cellBetween);
        out.putEscaped(row.break_f);
        out.put(cellBetween);
        out.put(row.desc);
        out.put(rowEnd);
        // The sums are taken from the cells' text through cellValue, the same text the row shows.
        totals.hours += cellValue(row.hours);
        totals.breakMinutes += cellValue(row.break_f);
    }
    // The writer is finished before writeTail appends to the same string itself.
    out.finish();
    writeTail(html, totals, rows.size());
    return html;
}

QString document(const Employee &employee, qint64 id, const TimeEntriesModel &entries, ShowMode mode)
{
    // The rows reserve the room they need: a guess made here would only be copied once more.
    QString html;
    writeHead(html, employee, id);
    // writeListRows writes the rows and returns their sums for the tail.
    const SheetTotals totals = writeListRows(html, entries, mode);
    // rowCount gives the working days, as rows.size() does in the other overload.
    writeTail(html, totals, entries.rowCount());
    return html;
}

} // namespace timesheet

namespace cmnFunc {

QString getHTMLlist(DbConnection &db, qint64 id, const QVector<printData> &rows)
{
    // The employee is read from the database on every call; nothing is cached.
    return timesheet::document(timesheet::readEmployee(db, id), id, rows);
}

QString getHTMLlist(DbConnection &db, qint64 id, const TimeEntriesModel &entries, ShowMode mode)
{
    return timesheet::document(timesheet::readEmployee(db, id), id, entries, mode);
}

} // namespace cmnFunc
