#pragma once

// A small, strict reader of comma-separated text, the way a spreadsheet reads it: fields in
// double quotes may hold commas, doubled quotes and line breaks; records end with CR LF.
#include <QFile>
#include <QList>
#include <QStringList>

namespace csvReader {

// The records of the text; sets *ok to false on a quote that is not closed or stray text
// after a closing quote.
inline QList<QStringList> parse(const QString &text, bool *ok)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false, afterQuote = false;
    *ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else {
                quoted = false;
                afterQuote = true;
            }
        } else if (c == u'"' && field.isEmpty() && !afterQuote) {
            quoted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
            afterQuote = false;
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            afterQuote = false;
            ++i;
        } else if (afterQuote || c == u'"' || c == u'\n' || c == u'\r') {
            *ok = false; // text after a closing quote, or a bare quote or line break
            return records;
        } else {
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !record.isEmpty())
        *ok = false; // the last record must end with CR LF
    return records;
}

// The records of a UTF-8 file that starts with a byte order mark; empty with *ok false when
// the file cannot be read or has no mark.
inline QList<QStringList> readFile(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = false;
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    return parse(QString::fromUtf8(bytes.mid(3)), ok);
}

} // namespace csvReader
