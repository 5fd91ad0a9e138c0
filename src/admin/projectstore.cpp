/*
 * Reads and changes the Projects table through the connection's statements and turns the
 * connection's error state into a return value. load and find map each result row to a Project by
 * column name. add, update and remove run one statement each and hand back the error it left, if
 * any.
 */
#include "projectstore.h"

namespace projectStore {
namespace {

// Read right after a statement; nullopt when the connection has no error set.
std::optional<DbError> outcome(const DbConnection &db)
{
    if (db.error().isSet)
        return db.error();
    return std::nullopt;
}

// An empty field is stored as the empty text it shows, not as NULL.
QString asTyped(const QString &text)
{
    // A null QString becomes "", and an empty but non-null one passes through unchanged.
    return text.isNull() ? QStringLiteral("") : text;
}

Project projectAt(const DbResult &row)
{
    return {row.column(QStringLiteral("id")), row.column(QStringLiteral("name")),
            row.column(QStringLiteral("desc"))};
}

} // namespace

std::optional<QList<Project>> load(DbConnection &db)
{
    if (!db.openOrCreate())
        return std::nullopt;
    QList<Project> projects;
    auto result = db.select(db.statements().projectsAll);
    if (!result)
        return projects;
    for (; !result->eof(); result->moveNext())
        projects << projectAt(*result);
    return projects;
}

std::optional<Project> find(DbConnection &db, int id)
{
    // The int id is put into the statement text with arg, so only digits reach it.
    auto result = db.select(db.statements().projectById.arg(id));
    if (!result || result->eof())
        return std::nullopt;
    return projectAt(*result);
}

std::optional<DbError> add(DbConnection &db, const QString &name, const QString &desc)
{
    db.insertRecord(QStringLiteral("Projects"),
                    {{QStringLiteral("name"), asTyped(name)}, {QStringLiteral("desc"), asTyped(desc)}});
    return outcome(db);
}

std::optional<DbError> update(DbConnection &db, int id, const QString &name, const QString &desc)
{
    db.execute(db.statements().projectUpdate.arg(id), {asTyped(name), asTyped(desc)});
    return outcome(db);
}

std::optional<DbError> remove(DbConnection &db, int id)
{
    db.execute(db.statements().projectDelete.arg(id));
    return outcome(db);
}

} // namespace projectStore
