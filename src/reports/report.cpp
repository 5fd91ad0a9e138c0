/*
 * Counts finished time entries into a two-dimensional table of hours. read and readEmployee start
 * a Table and the SQL that selects its entries; count opens the store, reads the rounding and the
 * project and employee names, then turns each entry row into net steps and hands it to Counter.
 * Counter splits each entry among its projects and sums the pieces by row key and column key;
 * finish sorts those keys, labels them and lays the sums out as a dense grid. Table's methods add
 * rows and columns and turn units into hours and text, and textRows makes the grid of strings with
 * totals.
 */
#include "report.h"

#include "clock/projectparts.h"
#include "data/cmnfunc.h"
#include "data/dbfault.h"
#include "data/entryrows.h"
#include "data/hours.h"
#include "data/localseconds.h"
#include "data/numbers.h"
#include "data/sqldatetime.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace reports {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("reports", text);
}

// The four things a row or column can stand for; each Grouping picks one for rows and one for
// columns.
enum class Dimension { Project, Employee, Week, Day };

Dimension rowDimension(Grouping g)
{
    return g == Grouping::ProjectEmployee || g == Grouping::ProjectWeek ? Dimension::Project : Dimension::Employee;
}

Dimension columnDimension(Grouping g)
{
    switch (g) {
    case Grouping::ProjectEmployee:
        return Dimension::Employee;
    case Grouping::EmployeeDay:
        return Dimension::Day;
    default:
        return Dimension::Week;
    }
}

QString dimensionHeading(Dimension d)
{
    switch (d) {
    case Dimension::Project:
        return tr("Project");
    case Dimension::Employee:
        return tr("Employee");
    case Dimension::Week:
        return tr("Week");
    case Dimension::Day:
        return tr("Day");
    }
    return {};
}

// The key of a project (its id; 0 for "No project"), an employee (their id) or a week or day
// (the Julian day of its first day).
using Key = qint64;
constexpr Key noProject = 0;

// Folds entries into cells by the keys of their row and column.
class Counter {
    // Its texts are catalogued under the class, where lupdate finds them.
    static QString tr(const char *text) { return QCoreApplication::translate("reports::Counter", text); }

public:
    Counter(Grouping grouping, int steps, QHash<int, QString> projects)
        : m_grouping(grouping), m_steps(steps), m_projects(std::move(projects))
    {
    }

    // netSteps is the entry's net time in rounding steps, and day is the day its clock-in is
    // counted on.
    void add(qint64 employee, const QDate &day, qint64 netSteps, const projectParts::Ids &ids)
    {
        // The projects that still exist, each once: a deleted one has no name to bill.
        projectParts::Ids named;
        for (int id : ids) {
            if (id > 0 && m_projects.contains(id) && !named.contains(id))
                named.append(id);
        }
        if (named.isEmpty())
            named.append(noProject);
        // Steps become units, the finer amount the cells sum, so an entry split among projects
        // loses less to rounding.
        const qint64 units = netSteps * unitsPerStep;
        const qint64 count = named.size();
        // Equal shares; beyond twelve projects the few units left go one each to the first.
        const qint64 share = units / count;
        // Division truncates toward zero, so left keeps the remainder with the sign of units: 10
        // units over 3 projects give shares of 3 with 1 left and the first project gets 4; -10
        // gives -3 each and the first gets -4.
        qint64 left = units - share * count;
        const bool byProject = rowDimension(m_grouping) == Dimension::Project
            || columnDimension(m_grouping) == Dimension::Project;
        // When neither rows nor columns are projects, the whole entry goes into one cell once, as
        // the project plays no part in its keys.
        const int parts = byProject ? int(count) : 1;
        for (int i = 0; i < parts; ++i) {
            qint64 part = byProject ? share : units;
            if (byProject && left != 0) {
                part += left > 0 ? 1 : -1;
                left += left > 0 ? -1 : 1;
            }
            const Key project = named.at(i);
            m_cells[{key(rowDimension(m_grouping), employee, day, project),
                     key(columnDimension(m_grouping), employee, day, project)}] += part;
        }
    }

