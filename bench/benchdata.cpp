/*
 * Writes a benchmark SQLite file directly through the sqlite3 C API. Writing goes through a small
 * Writer that runs statements and one prepared insert at a time; after its first error it does no
 * further work and keeps the error message. generate creates the app's current layout and then
 * inserts employees and projects. For each weekday it adds one entry per employee, with random
 * times, comments and project lists. A fixed-seed generator makes the same shape produce the same
 * file on every run. Everything runs inside one transaction, and Shape formats the data's size for
 * figure titles.
 */
#include "benchdata.h"

#include "data/cmnfunc.h"
#include "data/statements.h"

#include "config.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>

#include <sqlite3.h>

#include <array>
#include <random>

namespace benchData {
namespace {

const std::array firstNames = {"Anna", "Bernd", "Clara", "David", "Elena", "Felix", "Greta",
                               "Hanno", "Ilse", "Jonas"};
const std::array lastNames = {"Albers", "Brandt", "Conrad", "Dreher", "Ebert"};
const std::array words = {"meeting", "with", "the", "customer", "about", "invoices", "review",
                          "of", "drawings", "site", "visit", "planning", "next", "week", "order",
                          "parts", "call", "supplier", "report", "update"};

// Only the first failure's message is kept. After it, exec and row do nothing and prepare only
// finalizes the old statement, so the caller checks error() once at the end.
class Writer {
public:
    explicit Writer(const QString &path)
    {
        // A failed open is recorded, and every later call then skips its work.
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail();
    }
    ~Writer()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }

    void exec(const QString &sql)
    {
        if (m_error.isEmpty() && sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }

    // Prepares the insert that the following row() calls fill.
    void prepare(const char *sql)
    {
        // Finalizes the previous insert before preparing the next, so at most one prepared
        // statement is alive and the destructor releases it.
        sqlite3_finalize(m_insert);
        m_insert = nullptr;
        if (m_error.isEmpty() && sqlite3_prepare_v2(m_db, sql, -1, &m_insert, nullptr) != SQLITE_OK)
            fail();
    }

    // Binds the values in order (a null QByteArray binds NULL) and runs the insert.
    void row(std::initializer_list<QByteArray> values)
    {
        if (!m_error.isEmpty())
            return;
        // SQLite numbers its parameters from 1. SQLITE_TRANSIENT makes SQLite copy each value,
        // because the QByteArrays are temporaries.
        int i = 1;
        for (const QByteArray &v : values) {
            if (v.isNull())
                sqlite3_bind_null(m_insert, i++);
            else
                sqlite3_bind_text(m_insert, i++, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(m_insert) != SQLITE_DONE)
            fail();
        // The reset lets the same statement run again with the next row's bindings, which replace
        // these.
        sqlite3_reset(m_insert);
    }

    const QString &error() const { return m_error; }

private:
    void fail() { m_error = QString::fromUtf8(sqlite3_errmsg(m_db)); }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    QString m_error;
};

// Gives the text form stored in the time columns, for example "2016-01-04 07:42:10".
QByteArray moment(const QDate &date, const QTime &time)
{
    return date.toString(u"yyyy-MM-dd").toLatin1() + ' ' + time.toString(u"HH:mm:ss").toLatin1();
}

// Adds random words until the text reaches at least 36 characters, so each comment is between 36
// characters and that plus one more word long.
QByteArray comment(std::mt19937 &random)
{
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    QByteArray text = words[pick(random)];
    while (text.size() < 36) {
        text += ' ';
        text += words[pick(random)];
    }
    return text;
}

// Picks 0 to 3 distinct project ids from 1 to projects, each followed by ';', for example "3;17;".
// A repeated draw is retried.
QByteArray projectsList(std::mt19937 &random)
{
    std::uniform_int_distribution<int> count(0, 3);
    std::uniform_int_distribution<int> id(1, projects);
    QByteArray list(""); // no project is stored as the empty list, not NULL
    QList<int> chosen;
    for (int n = count(random); chosen.size() < n;) {
        const int p = id(random);
        if (chosen.contains(p))
            continue;
        chosen << p;
        list += QByteArray::number(p) + ';';
    }
    return list;
}

} // namespace

QString Shape::name() const
{
    // The English locale adds group separators, so 2000 shows as "2,000".
    const QLocale english(QLocale::English);
    return QStringLiteral("%1 x %2 entries").arg(english.toString(employees), english.toString(entriesPerEmployee));
}

QString Shape::measuredName() const
{
    return QStringLiteral("%1, employee %2's %3 entries")
        .arg(name())
        .arg(measured())
        .arg(QLocale(QLocale::English).toString(entriesPerEmployee));
}

QString generate(const QString &path, const Shape &shape)
{
    const int employees = shape.employees;
    const int entriesPerEmployee = shape.entriesPerEmployee;
    Writer db(path);
    // The whole file is one transaction. After a failure, exec skips the COMMIT as well.
    db.exec(QStringLiteral("BEGIN"));

    // The layout exactly as a new file gets it and the two upgrades bring it up to date.
    const Statements &sql = statementsFor(Dialect::SQLite);
    for (const QString &statement : sql::initialLayout(sql) + sql.rev1 + sql.rev2)
        db.exec(statement);

    // The fixed seed makes every run with the same shape write the same rows.
    std::mt19937 random(20240601);

    db.prepare("INSERT INTO 'Employees' (fullname, password, ssn) VALUES (?, ?, ?)");
    // The hash is computed once and shared by every employee.
    const QByteArray password = cmnFunc::GenerateHash(QStringLiteral("secret")).toLatin1();
    for (int e = 0; e < employees; ++e) {
        // e = 12 gives firstNames[2] and lastNames[1], "Clara Brandt". Names repeat after 50
        // employees.
        const QByteArray name = QByteArray(firstNames[e % firstNames.size()]) + ' '
            + lastNames[(e / firstNames.size()) % lastNames.size()];
        db.row({name, password, QByteArray::number(100000 + e)});
    }

    db.prepare("INSERT INTO 'Projects' (name, [desc]) VALUES (?, ?)");
    for (int p = 1; p <= projects; ++p)
        db.row({"Project " + QByteArray::number(p), "Work for customer " + QByteArray::number(p)});

    // Day by day, everyone clocks in and out, so an employee's rows spread over the whole file.
    db.prepare("INSERT INTO 'TimeTracking' (emp_id, clock_in, clock_out, [desc], [break], projects) "
               "VALUES (?, ?, ?, ?, ?, ?)");
    // Clock-in falls between 07:00:00 and 09:59:00, a shift lasts 6 to 10 hours, and a break is 0
    // to 60 in steps of 5.
    std::uniform_int_distribution<int> startSecond(7 * 3600, 9 * 3600 + 59 * 60);
    std::uniform_int_distribution<int> lengthSeconds(6 * 3600, 10 * 3600);
    std::uniform_int_distribution<int> breakSteps(0, 12);
    QDate day(2016, 1, 4);
    // Each day adds one entry per employee, so entriesPerEmployee is also the number of working
    // days. Ids 1..employees match the employees inserted above into the fresh table.
    for (int d = 0; d < entriesPerEmployee; ++d, day = day.addDays(1)) {
        while (day.dayOfWeek() > 5)
            day = day.addDays(1);
        for (int e = 1; e <= employees; ++e) {
            const QTime in = QTime(0, 0).addSecs(startSecond(random));
            const QTime out = in.addSecs(lengthSeconds(random));
            // On the last day only, every openEvery-th employee and the measured one get an open
            // entry with NULL clock-out and break. With 50 employees the measured one is 5 * (50 /
            // 5 / 2) = 25.
            const bool open = d == entriesPerEmployee - 1 && (e % openEvery == 0 || e == shape.measured());
            db.row({QByteArray::number(e), moment(day, in), open ? QByteArray() : moment(day, out),
                    comment(random), open ? QByteArray() : QByteArray::number(5 * breakSteps(random)),
                    projectsList(random)});
        }
    }

    // The open step of current builds adds this index; made here too so that figures taken
    // before and after that change read the rows the same way.
    db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS TimeTracking_emp_id ON TimeTracking(emp_id)"));
    db.exec(QStringLiteral("COMMIT"));
    // Empty when every step succeeded, otherwise the first SQLite error message.
    return db.error();
}

} // namespace benchData
