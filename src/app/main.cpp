#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::useDesignFonts();
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationDomain(QStringLiteral("quorvel.org"));

    Quorvel quorvel;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &quorvel, &Quorvel::close);
    if (!quorvel.open())
        return 0;

    frmMain window(quorvel.quorvelDB);
    window.show();
    return app.exec();
}
