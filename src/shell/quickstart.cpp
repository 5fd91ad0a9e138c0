/*
 * Finds and opens the quick-start guide. documentPath takes the translated file name from the
 * quickStart catalogue and uses it when that file exists in the resource folder, otherwise the
 * English name. open shows a message when the chosen file is missing or urlOpener cannot open it.
 */
#include "quickstart.h"

#include "urlopener.h"

#include "ui/images.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace quickStart {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("quickStart", text);
}
} // namespace

QString documentName()
{
    return QStringLiteral("How to use Quorvel.rtf");
}

QString documentPath(const QString &resourceFolder)
{
    const QDir folder(resourceFolder);
    //: The file name of the translated quick-start guide, which ships beside the English one.
    const QString translated = folder.filePath(tr("How to use Quorvel.rtf"));
    return QFileInfo(translated).isFile() ? translated : folder.filePath(documentName());
}

void open(QWidget *parent, const QString &resourceFolder)
{
    const QString path = documentPath(resourceFolder);
    if (!QFileInfo(path).isFile()) {
        cmnFunc::simpleMsg(tr("The quick-start guide is missing."),
                           tr("Quorvel cannot find \"%1\". Please install Quorvel again.")
                               .arg(QDir::toNativeSeparators(path)),
                           tr("OK"), parent);
        return;
    }
    // A file URL, never a command line: any character in the path is safe.
    if (!urlOpener::open(QUrl::fromLocalFile(path))) {
        cmnFunc::simpleMsg(tr("The quick-start guide could not be opened."),
                           tr("No program on this computer opens \"%1\". Install a program "
                              "that reads rich-text (RTF) documents and try again.")
                               .arg(QDir::toNativeSeparators(path)),
                           tr("OK"), parent);
    }
}

// Uses the resource folder that images reports.
void open(QWidget *parent)
{
    open(parent, images::resourceFolder());
}

} // namespace quickStart
