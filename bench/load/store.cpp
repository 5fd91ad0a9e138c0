/*
 * Builds the store a load run works on, reads it back with plain SQL, and checks it against what
 * the terminals were told. prepare writes the program's own layout plus projects, employees and
 * finished entries in one transaction through DbConnection. snapshot reads every checked table on
 * a separate Qt connection with a name of its own, inside one BEGIN and ROLLBACK. breaches takes a
 * snapshot from before and after the run plus the terminals' reported writes, builds the expected
 * state per employee and clock-in, and lists each difference. Staff's id arithmetic decides who
 * each terminal touches, so prepare and the terminals must be given the same Staff.
 */
#include "store.h"

#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/sqldatetime.h"
#include "data/storeaddress.h"

#include <QAtomicInt>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace load {
namespace {

// Gives each snapshot's Qt connection a distinct name, so snapshots taken from several threads
// never register or remove one another's connection.
QAtomicInt checkConnections;

QString text(const QVariant &value)
{
    // A NULL column becomes the null string, so every column is compared as plain text.
    return value.isNull() ? QString() : value.toString();
}

QString describe(qint64 employee, const QString &clockIn)
{
    return QStringLiteral("employee %1, entry clocked in at %2").arg(employee).arg(clockIn);
}

QString describe(const Values &v)
{
    return QStringLiteral("[out \"%1\", break \"%2\", comment \"%3\", projects \"%4\"]")
        .arg(v.clockOut, v.pause, v.desc, v.projects);
}

} // namespace

bool isServer(const QString &store)
{
    // Only these two URL schemes mean a server; anything else, an empty text included, is treated
    // as a data file path.
    return store.startsWith(QLatin1String("postgresql://")) || store.startsWith(QLatin1String("postgres://"));
}

void useStore(DbConnection &db, const QString &store)
{
    if (isServer(store))
        db.setServer(StoreAddress::parse(store));
    else
        db.setDatabaseFile(store);
}

// Ids are 1-based and contiguous per terminal: with perTerminal 2, terminal 0 owns 1 and 2, and
// terminal 3 owns 7 and 8.
QList<qint64> Staff::ownedBy(int terminal) const
{
    QList<qint64> ids;
    for (int i = 1; i <= perTerminal; ++i)
        ids << qint64(terminal) * perTerminal + i;
    return ids;
}

// Contested ids follow every owned block: with 4 terminals of 2 each and contested 3, they are 9,
// 10 and 11. Bystanders take the ids after these, up to employees().
QList<qint64> Staff::contestedIds() const
{
    QList<qint64> ids;
    for (int i = 1; i <= contested; ++i)
        ids << qint64(terminals) * perTerminal + i;
    return ids;
}

QString Staff::password(qint64 employee)
{
    return QStringLiteral("pw-%1").arg(employee);
}

// Everything is written in one transaction; the first statement that sets the connection's error
// makes the lambda return false, and that error's message becomes the result.
QString prepare(const QString &store, const Staff &staff)
{
    DbConnection db;
    useStore(db, store);
    const Statements &sql = db.statements();
    // Finished entries lie on consecutive days from here at 08:00 to 16:30; the terminals build
    // their clock-ins from the same first day, at day offsets of 1000 and more.
    const QDate firstDay(2030, 1, 1);
    const bool ok = db.transaction([&] {
        // The program's own current layout, so the run meets the same tables and constraints the
        // program creates.
        for (const QString &statement : sql::currentLayout(sql)) {
            db.execute(statement);
            if (db.error().isSet)
                return false;
        }
        for (int p = 1; p <= 2; ++p) {
            db.insertRecord(QStringLiteral("Projects"),
                            {{QStringLiteral("id"), p}, {QStringLiteral("name"), QStringLiteral("Project %1").arg(p)}});
            if (db.error().isSet)
                return false;
        }
        for (qint64 id = 1; id <= staff.employees(); ++id) {
            db.insertRecord(QStringLiteral("Employees"),
                            {{QStringLiteral("id"), id},
                             {QStringLiteral("fullname"), QStringLiteral("Employee %1 O'Neill").arg(id, 4, 10, QLatin1Char('0'))},
                             {QStringLiteral("password"), cmnFunc::GenerateHash(Staff::password(id))}});
            if (db.error().isSet)
                return false;
            for (int d = 0; d < staff.finishedEntries; ++d) {
                const QDate day = firstDay.addDays(d);
                db.insertRecord(QStringLiteral("TimeTracking"),
                                {{QStringLiteral("emp_id"), id},
                                 {QStringLiteral("clock_in"), sqlDateTime::format(QDateTime(day, QTime(8, 0)))},
                                 {QStringLiteral("clock_out"), sqlDateTime::format(QDateTime(day, QTime(16, 30)))},
                                 {QStringLiteral("break"), 30},
                                 {QStringLiteral("desc"), QStringLiteral("prepared")},
                                 {QStringLiteral("projects"), QStringLiteral("1;")}});
                if (db.error().isSet)
                    return false;
            }
        }
        return true;
    });
    return ok ? QString() : db.error().message;
}

