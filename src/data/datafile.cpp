/*
 * Creates a new data file by building it under a temporary name and then renaming it into place.
 * It judges an existing file in two steps: first a layout check that the three core tables and
 * their initial columns exist, and only after that passes, the store's quick check, which reads
 * the whole file for damage. Connection failures are turned into a verdict through the fault
 * classifier, while layout mismatches are reported as Foreign with code 1. holdWrites switches the
 * open connection between refusing and allowing writes, using the store's own statements.
 */
#include "datafile.h"

#include "dbfault.h"
#include "entryrows.h"
#include "leftovers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace dataFile {
namespace {

struct Table {
    QString name;
    // These columns only have to exist, so columns added by later revisions do not fail the check.
    QStringList columns; // those of the initial layout; later revisions only add
};

// Only these three tables decide whether a file belongs to this program; any other table is not
// looked at here.
const Table ownTables[] = {
    {QStringLiteral("Employees"),
     {QStringLiteral("id"), QStringLiteral("fullname"), QStringLiteral("password"), QStringLiteral("ssn")}},
    {QStringLiteral("TimeTracking"),
     {QStringLiteral("id"), QStringLiteral("emp_id"), QStringLiteral("clock_in"), QStringLiteral("clock_out"),
      QStringLiteral("desc")}},
    {QStringLiteral("Settings"), {QStringLiteral("setting"), QStringLiteral("value")}},
};

Inspection::Verdict verdictFor(int code)
{
    // Busy, NotADatabase and Damaged map one to one; every other class becomes Failed.
    switch (dbFault::classify(code)) {
    case dbFault::Kind::Busy:
        return Inspection::Busy;
    case dbFault::Kind::NotADatabase:
        return Inspection::Foreign;
    case dbFault::Kind::Damaged:
        return Inspection::Damaged;
    default:
        return Inspection::Failed;
    }
}

Inspection failure(const DbConnection &db)
{
    Inspection result;
    result.error = db.error();
    result.verdict = verdictFor(result.error.code);
    return result;
}

Inspection foreign(const QString &message)
{
    Inspection result;
    result.verdict = Inspection::Foreign;
    result.error = {true, 1, message};
    return result;
}

} // namespace

Creation createAtomically(const QString &path, const QStringList &statements)
{
    Creation result;
    QString tempPath;
    {
        QTemporaryFile temp(leftovers::besideDataFile(path));
        // Auto-removal is off and the QTemporaryFile is closed when this block ends, so the file
        // stays on disk under its unique name for the connection to build into.
        temp.setAutoRemove(false);
        if (!temp.open())
            return result;
        tempPath = temp.fileName();
    }
    result.attempted = true;
    {
        DbConnection build;
        build.setDatabaseFile(tempPath);
        // Stops at the first failing statement and keeps its error. The connection is closed
        // before the rename, so no open handle remains on the temporary file.
        for (const QString &statement : statements) {
            build.execute(statement);
            if (build.error().isSet) {
                result.error = build.error();
                break;
            }
        }
        build.close();
    }
    if (!result.error.isSet) {
        // An empty file holds nothing; a file with content came from another copy meanwhile.
        if (QFileInfo(path).exists() && QFileInfo(path).size() == 0)
            QFile::remove(path);
        QFile moved(tempPath);
        // QFile::rename does not overwrite an existing file, so it fails when another copy
        // finished first. That case is not an error, because a file now stands at path; only when
        // nothing is there is the rename's message kept, with code 14.
        result.created = moved.rename(path);
        if (!result.created && !QFileInfo::exists(path))
            result.error = {true, 14, moved.errorString()};
    }
    if (!result.created) {
        // Whenever the new file did not become the data file, both the temporary file and any
        // journal SQLite left beside it are deleted.
        QFile::remove(tempPath);
        QFile::remove(tempPath + QStringLiteral("-journal"));
    }
    return result;
}

Inspection inspectLayout(DbConnection &db)
{
    if (!db.openOrCreate())
        return failure(db);
    // Each core table must report at least one column and must contain every expected one,
    // ignoring case; the first miss ends the check as Foreign.
    for (const Table &table : ownTables) {
        auto info = db.select(db.statements().tableColumns.arg(table.name));
        if (!info)
            return failure(db);
        QStringList present;
        for (; !info->eof(); info->moveNext())
            present << info->column(QStringLiteral("name"));
        if (present.isEmpty())
            return foreign(QStringLiteral("no such table: ") + table.name);
        for (const QString &column : table.columns) {
            if (!present.contains(column, Qt::CaseInsensitive))
                return foreign(QStringLiteral("no such column: %1.%2").arg(table.name, column));
        }
    }
    Inspection result;
    result.verdict = Inspection::Own;
    return result;
}

std::optional<bool> holdsNoOwnTable(DbConnection &db)
{
    for (const Table &table : ownTables) {
        auto info = db.select(db.statements().tableColumns.arg(table.name));
        if (!info)
            return std::nullopt;
        // Any row means the table exists, so the answer is false at the first core table found,
        // and true only when all three are missing.
        if (!info->eof())
            return false;
    }
    return true;
}

Inspection inspectDamage(DbConnection &db)
{
    if (!db.openOrCreate())
        return failure(db);
    // When the store has no quick-check statement, the file is taken as undamaged without being
    // read.
    if (db.statements().quickCheck.isEmpty()) {
        Inspection result;
        result.verdict = Inspection::Own;
        return result;
    }
    auto check = db.select(db.statements().quickCheck);
    if (!check)
        return failure(db);
    QStringList findings;
    // At most five findings are kept for the message; a healthy file yields the single row "ok".
    for (; !check->eof() && findings.size() < 5; check->moveNext())
        findings << check->column(0);
    check.reset();
    // The check has read every page; the program's own reads need few of them.
    EntryRows::releaseCachedPages(db);
    Inspection result;
    // Anything other than exactly that one "ok" line counts as damage, including a check that
    // returned no rows.
    if (findings == QStringList{QStringLiteral("ok")}) {
        result.verdict = Inspection::Own;
        return result;
    }
    result.verdict = Inspection::Damaged;
    result.damage = findings.join(u'\n');
    return result;
}

Inspection inspect(DbConnection &db)
{
    const Inspection layout = inspectLayout(db);
    // The damage check runs only after an Own layout verdict, so a foreign or unreadable file is
    // never read in full.
    return layout.verdict == Inspection::Own ? inspectDamage(db) : layout;
}

bool holdWrites(DbConnection &db, bool hold)
{
    if (!db.openOrCreate())
        return false;
    const Statements &sql = db.statements();
    const QString &statement = hold ? sql.holdWrites : sql.releaseWrites;
    // Returns false when the store offers no statement for the requested direction, so the caller
    // learns that the hold could not be set.
    if (statement.isEmpty())
        return false;
    db.execute(statement);
    return !db.error().isSet;
}

} // namespace dataFile
