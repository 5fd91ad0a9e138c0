/*
 * Builds CSV that spreadsheets read as plain text. Each field is guarded against formula reading,
 * then quoted when needed. Records are joined by CR LF, and the document gets a UTF-8 byte order
 * mark. writeFile saves it through QSaveFile, whose commit replaces the file only on success.
 */
#include "csvtext.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace csv {
namespace {

bool looksLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first != u'=' && first != u'+' && first != u'-' && first != u'@' && first != u'\t' && first != u'\r')
        return false;
    // Signed decimals such as "-12" or "+3.5" stay as written; "-3h" or "=SUM(A1)" get an
    // apostrophe.
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return !plainNumber.match(text).hasMatch();
}

} // namespace

QString field(const QString &text)
{
    const QString value = looksLikeFormula(text) ? u'\'' + text : text;
    // The apostrophe comes before the quoting test, so "=a,b" is written as '=a,b inside double
    // quotes.
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString record(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &f : fields)
        written << field(f);
    return written.join(u',') + QLatin1String("\r\n");
}

QByteArray document(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows)
        text += record(row);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool writeFile(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    *error = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace csv
