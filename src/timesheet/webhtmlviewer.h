/*
 * Declares the HtmlViewer implementation built on a QWebEngineView, and the plugin factory that
 * creates it. The class is both the widget and the viewer interface, so widget() returns the
 * object itself. It holds one callback for a finished load and one for a finished print.
 */
#pragma once

#include "htmlviewer.h"

#include <QObject>
#include <QWebEngineView>

// The viewer on Qt WebEngine, which renders the sheet's style as a browser does.
class WebHtmlViewer : public QWebEngineView, public HtmlViewer {
    Q_OBJECT
public:
    explicit WebHtmlViewer(QWidget *parent);

    QWidget *widget() override { return this; }
    void setLoadedHandler(std::function<void(bool ok)> handler) override;
    void load(const QUrl &url) override;
    void print(QPrinter *printer, std::function<void(bool ok)> done) override;
    void printToPdf(const QString &path, const QPageLayout &layout, const QPageRanges &ranges,
                    std::function<void(bool ok)> done) override;
    void edit(Edit command) override;

private:
    void finish(bool ok);
    static bool drawPages(const QByteArray &pdf, QPrinter *printer);

    std::function<void(bool)> m_loaded;
    std::function<void(bool)> m_printed;
};

// Q_PLUGIN_METADATA with the HtmlViewerFactory interface id, together with Q_INTERFACES, lets Qt's
// plugin loader find this factory and cast it to that interface.
class WebHtmlViewerFactory : public QObject, public HtmlViewerFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HtmlViewerFactory_iid)
    Q_INTERFACES(HtmlViewerFactory)
public:
    HtmlViewer *createViewer(QWidget *parent) override;
};
