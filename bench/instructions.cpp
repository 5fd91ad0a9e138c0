/*
 * Counts instructions by running this same program again under valgrind's callgrind, in a child
 * process for each piece of work, with collection switched on only inside bench::countedWork.
 * countWork builds the child's command line, whose --count, --data and --shape options tell the
 * child what countOnce should set up. It then waits for the child and reads the Ir total from the
 * output file. countInstructions counts floor, rebuild, timesheet and sheetfile in that order and
 * stops at the first failure. It turns the counts into three figures in millions of instructions
 * that share one floor.
 */
#include "instructions.h"

#include "inprocess.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace bench {

std::optional<qint64> countWork(const QString &valgrind, const QString &work, const QString &file,
                            const benchData::Shape &shape, QString *failure)
{
    // The output file lives in a temporary folder that is removed when countWork returns, after
    // its total has been read.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("callgrind.out"));
    QProcess process;
    // With merged channels, a failure message can quote the last 300 bytes of what valgrind and
    // the child printed together.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // --collect-atstart=no together with --toggle-collect leaves setup, the warm-up run and exit
    // uncounted. The shape goes as employees x entries, e.g. "50x200" for 50 employees with 200
    // entries each.
    process.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
                             QStringLiteral("--toggle-collect=bench::countedWork*"),
                             QStringLiteral("--callgrind-out-file=") + out,
                             QCoreApplication::applicationFilePath(), QStringLiteral("--count"), work,
                             QStringLiteral("--data"), file, QStringLiteral("--shape"),
                             QStringLiteral("%1x%2").arg(shape.employees).arg(shape.entriesPerEmployee)});
    // Waits up to 600000 ms (ten minutes); a timeout and a nonzero exit code both count as
    // failure.
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        process.kill();
        *failure = QStringLiteral("valgrind on \"%1\" failed: %2").arg(work, QString::fromLocal8Bit(process.readAll().right(300)));
        return std::nullopt;
    }
    QFile result(out);
    if (!result.open(QIODevice::ReadOnly)) {
        *failure = QStringLiteral("no callgrind output for \"%1\"").arg(work);
        return std::nullopt;
    }
    // The first event is Ir; "summary:" (or "totals:" in older files) carries the whole run.
    for (const QByteArray &line : result.readAll().split('\n')) {
        // For example, "summary: 123456 ..." gives 123456: the text after the colon is trimmed and
        // its first space-separated field is read, and a non-number reads as 0.
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
    }
    *failure = QStringLiteral("callgrind output without totals for \"%1\"").arg(work);
    return std::nullopt;
}

namespace {

// Fills the fields every instruction figure shares; countInstructions sets value, floor and note
// once the counts arrive.
Figure instructionFigure(const QString &what, const benchData::Shape &shape, double bar)
{
    Figure figure;
    figure.name = QStringLiteral("Instructions (callgrind), %1, %2").arg(what, shape.measuredName());
    figure.unit = QStringLiteral("M instr");
    figure.floorName = selectFloorName();
    figure.bar = bar;
    return figure;
}

} // namespace

QList<Figure> countInstructions(const QString &file, const benchData::Shape &shape)
{
    // The bars, 2.0 and 0.2, are the same as those of measureInitiateUser and
    // measureTimeSheetPath.
    Figure rebuild = instructionFigure(QStringLiteral("list rebuild"), shape, 2.0);
    Figure sheet = instructionFigure(QStringLiteral("time sheet path"), shape, 0.2);
    Figure toFile = instructionFigure(QStringLiteral("time sheet to its file"), shape, 0.2);
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        rebuild.pending = sheet.pending = toFile.pending = QStringLiteral("valgrind is not installed");
        return {rebuild, sheet, toFile};
    }
    QString failure;
    const auto floor = countWork(valgrind, QStringLiteral("floor"), file, shape, &failure);
    // Each count runs only when the one before it succeeded, so failure holds the first failure's
    // message and the later counts stay std::nullopt.
    const auto rebuilt = floor ? countWork(valgrind, QStringLiteral("rebuild"), file, shape, &failure) : std::nullopt;
    const auto sheetCount = rebuilt ? countWork(valgrind, QStringLiteral("timesheet"), file, shape, &failure) : std::nullopt;
    const auto fileCount = sheetCount ? countWork(valgrind, QStringLiteral("sheetfile"), file, shape, &failure) : std::nullopt;
    // fileCount is set only when all four counts succeeded, so this one check covers every
    // failure.
    if (!fileCount) {
        rebuild.pending = sheet.pending = toFile.pending = failure;
        rebuild.broken = sheet.broken = toFile.broken = true;
        return {rebuild, sheet, toFile};
    }
    // The per-entry notes divide by entriesPerEmployee, e.g. 30,000,000 instructions over 1000
    // entries gives 30000 per entry.
    const double entries = shape.entriesPerEmployee;
    rebuild.value = double(*rebuilt) / 1e6;
    sheet.value = double(*sheetCount) / 1e6;
    toFile.value = double(*fileCount) / 1e6;
    rebuild.floor = sheet.floor = toFile.floor = double(*floor) / 1e6;
    rebuild.note = QStringLiteral("per entry: %1 against the floor's %2")
                       .arg(double(*rebuilt) / entries, 0, 'f', 0)
                       .arg(double(*floor) / entries, 0, 'f', 0);
    sheet.note = QStringLiteral("per entry: %1").arg(double(*sheetCount) / entries, 0, 'f', 0);
    toFile.note = QStringLiteral("per entry: %1 (the document written as printing writes it)")
                      .arg(double(*fileCount) / entries, 0, 'f', 0);
    return {rebuild, sheet, toFile};
}

} // namespace bench
