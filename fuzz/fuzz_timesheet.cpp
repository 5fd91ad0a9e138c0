// The time sheet from any rows a data file can hold. The input is lines: flags ("p" shows
// projects, "d" comments), the employee's name, number and the rounding setting, the project
// names split by "|", then five lines per entry: in, out, break, projects, comment. A line
// "~" is NULL, "#n" an integer, "%x" a real, "!text" a blob; anything else is text. The rows
// go into a data file and through the real list and document, and the same texts straight
// into the document as rows of their own.
#include "fuzzsupport.h"

#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/schema.h"
#include "timesheet/timesheetdocument.h"

#include <QVariant>

namespace {

constexpr int maxEntries = 40;

// Never destroyed: at exit Qt's SQL globals are already gone.
DbConnection &database()
{
    static DbConnection *db = new DbConnection;
    return *db;
}

QVariant stored(const QString &line)
{
    if (line == QLatin1String("~"))
        return QVariant(QMetaType::fromType<QString>());
    bool ok = false;
    if (line.startsWith(u'#')) {
        const qlonglong whole = line.mid(1).toLongLong(&ok);
        if (ok)
            return whole;
    } else if (line.startsWith(u'%')) {
        const double real = line.mid(1).toDouble(&ok);
        if (ok)
            return real;
    } else if (line.startsWith(u'!')) {
        return line.mid(1).toUtf8();
    }
    return line;
}

// Every text in the document is escaped, so its markup is that of a sheet with blank rows,
// plus a line break in each comment cell that divides projects from the comment.
void checkMarkup(const QString &html, const QVector<printData> &rows, int lineBreaks, const QString &context)
{
    const QString blank = timesheet::document({}, 1, QVector<printData>(rows.size()));
    FUZZ_CHECK(html.count(u'<') == blank.count(u'<') + lineBreaks,
               context + QStringLiteral("\n---\n") + html);
    FUZZ_CHECK(html.contains(QStringLiteral("Working days: %1</td>").arg(rows.size())), html);
}

void sheetFromDataFile(const QStringList &lines, const QString &context)
{
    const auto line = [&lines](int i) { return stored(i < lines.size() ? lines.at(i) : QString()); };
    DbConnection &db = database();
    const bool filled = db.transaction([&] {
        for (const char *table : {"Employees", "TimeTracking", "Settings", "Projects"})
            db.execute(QStringLiteral("DELETE FROM '%1'").arg(QLatin1String(table)));
        db.execute(QStringLiteral("INSERT INTO 'Employees' (id, fullname, password, ssn) VALUES (1, ?, 'x', ?)"),
                   {line(1), line(2)});
        db.execute(QStringLiteral("INSERT INTO 'Settings' (setting, value) VALUES ('rounding', ?)"), {line(3)});
        const QStringList projects = lines.value(4).split(u'|', Qt::SkipEmptyParts);
        for (int i = 0; i < projects.size(); ++i)
            db.execute(QStringLiteral("INSERT INTO 'Projects' (id, name) VALUES (?, ?)"), {i + 1, stored(projects.at(i))});
        for (int first = 5; first < lines.size() && first < 5 + 5 * maxEntries; first += 5)
            db.execute(QStringLiteral("INSERT INTO 'TimeTracking' (emp_id, clock_in, clock_out, break, projects, desc) "
                                      "VALUES (1, ?, ?, ?, ?, ?)"),
                       {line(first), line(first + 1), line(first + 2), line(first + 3), line(first + 4)});
        return true;
    });
    FUZZ_CHECK(filled, db.error().message);
    auto count = db.select(QStringLiteral("SELECT count(*) FROM 'TimeTracking'"));
    FUZZ_CHECK(count, db.error().message);
    const int storedRows = count->column(0).toInt();

    const ShowMode mode{lines.value(0).contains(u'p'), lines.value(0).contains(u'd')};
    TimeRegistration reg = timeEntries::load(db, 1, mode);
    FUZZ_CHECK(reg.entries && reg.entries->size() == storedRows, context);
    TimeEntriesModel model;
    model.setEntries(*reg.entries, reg.texts, reg.roundingSteps);
    const QVector<printData> rows = timesheet::createExportList(model, mode);
    FUZZ_CHECK(rows.size() == storedRows, context);
    int lineBreaks = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (mode.projects && mode.description
            && model.cell(row, TimeEntriesModel::ProjectsAndComments).contains(QLatin1String(". ")))
            ++lineBreaks;
    }
    const QString html = cmnFunc::getHTMLlist(db, 1, rows);
    checkMarkup(html, rows, lineBreaks, context);
    FUZZ_CHECK(cmnFunc::getHTMLlist(db, 1, model, mode) == html, context);
}

void sheetFromTexts(const QStringList &lines, const QString &context)
{
    QVector<printData> rows;
    for (int first = 5; first < lines.size() && rows.size() < maxEntries; first += 5) {
        printData row;
        row.clock_in = lines.value(first);
        row.clock_out = lines.value(first + 1);
        row.hours = lines.value(first + 2);
        row.break_f = lines.value(first + 3);
        row.desc = lines.value(first + 4).toHtmlEscaped();
        rows.append(row);
    }
    const QString html = timesheet::document({lines.value(1), lines.value(2)}, 1, rows);
    checkMarkup(html, rows, 0, context);
    FUZZ_CHECK(html.contains(QStringLiteral("Time sheet for ") + lines.value(1).toHtmlEscaped() + QStringLiteral(" - Id: 1")), html);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startCoreApplication();
    DbConnection &db = database();
    db.setDatabaseFile(QStringLiteral(":memory:"));
    const Statements &sql = db.statements();
    for (const QString &statement : {sql.createEmployees, sql.createTimeTracking, sql.createSettings}) {
        db.execute(statement);
        FUZZ_CHECK(!db.error().isSet, db.error().message);
    }
    for (const QString &statement : sql.rev1 + sql.rev2)
        db.execute(statement);
    FUZZ_CHECK(!db.error().isSet, db.error().message);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::utf8(data, size);
    const QStringList lines = text.split(u'\n');
    sheetFromDataFile(lines, text);
    sheetFromTexts(lines, text);
    return 0;
}
