/*
 * Describes the fixed set of tables that a copy between stores carries, and the steps each table
 * goes through: checking a store's columns against that list, reading every row in an order
 * computed locally, hashing the rows into one SHA-256 so that source and target can be compared,
 * and converting values to what the server's integer and text columns accept. Every query is one
 * of the connection's own statements, with the table name and quoted column list filled in. A row
 * is a plain list of values in the column order of all(), so its key is the first value, which the
 * sorting and forServer's messages rely on.
 */
#include "copytables.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace copyTables {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("copyTables", text);
}

// Wraps each column name in the store's copyColumn pattern and joins them with commas, in the
// table's declared order, because read takes values back by that position.
QString quotedColumns(const Statements &sql, const Table &table)
{
    QStringList names;
    for (const Column &column : table.columns)
        names << sql.copyColumn.arg(column.name);
    return names.join(QLatin1String(", "));
}

// Only the integer variant types count here; doubles, booleans and strings return false, and
// strings get their own check in wholeNumber.
bool isWholeNumberType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The value as a whole number the column can hold, or nullopt.
std::optional<qint64> wholeNumber(const QVariant &value, Kind kind)
{
    // ULongLong is refused outright because its value can lie beyond qint64's range.
    bool ok = isWholeNumberType(value) && value.typeId() != QMetaType::ULongLong;
    qint64 number = 0;
    if (ok) {
        number = value.toLongLong();
    } else if (value.typeId() == QMetaType::QString) {
        // Only the plain decimal text reads back the same from the server.
        static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]{0,18})$"));
        const QString text = value.toString();
        // For example "42" and "-7" pass, while "007", "+5", " 5" and "1e3" are refused. A text of
        // 19 digits above qint64's maximum still matches, but toLongLong then clears ok, so it is
        // refused as well.
        if (plain.match(text).hasMatch())
            number = text.toLongLong(&ok);
    }
    if (!ok)
        return std::nullopt;
    // Int columns hold 32 bits, so 3000000000 is accepted for a BigInt column but refused for an
    // Int one.
    if (kind == Kind::Int
        && (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return number;
}

// Builds the value's display for refusal messages. Binary data is only named, and text longer than
// 40 characters is cut to its first 40 plus "...", all within double quotes.
QString shown(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return tr("binary data");
    const QString text = value.toString();
    return u'"' + (text.size() > 40 ? text.left(40) + QStringLiteral("...") : text) + u'"';
}

} // namespace

// The list is built once, on the first call, and kept in a function-local static; the lambdas only
// shorten the column literals. The third field marks the first four tables as required, and the
// others are copied only when the source has them.
const QList<Table> &all()
{
    const auto text = [](const char *name) { return Column{QString::fromLatin1(name), Kind::Text}; };
    const auto bigint = [](const char *name) { return Column{QString::fromLatin1(name), Kind::BigInt}; };
    const auto integer = [](const char *name) { return Column{QString::fromLatin1(name), Kind::Int}; };
    static const QList<Table> tables = {
        {QStringLiteral("Employees"), {bigint("id"), text("fullname"), text("password"), text("ssn")}, true},
        {QStringLiteral("TimeTracking"),
         {bigint("id"), bigint("emp_id"), text("clock_in"), text("clock_out"), text("desc"), integer("break"),
          text("projects")},
         true},
        {QStringLiteral("Settings"), {text("setting"), text("value")}, true},
        {QStringLiteral("Projects"), {bigint("id"), text("name"), text("desc")}, true},
        {QStringLiteral("EntryHistory"),
         {bigint("id"), bigint("entry_id"), bigint("emp_id"), text("emp_name"), text("changed_at"),
          text("changed_by"), text("action"), text("old_clock_in"), text("old_clock_out"), integer("old_break"),
          text("old_desc"), text("old_projects"), text("new_clock_in"), text("new_clock_out"),
          integer("new_break"), text("new_desc"), text("new_projects")},
         false},
        // A running lock moves with the data, so a copy to another store is no way around it.
        {QStringLiteral("LoginFailures"), {text("door"), integer("failures"), bigint("locked_until")}, false},
        // The working-time account.
        {QStringLiteral("WorkAccounts"),
         {bigint("id"), bigint("emp_id"), text("start_day"), integer("opening_minutes"), integer("vacation_days")},
         false},
        {QStringLiteral("WorkContracts"),
         {bigint("id"), bigint("emp_id"), text("valid_from"), integer("mon"), integer("tue"), integer("wed"),
          integer("thu"), integer("fri"), integer("sat"), integer("sun")},
         false},
        {QStringLiteral("Holidays"), {bigint("id"), text("day"), text("name")}, false},
        {QStringLiteral("Absences"), {bigint("id"), bigint("emp_id"), text("day"), text("kind"), integer("half")}, false},
        {QStringLiteral("KeptWorkDays"), {bigint("id"), bigint("emp_id"), text("day"), bigint("seconds")}, false},
    };
    return tables;
}

