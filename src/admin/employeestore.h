#pragma once

#include "data/dbconnection.h"

#include <QList>
#include <QString>

#include <optional>

// The statements of the employee administration. Each expects an open connection; writes
// return the error state of the write itself, so the window decides what to show.
namespace employeeStore {

// One employee as the list shows it, every column as text.
struct Employee {
    QString id;
    QString fullname;
    QString ssn;
};

// Every employee, in the order the file returns them. None when the select failed.
std::optional<QList<Employee>> allEmployees(DbConnection &db);
// One row per open entry, so an employee clocked in twice appears twice. None on failure.
std::optional<QList<Employee>> clockedIn(DbConnection &db);
// None when no employee has that id or the select failed.
std::optional<Employee> employee(DbConnection &db, qint64 id);

// A new employee starts with the hash of the empty password.
DbError add(DbConnection &db, const QString &fullname, const QString &ssn);
// Changes name and number only; password and entries stay.
DbError update(DbConnection &db, qint64 id, const QString &fullname, const QString &ssn);
// The employee and every entry of theirs, both or neither; the entries stay in the history.
DbError remove(DbConnection &db, qint64 id);

} // namespace employeeStore