std::optional<Snapshot> snapshot(const QString &store, QString *error)
{
    const QString name = QStringLiteral("load-check-%1").arg(checkConnections.fetchAndAddRelaxed(1));
    std::optional<Snapshot> result;
    {
        QSqlDatabase db;
        if (isServer(store)) {
            const StoreAddress address = StoreAddress::parse(store);
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(address.host);
            db.setPort(address.port);
            db.setUserName(address.user);
            db.setDatabaseName(address.database);
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(store);
            // Lets the check wait for terminals that still hold a write lock instead of failing at
            // once.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        }
        Snapshot s;
        QString failed;
        // Once one statement has failed, later reads are skipped, so failed keeps the first error
        // and no partial snapshot is returned.
        const auto read = [&](const char *statement, const std::function<void(const QSqlQuery &)> &row) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!failed.isEmpty())
                return;
            if (!q.exec(QString::fromLatin1(statement))) {
                failed = q.lastError().text();
                return;
            }
            while (q.next())
                row(q);
        };
        if (!db.open()) {
            failed = db.lastError().text();
        } else {
            // One unchanging view of every table.
            QSqlQuery(db).exec(QStringLiteral("BEGIN"));
            read("SELECT id, emp_id, clock_in, clock_out, \"break\", \"desc\", projects FROM \"TimeTracking\" ORDER BY id",
                 [&](const QSqlQuery &q) {
                     s.entries.append({q.value(0).toLongLong(), q.value(1).toLongLong(), text(q.value(2)),
                                       {text(q.value(3)), text(q.value(4)), text(q.value(5)), text(q.value(6))}});
                 });
            read("SELECT id, fullname, password, ssn FROM \"Employees\" ORDER BY id", [&](const QSqlQuery &q) {
                s.employees << QStringList{text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3))}.join(u'|');
            });
            read("SELECT id, entry_id, action, new_clock_out, new_break, new_desc, new_projects, emp_id, emp_name, "
                 "changed_at, changed_by, old_clock_in, old_clock_out, old_break, old_desc, old_projects, new_clock_in "
                 "FROM \"EntryHistory\" ORDER BY id",
                 [&](const QSqlQuery &q) {
                     QStringList all;
                     // All 17 selected columns joined into row, so any change to an old history
                     // record shows up.
                     for (int i = 0; i < 17; ++i)
                         all << text(q.value(i));
                     s.history.append({q.value(0).toLongLong(), q.value(1).toLongLong(), text(q.value(2)),
                                       {text(q.value(3)), text(q.value(4)), text(q.value(5)), text(q.value(6))},
                                       all.join(u'|')});
                 });
            // An entry counts as open when its clock-out is NULL or empty; only employees with two
            // or more such rows are listed.
            read("SELECT emp_id FROM \"TimeTracking\" WHERE clock_out IS NULL OR clock_out = '' "
                 "GROUP BY emp_id HAVING COUNT(*) > 1",
                 [&](const QSqlQuery &q) { s.twiceOpen << q.value(0).toLongLong(); });
            // Nothing was written, so the view is ended with a rollback.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
        if (failed.isEmpty())
            result = s;
        else if (error)
            *error = failed;
    }
    // The QSqlDatabase object went out of scope with the block above, so the connection is no
    // longer in use when it is removed.
    QSqlDatabase::removeDatabase(name);
    return result;
}

