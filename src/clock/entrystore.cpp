#include "entrystore.h"

#include "dialogs/entryform.h"

namespace entryStore {
namespace {
// A null QString binds as NULL; an empty comment or projects list is stored as empty text.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

std::optional<EntryToClose> entryToClose(DbConnection &db, int entryId)
{
    auto result = db.select(QStringLiteral("SELECT clock_in, clock_out FROM 'TimeTracking' WHERE id=")
                            + QString::number(entryId));
    if (!result || result->eof())
        return std::nullopt;
    return EntryToClose{result->column(QStringLiteral("clock_in")),
                        !result->column(QStringLiteral("clock_out")).isEmpty()};
}

int defaultBreak(DbConnection &db)
{
    auto result = db.select(QStringLiteral("SELECT value FROM 'Settings' WHERE setting='defaultBreakTime'"));
    return result ? entryForm::wholeNumber(result->column(QStringLiteral("value"))) : 0;
}

bool canEditTime(DbConnection &db)
{
    auto result = db.select(QStringLiteral("SELECT value FROM 'Settings' WHERE setting='canEditTime'"));
    return result
        && result->column(QStringLiteral("value")).compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
}

std::optional<StoredEntry> entryForEdit(DbConnection &db, int entryId)
{
    auto result = db.select(
        QStringLiteral("SELECT desc, clock_in, clock_out, break, projects FROM 'TimeTracking' WHERE id=")
        + QString::number(entryId));
    if (!result || result->eof())
        return std::nullopt;
    StoredEntry entry;
    entry.desc = result->column(QStringLiteral("desc"));
    entry.clockIn = result->column(QStringLiteral("clock_in"));
    entry.clockOut = result->column(QStringLiteral("clock_out"));
    entry.pause = entryForm::wholeNumber(result->column(QStringLiteral("break")));
    entry.projects = result->column(QStringLiteral("projects"));
    return entry;
}

DbError clockIn(DbConnection &db, int userId, const QString &moment)
{
    db.insertRecord(QStringLiteral("TimeTracking"),
                    {{QStringLiteral("emp_id"), QString::number(userId)},
                     {QStringLiteral("clock_in"), moment}});
    return db.error();
}

DbError clockOut(DbConnection &db, int entryId, const QString &moment, const clockItem &item)
{
    db.execute(QStringLiteral("UPDATE 'TimeTracking' SET clock_out=?, break=?, desc=?, projects=? WHERE id=")
                   + QString::number(entryId),
               {moment, item.pause, text(item.givenInput), text(item.projects)});
    return db.error();
}

DbError updateEntry(DbConnection &db, int entryId, const clockItem &item)
{
    db.execute(QStringLiteral("UPDATE 'TimeTracking' SET desc=?, clock_in=?, clock_out=?, break=?, "
                              "projects=? WHERE id=")
                   + QString::number(entryId),
               {text(item.givenInput), item.sqlDateIn, item.sqlDateOut, item.pause, text(item.projects)});
    return db.error();
}

} // namespace entryStore
