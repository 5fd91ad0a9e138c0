// The program's start as main.cpp does it (open step, start window), ending at the first
// paint of the start window. With "--open-employee ID" it then opens that employee's time
// registration window, waits for its paint and reports the peak memory.
#include "firstpaint.h"

#include "app/quorvel.h"
#include "app/startup.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"

#include <QApplication>
#include <QPointer>
#include <QTableView>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    startup::setUpApplication();

    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--open-employee"));
    const int employee = at >= 0 ? args.value(at + 1).toInt() : 0;

    Quorvel quorvel;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &quorvel, &Quorvel::close);
    quorvel.open(Quorvel::DamageCheck::AfterFirstPaint);

    frmMain window(quorvel.quorvelDB);
    quorvel.checkDamageAfterPaint(&window);
    QPointer<frmTimestamp> timestamp;
    new bench::FirstPaint(&window, [&] {
        bench::report("painted");
        if (employee <= 0) {
            QCoreApplication::quit();
            return;
        }
        timestamp = new frmTimestamp(quorvel.quorvelDB);
        timestamp->initiateUser(employee);
        new bench::FirstPaint(timestamp, [&] {
            bench::report("rows " + QByteArray::number(timestamp->lstTimeTracking->model()->rowCount()));
            bench::reportMemory();
            QCoreApplication::quit();
        });
        timestamp->show();
    });
    window.show();
    const int code = app.exec();
    delete timestamp;
    return code;
}