    // Meant to run after every add; table keeps what count already filled in and receives its
    // rows, columns and cells.
    Table finish(Table table, const QHash<qint64, QString> &employees) const
    {
        QList<Key> rows, columns;
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            rows << it.key().first;
            columns << it.key().second;
        }
        const auto sorted = [&](QList<Key> &keys, Dimension d) {
            // Sorting by key first puts weeks and days in calendar order and drops repeats; names
            // are then ordered over that.
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            // People and projects read best by name; "No project" comes last.
            if (d == Dimension::Project || d == Dimension::Employee) {
                std::stable_sort(keys.begin(), keys.end(), [&](Key a, Key b) {
                    // Puts noProject after every other project: the comparison is true only when b
                    // alone is noProject.
                    if (d == Dimension::Project && (a == noProject || b == noProject))
                        return b == noProject && a != noProject;
                    return label(d, a, employees).localeAwareCompare(label(d, b, employees)) < 0;
                });
            }
        };
        sorted(rows, rowDimension(m_grouping));
        sorted(columns, columnDimension(m_grouping));
        QHash<Key, int> rowAt, columnAt;
        for (int i = 0; i < rows.size(); ++i) {
            rowAt.insert(rows[i], i);
            table.rows << label(rowDimension(m_grouping), rows[i], employees);
        }
        for (int i = 0; i < columns.size(); ++i) {
            columnAt.insert(columns[i], i);
            table.columns << label(columnDimension(m_grouping), columns[i], employees);
        }
        // Cells start at zero, so a row and column pair with no entries reads as zero hours.
        table.cells = QVector<QVector<qint64>>(rows.size(), QVector<qint64>(columns.size(), 0));
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
            table.cells[rowAt.value(it.key().first)][columnAt.value(it.key().second)] = it.value();
        return table;
    }

private:
    static Key key(Dimension d, qint64 employee, const QDate &day, Key project)
    {
        switch (d) {
        case Dimension::Project:
            return project;
        case Dimension::Employee:
            return employee;
        case Dimension::Week:
            // Qt numbers Monday as 1, so a week's key is the Julian day of its Monday: a Wednesday
            // subtracts 2.
            return day.toJulianDay() - (day.dayOfWeek() - 1);
        case Dimension::Day:
            return day.toJulianDay();
        }
        return 0;
    }

    QString label(Dimension d, Key key, const QHash<qint64, QString> &employees) const
    {
        switch (d) {
        case Dimension::Project:
            return key == noProject ? tr("No project") : m_projects.value(int(key));
        case Dimension::Employee: {
            const auto it = employees.constFind(key);
            // An id with no employee row gets a label with the id, so hours of removed employees
            // stay visible.
            if (it == employees.cend())
                return tr("Deleted employee (Id: %1)").arg(key);
            return it.value();
        }
        case Dimension::Week: {
            const QDate monday = QDate::fromJulianDay(key);
            // A week shows its ISO week number and the date of its Monday.
            return tr("Week %1 (%2)").arg(monday.weekNumber()).arg(QLocale().toString(monday, QLocale::ShortFormat));
        }
        case Dimension::Day:
            return QLocale().toString(QDate::fromJulianDay(key), QLocale::ShortFormat);
        }
        return {};
    }

    Grouping m_grouping;
    int m_steps;
    QHash<int, QString> m_projects;
    QHash<QPair<Key, Key>, qint64> m_cells;
};

// A name that two employees or two projects share gets their ids, so rows never mislead.
template <typename Id>
void tellApart(QHash<Id, QString> &names)
{
    // Counts how often each name occurs; every name used more than once gets its id appended, so
    // two employees of the same name become two distinct rows.
    QHash<QString, int> uses;
    for (const QString &name : std::as_const(names))
        ++uses[name];
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (uses.value(it.value()) > 1)
            it.value() = tr("%1 (Id: %2)").arg(it.value()).arg(it.key());
    }
}

QHash<qint64, QString> employeeNames(DbConnection &db, std::optional<DbError> &error)
{
    QHash<qint64, QString> names;
    auto people = db.select(db.statements().employeesById);
    // On failure the error is recorded and an empty list returned; count checks the error before
    // using any name.
    if (!people) {
        error = db.error();
        return names;
    }
    for (; !people->eof(); people->moveNext())
        names.insert(people->value(0).toLongLong(), people->column(1));
    tellApart(names);
    return names;
}

