#include "webhtmlviewer.h"

#include <QPrinter>
#include <QUrl>

WebHtmlViewer::WebHtmlViewer(QWidget *parent) : QWebEngineView(parent)
{
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // The engine gives a page the focus only on a click; without it Select All and Copy
        // find no frame to work on. Complete is reported once the page has it.
        page()->runJavaScript(QStringLiteral("window.focus();"), [this, ok](const QVariant &) {
            if (m_loaded)
                m_loaded(ok);
        });
    });
    connect(this, &QWebEngineView::printFinished, this, &WebHtmlViewer::printDone);
    connect(page(), &QWebEnginePage::pdfPrintingFinished, this,
            [this](const QString &, bool ok) { printDone(ok); });
}

void WebHtmlViewer::printDone(bool ok)
{
    // Taken out first: the handler may start the next print.
    auto done = std::exchange(m_printed, nullptr);
    if (done)
        done(ok);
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
    // Printing onto a PDF printer would draw each page as an image; the engine's own PDF
    // keeps the text, so a saved sheet can be searched and copied.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        page()->printToPdf(printer->outputFileName(), printer->pageLayout());
        return;
    }
    QWebEngineView::print(printer);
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
