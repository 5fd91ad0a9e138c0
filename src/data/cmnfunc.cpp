#include "cmnfunc.h"

#include "dbconnection.h"
#include "schema.h"

#include <QCryptographicHash>

namespace cmnFunc {

QString GenerateHash(const QString &text)
{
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
    for (; !result->eof(); result->moveNext())
        name = result->column(QStringLiteral("name"));
    return name;
}

QHash<int, QString> projectNames(DbConnection &db)
{
    QHash<int, QString> names;
    if (!db.openOrCreate())
        return names;
    auto result = db.select(db.statements().projectNames);
    if (!result)
        return names;
    for (; !result->eof(); result->moveNext())
        names.insert(result->value(0).toInt(), result->column(1));
    return names;
}

QString removeXmlTag(const QString &element, int nameLength)
{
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
