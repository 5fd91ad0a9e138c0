#include "app/commandline.h"
#include "app/quorvel.h"
#include "app/selfcheck.h"
#include "app/startup.h"
#include "clock/frmmain.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (commandLine::wantsConsole(argc, argv)) {
        // Without any window, so it also runs where no display is.
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return commandLine::run(QCoreApplication::arguments(), out, err);
    }
    QApplication app(argc, argv);
    startup::setUpApplication();

    Quorvel quorvel;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &quorvel, &Quorvel::close);
    // The file's damage check, which reads all of it, waits for the start window's first paint.
    if (!quorvel.open(Quorvel::DamageCheck::AfterFirstPaint))
        return 0;

    frmMain window(quorvel.quorvelDB);
    quorvel.checkDamageAfterPaint(&window);
    if (selfCheck::requested())
        selfCheck::quitAfterPaint(&window);
    window.show();
    return app.exec();
}