Table count(DbConnection &db, Table table, const QString &sql)
{
    if (!db.openOrCreate()) {
        table.error = db.error();
        return table;
    }
    // When the rounding setting cannot be read, the Table's own roundingSteps stays in effect.
    if (auto r = db.select(db.statements().rounding))
        table.roundingSteps = hours::roundingSteps(r->column(QStringLiteral("value")));
    QHash<int, QString> projects = cmnFunc::projectNames(db);
    tellApart(projects);
    const QHash<qint64, QString> employees = employeeNames(db, table.error);
    if (table.error)
        return table;
    // Empty when the table's employeeId names no employee.
    table.employeeName = employees.value(table.employeeId);

    std::optional<EntryRows> r = EntryRows::select(db, sql);
    if (!r) {
        table.error = db.error();
        return table;
    }
    const int cEmployee = r->columnIndex("emp_id");
    const int cIn = r->columnIndex("clock_in");
    const int cOut = r->columnIndex("clock_out");
    const int cBreak = r->columnIndex("break");
    const int cProjects = r->columnIndex("projects");

    Counter counter(table.grouping, table.roundingSteps, projects);
    LocalSeconds localSeconds;
    // Rows repeat a few breaks: each is read as text once.
    QHash<qint64, QString> breakTexts;
    QString otherBreak;
    while (r->next()) {
        const QByteArrayView out = r->bytes(cOut);
        // No clock-out means the entry is still running; it only adds to openEntries, which the
        // footer reports.
        if (out.isEmpty()) {
            ++table.openEntries;
            continue;
        }
        ++table.countedEntries;
        QDate inDate, outDate;
        QTime inTime, outTime;
        const bool inRead = sqlDateTime::parse(r->bytes(cIn), inDate, inTime);
        const bool outRead = sqlDateTime::parse(out, outDate, outTime);
        // As in the window: an unreadable moment counts as finished with no gross time.
        const qint64 seconds = inRead && outRead ? localSeconds.between(inDate, inTime, outDate, outTime) : 0;
        // Integer breaks keep their text in breakTexts keyed by minutes; any other break text is
        // copied into otherBreak, and breakText points at whichever applies.
        const QString *breakText = &otherBreak;
        if (const std::optional<qint64> minutes = r->integer(cBreak)) {
            auto it = breakTexts.find(*minutes);
            if (it == breakTexts.end())
                it = breakTexts.insert(*minutes, r->text(cBreak));
            breakText = &it.value();
        } else {
            otherBreak = r->text(cBreak);
        }
        const hours::EntrySteps steps = hours::entrySteps(seconds, *breakText, table.roundingSteps);
        // An unreadable clock-in still names its day when its date part reads.
        if (!inRead)
            inDate = QDate::fromString(QString::fromLatin1(r->bytes(cIn).first(qMin<qsizetype>(10, r->bytes(cIn).size()))),
                                       Qt::ISODate);
        // With no readable date at all the entry falls on the table's from date, or on 1 January
        // of year 1 when the table has no valid from.
        if (!inDate.isValid())
            inDate = table.from.isValid() ? table.from : QDate(1, 1, 1);
        const QByteArrayView stored = r->bytes(cProjects);
        projectParts::Ids ids;
        // Small encodings are read from their fixed array of small->count() ids; others are
        // decoded by projectParts::ids.
        if (const auto small = projectParts::smallIds(stored)) {
            for (int i = 0, n = small->count(); i < n; ++i)
                ids.append(small->ids[i]);
        } else {
            ids = projectParts::ids(stored);
        }
        counter.add(r->id(cEmployee), inDate, steps.net, ids);
    }
    // A read that fails partway discards the counts so far: the table goes back with the error and
    // without rows.
    if (r->failed()) {
        DbError error;
        error.isSet = true;
        error.code = r->failureCode();
        error.message = db.error().message;
        table.error = error;
        return table;
    }
    return counter.finish(std::move(table), employees);
}

} // namespace

