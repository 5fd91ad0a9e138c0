/*
 * Measures program starts in fresh child processes. runOnce spawns one child with the offscreen
 * platform and a given XDG data folder. It records when the child's output first contains
 * "painted", then reads any "memory" and "rows" lines. measureStart runs the program and an empty
 * Widgets program, plain and with --label, in turn each round. It drops the first round and
 * reports medians, with the empty program as the floor.
 */
#include "children.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace bench {
namespace {

struct Run {
    bool ok = false;
    double paintedMs = 0;
    // peakKiB and rows stay -1 when the child prints no such line.
    long peakKiB = -1;
    int rows = -1;
    QString failure;
};

QString helper(const QString &name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

// One fresh process: the time from spawning it to its "painted" line, plus what it reports.
Run runOnce(const QString &program, const QStringList &arguments, const QString &dataHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    QProcess process;
    process.setProcessEnvironment(env);

    Run run;
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    bool painted = false;
    // The search covers all output read so far, so a "painted" line split across two reads is
    // still found. The loop ends when the child closes its output or stays silent for 20 s.
    while (process.waitForReadyRead(20000)) {
        output += process.readAllStandardOutput();
        if (!painted && output.contains("painted\n")) {
            painted = true;
            run.paintedMs = double(timer.nsecsElapsed()) / 1e6;
        }
    }
    // A child still running 20 s after its output ends is killed, and its exit status then fails
    // the run.
    if (!process.waitForFinished(20000))
        process.kill();
    output += process.readAllStandardOutput();

    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // Only the first number after the word is kept, so "memory 52000 48000" gives peakKiB
        // 52000.
        if (words.value(0) == "memory")
            run.peakKiB = words.value(1).toLong();
        else if (words.value(0) == "rows")
            run.rows = words.value(1).toInt();
    }
    // A clean exit without a "painted" line still counts as a failure.
    run.ok = painted && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!run.ok) {
        run.failure = QStringLiteral("%1 failed (exit %2): %3")
                          .arg(program)
                          .arg(process.exitCode())
                          .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    }
    return run;
}

} // namespace

Figure measureStart(const QString &dataHome, const benchData::Shape &shape, int starts)
{
    Figure figure;
    figure.name = QStringLiteral("Start to a painted start window (fresh process, offscreen), %1").arg(shape.name());
    figure.unit = QStringLiteral("ms");
    figure.floorName = QStringLiteral("an empty Qt Widgets program to its painted window");
    // The program's start may take at most twice as long as the empty program's.
    figure.bar = 2.0;

    const QString program = helper(QStringLiteral("bench-start-quorvel"));
    const QString empty = helper(QStringLiteral("bench-empty-widgets"));
    QList<double> programMs, emptyMs, labelMs;
    // The first round warms the file cache and the font cache; alternating spreads outside load.
    for (int i = 0; i <= starts; ++i) {
        const Run p = runOnce(program, {}, dataHome);
        const Run e = runOnce(empty, {}, dataHome);
        const Run l = runOnce(empty, {QStringLiteral("--label")}, dataHome);
        for (const Run *r : {&p, &e, &l}) {
            if (!r->ok) {
                figure.pending = r->failure;
                figure.broken = true;
                return figure;
            }
        }
        if (i == 0)
            continue;
        programMs << p.paintedMs;
        emptyMs << e.paintedMs;
        labelMs << l.paintedMs;
    }
    figure.value = median(programMs);
    figure.floor = median(emptyMs);
    figure.details = {{QStringLiteral("the empty program showing one word, for comparison (its first text)"),
                       median(labelMs), {}}};
    figure.note = QStringLiteral("%1 starts each, in turn; spawn to the child's \"painted\" line").arg(starts);
    return figure;
}

} // namespace bench
