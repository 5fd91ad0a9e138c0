#include "pdfexport.h"

#include "htmlviewer.h"
#include "htmlviewerloader.h"
#include "pagesetup.h"

#include <QApplication>
#include <QEventLoop>
#include <QPageRanges>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace timesheet {

namespace {
// Runs the event loop until `done` is set by a handler of the viewer.
void waitFor(const bool &done, QEventLoop &loop)
{
    if (!done)
        loop.exec();
}
} // namespace

bool exportPdf(const QString &htmlPath, const QString &pdfPath, QString *error)
{
    HtmlViewer *viewer = htmlViewerLoader::create(nullptr, error);
    if (!viewer)
        return false;
    // The viewer is never shown: it only lays the sheet out for the PDF.
    const std::unique_ptr<QWidget> owner(viewer->widget());
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QEventLoop loop;
    bool finished = false;
    bool ok = false;
    const auto report = [&](bool result) {
        ok = result;
        finished = true;
        loop.quit();
    };
    viewer->setLoadedHandler(report);
    viewer->load(QUrl::fromLocalFile(htmlPath));
    waitFor(finished, loop);
    if (ok) {
        finished = false;
        viewer->printToPdf(pdfPath, pdfPageLayout(), QPageRanges(), report);
        waitFor(finished, loop);
        if (!ok && error)
            *error = QApplication::translate("timesheet", "The PDF file could not be written.");
    } else if (error) {
        *error = QApplication::translate("timesheet", "The time sheet could not be laid out.");
    }
    QApplication::restoreOverrideCursor();
    return ok;
}

} // namespace timesheet
