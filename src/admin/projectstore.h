#pragma once

#include "data/dbconnection.h"

#include <QList>
#include <QString>

#include <optional>

// The projects employees assign their entries to. Names and descriptions travel as bound
// values, so they are stored exactly as typed.
namespace projectStore {

struct Project {
    QString id;
    QString name;
    QString desc;
};

// Every project in the order the file returns them. nullopt when the data file cannot be
// opened; an empty list when the select failed (the connection's error state says so).
std::optional<QList<Project>> load(DbConnection &db);
// The project with that id; nullopt when there is none or it could not be read.
std::optional<Project> find(DbConnection &db, int id);

// Each returns the error of its statement.
std::optional<DbError> add(DbConnection &db, const QString &name, const QString &desc);
std::optional<DbError> update(DbConnection &db, int id, const QString &name, const QString &desc);
std::optional<DbError> remove(DbConnection &db, int id);

} // namespace projectStore
