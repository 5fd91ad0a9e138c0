/*
 * Runs bench-preview in a child process on the offscreen platform and turns the lines it prints
 * into one figure. The value is the median time until the preview's sheet is painted, against the
 * median for a bare web view loading the same file. The helper prints a row count, one cold line,
 * and a bare and a preview line per round. Anything short of that, a timeout or a non-zero exit
 * marks the figure broken, with the helper's output as the reason.
 */
#include "preview.h"

#include <QCoreApplication>
#include <QProcess>

#include <unistd.h>

namespace bench {

Figure measurePreview(const QString &dataHome, const QString &file, const benchData::Shape &shape, int rounds)
{
    Figure figure;
    figure.name = QStringLiteral("Print preview, command to the sheet painted (offscreen), ") + shape.measuredName();
    figure.unit = QStringLiteral("ms");
    figure.floorName = QStringLiteral("a bare web view loading the same file, in the same process");
    figure.bar = 1.3;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // The engine refuses to start as root with its sandbox on; anyone else keeps the sandbox.
    if (::geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    QProcess helper;
    helper.setProcessEnvironment(env);
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-preview"),
                 {file, QString::number(shape.measured()), QString::number(rounds)});
    // One minute for the first preview plus two per round, one for the bare view and one for the
    // preview: five rounds allow 660000 ms.
    const bool finished = helper.waitForFinished(60000 + rounds * 2 * 60000);
    if (!finished)
        helper.kill();
    QList<double> preview, complete, bare;
    double cold = -1, coldComplete = -1;
    int rows = -1;
    // Output is read only after the helper ended or was killed, so a killed helper's partial lines
    // still go into the reason.
    const QByteArray output = helper.readAllStandardOutput();
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.value(0) == "rows") {
            rows = words.value(1).toInt();
        } else if (words.value(0) == "cold") {
            cold = words.value(1).toDouble();
            coldComplete = words.value(2).toDouble();
        } else if (words.value(0) == "bare") {
            bare << words.value(1).toDouble();
        } else if (words.value(0) == "preview") {
            preview << words.value(1).toDouble();
            complete << words.value(2).toDouble();
        }
    }
    // Exactly rounds lines of each kind are required. The cold values are shown as read, or -1
    // when no cold line came.
    if (!finished || helper.exitCode() != 0 || preview.size() != rounds || bare.size() != rounds) {
        figure.pending = QStringLiteral("bench-preview failed: ") + QString::fromUtf8(output).trimmed() + u' '
            + QString::fromLocal8Bit(helper.readAllStandardError()).right(400);
        figure.broken = true;
        return figure;
    }
    figure.value = median(preview);
    figure.floor = median(bare);
    figure.details = {
        {QStringLiteral("the preview until printing is possible (document complete)"), median(complete), {}},
        {QStringLiteral("the first preview of the process, the engine not yet started: sheet painted"), cold, {}},
        {QStringLiteral("the same, until printing is possible"), coldComplete, {}},
    };
    figure.note = QStringLiteral("%1 rounds, bare view and preview in turn, after a first preview; %2 rows; a frame "
                                 "counts once the window shows the viewer's frame with the sheet's text")
                      .arg(rounds)
                      .arg(rows);
    return figure;
}

} // namespace bench
