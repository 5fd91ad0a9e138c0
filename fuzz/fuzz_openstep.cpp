// The open step on any bytes lying where the data file belongs. It must never crash, and a
// file it does not take for its own must keep every byte. Whether a file is its own is asked
// of the read-only inspection, on a copy in another folder, before the open step runs.
#include "fuzzsupport.h"

#include "app/quorvel.h"
#include "data/datafile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> home;
QString probeFolder;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), path);
    FUZZ_CHECK(file.write(bytes) == bytes.size(), path);
}

void emptyFolder(const QString &path)
{
    QDir folder(path);
    folder.removeRecursively();
    FUZZ_CHECK(QDir().mkpath(path), path);
}

dataFile::Inspection::Verdict verdictOf(const QString &path)
{
    DbConnection probe;
    probe.setDatabaseFile(path);
    const dataFile::Inspection inspection = dataFile::inspect(probe);
    probe.close();
    return inspection.verdict;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    home = std::make_unique<QTemporaryDir>();
    FUZZ_CHECK(home->isValid(), home->errorString());
    qputenv("XDG_DATA_HOME", home->filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home->filePath(QStringLiteral("cache")).toLocal8Bit());
    probeFolder = home->filePath(QStringLiteral("probe"));
    fuzz::startWidgetApplication();
    // The open step tells the user about a file it cannot use; nobody is there to answer,
    // so every dialog is closed as soon as it is up, as a person pressing Escape would.
    auto *closer = new QTimer(qApp);
    closer->setInterval(0);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    closer->start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    emptyFolder(Quorvel::dataFolder());
    emptyFolder(probeFolder);
    const QString path = Quorvel::dataFilePath();
    writeFile(path, bytes);
    const QString probe = probeFolder + u'/' + QFileInfo(path).fileName();
    writeFile(probe, bytes);

    // An empty file counts as new and is replaced by a new data file.
    const auto verdict = bytes.isEmpty() ? dataFile::Inspection::Own : verdictOf(probe);
    FUZZ_CHECK(contents(probe) == bytes, QStringLiteral("the inspection wrote to the file"));

    {
        Quorvel quorvel;
        quorvel.busyPatienceMs = 0; // nothing else uses the file; never wait
        quorvel.open();
        quorvel.close();
    }
    const QByteArray after = contents(path);
    if (verdict != dataFile::Inspection::Own) {
        FUZZ_CHECK(after == bytes, QStringLiteral("a file the open step did not take for its own was "
                                                  "changed (verdict %1)").arg(int(verdict)));
    } else {
        // A file of ours stays usable: upgraded at most, never broken.
        FUZZ_CHECK(verdictOf(path) == dataFile::Inspection::Own,
                   QStringLiteral("the open step left its own file unusable"));
    }
    return 0;
}
