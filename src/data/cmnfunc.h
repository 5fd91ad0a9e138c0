#pragma once

#include <QHash>
#include <QString>

class DbConnection;
class EntryRows;

// Functions several windows share. The ones that show a window live in ui/cmnfuncui.h.
namespace cmnFunc {

// Base64 of the MD5 digest of the UTF-8 bytes: always 24 characters ending in "==".
QString GenerateHash(const QString &text);
// Empty when no project has that id or the data file cannot be used.
QString getProjectNameById(DbConnection &db, int id);
// Every project's name by id, read with one query.
QHash<int, QString> projectNames(DbConnection &db);
// The same from the rows of that query (id, name).
QHash<int, QString> projectNames(EntryRows &rows);
// The content of one serialized element, cut by the length of its name.
QString removeXmlTag(const QString &element, int nameLength);
// The schema revision text; empty when the file has none; "none" when it cannot be read.
QString getDbVersion(DbConnection &db);

} // namespace cmnFunc
