// An empty Qt Widgets program: shows one window, says "painted" once it is drawn and quits.
// With "--memory" it also reports its peak memory.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool memory = app.arguments().contains(QStringLiteral("--memory"));

    QWidget window;
    window.resize(440, 380);
    new bench::FirstPaint(&window, [memory] {
        bench::report("painted");
        if (memory)
            bench::reportMemory();
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}
