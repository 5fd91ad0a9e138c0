/*
 * Decides whether a run is a console run and carries it out. wantsConsole parses argv with the
 * same Options that console builds again later. Help, version, the copy option, any positional
 * argument or a parse error makes it a console run. run then executes it, writes to the given
 * streams and returns the exit status, and copyData checks its two ends, calls copyData::copy and
 * prints a report for each table.
 */
#include "commandline.h"

#include "config.h"
#include "data/copydata.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

namespace commandLine {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("commandLine", text);
}

// Options Qt's own application object reads; they leave the program a window program.
struct QtOption {
    const char *name;
    bool takesValue;
};
// Each option is registered hidden, so the parser accepts it instead of failing. Those that take a
// value consume the next argument, so it is not left as a positional argument that would make the
// run a console run.
constexpr QtOption qtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"style", true},
    {"stylesheet", true}, {"session", true}, {"display", true}, {"geometry", true},
    {"name", true}, {"title", true}, {"visual", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"sync", false},
};

struct Options {
    // Uses a translation context of its own, apart from the free tr above.
    static QString tr(const char *text) { return QCoreApplication::translate("commandLine::Options", text); }

    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and quits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               tr("Shows the program's version and quits.")};
    // Takes one value, FROM; TO is the positional argument that follows.
    QCommandLineOption copy{QStringLiteral("copy-data"),
                            tr("Copies every table from FROM to TO and verifies the copy; opens no window. "
                               "FROM and TO are each a data file's path or an address "
                               "postgresql://user@host:port/database. TO must be a new file or an empty "
                               "database. Exit status: 0 for a verified copy, 1 when nothing was copied, "
                               "2 for wrong arguments."),
                            QStringLiteral("FROM")};

    Options()
    {
        // Qt's own options are written with one dash and a whole word ("-platform").
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(tr("A time clock for small workplaces."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(copy);
        for (const QtOption &qt : qtOptions) {
            QCommandLineOption option(QString::fromLatin1(qt.name));
            if (qt.takesValue)
                option.setValueName(QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }

    QString helpText()
    {
        QString text = parser.helpText();
        // The parser's own usage line knows nothing of TO.
        const qsizetype usageEnd = text.indexOf(u'\n');
        // Only the text before the first newline is replaced, turning the parser's usage line into
        // the two-line usage and keeping the option list after it.
        text.replace(0, usageEnd,
                     tr("Usage: quorvel [options]\n"
                        "       quorvel --copy-data FROM TO"));
        text += u'\n';
        text += tr("Environment:\n"
                   "  QUORVEL_DATABASE           The office's server, postgresql://user@host:port/database;\n"
                   "                             wins over ~/.config/quorvel/quorvel.conf. The password is\n"
                   "                             taken from ~/.pgpass or PGPASSWORD, never from the address.\n"
                   "  QUORVEL_SELFCHECK=1        Checks the installation: looks for every file the program\n"
                   "                             needs, names the missing ones and quits (status 0 or 1).\n"
                   "  QUORVEL_UPDATE_URL         Address of the update service, instead of the built-in one.\n"
                   "  QUORVEL_UPDATE_CREDENTIAL  The update service's credential, user:password.\n"
                   "  QUORVEL_UPDATE_TIMEOUT_MS  How long the update check waits, in milliseconds.\n");
        return text;
    }
};

int copyData(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // Exactly two ends are required; any other count returns 2 without touching either store.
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
    // A negative field width pads on the right: a 9-letter table name is followed by 4 spaces to
    // fill 13, and a count of 42 is preceded by 5 spaces to fill 7.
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

int console(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    Options options;
    // A parse error, such as an unknown option, is printed with the help and exits with 2.
    if (!options.parser.parse(arguments)) {
        err << options.parser.errorText() << "\n\n" << options.helpText();
        return 2;
    }
    // The checks run in the order help, version, copy, and the first one set decides the run.
    if (options.parser.isSet(options.help)) {
        out << options.helpText();
        return 0;
    }
    if (options.parser.isSet(options.version)) {
        out << QStringLiteral("quorvel %1 (%2)\n")
                   .arg(QString::fromLatin1(buildConfig::versionText), QString::fromLatin1(buildConfig::stage));
        return 0;
    }
    if (options.parser.isSet(options.copy)) {
        // Every value given names one end: "--copy-data A --copy-data B" is as wrong as "--copy-data A".
        return copyData(options.parser.values(options.copy) + options.parser.positionalArguments(), out, err);
    }
    // Reached with no recognised option; value(0) gives the first positional argument, or an empty
    // string when there is none.
    err << tr("Unknown argument: %1").arg(options.parser.positionalArguments().value(0)) << "\n\n"
        << options.helpText();
    return 2;
}

} // namespace

bool wantsConsole(int argc, char *argv[])
{
    // argv[0] is kept because the parser takes the first argument as the program's name and skips
    // it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    // A failed parse counts as a console run, so the error can be printed there.
    if (!options.parser.parse(arguments))
        return true;
    return options.parser.isSet(options.help) || options.parser.isSet(options.version)
           || options.parser.isSet(options.copy) || !options.parser.positionalArguments().isEmpty();
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const int code = console(arguments, out, err);
    // Flushed here so that everything written reaches the streams' devices before the status is
    // returned.
    out.flush();
    err.flush();
    return code;
}

} // namespace commandLine
