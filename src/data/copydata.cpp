/*
 * Copies every table of this program from one store, a data file or a PostgreSQL server, to a new
 * file or an empty database. copy() checks both stores, readSource() reads all tables in one read
 * transaction into a Snapshot, and fitForServer() adapts the rows for a server target.
 * writeToServer() or writeToFile() then runs fill() in one transaction: prepareTarget() gives the
 * target its layout, insertRows() writes the rows in batches, the id sequences are set and
 * verify() reads everything back. Every failure comes back as text, and the sums only with
 * success.
 */
#include "copydata.h"

#include "cmnfunc.h"
#include "copytables.h"
#include "datafile.h"
#include "dbconnection.h"
#include "schema.h"
#include "statements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace copyData {
namespace {

using copyTables::Row;
using copyTables::Table;

QString tr(const char *text)
{
    return QCoreApplication::translate("copyData", text);
}

// Rows per insert statement: few round trips, well below either store's limit of values.
constexpr int batchRows = 200;

// One table as read from the source; when present is false the source lacks it and rows stay
// empty.
struct TableData {
    const Table *table = nullptr;
    bool present = false;
    QList<Row> rows;
    qint64 sequence = 0; // the highest id handed out, at least the highest id present
};

struct Snapshot {
    QList<TableData> tables;
};

QString storeError(const DbConnection &db)
{
    // The trimmed message followed by the error code in brackets.
    return QStringLiteral("%1 (%2)").arg(db.error().message.trimmed()).arg(db.error().code);
}

// Empty when the source is a Quorvel store at the current revision.
QString checkSource(DbConnection &db, const Store &from)
{
    // A file source must exist and hold bytes and is then made read-only before inspection; a
    // server source goes straight to inspection.
    if (!from.server.server) {
        const QFileInfo file(from.file);
        if (!file.isFile() || file.size() == 0)
            return tr("The data file \"%1\" does not exist or is empty.").arg(from.display());
        db.makeReadOnly();
    }
    const dataFile::Inspection inspection = dataFile::inspect(db);
    switch (inspection.verdict) {
    case dataFile::Inspection::Own:
        break;
    case dataFile::Inspection::Foreign:
        return tr("%1 does not hold Quorvel's data: %2").arg(from.display(), inspection.error.message);
    case dataFile::Inspection::Damaged:
        return tr("%1 is damaged and must be repaired first: %2").arg(from.display(), inspection.damage);
    case dataFile::Inspection::Busy:
        return tr("Another program is writing to %1; try again when it has finished.").arg(from.display());
    case dataFile::Inspection::Failed:
        return tr("%1 cannot be read: %2").arg(from.display(), storeError(db));
    }
    // Only the current revision is copied; the texts below tell the first layout and revision 1,
    // which this version can update, from any other text.
    const QString version = cmnFunc::getDbVersion(db);
    if (version == schema::currentRevision)
        return {};
    // Quorvel's first layout names no revision; revision 1 followed it. Both are brought up to
    // date by this version; any other text was written by something else.
    if (version.isEmpty()) {
        return tr("%1 has Quorvel's first layout, which names no revision; only revision \"%2\" is copied. "
                  "Open it with this version of Quorvel first, which brings it up to date, then copy it.")
            .arg(from.display(), schema::currentRevision);
    }
    if (version == QLatin1String("1")) {
        return tr("%1 has the older layout revision \"1\"; only revision \"%2\" is copied. Open it with "
                  "this version of Quorvel first, which brings it up to date, then copy it.")
            .arg(from.display(), schema::currentRevision);
    }
    return tr("%1 has the layout revision \"%2\", which this version of Quorvel does not know: it was "
              "written by a newer version of Quorvel or by another program. Only revision \"%3\" is copied; "
              "copy it with the program that wrote it.")
        .arg(from.display(), version, schema::currentRevision);
}

QString readSource(DbConnection &db, const Store &from, Snapshot *snapshot)
{
    if (QString problem = checkSource(db, from); !problem.isEmpty())
        return problem;
    const Statements &sql = db.statements();
    // Every table from the same moment, even while terminals keep working.
    db.execute(sql.beginRead);
    // When the read transaction cannot start, nothing is read and no rollback is needed.
    if (db.error().isSet)
        return tr("%1 cannot be read: %2").arg(from.display(), storeError(db));
    QString problem;
    for (const Table &table : copyTables::all()) {
        TableData data;
        data.table = &table;
        // checkColumns reports whether the table exists; a missing optional table stays in the
        // snapshot as not present, a missing required one ends the read.
        problem = copyTables::checkColumns(db, table, &data.present);
        if (problem.isEmpty() && !data.present && table.required)
            problem = tr("the table %1 is missing").arg(table.name);
        if (!problem.isEmpty()) {
            problem = tr("%1 cannot be copied: %2").arg(from.display(), problem);
            break;
        }
        if (data.present) {
            auto rows = copyTables::read(db, table);
            // A table not numbered by id takes 0; no value from sequence() means the read failed.
            std::optional<qint64> sequence = table.numberedById() ? copyTables::sequence(db, table) : 0;
            if (!rows || !sequence) {
                problem = tr("%1 cannot be read: %2").arg(from.display(), storeError(db));
                break;
            }
            data.rows = *rows;
            // Takes the first value of the last row as the highest id: rows with ids 3 and 7 and a
            // stored sequence of 5 give 7, so the target never hands out an id already used.
            data.sequence = std::max(*sequence, data.rows.isEmpty() ? 0 : data.rows.last().first().toLongLong());
        }
        // Every table is added, present or not, so fill and verify walk the same list in the same
        // order.
        snapshot->tables << data;
    }
    // Ends the read transaction, also after a break out of the loop; reading changed nothing.
    db.execute(sql.rollback);
    return problem;
}

// Empty when every value fits the server's columns; the first that does not otherwise.
QString fitForServer(Snapshot *snapshot)
{
    for (TableData &data : snapshot->tables) {
        for (Row &row : data.rows) {
            QString problem;
            // forServer may change values to suit the server's columns; a row is replaced only
            // without a problem, and the first problem ends the whole check.
            Row fitted = copyTables::forServer(*data.table, row, &problem);
            if (!problem.isEmpty())
                return problem;
            row = fitted;
        }
    }
    return {};
}

// Run on the target inside its transaction: empty when it may receive the copy, after it has
// been given the current layout.
QString prepareTarget(DbConnection &db, const Store &to)
{
    const Statements &sql = db.statements();
    auto names = db.select(sql.storeTables);
    if (!names)
        return storeError(db);
    QStringList tables;
    for (; !names->eof(); names->moveNext())
        tables << names->column(QStringLiteral("name"));
    // A store without tables is given the current layout from scratch and counts as ready.
    if (tables.isEmpty()) {
        for (const QString &statement : sql::currentLayout(sql)) {
            db.execute(statement);
            if (db.error().isSet)
                return storeError(db);
        }
        return {};
    }
    // Quorvel's own layout without a single row, settings included, counts as empty too; the
    // index, history and login failures are added where missing.
    const QString notEmpty = tr("%1 is not empty").arg(to.display());
    // A target with tables counts as empty only when each is one of these tables with the expected
    // columns, no other table is there and none of them holds a row.
    QStringList own;
    for (const Table &table : copyTables::all()) {
        bool present = false;
        const QString problem = copyTables::checkColumns(db, table, &present);
        if (!problem.isEmpty())
            return notEmpty + QStringLiteral(": ") + problem;
        if (present)
            own << table.name;
        else if (table.required)
            return notEmpty + QStringLiteral(": ") + tr("it holds tables of another layout");
    }
    for (const QString &table : std::as_const(tables)) {
        // Names compare without case, so "Entries" matches "entries".
        if (!own.contains(table, Qt::CaseInsensitive))
            return notEmpty + QStringLiteral(": ") + tr("it holds the table %1").arg(table);
    }
    for (const QString &table : std::as_const(own)) {
        // A single row found in any of the tables refuses the target.
        auto any = db.select(sql.copyAnyRow.arg(table));
        if (!any)
            return storeError(db);
        if (!any->eof())
            return notEmpty + QStringLiteral(": ") + tr("the table %1 holds rows").arg(table);
    }
    // Only the error state after the last of these statements is looked at.
    db.execute(sql.createEmpIdIndex);
    for (const QString &statement : sql.createHistory)
        db.execute(statement);
    db.execute(sql.createLoginFailures);
    for (const QString &statement : sql.createWorktime)
        db.execute(statement);
    return db.error().isSet ? storeError(db) : QString();
}

bool insertRows(DbConnection &db, const TableData &data)
{
    const Statements &sql = db.statements();
    // Each column name is formatted by the store's copyColumn pattern before it goes into the
    // insert.
    QStringList columns;
    for (const copyTables::Column &column : data.table->columns)
        columns << sql.copyColumn.arg(column.name);
    QStringList marks(columns.size(), QStringLiteral("?"));
    const QString rowMarks = u'(' + marks.join(QLatin1String(", ")) + u')';
    // Worked example: 450 rows go in batches of 200, 200 and 50, each one insert with as many
    // groups of marks as rows and the values of those rows in one list, row after row.
    for (qsizetype first = 0; first < data.rows.size(); first += batchRows) {
        const qsizetype count = std::min<qsizetype>(batchRows, data.rows.size() - first);
        QVariantList values;
        for (qsizetype i = first; i < first + count; ++i)
            values += data.rows.at(i);
        db.execute(sql.copyInsert.arg(data.table->name, columns.join(QLatin1String(", ")),
                                      QStringList(count, rowMarks).join(QLatin1String(", "))),
                   values);
        if (db.error().isSet)
            return false;
    }
    return true;
}

// Empty when the target now reads back exactly as the source; fills the sums.
QString verify(DbConnection &db, const Snapshot &snapshot, QList<TableSum> *sums)
{
    for (const TableData &data : snapshot.tables) {
        TableSum sum;
        sum.table = data.table->name;
        sum.present = data.present;
        if (data.present) {
            auto rows = copyTables::read(db, *data.table);
            if (!rows)
                return storeError(db);
            // Rows are compared by position, so the target must read back in the same order as the
            // source was read.
            if (rows->size() != data.rows.size()) {
                return tr("the table %1 holds %2 rows instead of %3")
                    .arg(data.table->name)
                    .arg(rows->size())
                    .arg(data.rows.size());
            }
            for (qsizetype i = 0; i < rows->size(); ++i) {
                const Row &wrote = data.rows.at(i);
                const Row &read = rows->at(i);
                for (qsizetype c = 0; c < wrote.size(); ++c) {
                    // Where a store changes a value on its own, e.g. SQLite's number columns.
                    if (copyTables::canonical({read.at(c)}) != copyTables::canonical({wrote.at(c)})) {
                        // The row is named by its first value, the id.
                        return tr("the table %1, row %2, column %3 reads back differently from what was written")
                            .arg(data.table->name, wrote.first().toString(), data.table->columns.at(c).name);
                    }
                }
            }
            sum.rows = rows->size();
            // The sum handed out is taken from the rows read back and must match the snapshot's, a
            // second check after the value comparison.
            sum.sha256 = copyTables::checksum(*rows);
            if (sum.sha256 != copyTables::checksum(data.rows))
                return tr("the checksums of the table %1 differ").arg(data.table->name);
        }
        // Checked for tables the source lacks too, since fill sets the sequence of every numbered
        // table, to 0 when there were no rows.
        if (data.table->numberedById()) {
            const std::optional<qint64> sequence = copyTables::sequence(db, *data.table);
            if (!sequence)
                return storeError(db);
            if (*sequence != data.sequence)
                return tr("the next id of the table %1 was not set").arg(data.table->name);
        }
        *sums << sum;
    }
    return {};
}

// The transaction's work on the target; false with the reason in *problem.
bool fill(DbConnection &db, const Store &to, const Snapshot &snapshot, QString *problem, QList<TableSum> *sums)
{
    const Statements &sql = db.statements();
    // A store with a layoutLock statement runs it before anything else in the transaction; its
    // error stops fill on the next line.
    if (!sql.layoutLock.isEmpty())
        db.select(sql.layoutLock);
    *problem = db.error().isSet ? storeError(db) : prepareTarget(db, to);
    if (!problem->isEmpty())
        return false;
    // The source's settings, the administrator's password among them, replace the new ones.
    db.execute(sql.settingsClear);
    // Each table is written only while no error is pending from the step before, the clearing of
    // settings included.
    for (const TableData &data : snapshot.tables) {
        if (db.error().isSet || !insertRows(db, data)) {
            *problem = tr("the table %1 could not be written: %2").arg(data.table->name, storeError(db));
            return false;
        }
        // Ids of deleted rows stay used, as they are in the source: the history names them.
        if (data.table->numberedById()) {
            // sequenceClear, where the store has one, runs before sequenceSet sets the next id
            // from the snapshot's sequence.
            if (!sql.sequenceClear.isEmpty())
                db.execute(sql.sequenceClear.arg(data.table->name));
            if (!db.error().isSet)
                db.execute(sql.sequenceSet.arg(data.table->name), {data.sequence});
        }
    }
    if (db.error().isSet) {
        *problem = storeError(db);
        return false;
    }
    *problem = verify(db, snapshot, sums);
    // A read-back that differs also returns false, so the transaction's result follows verify.
    return problem->isEmpty();
}

QString writeToServer(const Store &to, const Snapshot &snapshot, QList<TableSum> *sums)
{
    DbConnection db;
    to.pointAt(db);
    if (!db.openOrCreate())
        return tr("%1 cannot be reached: %2").arg(to.display(), storeError(db));
    QString problem;
    // fill's own text is kept; the connection's error is used only when fill set none, as when the
    // transaction failed outside fill.
    const bool done = db.transaction([&] { return fill(db, to, snapshot, &problem, sums); });
    if (!done && problem.isEmpty())
        problem = storeError(db);
    return problem;
}

// Built in a temporary file beside the target and moved into place only once verified, so
// no half-made file is ever left at the target's path.
QString writeToFile(const Store &to, const Snapshot &snapshot, QList<TableSum> *sums)
{
    const QFileInfo target(to.file);
    QString tempPath;
    {
        // A hidden name in the target's folder, so the final rename stays within one folder:
        // "data.qvf" gives ".data.qvf.XXXXXX" with the X's replaced.
        QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                            + QStringLiteral(".XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open())
            return tr("No file can be made in the folder \"%1\".").arg(QDir::toNativeSeparators(target.absolutePath()));
        // The file is closed at the end of this block but kept, so the connection can open it by
        // path.
        tempPath = temp.fileName();
    }
    QString problem;
    {
        DbConnection db;
        db.setDatabaseFile(tempPath);
        const bool done = db.transaction([&] { return fill(db, to, snapshot, &problem, sums); });
        if (!done && problem.isEmpty())
            problem = storeError(db);
        // Closed before the rename, so the file is no longer in use when it moves.
        db.close();
    }
    if (problem.isEmpty()) {
        // An empty target file, which copy() lets through, is removed so the rename can take its
        // place.
        if (QFileInfo(to.file).exists() && QFileInfo(to.file).size() == 0)
            QFile::remove(to.file);
        QFile moved(tempPath);
        // A rename that fails while the target now exists means another file took the name
        // meanwhile; that file is left untouched.
        if (!moved.rename(to.file))
            problem = QFileInfo::exists(to.file) ? tr("%1 appeared meanwhile and was left as it is.").arg(to.display())
                                                 : moved.errorString();
    }
    if (!problem.isEmpty()) {
        // The temporary file and any journal beside it are removed on every failure, a failed
        // rename included.
        QFile::remove(tempPath);
        QFile::remove(tempPath + QStringLiteral("-journal"));
    }
    return problem;
}

bool sameStore(const Store &a, const Store &b)
{
    // A server and a file never match; two servers match by their display text; two files match by
    // absolute path, or by canonical path when the first exists, which sees through links.
    if (a.server.server != b.server.server)
        return false;
    if (a.server.server)
        return a.server.display() == b.server.display();
    return QFileInfo(a.file).absoluteFilePath() == QFileInfo(b.file).absoluteFilePath()
        || (QFileInfo::exists(a.file)
            && QFileInfo(a.file).canonicalFilePath() == QFileInfo(b.file).canonicalFilePath());
}

} // namespace

Store Store::parse(const QString &text)
{
    Store store;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        store.server = StoreAddress::parse(trimmed);
    else
        store.file = text;
    return store;
}

void Store::pointAt(DbConnection &db) const
{
    if (server.server)
        db.setServer(server);
    else
        db.setDatabaseFile(file);
}

QString Store::display() const
{
    if (server.server)
        return QCoreApplication::translate("copyData::Store", "the database %1").arg(server.display());
    return QCoreApplication::translate("copyData::Store", "the data file \"%1\"").arg(QDir::toNativeSeparators(file));
}

Result copy(const Store &from, const Store &to)
{
    Result result;
    for (const Store *store : {&from, &to}) {
        // A server address that did not parse carries its own message, which is returned as is.
        if (store->server.server && !store->server.error.isEmpty()) {
            result.error = store->server.error;
            return result;
        }
        if (!store->server.server && store->file.isEmpty()) {
            result.error = tr("A data file's path is empty.");
            return result;
        }
    }
    // Checked before any read, so the target is never the source itself.
    if (sameStore(from, to)) {
        result.error = tr("The source and the target are the same.");
        return result;
    }
    const QFileInfo targetFile(to.file);
    // A file target may be missing or an empty file; anything else there, a folder included, is
    // refused before the source is read.
    if (!to.server.server && targetFile.exists() && (!targetFile.isFile() || targetFile.size() > 0)) {
        result.error = tr("%1 already exists. Copy only to a new file or an empty database.").arg(to.display());
        return result;
    }
    Snapshot snapshot;
    {
        // The source connection goes out of scope at the end of this block, before the target is
        // written.
        DbConnection source;
        from.pointAt(source);
        result.error = readSource(source, from, &snapshot);
    }
    // Runs only for a server target and only after a clean read.
    if (result.error.isEmpty() && to.server.server)
        result.error = fitForServer(&snapshot);
    if (!result.error.isEmpty())
        return result;
    result.error =
        to.server.server ? writeToServer(to, snapshot, &result.sums) : writeToFile(to, snapshot, &result.sums);
    result.ok = result.error.isEmpty();
    // Sums are handed out only with a copy that succeeded.
    if (!result.ok)
        result.sums.clear();
    return result;
}

} // namespace copyData
