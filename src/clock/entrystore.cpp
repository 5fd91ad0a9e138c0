#include "entrystore.h"

#include "data/appclock.h"
#include "data/sqldatetime.h"
#include "data/storechanges.h"
#include "dialogs/entryform.h"

namespace entryStore {
namespace {
// A null QString binds as NULL; an empty comment or projects list is stored as empty text.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// Locks the entry first where the store locks rows, so the history notes the values the
// change replaces and not ones another terminal is replacing at the same moment.
bool lockEntry(DbConnection &db, qint64 entryId)
{
    const QString &lock = db.statements().lockEntry;
    if (!lock.isEmpty())
        db.select(lock.arg(entryId));
    return !db.error().isSet;
}
} // namespace

std::optional<EntryToClose> entryToClose(DbConnection &db, qint64 entryId)
{
    auto result = db.select(db.statements().entryToClose.arg(entryId));
    if (!result || result->eof())
        return std::nullopt;
    return EntryToClose{result->column(QStringLiteral("clock_in")),
                        !result->column(QStringLiteral("clock_out")).isEmpty()};
}

int defaultBreak(DbConnection &db)
{
    auto result = db.select(db.statements().entryDefaultBreakTime);
    return result ? entryForm::wholeNumber(result->column(QStringLiteral("value"))) : 0;
}

bool canEditTime(DbConnection &db)
{
    auto result = db.select(db.statements().entryCanEditTime);
    return result
        && result->column(QStringLiteral("value")).compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
}

std::optional<StoredEntry> entryForEdit(DbConnection &db, qint64 entryId)
{
    auto result = db.select(db.statements().entryForEdit.arg(entryId));
    if (!result || result->eof())
        return std::nullopt;
    StoredEntry entry;
    entry.desc = result->column(QStringLiteral("desc"));
    entry.clockIn = result->column(QStringLiteral("clock_in"));
    entry.clockOut = result->column(QStringLiteral("clock_out"));
    entry.breakStored = result->column(QStringLiteral("break"));
    entry.pause = entryForm::wholeNumber(entry.breakStored);
    entry.projects = result->column(QStringLiteral("projects"));
    return entry;
}

Written clockIn(DbConnection &db, qint64 userId, const QString &moment)
{
    const QString id = QString::number(userId);
    const Statements &sql = db.statements();
    if (sql.lockEmployee.isEmpty()) {
        db.execute(sql.clockIn, {id, moment, id});
        return {db.error(), db.rowsAffected() > 0};
    }
    bool done = false;
    db.transaction([&] {
        db.select(sql.lockEmployee, {id});
        if (db.error().isSet)
            return false;
        db.execute(sql.clockIn, {id, moment, id});
        done = db.rowsAffected() > 0;
        return !db.error().isSet && (!done || storeChanges::announce(db));
    });
    return {db.error(), done && !db.error().isSet};
}

Written clockOut(DbConnection &db, qint64 entryId, const QString &moment, const clockItem &item,
                 history::Who who)
{
    const Statements &sql = db.statements();
    const auto kept = history::isKept(db);
    if (!kept)
        return {db.error(), false};
    // When the change is made, which a clock-out set afterwards is not.
    history::EntryChange change(*kept, who, history::Action::ClockOut, sqlDateTime::format(appClock::now()));
    bool done = false;
    db.transaction([&] {
        if (!lockEntry(db, entryId) || !change.begin(db, entryId, sql.stillOpen))
            return false;
        db.execute(sql.clockOut.arg(entryId),
                   {moment, item.pause, text(item.givenInput), text(item.projects)});
        if (db.error().isSet)
            return false;
        // Closed meanwhile: the other terminal's clock-out is the one the history keeps.
        done = db.rowsAffected() > 0;
        return done && change.finish(db) && storeChanges::announce(db);
    });
    return {db.error(), done && !db.error().isSet};
}

Written updateEntry(DbConnection &db, qint64 entryId, const StoredEntry &shown, const clockItem &item,
                    history::Who who)
{
    const auto kept = history::isKept(db);
    if (!kept)
        return {db.error(), false};
    history::EntryChange change(*kept, who, history::Action::Edit, sqlDateTime::format(appClock::now()));
    bool done = false;
    db.transaction([&] {
        if (!lockEntry(db, entryId) || !change.begin(db, entryId))
            return false;
        db.execute(db.statements().entryUpdate.arg(entryId),
                   {text(item.givenInput), item.sqlDateIn, item.sqlDateOut, item.pause, text(item.projects),
                    text(shown.desc), text(shown.clockIn), text(shown.clockOut), text(shown.breakStored),
                    text(shown.projects)});
        if (db.error().isSet)
            return false;
        // Changed elsewhere since the editor opened: saving would silently undo that change.
        done = db.rowsAffected() > 0;
        return done && change.finish(db) && storeChanges::announce(db);
    });
    return {db.error(), done && !db.error().isSet};
}

} // namespace entryStore
