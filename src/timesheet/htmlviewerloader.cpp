#include "htmlviewerloader.h"

#include "htmlviewer.h"

#include "shell/besideprogram.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPluginLoader>

// Qt's own setter for the context all OpenGL contexts share; the public side only reads it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace htmlViewerLoader {

namespace {

// The engine draws through OpenGL contexts that share with one global context. Qt makes that
// context at start when asked to (Qt::AA_ShareOpenGLContexts), which would cost every start
// the time of making it; made here, only the first preview pays. Without OpenGL the context
// stays invalid and the engine draws in software.
void provideShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
}

} // namespace

void prepareWindow(QWidget *window)
{
    provideShareContext();
    if (!QOpenGLContext::globalShareContext()->isValid())
        return;
    static QPluginLoader loader(standInModulePath());
    // Without the stand-in the window still works; it is only made once more.
    if (auto *factory = qobject_cast<OpenGLStandInFactory *>(loader.instance()))
        factory->createStandIn(window);
}

QString modulePath()
{
    return besideProgram(QUORVEL_VIEWER_MODULE);
}

QString standInModulePath()
{
    return besideProgram(QUORVEL_GLSTANDIN_MODULE);
}

HtmlViewer *create(QWidget *parent, QString *error)
{
    static QPluginLoader loader(modulePath());
    // Before the engine's library is loaded: it checks for the context as it loads.
    if (!loader.isLoaded())
        provideShareContext();
    auto *factory = qobject_cast<HtmlViewerFactory *>(loader.instance());
    if (!factory) {
        if (error)
            *error = loader.errorString();
        return nullptr;
    }
    return factory->createViewer(parent);
}

} // namespace htmlViewerLoader
