/*
 * Pins the environment that fuzz targets judge inputs in and creates at most one Qt application
 * object, whose kind is set by whichever start call runs first. fail reports a broken check and
 * aborts.
 */
#include "fuzzsupport.h"

#include <QApplication>
#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace fuzz {

namespace {
int appArgc = 1;
char appName[] = "quorvel-fuzz";
// Kept in static storage, since Qt keeps argc and argv for the application's lifetime.
char *appArgv[] = {appName, nullptr};
// Never destroyed: at exit Qt's own globals are already gone.
QCoreApplication *application = nullptr;
} // namespace

void pinEnvironment()
{
    qputenv("TZ", QByteArrayLiteral("Europe/Berlin"));
    qputenv("LC_ALL", QByteArrayLiteral("C.UTF-8"));
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // Makes the C library reread the TZ and LC_ALL values set above.
    tzset();
    std::setlocale(LC_ALL, "");
}

void startCoreApplication()
{
    pinEnvironment();
    if (!application)
        application = new QCoreApplication(appArgc, appArgv);
}

void startWidgetApplication()
{
    pinEnvironment();
    if (!application)
        application = new QApplication(appArgc, appArgv);
}

void fail(const char *condition, const QString &detail, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n%s\n", file, line, condition,
                 detail.toUtf8().constData());
    // abort does not flush stdio buffers.
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
