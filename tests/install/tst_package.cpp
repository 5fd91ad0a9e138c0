// The Debian package `make package` leaves in the top folder, taken apart as an office's
// computer would see it: its files, its control data, Debian's own checks, and the program
// unpacked from it, started and asked for help, version and an option it does not know.
#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one child process; finished stays false unless it exited normally in time, and out
// and err hold everything it wrote, decoded as UTF-8.
struct Ran {
    bool finished = false;
    int code = -1;
    QString out;
    QString err;
};

// Waits up to 300 seconds; a program that cannot start, runs too long or crashes gives finished
// false, so callers check finished before trusting code.
Ran runProgram(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Ran ran;
    ran.finished = process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit;
    ran.code = process.exitCode();
    ran.out = QString::fromUtf8(process.readAllStandardOutput());
    ran.err = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

} // namespace

// Every slot reads the package path, unpacked root and module folder set by initTestCase, so that
// slot must succeed first.
class tst_package : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holdsEveryFileTheProgramNeeds();
    void controlData();
    void lintianFindsNoErrorOrWarning();
    void unpackedProgramFindsItsFiles();
    void commandLine_data();
    void commandLine();
    void desktopEntryAndAppStreamAreValid();
    void manualPageHasNoWarnings();

private:
    // Absolute path of the one .deb found in the source folder.
    QString m_package;
    // Unpacked package tree, deleted with the test object.
    QTemporaryDir m_root;
    QString m_libDir; // where the modules are, below the root
};

// Unpacks with dpkg-deb -x and asks dpkg-architecture for the multiarch triplet; for example
// "x86_64-linux-gnu" makes m_libDir "usr/lib/x86_64-linux-gnu/quorvel".
void tst_package::initTestCase()
{
    const QDir top(QStringLiteral(QUORVEL_SOURCE_DIR));
    // The version is joined into the pattern at compile time and the architecture part is left
    // open, so two packages of this version for different architectures fail the size check.
    const QStringList found = top.entryList({QStringLiteral("quorvel_" QUORVEL_VERSION "_*.deb")}, QDir::Files);
    QVERIFY2(found.size() == 1, "build the package first: make package");
    m_package = top.filePath(found.first());
    QVERIFY(m_root.isValid());
    const Ran unpack = runProgram("dpkg-deb", {"-x", m_package, m_root.path()});
    QVERIFY2(unpack.finished && unpack.code == 0, qPrintable(unpack.err));
    const Ran arch = runProgram("dpkg-architecture", {"-qDEB_HOST_MULTIARCH"});
    QVERIFY2(arch.finished && arch.code == 0, qPrintable(arch.err));
    m_libDir = "usr/lib/" + arch.out.trimmed() + "/quorvel";
}

void tst_package::holdsEveryFileTheProgramNeeds()
{
    const Ran list = runProgram("dpkg-deb", {"-c", m_package});
    QVERIFY2(list.finished && list.code == 0, qPrintable(list.err));
    QStringList files;
    // A dpkg-deb -c line has five fields before the name: permissions, owner, size, date, time.
    for (const QString &line : list.out.split(u'\n', Qt::SkipEmptyParts))
        files << line.section(QRegularExpression(" +"), 5).section(" -> ", 0, 0);
    QStringList expected = {"./usr/bin/quorvel",
                            "./" + m_libDir + "/quorvel_webviewer.so",
                            "./" + m_libDir + "/quorvel_update.so",
                            "./" + m_libDir + "/quorvel_glstandin.so",
                            "./" + m_libDir + "/quorvel_reportchart.so",
                            "./usr/share/quorvel/How to use Quorvel.rtf",
                            "./usr/share/applications/org.quorvel.timeclock.desktop",
                            "./usr/share/metainfo/org.quorvel.timeclock.metainfo.xml",
                            "./usr/share/icons/hicolor/64x64/apps/quorvel.png",
                            "./usr/share/icons/hicolor/128x128/apps/quorvel.png",
                            "./usr/share/man/man1/quorvel.1.gz",
                            "./usr/share/doc/quorvel/copyright",
                            "./usr/share/doc/quorvel/changelog.gz"};
    // The images the program's self-check looks for.
    for (const char *image : {"64.png", "128.png", "admin.png", "clockin.png", "clockout.png", "exit.png",
                              "help_16.png", "report.png", "settings.png", "settings_16.png", "update_16.png",
                              "users.png"})
        expected << "./usr/share/quorvel/" + QString::fromLatin1(image);
    // Each expected path must appear exactly as listed, with the leading "./" that dpkg-deb
    // prints.
    for (const QString &file : expected)
        QVERIFY2(files.contains(file), qPrintable(file + " is not in the package"));
    // Nothing of a build or test tree slips in.
    for (const QString &file : files)
        QVERIFY2(file.startsWith("./usr/bin/") || file.startsWith("./usr/lib/") || file.startsWith("./usr/share/")
                     || file.endsWith('/'),
                 qPrintable(file));
}

