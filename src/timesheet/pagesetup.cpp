#include "pagesetup.h"

#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>

namespace timesheet {

namespace {
// Half an inch: wider than the border that common printers cannot reach.
constexpr QMarginsF sheetMargins(36, 36, 36, 36);

// Where Letter is the usual paper; everywhere else it is A4.
bool usesLetter(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::Belize:
    case QLocale::Canada:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Mexico:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::UnitedStates:
    case QLocale::Venezuela:
        return true;
    default:
        return false;
    }
}
} // namespace

QPageSize defaultPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    return QPageSize(usesLetter(QLocale().territory()) ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout pdfPageLayout()
{
    return QPageLayout(defaultPaper(), QPageLayout::Portrait, sheetMargins, QPageLayout::Point);
}

void preparePrinter(QPrinter &printer)
{
    // Printing to a file starts on the same paper as saving as PDF.
    printer.setPageSize(defaultPaper());
    // The engine draws each page image from the painter's origin, scaled to the paintable area.
    // With the whole paper as that area nothing is shifted or cut; the images carry the margins.
    printer.setFullPage(true);
    printer.setPageMargins(sheetMargins, QPageLayout::Point);
}

} // namespace timesheet
