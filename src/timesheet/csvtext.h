#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets read it: fields with a comma, a quote or a line break
// in double quotes, inner quotes doubled, records ended by CR LF, UTF-8 with a byte order
// mark so spreadsheets do not guess another encoding.
namespace csv {

// One field as written. A text that a spreadsheet would run as a formula (one starting with
// "=", "+", "-", "@", a tab or a carriage return, and not a plain number) gets a leading
// apostrophe, so an exported comment can never act as a formula.
QString field(const QString &text);
// The fields joined by commas and ended by CR LF.
QString record(const QStringList &fields);
// The whole file: byte order mark, then every row as a record.
QByteArray document(const QList<QStringList> &rows);

// Creates or replaces the file; on failure an existing file keeps its content and the
// reason is returned in error.
bool writeFile(const QString &path, const QByteArray &content, QString *error);

} // namespace csv
