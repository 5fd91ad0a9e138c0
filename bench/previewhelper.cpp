// The print preview against a bare web view on the same time sheet file, in one process: the
// time from the command to the first frame that shows the sheet. Arguments: the data file, the
// employee and the number of rounds. Prints "cold MS" (the first preview, the engine not yet
// started), then per round "bare MS" and "preview MS COMPLETE_MS".
//
// "Painted" is judged on what the window shows, not on what the engine says: after every paint
// in the window the window is grabbed, and the sheet counts as shown once the viewer's place in
// that grab equals the viewer's own frame and the frame holds ink (the sheet's text). A frame
// covered by anything else, or a blank one, does not count.
#include "clock/timeentries.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "timesheet/frmprintprev.h"
#include "timesheet/timesheetdocument.h"

#include "app/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>
#include <functional>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 96)
                return true;
        }
    }
    return false;
}

// Watches every paint in one window and tells once the viewer's frame with ink is what shows.
class SheetWatch : public QObject {
public:
    QWidget *window = nullptr;
    std::function<QWidget *()> viewer;
    bool shown = false;

    SheetWatch() { qApp->installEventFilter(this); }

    void reset(QWidget *target, std::function<QWidget *()> view)
    {
        window = target;
        viewer = std::move(view);
        shown = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && window && !shown && !m_queued && !m_grabbing) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->window() == window) {
                m_queued = true;
                QMetaObject::invokeMethod(this, [this] { check(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void check()
    {
        m_queued = false;
        // Grabbing paints the widgets again; those paints are no news.
        const QScopedValueRollback<bool> grabbing(m_grabbing, true);
        QWidget *view = viewer ? viewer() : nullptr;
        if (shown || !view || !view->isVisible())
            return;
        const QImage own = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!hasInk(own))
            return;
        if (view != window) {
            const QRect place(view->mapTo(window, QPoint(0, 0)), view->size());
            const QImage seen = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
            if (seen != own)
                return;
        }
        shown = true;
    }

    bool m_queued = false;
    bool m_grabbing = false;
};

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The preview as the time sheet command opens it; false when the sheet never showed.
bool preview(SheetWatch &watch, const QString &url, double &shownMs, double &completeMs)
{
    QElapsedTimer timer;
    timer.start();
    frmPrintPrev *window = frmPrintPrev::instance();
    watch.reset(window, [window] { return window->wbPrintpage->focusProxy(); });
    shownMs = completeMs = -1;
    // Polled from inside the modal loop; closes once the sheet shows and printing is possible.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, window, [&] {
        if (watch.shown && shownMs < 0)
            shownMs = msSince(timer);
        if (window->btnPrint->isEnabled() && completeMs < 0)
            completeMs = msSince(timer);
        if ((shownMs >= 0 && completeMs >= 0) || timer.elapsed() > 60000)
            window->btnCancel_Action();
    });
    poll.start(1);
    window->startPrint(url);
    watch.reset(nullptr, {});
    return shownMs >= 0;
}

bool bare(SheetWatch &watch, const QString &url, double &shownMs)
{
    QElapsedTimer timer;
    timer.start();
    auto *view = new QWebEngineView;
    view->resize(730, 404);
    watch.reset(view, [view] { return view; });
    view->load(QUrl(url));
    view->show();
    // The same polling as the preview's, from a loop of its own.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (watch.shown || timer.elapsed() > 60000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    shownMs = msSince(timer);
    const bool ok = watch.shown;
    watch.reset(nullptr, {});
    delete view;
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // The bare view comes from this program, so the engine is set up as for any program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    startup::setUpApplication();
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        say("usage: bench-preview DATAFILE EMPLOYEE ROUNDS");
        return 2;
    }
    const int employee = args[2].toInt();
    const int rounds = args[3].toInt();

    DbConnection db;
    db.setDatabaseFile(args[1]);
    const ShowMode mode;
    const TimeRegistration reg = timeEntries::load(db, employee, mode);
    if (!reg.entries) {
        say("cannot read the entries");
        return 2;
    }
    TimeEntriesModel list;
    list.setEntries(*reg.entries, reg.texts, reg.roundingSteps);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("temp_timesheet.html")));
    if (!file.open(QIODevice::WriteOnly) || file.write(cmnFunc::getHTMLlist(db, employee, list, mode).toUtf8()) < 0) {
        say("cannot write the time sheet");
        return 2;
    }
    file.close();
    const QString url = QUrl::fromLocalFile(file.fileName()).toString();
    say("rows " + QByteArray::number(list.rowCount()));

    SheetWatch watch;
    double shown = 0, complete = 0;
    if (!preview(watch, url, shown, complete)) {
        say("the preview never showed the sheet");
        return 2;
    }
    say("cold " + QByteArray::number(shown, 'f', 1) + ' ' + QByteArray::number(complete, 'f', 1));
    for (int i = 0; i < rounds; ++i) {
        if (!bare(watch, url, shown)) {
            say("the bare view never showed the sheet");
            return 2;
        }
        say("bare " + QByteArray::number(shown, 'f', 1));
        if (!preview(watch, url, shown, complete)) {
            say("the preview never showed the sheet");
            return 2;
        }
        say("preview " + QByteArray::number(shown, 'f', 1) + ' ' + QByteArray::number(complete, 'f', 1));
    }
    return 0;
}