// present stays false unless the store lists at least one column. A failed query returns the
// store's message, while a missing table returns empty text, so callers must check present to tell
// a matching table from an absent one. Each expected name removes one found name, ignoring case,
// so a missing column and any column left over are both reported.
QString checkColumns(DbConnection &db, const Table &table, bool *present)
{
    *present = false;
    auto info = db.select(db.statements().tableColumns.arg(table.name));
    if (!info)
        return db.error().message;
    QStringList found;
    for (; !info->eof(); info->moveNext())
        found << info->column(QStringLiteral("name")).toLower();
    // An empty column list means the table does not exist, which is not an error here.
    if (found.isEmpty())
        return {};
    *present = true;
    for (const Column &column : table.columns) {
        if (!found.removeOne(column.name.toLower()))
            return tr("the table %1 has no column %2").arg(table.name, column.name);
    }
    if (!found.isEmpty())
        return tr("the table %1 has columns Quorvel does not know: %2")
            .arg(table.name, found.join(QLatin1String(", ")));
    return {};
}

std::optional<QList<Row>> read(DbConnection &db, const Table &table)
{
    const Statements &sql = db.statements();
    auto result = db.select(sql.copyRows.arg(table.name, quotedColumns(sql, table)));
    if (!result)
        return std::nullopt;
    QList<Row> rows;
    for (; !result->eof(); result->moveNext()) {
        Row row;
        row.reserve(table.columns.size());
        for (int i = 0; i < table.columns.size(); ++i)
            row << result->value(i);
        rows << row;
    }
    // Ordered here rather than by each store's own collation, so both orders are the same.
    if (table.numberedById()) {
        // Numeric keys compare as whole numbers, so id 10 comes after 9 instead of before it, as
        // text would order them.
        std::sort(rows.begin(), rows.end(),
                  [](const Row &a, const Row &b) { return a.first().toLongLong() < b.first().toLongLong(); });
    } else {
        // Text keys compare by their UTF-8 bytes, so "Z" (0x5A) sorts before "a" (0x61) on either
        // store.
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            return a.first().toString().toUtf8() < b.first().toString().toUtf8();
        });
    }
    return rows;
}

std::optional<qint64> sequence(DbConnection &db, const Table &table)
{
    auto result = db.select(db.statements().sequenceValue.arg(table.name));
    if (!result)
        return std::nullopt;
    // With no row, value(0) is an invalid QVariant and toLongLong gives 0.
    return result->value(0).toLongLong();
}

// Each value is written as a tag, a byte length and the bytes. For example, the row (5, "ab",
// NULL) becomes "T1:5;T2:ab;N;" followed by a newline.
QByteArray canonical(const Row &row)
{
    QByteArray out;
    for (const QVariant &value : row) {
        if (value.isNull()) {
            out += "N;";
            continue;
        }
        const bool binary = value.typeId() == QMetaType::QByteArray;
        const QByteArray bytes = binary ? value.toByteArray() : value.toString().toUtf8();
        // The length first, so no text can pass for two values or for a NULL.
        out += (binary ? 'B' : 'T') + QByteArray::number(bytes.size()) + ':' + bytes + ';';
    }
    out += '\n';
    return out;
}

// The rows are fed into one hash in list order, so the same rows in another order give a different
// sum, and read's sorting is what makes two stores comparable. The result is 64 hex characters.
QByteArray checksum(const QList<Row> &rows)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Row &row : rows)
        hash.addData(canonical(row));
    return hash.result().toHex();
}

// Converts value by value and stops at the first one that cannot be stored. In that case it
// returns an empty row, and error names the table, the row's key, the column and the value. On
// success error is cleared, so callers test whether it is empty. NULL passes through in any
// column, and whole numbers come out as qlonglong for both Int and BigInt.
Row forServer(const Table &table, const Row &row, QString *error)
{
    Row out;
    out.reserve(row.size());
    for (int i = 0; i < row.size(); ++i) {
        const QVariant &value = row.at(i);
        const Column &column = table.columns.at(i);
        const auto refuse = [&](const QString &why) {
            *error = tr("The table %1, row %2, column %3 holds %4, %5")
                         .arg(table.name, row.first().toString(), column.name, shown(value), why);
            return Row{};
        };
        if (value.isNull()) {
            out << QVariant();
        } else if (column.kind != Kind::Text) {
            const std::optional<qint64> number = wholeNumber(value, column.kind);
            if (!number)
                return refuse(tr("which is not a whole number the server can store there."));
            out << QVariant::fromValue<qlonglong>(*number);
        } else if (value.typeId() == QMetaType::QByteArray) {
            return refuse(tr("which the server can store only as text."));
        } else {
            const QString text = value.toString();
            // Text containing U+0000 is refused before any insert, because the server refuses it.
            if (text.contains(QChar(0)))
                return refuse(tr("a text with a zero character, which the server refuses."));
            out << text;
        }
    }
    error->clear();
    return out;
}

} // namespace copyTables
