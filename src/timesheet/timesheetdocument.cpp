#include "timesheetdocument.h"

#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/numbers.h"

namespace timesheet {

namespace {

// What toHtmlEscaped does, appended in place: no temporary per cell.
void appendEscaped(QString &out, QStringView text)
{
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t *entity = nullptr;
        switch (c) {
        case u'<': entity = u"&lt;"; break;
        case u'>': entity = u"&gt;"; break;
        case u'&': entity = u"&amp;"; break;
        case u'"': entity = u"&quot;"; break;
        default: continue;
        }
        out.append(text.mid(plainFrom, i - plainFrom));
        out.append(QStringView(entity));
        plainFrom = i + 1;
    }
    out.append(text.mid(plainFrom));
}

QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

// The projects part ends at the first ". "; the comment follows on a line of its own.
// A text without ". " has nothing to divide and stays one line.
QString bothLines(const QString &text)
{
    const qsizetype stop = text.indexOf(QLatin1String(". "));
    if (stop < 0)
        return escaped(text);
    return escaped(QStringView(text).first(stop + 1)) + QLatin1String("<br />")
        + escaped(QStringView(text).sliced(stop + 2));
}

} // namespace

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
    const bool both = mode.projects && mode.description;
    QVector<printData> rows;
    rows.reserve(entries.rowCount());
    for (int row = 0; row < entries.rowCount(); ++row) {
        printData data;
        data.clock_in = entries.cell(row, TimeEntriesModel::In);
        data.clock_out = entries.cell(row, TimeEntriesModel::Out);
        data.hours = entries.cell(row, TimeEntriesModel::Hours);
        data.break_f = entries.cell(row, TimeEntriesModel::Break);
        const QString text = entries.cell(row, TimeEntriesModel::ProjectsAndComments);
        data.desc = both ? bothLines(text) : escaped(text);
        rows.append(std::move(data));
    }
    return rows;
}

Employee readEmployee(DbConnection &db, int id)
{
    Employee employee;
    if (!db.openOrCreate())
        return employee;
    auto result = db.select(QStringLiteral("SELECT fullname, ssn FROM 'Employees' WHERE id='")
                            + QString::number(id) + QStringLiteral("'"));
    if (!result)
        return employee;
    // Every row replaces the one before, so the last one counts.
    for (; !result->eof(); result->moveNext()) {
        employee.fullname = result->column(QStringLiteral("fullname"));
        employee.ssn = result->column(QStringLiteral("ssn"));
    }
    return employee;
}

QString document(const Employee &employee, int id, const QVector<printData> &rows)
{
    const QString eol = endOfLine();
    const QString idText = QString::number(id);
    QString html;
    html.reserve(1200 + rows.size() * 200);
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

    line(u"<!DOCTYPE html>");
    html.append(u"<html><head><meta charset=\"utf-8\"><title>Quorvel Time Sheet for ");
    appendEscaped(html, employee.fullname);
    html.append(u"</title>");
    line(u"<style>");
    line(u"body {font-family: Arial;font-size: 80%;}");
    line(u"h1 {font-size: 180%;}");
    line(u"table {border-collapse: collapse;}");
    line(u"table th {background: #ccc;border-bottom: 3px solid #ccc;text-align: left;}");
    line(u"table td {border-bottom: 1px solid #ccc;}");
    line(u"#sum {font-weight: bold;}");
    html.append(u"</style></head>");
    html.append(u"<body><h1>Time sheet for ");
    appendEscaped(html, employee.fullname);
    html.append(u" - Id: ");
    html.append(idText);
    line(u"</h1>");
    html.append(u"<h3>SSN: ");
    appendEscaped(html, employee.ssn);
    line(u"</h3>");
    line(u"<table style=\"width: 100%\">");
    line(u"<tr>");
    line(u"<th style=\"width: 20%\">Clocked in</th>");
    line(u"<th style=\"width: 20%\">Clocked out</th>");
    line(u"<th style=\"width: 10%\">Hours</th>");
    line(u"<th style=\"width: 10%\">Break</th>");
    line(u"<th style=\"width: 40%\">Comments</th>");
    html.append(u"</tr>");

    double totalHours = 0;
    double breakMinutes = 0;
    for (const printData &row : rows) {
        line(u"<tr>");
        cell(row.clock_in);
        cell(row.clock_out);
        cell(row.hours);
        cell(row.break_f);
        html.append(u"<td>");
        html.append(row.desc);
        html.append(u"</td>");
        html.append(eol);
        line(u"</tr>");
        totalHours += numbers::numberValue(row.hours);
        breakMinutes += numbers::numberValue(row.break_f);
    }
    // The break total goes to the nearest half hour, whatever the rounding setting.
    const double totalBreak = numbers::roundHalfAway(breakMinutes / 60 * 2) / 2;

    line(u"<tr id=\"sum\">");
    line(u"<td></td><td style=\"text-align: right;\">Total:</td>");
    cell(numbers::numberText(totalHours));
    cell(numbers::numberText(totalBreak));
    html.append(u"<td>Working days: ");
    html.append(QString::number(rows.size()));
    html.append(u"</td></tr>");
    html.append(u"</table></body></html>");
    return html;
}

} // namespace timesheet

namespace cmnFunc {

QString getHTMLlist(DbConnection &db, int id, const QVector<printData> &rows)
{
    return timesheet::document(timesheet::readEmployee(db, id), id, rows);
}

} // namespace cmnFunc
