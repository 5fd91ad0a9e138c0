// A copy of the program killed at random moments while it clocks in and out: afterwards the
// data file is whole and holds every write the program had finished.
#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <memory>

class tst_crashsafety : public QObject {
    Q_OBJECT
private slots:
    void killedCopyLosesNoFinishedWrite();
};

void tst_crashsafety::killedCopyLosesNoFinishedWrite()
{
    // Two data files, each with its own killed copy at a time, so that the copies' waits for
    // the disk overlap.
    struct Lane {
        QString path;
        QStringList finished; // "in <moment>" and "out <moment>", as the copies reported them
        std::unique_ptr<QProcess> copy;
        quint32 seed = 0;
    };
    TempDataFolder folder;
    std::array<Lane, 2> lanes;
    for (int i = 0; i < int(lanes.size()); ++i) {
        lanes[i].path = folder.home() + QString("/t%1.qvf").arg(i);
        fixtures::buildFromScript("current", lanes[i].path);
        fixtures::exec(lanes[i].path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
    }
    const QString helper = QCoreApplication::applicationDirPath() + "/quorvel_testhelper";
    const QDateTime start(QDate(2015, 1, 5), QTime(8, 0, 0));
    const quint32 firstSeed = QRandomGenerator::global()->generate() & 0xFFFFFF;
    qInfo("first seed %u", firstSeed);
    // Each line goes out in one write, so a kill never leaves half of one.
    static const QRegularExpression form("^(in|out) \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");

    int kills = 0;
    for (int run = 0; run < 200; run += int(lanes.size())) {
        for (int i = 0; i < int(lanes.size()); ++i) {
            Lane &lane = lanes[i];
            lane.seed = firstSeed + run + i;
            lane.copy = std::make_unique<QProcess>();
            lane.copy->start(helper, {"clockloop", lane.path, "1",
                                      start.addDays(run).toString("yyyy-MM-dd HH:mm:ss"),
                                      QString::number(lane.seed)});
        }
        for (Lane &lane : lanes) {
            const QString context = QString("seed %1").arg(lane.seed);
            QVERIFY2(lane.copy->waitForFinished(60000), qPrintable(context));
            // Every line was flushed only after its write had returned.
            const QString output = QString::fromUtf8(lane.copy->readAllStandardOutput());
            for (const QString &line : output.split('\n', Qt::SkipEmptyParts)) {
                QVERIFY2(form.match(line).hasMatch(), qPrintable(context + ": " + line));
                lane.finished << line;
            }
            QVERIFY2(lane.copy->exitStatus() == QProcess::CrashExit,
                     qPrintable(context + ": " + QString::fromUtf8(lane.copy->readAllStandardError())));
            ++kills;
            QCOMPARE(fixtures::scalar(lane.path, "PRAGMA integrity_check"), QString("ok"));
            QVERIFY2(fixtures::scalar(lane.path, "SELECT COUNT(*) FROM TimeTracking "
                                                 "WHERE clock_out IS NULL OR clock_out = ''").toInt() <= 1,
                     qPrintable(context));
        }
    }
    QCOMPARE(kills, 200);
    // Enough writes finished for the check to mean something, also on a slow disk.
    QVERIFY2(lanes[0].finished.size() + lanes[1].finished.size() >= 50,
             qPrintable(QString::number(lanes[0].finished.size() + lanes[1].finished.size())));
    for (const Lane &lane : lanes) {
        for (const QString &write : lane.finished) {
            const QString column = write.startsWith("in ") ? "clock_in" : "clock_out";
            QVERIFY2(fixtures::rows(lane.path, QString("SELECT id FROM TimeTracking WHERE %1 = '%2'")
                                                   .arg(column, write.section(' ', 1)))
                             .size() == 1,
                     qPrintable(write + " is missing"));
        }
    }
}

QTEST_MAIN(tst_crashsafety)
#include "tst_crashsafety.moc"
