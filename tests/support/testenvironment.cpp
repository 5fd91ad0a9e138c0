// The time zone and locale every test expects, set inside the program so that a test started
// by hand behaves as under CTest. Dates, hours across clock changes and number texts all
// depend on them.
#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

#include <clocale>
#include <ctime>

namespace {

void pinTestEnvironment()
{
    qputenv("TZ", QByteArrayLiteral("Europe/Berlin"));
    qputenv("LC_ALL", QByteArrayLiteral("C.UTF-8"));
    tzset();
    std::setlocale(LC_ALL, "");
    // The HTML viewer's engine refuses to start as root with its sandbox on; anyone else
    // keeps the sandbox.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(pinTestEnvironment)
