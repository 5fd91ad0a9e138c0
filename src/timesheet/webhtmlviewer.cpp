#include "webhtmlviewer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPageRanges>
#include <QPrinter>
#include <QSaveFile>
#include <QUrl>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {
// On paper a row of the sheet stays whole: the page breaks before it, not through it. The rule
// goes into the page shown, not into the file, which holds the sheet's own text only.
// The engine gives a page the focus only on a click; without it Select All and Copy find no
// frame to work on, so the page takes it as soon as it is there.
const char *const pageSetUp = R"((function () {
    const style = document.createElement('style');
    style.media = 'print';
    style.textContent = 'tr { break-inside: avoid; }';
    (document.head || document.documentElement).appendChild(style);
    window.focus();
})();)";

// Created as every other file of the user is, under the umask; the engine's own files are
// readable by their owner only.
bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}
} // namespace

WebHtmlViewer::WebHtmlViewer(QWidget *parent) : QWebEngineView(parent)
{
    QWebEngineScript setUp;
    setUp.setName(QStringLiteral("pageSetUp"));
    setUp.setInjectionPoint(QWebEngineScript::DocumentReady);
    setUp.setWorldId(QWebEngineScript::ApplicationWorld);
    setUp.setSourceCode(QString::fromUtf8(pageSetUp));
    page()->scripts().insert(setUp);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // The page took the focus as it became ready, before the load finished.
        if (m_loaded)
            m_loaded(ok);
    });
}

void WebHtmlViewer::setLoadedHandler(std::function<void(bool ok)> handler)
{
    m_loaded = std::move(handler);
}

void WebHtmlViewer::load(const QUrl &url)
{
    QWebEngineView::load(url);
}

void WebHtmlViewer::print(QPrinter *printer, std::function<void(bool ok)> done)
{
    m_printed = std::move(done);
    // The engine's own printing draws its page images unscaled from the corner of the
    // printable area, which shifts every page and cuts off its far edges. Its PDF, laid out
    // with the printer's margins, is drawn here onto the whole paper instead.
    QWebEngineView::printToPdf(
        [this, printer](const QByteArray &pdf) {
            finish(!pdf.isEmpty() && drawPages(pdf, printer));
        },
        printer->pageLayout(), printer->pageRanges());
}

void WebHtmlViewer::finish(bool ok)
{
    // Taken out first: the handler may start the next print.
    auto done = std::exchange(m_printed, nullptr);
    if (done)
        done(ok);
}

bool WebHtmlViewer::drawPages(const QByteArray &pdf, QPrinter *printer)
{
    QByteArray data(pdf);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0)
        return false;
    // The printer covers the whole paper; the page images hold the margins.
    printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !printer->newPage())
            return false;
        const QImage image = document.render(page, paper.size());
        if (image.isNull())
            return false;
        painter.drawImage(QRect(QPoint(0, 0), paper.size()), image);
    }
    return painter.end();
}

void WebHtmlViewer::printToPdf(const QString &path, const QPageLayout &layout, const QPageRanges &ranges,
                               std::function<void(bool ok)> done)
{
    m_printed = std::move(done);
    QWebEngineView::printToPdf(
        [this, path](const QByteArray &pdf) { finish(!pdf.isEmpty() && writeFile(path, pdf)); }, layout, ranges);
}

void WebHtmlViewer::edit(Edit command)
{
    switch (command) {
    case Edit::Copy: triggerPageAction(QWebEnginePage::Copy); break;
    case Edit::SelectAll: triggerPageAction(QWebEnginePage::SelectAll); break;
    }
}

HtmlViewer *WebHtmlViewerFactory::createViewer(QWidget *parent)
{
    return new WebHtmlViewer(parent);
}
