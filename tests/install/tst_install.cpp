// The program installed to a fresh prefix, as a package would place it: its desktop entry is
// valid, and the installed program starts, finds its images, guide and modules, and quits.
#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_install : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void desktopEntryIsValid();
    void installedProgramFindsItsFiles();
    void missingFileIsNamed_data();
    void missingFileIsNamed();

private:
    // Runs the installed program's self-check; returns its exit code, -1 when it crashed.
    int selfCheck(QString *errors);

    QTemporaryDir m_prefix;
};

void tst_install::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.start(QStringLiteral(QUORVEL_CMAKE), {"--install", QStringLiteral(QUORVEL_BUILD_DIR), "--prefix", m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAllStandardError().constData());
    for (const char *file : {"bin/quorvel", "share/applications/org.quorvel.timeclock.desktop",
                             "share/icons/hicolor/128x128/apps/quorvel.png", "share/quorvel/64.png",
                             "share/quorvel/How to use Quorvel.rtf"})
        QVERIFY2(QFile::exists(m_prefix.filePath(file)), file);
}

void tst_install::desktopEntryIsValid()
{
    const QString entry = m_prefix.filePath("share/applications/org.quorvel.timeclock.desktop");
    QProcess validate;
    validate.start("desktop-file-validate", {entry});
    QVERIFY2(validate.waitForFinished(30000), "desktop-file-validate is missing: run scripts/install-deps");
    QCOMPARE(validate.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError()), QString());
    // The menu starts the installed program by name and shows the installed icon.
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains("\nExec=quorvel\n"));
    QVERIFY(text.contains("\nIcon=quorvel\n"));
}

int tst_install::selfCheck(QString *errors)
{
    TempDataFolder home;
    // An existing data file: a first start would greet with a message nobody answers here.
    QDir().mkpath(home.dataFolder());
    fixtures::buildFromScript("current", home.dataFile());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVEL_SELFCHECK", "1");
    program.setProcessEnvironment(env);
    program.start(m_prefix.filePath("bin/quorvel"), {});
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return -1;
    *errors = QString::fromUtf8(program.readAllStandardError());
    return program.exitCode();
}

void tst_install::installedProgramFindsItsFiles()
{
    QString errors;
    QCOMPARE(selfCheck(&errors), 0);
    QVERIFY2(!errors.contains("missing:"), qPrintable(errors));
}

void tst_install::missingFileIsNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("image") << "clockin.png";
    QTest::newRow("chart module") << "quorvel_reportchart.so";
}

void tst_install::missingFileIsNamed()
{
    // The check bites: without one of its files the installed program says which one is missing.
    QFETCH(QString, name);
    QDirIterator found(m_prefix.path(), {name}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(found.hasNext(), qPrintable(name + " is not installed"));
    const QString file = found.next();
    QVERIFY(QFile::rename(file, file + ".away"));
    QString errors;
    const int code = selfCheck(&errors);
    QVERIFY(QFile::rename(file + ".away", file));
    QCOMPARE(code, 1);
    QVERIFY2(errors.contains("missing: " + file), qPrintable(errors));
}

QTEST_MAIN(tst_install)
#include "tst_install.moc"
