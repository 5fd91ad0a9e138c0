/*
 * Rewrites SQLite statements, as the tests write them, into PostgreSQL's dialect. fromSqlite first
 * tries the whole statement as a refusing trigger or its drop. Otherwise it walks the text once:
 * it copies quoted runs and punctuation, turns bracketed and keyword-led single-quoted names into
 * double-quoted identifiers, quotes mixed-case words, and replaces group_concat, AUTOINCREMENT and
 * INTEGER PRIMARY KEY. previousWord carries the last keyword across spaces. tableGivenIds reads a
 * translated INSERT to find a table whose ids it sets.
 */
#include "pgdialect.h"

#include <QRegularExpression>
#include <QStringList>

namespace pgDialect {
namespace {

// Wraps a name in double quotes and doubles any quote inside it: a"b becomes "a""b".
QString identifier(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A single-quoted string right after one of these keywords is taken as a name: FROM 'employee'
// becomes FROM "employee".
bool identifierFollows(const QString &previousWord)
{
    static const QStringList words = {
        QStringLiteral("INTO"),  QStringLiteral("FROM"), QStringLiteral("UPDATE"), QStringLiteral("TABLE"),
        QStringLiteral("INDEX"), QStringLiteral("ON"),   QStringLiteral("ADD"),    QStringLiteral("JOIN"),
        QStringLiteral("EXISTS"), QStringLiteral("COLUMN"),
    };
    return words.contains(previousWord);
}

// Unquoted names fold to lower case on the server, so words that mix cases are quoted to keep
// them, e.g. createdAt becomes "createdAt". Lower-case desc and break are quoted as well, while
// DESC stays a keyword.
bool keepsCase(const QString &word)
{
    if (word == QLatin1String("desc") || word == QLatin1String("break"))
        return true;
    bool upper = false;
    bool lower = false;
    for (const QChar c : word) {
        upper = upper || c.isUpper();
        lower = lower || c.isLower();
    }
    return upper && lower;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The end of the quoted run that starts at `from` (just past its closing quote).
qsizetype skipQuoted(const QString &sql, qsizetype from)
{
    // A doubled quote stands for one quote inside the run; for 'it''s' the result is just past the
    // final quote, and an unclosed run ends at the end of the text.
    const QChar quote = sql[from];
    qsizetype i = from + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

qsizetype skipSpace(const QString &sql, qsizetype i)
{
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    return i;
}

// The arguments of the call whose "(" is at `open`, split at its own commas; `end` is set
// just past the closing ")".
QStringList callArguments(const QString &sql, qsizetype open, qsizetype &end)
{
    QStringList args;
    // Scanning starts on the opening parenthesis, which sets depth to 1, so only commas at depth 1
    // split. Quoted runs are skipped whole, so f(a, b), ', ' yields "f(a, b)" and " ', '".
    int depth = 0;
    qsizetype start = open + 1;
    qsizetype i = open;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(sql, i);
            continue;
        }
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            args << sql.mid(start, i - start);
            end = i + 1;
            return args;
        } else if (c == u',' && depth == 1) {
            args << sql.mid(start, i - start);
            start = i + 1;
        }
        ++i;
    }
    end = sql.size();
    args << sql.mid(start);
    return args;
}

// Each word may follow spaces, matches regardless of case and must end at a non-word character, so
// PRIMARY KEY matches but PRIMARYKEY does not.
bool startsWithWords(const QString &sql, qsizetype i, const QStringList &words)
{
    for (const QString &word : words) {
        i = skipSpace(sql, i);
        if (sql.mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        i += word.size();
        if (i < sql.size() && isWordChar(sql[i]))
            return false;
    }
    return true;
}

// SQLite's refusing trigger, as the fault tests write it, becomes a trigger function and a row
// trigger raising an integrity violation (class 23, what a refused constraint raises there).
QString refusingTrigger(const QString &sql)
{
    // Only a whole statement of exactly this form matches; the fifth capture keeps the message's
    // quotes, so it drops into the plpgsql text as a literal.
    static const QRegularExpression create(
        QStringLiteral(R"re(^\s*CREATE\s+TRIGGER\s+(\w+)\s+(BEFORE|AFTER)\s+(INSERT|UPDATE|DELETE)\s+ON\s+(\w+)\s+)re"
                       R"re(BEGIN\s+SELECT\s+RAISE\s*\(\s*ABORT\s*,\s*('(?:[^']|'')*')\s*\)\s*;\s*END\s*;?\s*$)re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression drop(QStringLiteral(R"re(^\s*DROP\s+TRIGGER\s+(\w+)\s*;?\s*$)re"),
                                         QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m = create.match(sql);
    if (m.hasMatch()) {
        const QString function = identifier(QStringLiteral("trigger_") + m.captured(1));
        // One anonymous block creates both the function and the trigger; naming the function
        // trigger_ plus the trigger's name lets the drop find it.
        return QStringLiteral(
                   "DO $quorvel$ BEGIN "
                   "CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN "
                   "RAISE EXCEPTION USING ERRCODE = '23000', MESSAGE = %2; END $body$; "
                   "CREATE TRIGGER %3 %4 %5 ON %6 FOR EACH ROW EXECUTE FUNCTION %1(); "
                   "END $quorvel$")
            .arg(function, m.captured(5), identifier(m.captured(1)), m.captured(2).toUpper(), m.captured(3).toUpper(),
                 identifier(m.captured(4)));
    }
    m = drop.match(sql);
    if (m.hasMatch()) {
        // The server names a trigger together with its table; look the table up.
        return QStringLiteral(
                   "DO $quorvel$ DECLARE t regclass; BEGIN "
                   "SELECT tgrelid::regclass INTO STRICT t FROM pg_trigger WHERE tgname = '%1' AND NOT tgisinternal; "
                   "EXECUTE format('DROP TRIGGER %I ON %s', '%1', t); "
                   "EXECUTE format('DROP FUNCTION %I()', 'trigger_%1'); "
                   "END $quorvel$")
            .arg(m.captured(1));
    }
    return {};
}

} // namespace

QString fromSqlite(const QString &sql)
{
    const QString trigger = refusingTrigger(sql);
    if (!trigger.isEmpty())
        return trigger;
    QString out;
    QString previousWord; // upper-cased; empty after anything that is not a word
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == u'\'') {
            const qsizetype end = skipQuoted(sql, i);
            const QString literal = sql.mid(i, end - i);
            // The literal loses its quotes and '' becomes ' before the name is quoted again as an
            // identifier.
            if (identifierFollows(previousWord))
                out += identifier(literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
            else
                out += literal;
            previousWord.clear();
            i = end;
        } else if (c == u'"') {
            const qsizetype end = skipQuoted(sql, i);
            out += sql.mid(i, end - i);
            previousWord.clear();
            i = end;
        } else if (c == u'[') {
            qsizetype end = sql.indexOf(u']', i);
            if (end < 0)
                end = sql.size();
            // [name] becomes "name"; an unclosed bracket takes the rest of the text.
            out += identifier(sql.mid(i + 1, end - i - 1));
            previousWord.clear();
            i = end + 1;
        } else if (c.isLetter() || c == u'_') {
            qsizetype end = i;
            while (end < sql.size() && isWordChar(sql[end]))
                ++end;
            const QString word = sql.mid(i, end - i);
            const qsizetype next = skipSpace(sql, end);
            // group_concat(x, sep) becomes string_agg(CAST(x AS TEXT), sep), with both arguments
            // translated in turn and ',' as SQLite's default separator; callArguments moves end
            // past the closing parenthesis.
            if (word.compare(QLatin1String("group_concat"), Qt::CaseInsensitive) == 0 && next < sql.size()
                && sql[next] == u'(') {
                const QStringList args = callArguments(sql, next, end);
                const QString separator = args.size() > 1 ? fromSqlite(args[1]).trimmed() : QStringLiteral("','");
                out += QStringLiteral("string_agg(CAST(%1 AS TEXT), %2)").arg(fromSqlite(args[0]).trimmed(), separator);
            } else if (word.compare(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive) == 0) {
                // BIGSERIAL already numbers the rows.
                while (out.endsWith(u' '))
                    out.chop(1);
            } else if (word.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
                       && startsWithWords(sql, end, {QStringLiteral("PRIMARY"), QStringLiteral("KEY")})) {
                // Only INTEGER followed by PRIMARY KEY turns into BIGSERIAL, so INTEGER PRIMARY
                // KEY AUTOINCREMENT ends as BIGSERIAL PRIMARY KEY.
                out += QStringLiteral("BIGSERIAL");
            } else {
                out += keepsCase(word) ? identifier(word) : word;
            }
            previousWord = word.toUpper();
            i = end;
        } else {
            out += c;
            // Spaces keep previousWord, so a name may stand several spaces after its keyword; any
            // other character clears it.
            if (!c.isSpace())
                previousWord.clear();
            ++i;
        }
    }
    return out;
}

QString tableGivenIds(const QString &translatedSql)
{
    // Matches only when the table name stands in double quotes and is followed by a column list;
    // INSERT INTO "employee" (id, name) gives employee.
    static const QRegularExpression insert(
        QStringLiteral(R"re(^\s*INSERT\s+INTO\s+"([^"]+)"\s*\(([^)]*)\))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = insert.match(translatedSql);
    if (!m.hasMatch())
        return {};
    for (QString column : m.captured(2).split(u',')) {
        column = column.trimmed();
        if (column == QLatin1String("id") || column == QLatin1String("\"id\""))
            return m.captured(1);
    }
    return {};
}

} // namespace pgDialect