qint64 Table::rowTotal(int row) const
{
    qint64 sum = 0;
    for (qint64 units : cells.at(row))
        sum += units;
    return sum;
}

qint64 Table::columnTotal(int column) const
{
    qint64 sum = 0;
    for (const auto &row : cells)
        sum += row.at(column);
    return sum;
}

// Adds the row totals in exact units, so the grand total equals the sum of every cell.
qint64 Table::total() const
{
    qint64 sum = 0;
    for (int row = 0; row < cells.size(); ++row)
        sum += rowTotal(row);
    return sum;
}

// A unit is 1/(roundingSteps × unitsPerStep) of an hour.
double Table::hours(qint64 units) const
{
    return double(units) / (double(roundingSteps) * double(unitsPerStep));
}

QString Table::text(qint64 units) const
{
    // Units become hundredths of an hour only when shown, so a total, summed in units, can differ
    // from the sum of the shown cell figures.
    const qint64 hundredths = numbers::roundRatio(units * 100, qint64(roundingSteps) * unitsPerStep);
    return numbers::stepsText(hundredths, 100);
}

QString rowHeading(Grouping grouping)
{
    return dimensionHeading(rowDimension(grouping));
}

QString columnHeading(Grouping grouping)
{
    return dimensionHeading(columnDimension(grouping));
}

QString groupingName(Grouping grouping)
{
    switch (grouping) {
    case Grouping::ProjectEmployee:
        return tr("Project and employee");
    case Grouping::EmployeeWeek:
        return tr("Employee and week");
    case Grouping::ProjectWeek:
        return tr("Project and week");
    case Grouping::EmployeeDay:
        return tr("Employee and day");
    }
    return {};
}

QString countingRule(const Table &table)
{
    QString rule = tr("Hours are each finished entry's net hours as the time registration window shows them, "
                      "rounded to 1/%1 hour, counted on the day of its clock-in. An entry filed in several "
                      "projects is split equally among those that still exist; an entry in no project, or only "
                      "in deleted projects, counts under \"No project\". Figures are shown to the hundredth; "
                      "totals are added before that.")
                       .arg(table.roundingSteps);
    rule += u' ';
    // %n with the count picks the plural form for the number of open entries.
    rule += QCoreApplication::translate("reports", "Entries still open are not counted (%n this time).", nullptr,
                                        table.openEntries);
    return rule;
}

Table read(DbConnection &db, Grouping grouping, const QDate &from, const QDate &to)
{
    // Entries are selected from the start of from up to the start of the day after to, so to
    // counts as a whole day.
    Table table;
    table.grouping = grouping;
    table.from = from;
    table.to = to;
    // The days are the program's own texts, digits and hyphens only.
    return count(db, std::move(table),
                 db.statements().reportEntries.arg(sqlDateTime::dayStart(from), sqlDateTime::dayStart(to.addDays(1))));
}

Table readEmployee(DbConnection &db, qint64 employeeId, Grouping grouping)
{
    Table table;
    table.grouping = grouping;
    table.employeeId = employeeId;
    // No dates here: the employee report counts every entry, and the employee's id, a number, is
    // placed into the statement.
    return count(db, std::move(table), db.statements().reportEmployeeEntries.arg(employeeId));
}

// The first line holds the row heading, each column's label and Total; each row follows with its
// label, cell texts and row total, and the last line holds the column totals and the grand total.
// An empty table still yields the heading and totals lines.
QList<QStringList> textRows(const Table &table)
{
    QList<QStringList> rows;
    QStringList heading{rowHeading(table.grouping)};
    heading << table.columns << tr("Total");
    rows << heading;
    for (int row = 0; row < table.rows.size(); ++row) {
        QStringList line{table.rows.at(row)};
        for (qint64 units : table.cells.at(row))
            line << table.text(units);
        line << table.text(table.rowTotal(row));
        rows << line;
    }
    QStringList totals{tr("Total")};
    for (int column = 0; column < table.columns.size(); ++column)
        totals << table.text(table.columnTotal(column));
    totals << table.text(table.total());
    rows << totals;
    return rows;
}

} // namespace reports
