// A data folder that cannot be made: the program says so in words, starts without crashing
// and leaves what stands in the folder's place alone.
#include "app/quorvel.h"

#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

class tst_startfaults : public QObject {
    Q_OBJECT
private slots:
    void uncreatableFolderIsNamed();
};

void tst_startfaults::uncreatableFolderIsNamed()
{
    // A file where the folder should be: no folder can be made there, also not by root.
    TempDataFolder folder;
    {
        QFile blocker(folder.dataFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QCOMPARE(blocker.write("keep"), qint64(4));
    }
    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.contains("cannot be created"), qPrintable(text));
        QVERIFY2(text.contains(folder.dataFolder()), qPrintable(text));
        QVERIFY2(text.contains("saves nothing"), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    app.close();
    QVERIFY(QFileInfo(folder.dataFolder()).isFile());
    QFile blocker(folder.dataFolder());
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("keep"));
}

QTEST_MAIN(tst_startfaults)
#include "tst_startfaults.moc"
