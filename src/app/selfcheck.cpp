/*
 * Checks, when QUORVEL_SELFCHECK is 1, that the images, the quick-start document and the modules
 * the program needs are present. quitAfterPaint waits for the window's first paint event. On a
 * later pass of the event loop it prints every missing path to standard error and exits with 1
 * when any is missing, else 0.
 */
#include "selfcheck.h"

#include "reports/reportchart.h"
#include "shell/quickstart.h"
#include "shell/updateclient.h"
#include "timesheet/htmlviewerloader.h"
#include "ui/images.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QPluginLoader>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace selfCheck {

bool requested()
{
    return qEnvironmentVariableIntValue("QUORVEL_SELFCHECK") == 1;
}

QStringList missingFiles()
{
    QStringList missing;
    const QDir resources(images::resourceFolder());
    for (const char *name : {"64.png", "128.png", "admin.png", "clockin.png", "clockout.png", "exit.png",
                             "help_16.png", "report.png", "settings.png", "settings_16.png",
                             "update_16.png", "users.png"}) {
        // An image counts as missing when it cannot be loaded, not only when its file is absent.
        if (QPixmap(resources.filePath(QString::fromLatin1(name))).isNull())
            missing << resources.filePath(QString::fromLatin1(name));
    }
    if (!resources.exists(quickStart::documentName()))
        missing << resources.filePath(quickStart::documentName());
    // The modules' descriptions are read without loading them.
    for (const QString &module : {htmlViewerLoader::modulePath(), htmlViewerLoader::standInModulePath(),
                                  updateClient::modulePath(), reportChart::modulePath()}) {
        // Empty metadata means the module is absent or cannot be read as a plug-in.
        if (QPluginLoader(module).metaData().isEmpty())
            missing << module;
    }
    return missing;
}

void quitAfterPaint(QWidget *window)
{
    class PaintWatch : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                // The filter is removed at the first paint so later paints do not rerun the check.
                // The zero-delay timer defers the check until that paint has been handled, and
                // returning false lets the paint go through.
                watched->removeEventFilter(this);
                QTimer::singleShot(0, [] {
                    const QStringList missing = missingFiles();
                    for (const QString &path : missing)
                        std::fprintf(stderr, "missing: %s\n", qPrintable(QDir::toNativeSeparators(path)));
                    QCoreApplication::exit(missing.isEmpty() ? 0 : 1);
                });
            }
            return false;
        }
    };
    // The watcher is parented to the window, so it is deleted along with it.
    window->installEventFilter(new PaintWatch(window));
}

} // namespace selfCheck
