#include "fixtures.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

#include <functional>

namespace fixtures {
namespace {

void withDatabase(const QString &path, const std::function<void(QSqlDatabase &)> &work)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

QString file(const QString &name)
{
    return QStringLiteral(QUORVEL_FIXTURE_DIR) + u'/' + name;
}

void buildFromScript(const QString &name, const QString &path)
{
    QFile script(file(name + QStringLiteral(".sql")));
    if (!script.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    QString text;
    for (const QString &line : QString::fromUtf8(script.readAll()).split(u'\n')) {
        if (!line.startsWith(QLatin1String("--")))
            text += line + u'\n';
    }
    withDatabase(path, [&](QSqlDatabase &db) {
        for (const QString &statement : text.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            QSqlQuery q(db);
            if (!q.exec(statement))
                qFatal("fixture %s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
        }
    });
}

void exec(const QString &path, const QString &sql, const QVariantList &values)
{
    withDatabase(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec())
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    });
}

QList<QStringList> rows(const QString &path, const QString &sql)
{
    QList<QStringList> result;
    withDatabase(path, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).toString());
            result << row;
        }
    });
    return result;
}

QString scalar(const QString &path, const QString &sql)
{
    const QList<QStringList> r = rows(path, sql);
    return r.isEmpty() || r.first().isEmpty() ? QStringLiteral("<none>") : r.first().first();
}

} // namespace fixtures
