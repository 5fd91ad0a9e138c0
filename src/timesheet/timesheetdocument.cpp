#include "timesheetdocument.h"

#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/numbers.h"

#include <algorithm>

namespace timesheet {

namespace {

// What toHtmlEscaped does, appended in place: no temporary per cell.
template <typename Text>
void appendEscaped(QString &out, Text text)
{
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = QChar(text[i]).unicode();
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

// Where the first ". " starts, or -1.
qsizetype firstStop(QStringView text)
{
    for (qsizetype i = text.indexOf(u'.'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'.', i + 1)) {
        if (text[i + 1] == u' ')
            return i;
    }
    return -1;
}

// The escaped cell text; with both shown, the projects part ends at the first ". " and the
// comment follows on a line of its own. A text without ". " has nothing to divide.
QString descMarkup(QStringView text, bool both)
{
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype stop = both ? firstStop(text) : -1;
    if (stop < 0) {
        appendEscaped(out, text);
        return out;
    }
    appendEscaped(out, text.first(stop + 1));
    out.append(QLatin1String("<br />"));
    appendEscaped(out, text.sliced(stop + 2));
    return out;
}

// The same for an entry, without first joining its projects part and comment: a projects part
// always ends in ". ", so with one the division falls inside it. Plain ASCII comments are
// escaped straight from their bytes.
QString descMarkup(const TimeEntry &entry, bool both)
{
    const bool ascii = std::all_of(entry.comment.cbegin(), entry.comment.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii || (both && entry.projects.isEmpty()))
        return descMarkup(entry.projectsAndComments(), both);
    QString out;
    out.reserve(entry.projects.size() + entry.comment.size() + 8);
    const qsizetype stop = both ? firstStop(entry.projects) : -1;
    if (stop < 0) {
        appendEscaped(out, QStringView(entry.projects));
    } else {
        appendEscaped(out, QStringView(entry.projects).first(stop + 1));
        out.append(QLatin1String("<br />"));
        appendEscaped(out, QStringView(entry.projects).sliced(stop + 2));
    }
    appendEscaped(out, QLatin1String(entry.comment));
    return out;
}

// Writes the many rows of a document straight into its text: room is made once per row, then
// every fragment is copied without further checks.
class RowWriter {
public:
    explicit RowWriter(QString &text) : m_text(text), m_used(text.size()) {}

    // The most characters escaping can make of n characters ("&quot;" for '"').
    static qsizetype escapedRoom(qsizetype n) { return n * 6; }

    void room(qsizetype n)
    {
        if (m_text.size() - m_used < n)
            m_text.resize(qMax(m_text.size() * 2, m_used + n));
        m_at = m_text.data() + m_used;
    }
    void put(QStringView text)
    {
        m_at = std::copy(text.begin(), text.end(), m_at);
        m_used += text.size();
    }
    void putEscaped(QStringView text)
    {
        QChar *const start = m_at;
        for (const QChar c : text) {
            switch (c.unicode()) {
            case u'<': m_at = write(m_at, u"&lt;"); break;
            case u'>': m_at = write(m_at, u"&gt;"); break;
            case u'&': m_at = write(m_at, u"&amp;"); break;
            case u'"': m_at = write(m_at, u"&quot;"); break;
            default: *m_at++ = c;
            }
        }
        m_used += m_at - start;
    }
    void finish() { m_text.truncate(m_used); }

private:
    template <std::size_t N>
    static QChar *write(QChar *at, const char16_t (&entity)[N])
    {
        return std::copy(entity, entity + N - 1, at);
    }

    QString &m_text;
    qsizetype m_used;
    QChar *m_at = nullptr;
};

// The number value of an hours or break cell. The cells the list makes are plain decimals,
// read here directly: a whole number over a power of ten is rounded once, exactly as a full
// parse rounds it. Anything else takes the general reading.
double cellValue(const QString &text)
{
    constexpr double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const qsizetype n = text.size();
    if (n == 0 || n > 15)
        return numbers::numberValue(text);
    qint64 digits = 0;
    qsizetype point = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            digits = digits * 10 + (c - u'0');
        else if (c == u'.' && point < 0 && i > 0 && i + 1 < n)
            point = i;
        else
            return numbers::numberValue(text);
    }
    const qsizetype decimals = point < 0 ? 0 : n - point - 1;
    if (decimals > 6)
        return numbers::numberValue(text);
    return double(digits) / scales[decimals];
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
        data.desc = descMarkup(entries.entry(row), both);
        rows.append(std::move(data));
    }
    return rows;
}

Employee readEmployee(DbConnection &db, qint64 id)
{
    Employee employee;
    if (!db.openOrCreate())
        return employee;
    auto result = db.select(db.statements().sheetEmployee.arg(id));
    if (!result)
        return employee;
    // Every row replaces the one before, so the last one counts.
    for (; !result->eof(); result->moveNext()) {
        employee.fullname = result->column(QStringLiteral("fullname"));
        employee.ssn = result->column(QStringLiteral("ssn"));
    }
    return employee;
}

QString document(const Employee &employee, qint64 id, const QVector<printData> &rows)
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
    const QString rowStart = QLatin1String("<tr>") + eol + QLatin1String("<td>");
    const QString between = QLatin1String("</td>") + eol + QLatin1String("<td>");
    const QString rowEnd = QLatin1String("</td>") + eol + QLatin1String("</tr>") + eol;
    RowWriter out(html);
    for (const printData &row : rows) {
        out.room(rowStart.size() + 4 * between.size() + rowEnd.size() + row.desc.size()
                 + RowWriter::escapedRoom(row.clock_in.size() + row.clock_out.size() + row.hours.size()
                                          + row.break_f.size()));
        out.put(rowStart);
        out.putEscaped(row.clock_in);
        out.put(between);
        out.putEscaped(row.clock_out);
        out.put(between);
        out.putEscaped(row.hours);
        out.put(between);
        out.putEscaped(row.break_f);
        out.put(between);
        out.put(row.desc);
        out.put(rowEnd);
        totalHours += cellValue(row.hours);
        breakMinutes += cellValue(row.break_f);
    }
    out.finish();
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

QString getHTMLlist(DbConnection &db, qint64 id, const QVector<printData> &rows)
{
    return timesheet::document(timesheet::readEmployee(db, id), id, rows);
}

} // namespace cmnFunc