QStringList breaches(const Snapshot &before, const Snapshot &after, const QList<Event> &writes)
{
    QStringList found;
    using Key = QPair<qint64, QString>;
    // What one entry must show after the run: the values confirmed last, the values uncertain
    // writes may have left, and the confirmed changes in order for checking the history.
    struct Expect {
        Values values;
        QList<Values> alternatives; // what an uncertain write may have left instead
        bool maybe = false;         // the clock-in itself is uncertain
        bool closed = false;        // a clock-out was confirmed
        QList<QPair<QString, Values>> changes;
        int uncertainChanges = 0;
    };
    QMap<Key, Expect> expect;
    // Entries that existed before the run are expected unchanged unless a confirmed write says
    // otherwise.
    for (const Snapshot::Entry &e : before.entries)
        expect[{e.employee, e.clockIn}].values = e.values;

    // Clock-ins first: another terminal may report its clock-out of a contested entry before the
    // clock-in's own terminal reports that; each clock-in makes an entry of its own.
    QList<Event> ordered = writes;
    // A stable partition keeps the reported order within the clock-ins and within the other
    // writes, which the history comparison below relies on.
    std::stable_partition(ordered.begin(), ordered.end(), [](const Event &w) { return w.op == Op::ClockIn; });
    for (const Event &w : ordered) {
        const Key key{w.employee, w.clockIn};
        const bool sure = w.kind == Event::Confirmed;
        if (w.op == Op::ClockIn) {
            const auto it = expect.constFind(key);
            // A second confirmed clock-in on a key that already has a confirmed or prepared entry
            // is a breach; one following an uncertain clock-in is not.
            if (sure && it != expect.cend() && !it->maybe)
                found << QStringLiteral("a clock-in was confirmed twice: ") + describe(w.employee, w.clockIn);
            // A confirmed clock-in replaces an uncertain one on the same key; an uncertain
            // clock-in never replaces an existing expectation.
            if (sure || it == expect.cend()) {
                Expect fresh;
                fresh.maybe = !sure;
                expect[key] = fresh;
            }
            continue;
        }
        const auto it = expect.find(key);
        if (it == expect.end()) {
            found << QStringLiteral("a %1 was reported for an entry never clocked in: %2")
                         .arg(opName(w.op), describe(w.employee, w.clockIn));
            continue;
        }
        // An uncertain change leaves the expected values as they are; its values become an
        // accepted alternative, and it allows one more history record.
        if (!sure) {
            it->alternatives << w.values;
            ++it->uncertainChanges;
            continue;
        }
        if (w.op == Op::ClockOut && it->closed)
            found << QStringLiteral("an entry was clocked out twice: ") + describe(w.employee, w.clockIn);
        it->closed = it->closed || w.op == Op::ClockOut;
        it->values = w.values;
        // A later confirmed write overwrites whatever earlier uncertain writes may have stored, so
        // their alternatives no longer apply.
        it->alternatives.clear();
        it->changes.append({w.op == Op::ClockOut ? QStringLiteral("clockOut") : QStringLiteral("edit"), w.values});
    }

    QMap<Key, QList<Snapshot::Entry>> actual;
    QHash<qint64, Key> keyOfId;
    for (const Snapshot::Entry &a : after.entries) {
        actual[{a.employee, a.clockIn}] << a;
        keyOfId.insert(a.id, {a.employee, a.clockIn});
    }
    // Each key should have exactly one row, and only keys some terminal was told of or that
    // existed before may appear.
    for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
        if (it->size() > 1)
            found << QStringLiteral("%1 rows for one clock-in: %2").arg(it->size()).arg(describe(it.key().first, it.key().second));
        if (!expect.contains(it.key()))
            found << QStringLiteral("a row no terminal was told of: ") + describe(it.key().first, it.key().second);
    }
    for (auto it = expect.cbegin(); it != expect.cend(); ++it) {
        const QList<Snapshot::Entry> rows = actual.value(it.key());
        if (rows.isEmpty()) {
            // An entry whose clock-in was only uncertain may be absent without a breach.
            if (!it->maybe)
                found << QStringLiteral("a confirmed entry is missing: ") + describe(it.key().first, it.key().second);
            continue;
        }
        // Only the first row is compared; extra rows were already reported as duplicates.
        const Values &v = rows.first().values;
        if (v != it->values && !it->alternatives.contains(v))
            found << QStringLiteral("%1 holds %2, but %3 was confirmed")
                         .arg(describe(it.key().first, it.key().second), describe(v), describe(it->values));
    }
    QHash<qint64, Key> beforeIds;
    for (const Snapshot::Entry &b : before.entries)
        beforeIds.insert(b.id, {b.employee, b.clockIn});
    for (auto it = beforeIds.cbegin(); it != beforeIds.cend(); ++it) {
        // An id that is gone returns its own key here, so deleted rows are reported only as
        // missing entries above; an id still present must keep its employee and clock-in.
        if (keyOfId.value(it.key(), it.value()) != it.value())
            found << QStringLiteral("entry %1 now belongs to another employee or moment").arg(it.key());
    }
    for (const qint64 employee : after.twiceOpen)
        found << QStringLiteral("employee %1 has more than one open entry").arg(employee);
    if (before.employees != after.employees)
        found << QStringLiteral("the employees' rows changed");

    // The edit history: old records untouched, one new record per confirmed change.
    QHash<qint64, QString> oldRecords;
    for (const Snapshot::Change &c : before.history)
        oldRecords.insert(c.id, c.row);
    QMap<Key, QList<Snapshot::Change>> newRecords;
    for (const Snapshot::Change &c : after.history) {
        if (oldRecords.contains(c.id)) {
            // take removes the matched record, so what remains afterwards are old records that
            // disappeared.
            if (oldRecords.take(c.id) != c.row)
                found << QStringLiteral("history record %1 changed").arg(c.id);
            continue;
        }
        if (!keyOfId.contains(c.entryId)) {
            found << QStringLiteral("history record %1 is of entry %2, which does not exist").arg(c.id).arg(c.entryId);
            continue;
        }
        newRecords[keyOfId.value(c.entryId)] << c;
    }
    if (!oldRecords.isEmpty())
        found << QStringLiteral("%1 history records disappeared").arg(oldRecords.size());
    for (auto it = newRecords.cbegin(); it != newRecords.cend(); ++it) {
        if (!expect.contains(it.key()))
            found << QStringLiteral("history records of an entry no terminal changed: ") + describe(it.key().first, it.key().second);
    }
    for (auto it = expect.cbegin(); it != expect.cend(); ++it) {
        const QList<Snapshot::Change> records = newRecords.value(it.key());
        const qsizetype sure = it->changes.size();
        // The count must lie between the confirmed and the confirmed plus uncertain changes: 2
        // confirmed and 1 uncertain allow 2 or 3 new records.
        if (records.size() < sure || records.size() > sure + it->uncertainChanges) {
            found << QStringLiteral("%1: %2 history records for %3 confirmed changes")
                         .arg(describe(it.key().first, it.key().second))
                         .arg(records.size())
                         .arg(sure);
            continue;
        }
        // With uncertain changes the records cannot be matched by position, so only their count is
        // checked.
        if (it->uncertainChanges)
            continue;
        // New records are in id order from the snapshot's ORDER BY, and changes in the order they
        // were reported, so the i-th record must hold the i-th confirmed change.
        for (qsizetype i = 0; i < sure; ++i) {
            if (records[i].action != it->changes[i].first || records[i].after != it->changes[i].second)
                found << QStringLiteral("%1: history record %2 holds %3 %4, the change confirmed was %5 %6")
                             .arg(describe(it.key().first, it.key().second))
                             .arg(records[i].id)
                             .arg(records[i].action, describe(records[i].after), it->changes[i].first,
                                  describe(it->changes[i].second));
        }
    }
    return found;
}

} // namespace load
