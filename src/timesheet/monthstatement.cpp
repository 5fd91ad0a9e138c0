/*
 * Builds a signable monthly statement of a working-time account and renders it as HTML. `load`
 * reads the employee's time registration, account data and kept entries, then hands them to
 * `build`. `build` copies the account's day rows for the month and blanks every day from `today`
 * on. It then sums the month's totals and attaches each finished entry to the day it was clocked
 * in. `html` wraps any number of statements in one styled document, and `statementHtml` writes
 * each as a section. `build` indexes `days` by the distance from the month's first day, so the day
 * rows must hold every day of the month in order.
 */
#include "monthstatement.h"

#include "accountwords.h"

#include "data/numbers.h"
#include "worktime/worktimestore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace monthStatement {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("monthStatement", text);
}

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Shows only the clock time when the moment falls on `day`. An entry clocked in late and out after
// midnight gets its out time prefixed with the next day's short date.
QString moment(const QDate &day, const QDate &date, const QTime &time)
{
    const QLocale locale;
    const QString clock = locale.toString(time, QLocale::ShortFormat);
    if (date == day)
        return clock;
    return locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') + clock;
}

// `cls` is inserted as is and `text` is not escaped here, so callers pass text they have already
// escaped.
QString cell(const QString &text, const char *cls = nullptr)
{
    return (cls ? QStringLiteral("<td class=\"%1\">").arg(QLatin1String(cls)) : QStringLiteral("<td>")) + text
        + QStringLiteral("</td>");
}

// Lists the holiday name first, then the absence, each escaped and joined with ", ". It returns an
// empty string when the day has neither.
QString dayNote(const worktime::DayRow &row)
{
    QStringList notes;
    if (!row.holiday.isEmpty())
        notes << esc(row.holiday);
    if (row.absence)
        notes << esc(accountWords::absenceText(*row.absence));
    return notes.join(QStringLiteral(", "));
}

