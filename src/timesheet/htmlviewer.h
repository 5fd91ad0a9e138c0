#pragma once

#include <QtPlugin>

#include <functional>

class QPageLayout;
class QPageRanges;
class QPrinter;
class QString;
class QUrl;
class QWidget;

// The HTML viewer of the print preview. Its engine is large, so it lives in a module that
// is loaded on first use instead of at every start; this interface is all the program sees.
class HtmlViewer {
public:
    enum class Edit { Copy, SelectAll };

    virtual ~HtmlViewer() = default;
    // The viewer as a control; its parent owns it.
    virtual QWidget *widget() = 0;
    // Called once a loaded document is complete, with false when it could not be loaded.
    virtual void setLoadedHandler(std::function<void(bool ok)> handler) = 0;
    virtual void load(const QUrl &url) = 0;
    // Prints the document as page images; the printer must live until `done` has been called.
    virtual void print(QPrinter *printer, std::function<void(bool ok)> done) = 0;
    // Writes the document as a PDF file whose text stays text (an empty range is every page).
    virtual void printToPdf(const QString &path, const QPageLayout &layout, const QPageRanges &ranges,
                            std::function<void(bool ok)> done) = 0;
    virtual void edit(Edit command) = 0;
};

// What the module exports: it makes viewers.
class HtmlViewerFactory {
public:
    virtual ~HtmlViewerFactory() = default;
    virtual HtmlViewer *createViewer(QWidget *parent) = 0;
};

#define HtmlViewerFactory_iid "org.quorvel.HtmlViewerFactory/2"
Q_DECLARE_INTERFACE(HtmlViewerFactory, HtmlViewerFactory_iid)

// What the stand-in module exports: a hidden OpenGL control. A window learns as it is made
// whether it composes OpenGL drawing; one holding the stand-in is made fit for the viewer's
// page from the start. It lives in a module of its own, as Qt's OpenGL widgets are not needed
// at start.
class OpenGLStandInFactory {
public:
    virtual ~OpenGLStandInFactory() = default;
    virtual QWidget *createStandIn(QWidget *parent) = 0;
};

#define OpenGLStandInFactory_iid "org.quorvel.OpenGLStandInFactory/1"
Q_DECLARE_INTERFACE(OpenGLStandInFactory, OpenGLStandInFactory_iid)
