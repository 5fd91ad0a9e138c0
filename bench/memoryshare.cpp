/*
 * Measures how many MiB the program's start and painted window add above an empty Qt Widgets
 * program, as two figures that share one set of runs. Each round runs the program and then the
 * empty helper twice, plain and with text, one after the other, through peakOf. peakOf starts a
 * helper with the platform and data directory in its environment and reads the peak it prints. A
 * failure in any process ends the measurement at once with both figures broken. Otherwise each
 * value is the median of the per-round differences.
 */
#include "memoryshare.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace bench {
namespace {

// The peak in KiB a helper reports on its "memory" line; -1 with the reason when it failed.
long peakOf(const QString &program, QStringList arguments, const QString &dataHome, const QString &platform,
            QString *failure)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    QString command = program;
    // On xcb the call becomes xvfb-run -a -s "-screen 0 1280x1024x24" PROGRAM ARGS: -a takes a
    // free display number and -s hands the screen size to the server.
    if (platform == QLatin1String("xcb")) {
        // A server of its own for every process, so none inherits another's state.
        arguments.prepend(program);
        arguments = QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24")}
            + arguments;
        command = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(command, arguments);
    // A helper still running after a minute is killed, but its output is still read; without a
    // memory line the call fails.
    if (!process.waitForFinished(60000))
        process.kill();
    const QByteArray output = process.readAllStandardOutput();
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // A memory line counts only when the process exited with 0, so a peak printed by a helper
        // that later crashed is not taken.
        if (words.value(0) == "memory" && process.exitCode() == 0)
            return words.value(1).toLong();
    }
    *failure = QStringLiteral("%1 on %2 reported no memory (exit %3): %4")
                   .arg(program, platform)
                   .arg(process.exitCode())
                   .arg(QString::fromLocal8Bit(process.readAllStandardError()).right(300));
    return -1;
}

} // namespace

QList<Figure> measureMemoryShare(const QString &dataHome, const benchData::Shape &shape, const QString &platform,
                                 int runs)
{
    const int employee = shape.measured();
    Figure figure;
    figure.name = QStringLiteral("Memory share above an empty Qt program (%1): peak of the start then employee %2's "
                                 "time registration window painted, %3")
                      .arg(platform)
                      .arg(employee)
                      .arg(shape.name());
    figure.unit = QStringLiteral("MiB");
    figure.bar = shape.entriesPerEmployee > 2000 ? 20 : 10;
    Figure fair = figure;
    fair.name.replace(QStringLiteral("an empty Qt program"), QStringLiteral("an empty Qt program showing text"));
    if (platform == QLatin1String("xcb") && QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        figure.pending = fair.pending = QStringLiteral("xvfb-run is not installed");
        return {figure, fair};
    }

    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + QStringLiteral("/bench-start-quorvel");
    const QString empty = dir + QStringLiteral("/bench-empty-widgets");
    QList<double> shares, fairShares, peaks, emptyPeaks, textPeaks;
    for (int i = 0; i < runs; ++i) {
        QString failure;
        const long p = peakOf(program, {QStringLiteral("--open-employee"), QString::number(employee)}, dataHome,
                              platform, &failure);
        // Each empty run starts only when the run before it succeeded, so failure keeps the reason
        // of the first process that failed.
        const long e = p < 0 ? -1 : peakOf(empty, {QStringLiteral("--memory")}, dataHome, platform, &failure);
        const long t = e < 0 ? -1
                             : peakOf(empty, {QStringLiteral("--memory"), QStringLiteral("--text")}, dataHome,
                                      platform, &failure);
        if (p < 0 || e < 0 || t < 0) {
            figure.pending = fair.pending = failure;
            figure.broken = fair.broken = true;
            return {figure, fair};
        }
        peaks << p / 1024.0;
        emptyPeaks << e / 1024.0;
        textPeaks << t / 1024.0;
        // Differences are taken within a round and turned from KiB into MiB. A program peak of
        // 153600 KiB over an empty 51200 KiB gives 100 MiB, and the value is the median of these
        // per-round differences, not the difference of medians.
        shares << (p - e) / 1024.0;
        fairShares << (p - t) / 1024.0;
    }
    figure.value = median(shares);
    fair.value = median(fairShares);
    figure.details = {{QStringLiteral("the program's peak"), median(peaks), {}},
                      {QStringLiteral("an empty Qt Widgets program's peak (the floor taken off)"), median(emptyPeaks), {}}};
    fair.details = {{QStringLiteral("the program's peak"), median(peaks), {}},
                    {QStringLiteral("the empty program showing a table of text in the design font (the floor taken off)"),
                     median(textPeaks), {}}};
    figure.note = fair.note = QStringLiteral("median of %1 rounds of the three processes, one after the other").arg(runs);
    return {figure, fair};
}

} // namespace bench