QString statementHtml(const Statement &s)
{
    const QLocale locale;
    const QString dayFormat = QStringLiteral("ddd ") + locale.dateFormat(QLocale::ShortFormat);
    QString out;
    out += QStringLiteral("<section>");
    // The month on its own, not inside a date: Finnish, say, inflects a date's month name.
    const QString month = locale.standaloneMonthName(s.month.month()) + u' ' + QString::number(s.month.year());
    out += QStringLiteral("<h1>%1</h1>\n").arg(esc(tr("Monthly statement %1").arg(month)));
    out += QStringLiteral("<h3>%1</h3>\n").arg(esc(tr("%1 - Id: %2").arg(s.name, QString::number(s.employeeId))));
    if (!s.hasAccount)
        out += QStringLiteral("<p>%1</p>\n").arg(esc(tr("No contract: the days have no target hours.")));
    out += QStringLiteral("<p>%1</p>\n")
               .arg(esc(tr("Balance at the start of the month: %1").arg(worktime::signedHoursText(s.balanceBefore))));
    out += QStringLiteral("<table>\n<tr>");
    for (const QString &heading : {tr("Day"), tr("In"), tr("Out"), tr("Break"), tr("Hours"), tr("Worked"), tr("Target"),
                                   tr("Absence or holiday"), tr("Difference"), tr("Balance")})
        out += QStringLiteral("<th>%1</th>").arg(esc(heading));
    out += QStringLiteral("</tr>\n");
    bool anyShort = false;
    for (const Day &d : s.days) {
        const worktime::DayRow &r = d.row;
        // A day without entries still gets one line for its figures. A day with three entries gets
        // three lines, with the day name and totals on the first and the "last" class, which draws
        // the bottom border, on the third.
        const int lines = qMax(1, int(d.entries.size()));
        for (int i = 0; i < lines; ++i) {
            out += i + 1 == lines ? QStringLiteral("<tr class=\"last\">") : QStringLiteral("<tr>");
            out += cell(i == 0 ? esc(locale.toString(r.day, dayFormat)) : QString());
            // Lines past the day's entries, and the single line of an empty day, get blank entry
            // cells so every row keeps ten columns.
            if (i < d.entries.size()) {
                const Entry &e = d.entries[i];
                QString breakCell = esc(e.breakText);
                // Sets `anyShort` on any short break, which later turns on the footnote explaining
                // the break rule.
                if (e.breakShort) {
                    breakCell += QStringLiteral(" (!)");
                    anyShort = true;
                }
                out += cell(esc(e.in)) + cell(esc(e.out)) + cell(breakCell, e.breakShort ? "short" : nullptr)
                    + cell(esc(e.hours), "num");
            } else {
                out += cell({}) + cell({}) + cell({}) + cell({});
            }
            if (i == 0) {
                // Worked hours appear when nonzero or when the day has entries, so entries that
                // net to nothing still show "0". Target appears when either target is set, so a
                // day whose contract target was reduced to zero shows its zero.
                out += cell(r.worked || !d.entries.isEmpty() ? worktime::hoursText(r.worked) : QString(), "num");
                out += cell(r.target || r.contractTarget ? worktime::hoursText(r.target) : QString(), "num");
                out += cell(dayNote(r));
                // A zero difference stays blank, while the running balance is shown on every day.
                out += cell(r.difference ? worktime::signedHoursText(r.difference) : QString(), "num");
                out += cell(worktime::signedHoursText(r.balance), "num");
            } else {
                out += cell({}) + cell({}) + cell({}) + cell({}) + cell({});
            }
            out += QStringLiteral("</tr>\n");
        }
    }
    // The total row puts "Total:" under Day and leaves the four entry columns blank. It places the
    // credited hours in the absence column, keeping the ten columns aligned with the rows above.
    out += QStringLiteral("<tr id=\"sum\">") + cell(esc(tr("Total:"))) + cell({}) + cell({}) + cell({}) + cell({})
        + cell(worktime::hoursText(s.worked), "num") + cell(worktime::hoursText(s.target), "num")
        + cell(esc(tr("Credited: %1 h").arg(worktime::hoursText(s.credit))))
        + cell(worktime::signedHoursText(s.difference), "num") + cell(worktime::signedHoursText(s.balanceAfter), "num")
        + QStringLiteral("</tr>\n</table>\n");
    out += QStringLiteral("<p>%1</p>\n")
               .arg(esc(tr("Balance at the end of the month: %1").arg(worktime::signedHoursText(s.balanceAfter))));
    if (anyShort) {
        QStringList steps;
        // The footnote spells out every step of the rule, joined by spaces.
        for (const breakRules::Step &step : s.breakRule.steps)
            steps << breakRules::stepText(step);
        out += QStringLiteral("<p>%1</p>\n")
                   .arg(esc(tr("(!) The break is below the break rule: %1").arg(steps.join(QLatin1Char(' ')))));
    }
    out += QStringLiteral("<table class=\"sign\"><tr><td>%1</td><td>%2</td></tr></table>\n")
               .arg(esc(tr("Date and signature of the employee")), esc(tr("Date and signature of the supervisor")));
    out += QStringLiteral("</section>\n");
    return out;
}

} // namespace

