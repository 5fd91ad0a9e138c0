/*
 * Small helpers on the data file: a hash text, project names by id, the inner text of one
 * serialized element and the stored schema revision. The database helpers open the connection
 * themselves and answer with an empty value or "none" rather than an error.
 */
#include "cmnfunc.h"

#include "dbconnection.h"
#include "entryrows.h"
#include "schema.h"

#include <QCryptographicHash>

#include <limits>

namespace cmnFunc {

QString GenerateHash(const QString &text)
{
    // Hashes the UTF-8 bytes, so equal texts give equal results whatever their original encoding.
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toBase64());
}

QString getProjectNameById(DbConnection &db, int id)
{
    QString name;
    if (!db.openOrCreate())
        return name;
    auto result = db.select(db.statements().projectName.arg(id));
    if (!result)
        return name;
    // Should several rows come back, the name of the last one is kept.
    for (; !result->eof(); result->moveNext())
        name = result->column(QStringLiteral("name"));
    return name;
}

QHash<int, QString> projectNames(DbConnection &db)
{
    auto rows = EntryRows::select(db, db.statements().projectNames);
    return rows ? projectNames(*rows) : QHash<int, QString>();
}

QHash<int, QString> projectNames(EntryRows &rows)
{
    QHash<int, QString> names;
    while (rows.next()) {
        // An id no int holds names no project that a list can refer to.
        const qint64 id = rows.id(0);
        if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())
            names.insert(int(id), rows.text(1));
    }
    return names;
}

QString removeXmlTag(const QString &element, int nameLength)
{
    // The two tags take 2 × nameLength + 5 characters: "<name>x</name>" has 14 characters,
    // nameLength 4 gives 13, and mid(6, 1) returns "x". Shorter input or a negative length gives
    // an empty text.
    const qsizetype tags = qsizetype(nameLength) * 2 + 5;
    if (nameLength < 0 || element.size() < tags)
        return {};
    return element.mid(nameLength + 2, element.size() - tags);
}

QString getDbVersion(DbConnection &db)
{
    if (!db.openOrCreate())
        return QStringLiteral("none");
    auto result = db.select(db.statements().selectDbVersion);
    if (!result)
        return QStringLiteral("none");
    return result->column(QStringLiteral("value"));
}

} // namespace cmnFunc