// Reads all control fields with dpkg-deb -f and matches whole lines by their surrounding newlines.
void tst_package::controlData()
{
    const Ran info = runProgram("dpkg-deb", {"-f", m_package});
    QVERIFY2(info.finished && info.code == 0, qPrintable(info.err));
    // The file name's first two '_' fields, package and version, must equal "quorvel_" plus the
    // built version.
    QCOMPARE(QFileInfo(m_package).fileName().section(u'_', 0, 1), QStringLiteral("quorvel_" QUORVEL_VERSION));
    // Package may be the very first field, which has no newline before it.
    QVERIFY(info.out.contains("\nPackage: quorvel\n") || info.out.startsWith("Package: quorvel\n"));
    QVERIFY(info.out.contains("\nVersion: " QUORVEL_VERSION "\n"));
    QVERIFY(info.out.contains("\nSection: utils\n"));
    QVERIFY(info.out.contains("\nMaintainer: Quorvel developers <"));
    QVERIFY(info.out.contains("\nDescription: time clock for small workplaces\n "));
    // Takes only the first line after "Depends: "; with no such field the result is empty and
    // every package check below fails.
    const QString depends = info.out.section("\nDepends: ", 1).section(u'\n', 0, 0);
    // Found in the binaries, and the pieces loaded by name that no binary shows.
    for (const char *package : {"libqt6core6", "libqt6widgets6", "libqt6webenginewidgets6", "libqt6network6", "libqt6charts6",
                                "libqt6openglwidgets6",
                                "libqt6sql6-sqlite", "libqt6sql6-psql", "qt6-qpa-plugins", "qt6-translations-l10n"})
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(package + (" not in: " + depends)));
}

// Lintian's exit code alone decides nothing-above-warning; the scan for lines starting "E: " also
// catches errors reported on a zero exit.
void tst_package::lintianFindsNoErrorOrWarning()
{
    const Ran lintian = runProgram("lintian", {"--fail-on", "error,warning", m_package});
    // Not finishing here usually means lintian could not be started at all.
    QVERIFY2(lintian.finished, "lintian is missing: run scripts/install-deps");
    QVERIFY2(lintian.code == 0, qPrintable(lintian.out + lintian.err));
    QVERIFY2(!lintian.out.contains(QRegularExpression("^E: ", QRegularExpression::MultilineOption)),
             qPrintable(lintian.out));
}

// Runs the binary from the unpacked tree rather than an installed one, so its files must be found
// relative to where it lies.
void tst_package::unpackedProgramFindsItsFiles()
{
    TempDataFolder home;
    // An existing data file: a first start would greet with a message nobody answers here.
    QDir().mkpath(home.dataFolder());
    fixtures::buildFromScript("current", home.dataFile());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVEL_SELFCHECK", "1");
    // Qt's own options still start the window program.
    env.remove("QT_QPA_PLATFORM");
    // The platform comes as a command-line option instead of the removed variable, checking that
    // Qt's own options are still accepted.
    const Ran check = runProgram(m_root.filePath("usr/bin/quorvel"), {"-platform", "offscreen"}, env);
    QVERIFY(check.finished);
    QVERIFY2(check.code == 0 && !check.err.contains("missing:"), qPrintable(check.err));
}