Statement build(const QString &name, qint64 employeeId, const QDate &month, const QVector<TimeEntry> &entries,
                const EntryTexts &texts, int roundingSteps, const worktime::AccountData &data,
                const breakRules::Rule &breakRule, const QDate &today)
{
    Statement s;
    s.name = name;
    s.employeeId = employeeId;
    // Normalising to the first day makes any date within the month select the same statement.
    s.month = QDate(month.year(), month.month(), 1);
    s.hasAccount = worktime::hasAccount(data);
    s.breakRule = breakRule;
    const QDate last = s.month.addMonths(1).addDays(-1);
    const QList<worktime::DayRow> rows = worktime::dayRows(data, s.month, last);
    // Counts only through the day before the earlier of the month's start and `today`. For a month
    // that starts after today, the opening balance is therefore the balance through yesterday.
    s.balanceBefore = worktime::balanceAfter(data, qMin(s.month, today).addDays(-1));
    s.balanceAfter = s.balanceBefore;
    // `row` is a copy, so blanking days from `today` on changes only the statement. Those days
    // keep the running balance unchanged, which `balanceAfter` then carries to the month's end.
    for (worktime::DayRow row : rows) {
        if (row.day >= today) {
            row.worked = row.contractTarget = row.target = row.credit = row.difference = 0;
            row.balance = s.balanceAfter;
        }
        s.days << Day{row, {}};
        s.worked += row.worked;
        s.target += row.target;
        s.credit += row.credit;
        s.difference += row.difference;
        s.balanceAfter = row.balance;
    }
    for (const TimeEntry &e : entries) {
        // An entry counts on its day of clock-in, as in the account; open ones are not yet done.
        if (e.isOpen() || !e.inTime.isValid() || e.inDate < s.month || e.inDate > last)
            continue;
        Entry line;
        line.in = moment(e.inDate, e.inDate, e.inTime);
        // An unreadable clock-out takes the list's text for it, looked up by entry id.
        line.out = e.outTime.isValid() ? moment(e.inDate, e.outDate, e.outTime) : texts.unreadableOut.value(e.id);
        line.breakText = texts.breakText(e);
        line.hours = numbers::stepsText(e.netSteps, roundingSteps);
        // Break shortfall is judged only when the entry has an end; the span is taken across
        // dates, so shifts past midnight count fully.
        if (e.outTime.isValid()) {
            const qint64 seconds = QDateTime(e.inDate, e.inTime).secsTo(QDateTime(e.outDate, e.outTime));
            line.breakShort = breakRules::shortfall(breakRule, seconds, line.breakText);
        }
        // The offset from the month's first day picks the day, which holds because `rows` lists
        // each day of the month in order.
        s.days[s.month.daysTo(e.inDate)].entries << line;
    }
    return s;
}

std::optional<Statement> load(DbConnection &db, qint64 employeeId, const QDate &month, const QDate &today)
{
    // Returns none if the entries are missing or damaged, the account data cannot be read, or the
    // kept entries cannot be read.
    TimeRegistration reg = timeEntries::load(db, employeeId, {false, false});
    if (!reg.entries || reg.damaged)
        return std::nullopt;
    // The account's data is loaded for the days worked according to the current entries and their
    // rounding.
    const auto data = worktimeStore::load(db, employeeId, worktimeStore::workedDays(*reg.entries, reg.roundingSteps));
    if (!data)
        return std::nullopt;
    // The entries earlier periods deleted are listed as before; all of them came before any
    // of today's entries, so the list stays in ascending id.
    auto entries = worktimeStore::keptEntries(db, employeeId, reg.roundingSteps, reg.texts);
    if (!entries)
        return std::nullopt;
    *entries += *reg.entries;
    return build(reg.fullname, employeeId, month, *entries, reg.texts, reg.roundingSteps, *data, breakRules::read(db),
                 today);
}

QString html(const QList<Statement> &statements)
{
    // The "section + section" rule starts every statement after the first on a new printed page.
    // The title is the translated heading, escaped.
    QString out = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title><style>\n"
        "body {font-family: Arial;font-size: 65%;}\n"
        "h1 {font-size: 150%;margin: 0 0 0.3em 0;}\n"
        "h3, p {margin: 0.3em 0;}\n"
        "td, th {padding: 0 0.4em 0 0;}\n"
        "section + section {break-before: page; page-break-before: always;}\n"
        "table {border-collapse: collapse;width: 100%;}\n"
        "table th {background: #ccc;text-align: left;}\n"
        "tr.last td {border-bottom: 1px solid #ccc;}\n"
        "td.num {text-align: right;}\n"
        "td.short {font-weight: bold;}\n"
        "#sum {font-weight: bold;}\n"
        "table.sign {margin-top: 4em;}\n"
        "table.sign td {border-top: 1px solid #000;width: 45%;padding-right: 5%;}\n"
        "</style></head><body>\n")
                      .arg(esc(tr("Monthly statement")));
    for (const Statement &s : statements)
        out += statementHtml(s);
    out += QStringLiteral("</body></html>");
    return out;
}

} // namespace monthStatement
