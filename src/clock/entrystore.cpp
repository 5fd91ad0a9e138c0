#include "entrystore.h"

#include "data/appclock.h"
#include "data/sqldatetime.h"
#include "dialogs/entryform.h"

namespace entryStore {
namespace {
// A null QString binds as NULL; an empty comment or projects list is stored as empty text.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

std::optional<EntryToClose> entryToClose(DbConnection &db, qint64 entryId)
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

std::optional<StoredEntry> entryForEdit(DbConnection &db, qint64 entryId)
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

Written clockIn(DbConnection &db, qint64 userId, const QString &moment)
{
    // One statement, so a second copy cannot slip in between the look and the insert.
    const QString id = QString::number(userId);
    db.execute(QStringLiteral("INSERT INTO 'TimeTracking' (emp_id, clock_in) SELECT ?, ? WHERE NOT EXISTS "
                              "(SELECT 1 FROM 'TimeTracking' WHERE id=(SELECT MAX(id) FROM 'TimeTracking' "
                              "WHERE emp_id=?) AND (clock_out IS NULL OR clock_out=''))"),
               {id, moment, id});
    return {db.error(), db.rowsAffected() > 0};
}

Written clockOut(DbConnection &db, qint64 entryId, const QString &moment, const clockItem &item,
                 history::Who who)
{
    const QString stillOpen = QStringLiteral(" AND (clock_out IS NULL OR clock_out='')");
    const auto kept = history::isKept(db);
    if (!kept)
        return {db.error(), false};
    history::EntryChange change(*kept, who, history::Action::ClockOut, moment);
    bool done = false;
    db.transaction([&] {
        if (!change.begin(db, entryId, stillOpen))
            return false;
        db.execute(QStringLiteral("UPDATE 'TimeTracking' SET clock_out=?, break=?, desc=?, projects=? WHERE id=")
                       + QString::number(entryId) + stillOpen,
                   {moment, item.pause, text(item.givenInput), text(item.projects)});
        if (db.error().isSet)
            return false;
        done = db.rowsAffected() > 0;
        return change.finish(db);
    });
    return {db.error(), done && !db.error().isSet};
}

DbError updateEntry(DbConnection &db, qint64 entryId, const clockItem &item, history::Who who)
{
    const auto kept = history::isKept(db);
    if (!kept)
        return db.error();
    history::EntryChange change(*kept, who, history::Action::Edit, sqlDateTime::format(appClock::now()));
    db.transaction([&] {
        if (!change.begin(db, entryId))
            return false;
        db.execute(QStringLiteral("UPDATE 'TimeTracking' SET desc=?, clock_in=?, clock_out=?, break=?, "
                                  "projects=? WHERE id=")
                       + QString::number(entryId),
                   {text(item.givenInput), item.sqlDateIn, item.sqlDateOut, item.pause, text(item.projects)});
        if (db.error().isSet)
            return false;
        return change.finish(db);
    });
    return db.error();
}

} // namespace entryStore
