#include "commandline.h"

#include "data/copydata.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>

namespace commandLine {
namespace {

const char copyOption[] = "--copy-data";

QString tr(const char *text)
{
    return QCoreApplication::translate("commandLine", text);
}

int copyData(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.size() != 2) {
        err << tr("Usage: quorvel --copy-data FROM TO\n"
                  "FROM and TO are each a data file's path or an address postgresql://user@host:port/database "
                  "(the password is taken from ~/.pgpass or PGPASSWORD). TO must be a new file or an empty "
                  "database.\n");
        return 2;
    }
    const copyData::Store from = copyData::Store::parse(arguments.at(0));
    const copyData::Store to = copyData::Store::parse(arguments.at(1));
    const copyData::Result result = copyData::copy(from, to);
    if (!result.ok) {
        QString why = result.error;
        if (!why.isEmpty())
            why[0] = why[0].toUpper();
        err << tr("Nothing was copied. %1\n").arg(why);
        return 1;
    }
    out << tr("Copied %1 to %2.\n").arg(from.display(), to.display());
    for (const copyData::TableSum &sum : result.sums) {
        if (sum.present)
            out << QStringLiteral("  %1 %2 ").arg(sum.table, -13).arg(sum.rows, 7) << tr("rows")
                << QStringLiteral("  SHA-256 %1\n").arg(QString::fromLatin1(sum.sha256));
        else
            out << QStringLiteral("  %1 ").arg(sum.table, -13) << tr("not in the source; made empty") << u'\n';
    }
    out << tr("Verified: the row count and checksum of every table are the same in both.\n");
    return 0;
}

} // namespace

bool wantsConsole(int argc, char *argv[])
{
    return argc > 1 && std::strcmp(argv[1], copyOption) == 0;
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const int code = arguments.value(1) == QLatin1String(copyOption) ? copyData(arguments.mid(2), out, err) : 2;
    out.flush();
    err.flush();
    return code;
}

} // namespace commandLine
