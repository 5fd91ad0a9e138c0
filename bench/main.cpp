// quorvel-bench: generates data files of several shapes and reports how the program copes with
// each. Options: --shape LIST (e.g. 50x2000,1x100000; default all four), --generate FILE (only
// write the file of the first shape), --data FILE (use that file, of the first shape), --only
// LIST (initiate,timesheet,memory,start,instructions,server,sheettexts,preview,report,
// account), --rounds N, --starts N, --profile-initiate N (only rebuild the time registration list
// N times, for a profiler).
// --terminals N --minutes M (or --seconds S) [--burst] and --load-series: the load driver
// (loadbench.cpp).
#include "account.h"
#include "benchdata.h"
#include "children.h"
#include "figures.h"
#include "inprocess.h"
#include "instructions.h"
#include "loadbench.h"
#include "memoryshare.h"
#include "preview.h"
#include "reportbench.h"
#include "serverlist.h"
#include "sheettexts.h"

#include "app/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

void say(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The office's file, then one employee's entries in three sizes.
QList<benchData::Shape> defaultShapes()
{
    return {{50, 2000}, {1, 2000}, {1, 20000}, {1, 100000}};
}

std::optional<QList<benchData::Shape>> parseShapes(const QString &text)
{
    if (text.isEmpty())
        return defaultShapes();
    QList<benchData::Shape> shapes;
    for (const QString &item : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u'x');
        bool okE = false, okN = false;
        const int e = parts.value(0).toInt(&okE), n = parts.value(1).toInt(&okN);
        if (parts.size() != 2 || !okE || !okN || e < 1 || n < 1)
            return std::nullopt;
        shapes.append({e, n});
    }
    return shapes;
}

// One data file in a data home of its own, where the helper programs look for it:
// XDG_DATA_HOME/<folder>/<file>.
struct DataHome {
    QTemporaryDir dir;
    QString file() const { return dir.path() + QStringLiteral("/org.quorvel.timeclock/quorvel.qvf"); }
};

// Writes or copies the file; the empty text on success.
QString prepare(DataHome &home, const benchData::Shape &shape, const QString &source)
{
    QDir().mkpath(home.dir.path() + QStringLiteral("/org.quorvel.timeclock"));
    if (!source.isEmpty())
        return QFile::copy(source, home.file()) ? QString() : QStringLiteral("cannot copy ") + source;
    QElapsedTimer timer;
    timer.start();
    const QString error = benchData::generate(home.file(), shape);
    if (error.isEmpty()) {
        say(QStringLiteral("Data file %1: %2 projects, %3 MiB, generated in %4 s")
                .arg(shape.name())
                .arg(benchData::projects)
                .arg(double(QFile(home.file()).size()) / (1 << 20), 0, 'f', 1)
                .arg(double(timer.elapsed()) / 1000, 0, 'f', 1));
    }
    return error;
}

} // namespace

