#include "startup.h"

#include "app/language.h"
#include "ui/fonts.h"
#include "ui/images.h"

#include <QApplication>

namespace startup {

void setUpApplication()
{
    ui::useDesignFonts();
    language::install();
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationDomain(QStringLiteral("quorvel.org"));
    // The desktop entry's name lets the desktop show the installed icon for the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.timeclock"));
    QApplication::setWindowIcon(images::get(QStringLiteral("128.png")));
}

} // namespace startup
