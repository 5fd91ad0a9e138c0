// quorvel-bench: generates a large data file and reports how the program copes with it.
// Options: --generate FILE (only write the file), --data FILE (use that file), --only LIST
// (initiate,start,memory,timesheet), --rounds N, --starts N, --profile-initiate N (only
// rebuild the time registration list N times, for a profiler).
#include "benchdata.h"
#include "children.h"
#include "figures.h"
#include "inprocess.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Its last entry is open, like a colleague who is still at work.
constexpr int benchEmployee = 25;

void say(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting is measured without a display; the helpers get the same setting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption generateOption(QStringLiteral("generate"), QStringLiteral("Only write the data file."), QStringLiteral("file"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Use this data file instead of generating one."), QStringLiteral("file"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Figures to measure: initiate,start,memory,timesheet."), QStringLiteral("list"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Timed rounds in process."), QStringLiteral("n"), QStringLiteral("21"));
    const QCommandLineOption startsOption(QStringLiteral("starts"), QStringLiteral("Starts of each program."), QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption profileOption(QStringLiteral("profile-initiate"), QStringLiteral("Only rebuild the list n times."), QStringLiteral("n"));
    parser.addOptions({generateOption, dataOption, onlyOption, roundsOption, startsOption, profileOption});
    parser.process(app);

    if (parser.isSet(generateOption)) {
        const QString error = benchData::generate(parser.value(generateOption));
        if (!error.isEmpty())
            say(QStringLiteral("Generating failed: ") + error);
        return error.isEmpty() ? 0 : 2;
    }

    // The helpers find the file where the program looks for it: XDG_DATA_HOME/<folder>/<file>.
    QTemporaryDir dataHome;
    const QString folder = dataHome.path() + QStringLiteral("/org.quorvel.timeclock");
    const QString file = folder + QStringLiteral("/quorvel.qvf");
    QDir().mkpath(folder);
    if (parser.isSet(dataOption)) {
        if (!QFile::copy(parser.value(dataOption), file)) {
            say(QStringLiteral("Cannot copy ") + parser.value(dataOption));
            return 2;
        }
    } else {
        QElapsedTimer timer;
        timer.start();
        const QString error = benchData::generate(file);
        if (!error.isEmpty()) {
            say(QStringLiteral("Generating the data file failed: ") + error);
            return 2;
        }
        say(QStringLiteral("Data file: %1 employees, %2 projects, %3 entries, %4 MiB, generated in %5 s")
                .arg(benchData::employees)
                .arg(benchData::projects)
                .arg(benchData::employees * benchData::entriesPerEmployee)
                .arg(double(QFile(file).size()) / (1 << 20), 0, 'f', 1)
                .arg(double(timer.elapsed()) / 1000, 0, 'f', 1));
    }

    if (parser.isSet(profileOption))
        return bench::profileInitiateUser(file, benchEmployee, parser.value(profileOption).toInt()) ? 0 : 2;

    const QStringList only = parser.value(onlyOption).split(u',', Qt::SkipEmptyParts);
    const auto wanted = [&only](const char *name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    const int rounds = qMax(1, parser.value(roundsOption).toInt());
    const int starts = qMax(1, parser.value(startsOption).toInt());

    bench::printHeader();
    QList<bench::Figure> figures;
    if (wanted("initiate"))
        figures << bench::measureInitiateUser(file, benchEmployee, rounds);
    if (wanted("start"))
        figures << bench::measureStart(dataHome.path(), starts);
    if (wanted("memory"))
        figures << bench::measureMemory(dataHome.path(), benchEmployee, 3);
    if (wanted("timesheet"))
        figures << bench::measureTimeSheetDocument(file, benchEmployee, rounds);

    int failed = 0;
    for (const bench::Figure &f : figures) {
        bench::print(f);
        failed += f.broken ? 1 : 0;
    }
    say(QString());
    bench::printHeader();
    // A missed bar is a figure to act on, not a broken run; only a failed measurement fails.
    return failed ? 2 : 0;
}
