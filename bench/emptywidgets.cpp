// An empty Qt Widgets program: shows one window, says "painted" once it is drawn and quits.
// With "--memory" it also reports its peak memory. With "--label" the window shows one word,
// which shows what drawing the first text costs a start (the fonts' set-up).
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool memory = app.arguments().contains(QStringLiteral("--memory"));

    QWidget window;
    window.resize(440, 380);
    if (app.arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Welcome"), &window);
    new bench::FirstPaint(&window, [memory] {
        bench::report("painted");
        if (memory)
            bench::reportMemory();
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}