int main(int argc, char *argv[])
{
    // The load driver needs no windows; each of its terminals may be a process of this program.
    if (bench::wantsLoad(argc, argv))
        return bench::loadMain(argc, argv);
    // Painting is measured without a display; the helpers get the same setting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows measured here are set up as the program sets up its own.
    startup::setUpApplication();

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption shapeOption(QStringLiteral("shape"), QStringLiteral("Data shapes, EMPLOYEESxENTRIES, comma separated."), QStringLiteral("list"));
    const QCommandLineOption generateOption(QStringLiteral("generate"), QStringLiteral("Only write the data file."), QStringLiteral("file"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Use this data file instead of generating one."), QStringLiteral("file"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Figures to measure: initiate,timesheet,memory,start,instructions,server,sheettexts,preview,report,account."), QStringLiteral("list"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Timed rounds in process."), QStringLiteral("n"), QStringLiteral("21"));
    const QCommandLineOption startsOption(QStringLiteral("starts"), QStringLiteral("Starts of each program."), QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption profileOption(QStringLiteral("profile-initiate"), QStringLiteral("Only rebuild the list n times."), QStringLiteral("n"));
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Run one piece of work once, for an instruction counter."), QStringLiteral("work"));
    parser.addOptions({shapeOption, generateOption, dataOption, onlyOption, roundsOption, startsOption,
                       profileOption, countOption});
    parser.process(app);

    const auto shapes = parseShapes(parser.value(shapeOption));
    if (!shapes || shapes->isEmpty()) {
        say(QStringLiteral("Unreadable --shape: ") + parser.value(shapeOption));
        return 2;
    }
    if (parser.isSet(dataOption) && shapes->size() != 1) {
        say(QStringLiteral("--data needs --shape naming the one shape of that file"));
        return 2;
    }
    if (parser.isSet(generateOption)) {
        const QString error = benchData::generate(parser.value(generateOption), shapes->first());
        if (!error.isEmpty())
            say(QStringLiteral("Generating failed: ") + error);
        return error.isEmpty() ? 0 : 2;
    }
    if (parser.isSet(countOption) || parser.isSet(profileOption)) {
        const benchData::Shape shape = shapes->first();
        const QString file = parser.value(dataOption);
        if (parser.isSet(profileOption))
            return bench::profileInitiateUser(file, shape.measured(), parser.value(profileOption).toInt()) ? 0 : 2;
        return bench::countOnce(parser.value(countOption), file, shape.measured()) ? 0 : 2;
    }

    const QStringList only = parser.value(onlyOption).split(u',', Qt::SkipEmptyParts);
    const auto wanted = [&only](const char *name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    const int rounds = qMax(1, parser.value(roundsOption).toInt());
    const int starts = qMax(1, parser.value(startsOption).toInt());

    bench::printHeader();
    QList<bench::Figure> figures;
    int failed = 0;
    // The account's figure makes data of its own; the shapes are made only for the others.
    const bool shapesWanted = only.isEmpty() || only != QStringList{QStringLiteral("account")};
    for (const benchData::Shape &shape : shapesWanted ? *shapes : QList<benchData::Shape>()) {
        DataHome home;
        const QString error = prepare(home, shape, parser.value(dataOption));
        if (!error.isEmpty()) {
            say(QStringLiteral("Preparing the data file %1 failed: %2").arg(shape.name(), error));
            return 2;
        }
        const QString file = home.file();
        QList<bench::Figure> own;
        if (wanted("initiate"))
            own << bench::measureInitiateUser(file, shape, rounds);
        if (wanted("timesheet"))
            own << bench::measureTimeSheetPath(file, shape, rounds);
        if (wanted("instructions") && shape.entriesPerEmployee <= 20000)
            own << bench::countInstructions(file, shape);
        // Memory is judged where the bars name it: one employee's 2,000 and 100,000 entries.
        if (wanted("memory") && shape.employees == 1 && (shape.entriesPerEmployee == 2000 || shape.entriesPerEmployee == 100000))
            for (const char *platform : {"offscreen", "xcb"})
                own << bench::measureMemoryShare(home.dir.path(), shape, QLatin1String(platform), 3);
        if (wanted("start") && shape.employees > 1)
            own << bench::measureStart(home.dir.path(), shape, starts);
        if (wanted("server") && shape.employees == 1 && shape.entriesPerEmployee == 2000)
            own << bench::measureServerRebuild(file, shape, rounds);
        if (wanted("preview") && shape.employees == 1 && shape.entriesPerEmployee == 2000)
            own << bench::measurePreview(home.dir.path(), file, shape, qMin(rounds, 9));
        // The office's file: every entry of 50 employees in one report.
        if (wanted("report") && shape.employees > 1)
            own << bench::measureReports(file, shape, rounds);
        // Printed as they come, so a long run shows progress.
        for (const bench::Figure &f : own) {
            bench::print(f);
            failed += f.broken ? 1 : 0;
        }
        figures << own;
    }
    // The time sheet on other languages' texts: files of their own, one employee's entries.
    if (wanted("sheettexts") && !parser.isSet(dataOption)) {
        for (const bench::Figure &f : bench::countSheetTexts(20000)) {
            bench::print(f);
            failed += f.broken ? 1 : 0;
            figures << f;
        }
    }
    // Its own data: one employee's five years, with and without an account.
    if (wanted("account")) {
        for (const bench::Figure &f : bench::measureAccountRebuild(rounds)) {
            bench::print(f);
            failed += f.broken ? 1 : 0;
            figures << f;
        }
    }
    say(QString());
    say(QStringLiteral("Summary"));
    for (const bench::Figure &f : figures)
        bench::printSummaryLine(f);
    say(QString());
    bench::printHeader();
    // A missed bar is a figure to act on, not a broken run; only a failed measurement fails.
    return failed ? 2 : 0;
}
