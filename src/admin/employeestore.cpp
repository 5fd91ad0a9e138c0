/*
 * Reads and writes employees through statements the connection supplies. The three reads share one
 * helper that turns result rows into Employee values by column name. add and update each run a
 * single write and announce the change to other terminals only when that write succeeded. remove
 * records the deletion in the history, deletes the employee and their entries, and announces, all
 * inside one transaction whose steps stop at the first failure.
 */
#include "employeestore.h"

#include "data/appclock.h"
#include "data/cmnfunc.h"
#include "data/history.h"
#include "data/sqldatetime.h"
#include "data/storechanges.h"

namespace employeeStore {
namespace {

// Empty fields are stored as empty text, never as NULL.
QString text(const QString &value)
{
    // A null QString becomes a non-null empty one, so the bound value is text rather than NULL.
    return value.isNull() ? QStringLiteral("") : value;
}

std::optional<QList<Employee>> employees(DbConnection &db, const QString &sql)
{
    auto result = db.select(sql);
    if (!result)
        return std::nullopt;
    // Indexes are looked up once by name, so the column order of each statement does not matter.
    const int id = result->columnIndex(QStringLiteral("id"));
    const int fullname = result->columnIndex(QStringLiteral("fullname"));
    const int ssn = result->columnIndex(QStringLiteral("ssn"));
    QList<Employee> rows;
    for (; !result->eof(); result->moveNext())
        rows.append({result->column(id), result->column(fullname), result->column(ssn)});
    return rows;
}

// A single statement commits by itself, so the other terminals are told after it; the
// outcome is the write's own.
DbError announced(DbConnection &db)
{
    // Read before announce runs, so what is returned is the write's own error state.
    const DbError written = db.error();
    if (!written.isSet)
        storeChanges::announce(db);
    return written;
}

} // namespace

std::optional<QList<Employee>> allEmployees(DbConnection &db)
{
    return employees(db, db.statements().employeesAll);
}

std::optional<QList<Employee>> clockedIn(DbConnection &db)
{
    return employees(db, db.statements().employeesClockedIn);
}

std::optional<Employee> employee(DbConnection &db, qint64 id)
{
    // A failed select and an unknown id both give nullopt; if several rows came back, the first is
    // used.
    auto rows = employees(db, db.statements().employeeById.arg(id));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

DbError add(DbConnection &db, const QString &fullname, const QString &ssn)
{
    db.insertRecord(QStringLiteral("Employees"),
                    {{QStringLiteral("fullname"), text(fullname)},
                     {QStringLiteral("password"), cmnFunc::GenerateHash(QString())},
                     {QStringLiteral("ssn"), text(ssn)}});
    return announced(db);
}

DbError update(DbConnection &db, qint64 id, const QString &fullname, const QString &ssn)
{
    db.execute(db.statements().employeeUpdate.arg(id), {text(fullname), text(ssn)});
    return announced(db);
}

DbError remove(DbConnection &db, qint64 id)
{
    // No answer means whether history is kept could not be read; then nothing is deleted and the
    // connection's error is returned.
    const auto kept = history::isKept(db);
    if (!kept)
        return db.error();
    // One moment is taken before the transaction, so every history entry of this deletion carries
    // the same time.
    const QString moment = sqlDateTime::format(appClock::now());
    // Each failing step returns false at once so later steps do not run; announce comes last, so
    // it runs only after both deletes succeeded.
    db.transaction([&] {
        // First, while the employee's name can still be read: the entries stay traceable.
        if (!history::recordDeletions(db, *kept, id, history::Who::Administrator,
                                      history::Action::EmployeeDeleted, moment))
            return false;
        db.execute(db.statements().employeeDelete.arg(id));
        if (db.error().isSet)
            return false;
        db.execute(db.statements().employeeEntriesDelete.arg(id));
        return !db.error().isSet && storeChanges::announce(db);
    });
    // The connection's error state after the transaction is the result; it is unset only when
    // every step succeeded.
    return db.error();
}

} // namespace employeeStore