// Expected out and err are prefixes of what the program writes; an empty one means that stream
// must stay empty.
void tst_package::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString usage = "Usage: quorvel [options]\n       quorvel --copy-data FROM TO\n";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
    // Only the text up to " (" is checked, since what follows is not fixed here.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "quorvel " QUORVEL_VERSION_TEXT " (" << "";
    // Refused arguments end with exit code 2.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "" << "Unknown option 'frobnicate'.";
    QTest::newRow("stray argument") << QStringList{"notes.txt"} << 2 << "" << "Unknown argument: notes.txt";
    // This error starts with the short copy usage, so the full-help check below does not apply to
    // it.
    QTest::newRow("copy without target") << QStringList{"--copy-data", "a.qvf"} << 2 << ""
                                         << "Usage: quorvel --copy-data FROM TO";
}

void tst_package::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // No display at all: these never open a window.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Without any display variable, a program that tried to open a window would fail instead of
    // passing.
    const Ran ran = runProgram(m_root.filePath("usr/bin/quorvel"), arguments, env);
    QVERIFY(ran.finished);
    QCOMPARE(ran.code, code);
    if (out.isEmpty())
        QCOMPARE(ran.out, QString());
    else
        QVERIFY2(ran.out.startsWith(out), qPrintable(ran.out));
    if (err.isEmpty())
        QCOMPARE(ran.err, QString());
    else
        QVERIFY2(ran.err.startsWith(err), qPrintable(ran.err));
    // The prefix test matches the "-h" row only; "--help" starts with "--" and skips the word
    // list.
    if (code == 0 && arguments.first().startsWith("-h")) {
        for (const char *word : {"--copy-data", "--version", "QUORVEL_DATABASE", "QUORVEL_SELFCHECK",
                                 "QUORVEL_UPDATE_URL", "QUORVEL_UPDATE_CREDENTIAL", "QUORVEL_UPDATE_TIMEOUT_MS"})
            QVERIFY2(ran.out.contains(QLatin1String(word)), word);
        // Qt's own options stay out of the help.
        QVERIFY(!ran.out.contains("-platform"));
    }
    // A refused option shows the whole help, so the right one is at hand.
    if (code == 2 && !err.startsWith("Usage: quorvel --copy-data"))
        QVERIFY2(ran.err.contains("\nUsage: quorvel [options]\n"), qPrintable(ran.err));
}

// Any output from desktop-file-validate, even a hint, fails the test, not just a nonzero exit.
void tst_package::desktopEntryAndAppStreamAreValid()
{
    const Ran desktop = runProgram("desktop-file-validate",
                                   {m_root.filePath("usr/share/applications/org.quorvel.timeclock.desktop")});
    QVERIFY(desktop.finished);
    QCOMPARE(desktop.code, 0);
    QCOMPARE(desktop.out + desktop.err, QString());
    // --no-net keeps validation offline; --pedantic also reports pedantic issues, and only the
    // exit code decides.
    const Ran appstream = runProgram("appstreamcli", {"validate", "--no-net", "--pedantic",
                                                     m_root.filePath("usr/share/metainfo/org.quorvel.timeclock.metainfo.xml")});
    QVERIFY2(appstream.finished, "appstreamcli is missing: run scripts/install-deps");
    QVERIFY2(appstream.code == 0, qPrintable(appstream.out + appstream.err));
}

// Pipes the unpacked gzip man page into groff, which checks the markup with every warning on and
// discards the formatted text, so any stderr output is a warning.
void tst_package::manualPageHasNoWarnings()
{
    QProcess unzip;
    QProcess groff;
    // The pipe must be set up before either process starts, so gzip's output reaches groff from
    // the first byte.
    unzip.setStandardOutputProcess(&groff);
    unzip.start("gzip", {"-dc", m_root.filePath("usr/share/man/man1/quorvel.1.gz")});
    groff.start("groff", {"-ww", "-z", "-man"});
    // Gzip is waited for first; when it exits its output closes, groff reads end of input and can
    // finish.
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.exitCode(), 0);
    QVERIFY(groff.waitForFinished(60000));
    QCOMPARE(groff.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(groff.readAllStandardError()), QString());
}

// No widgets are made here; the tests only run other programs, so no GUI application object is
// needed.
QTEST_GUILESS_MAIN(tst_package)
#include "tst_package.moc"
