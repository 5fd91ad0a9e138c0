#include "pagesetup.h"

#include <QLocale>
#include <QPrinter>

namespace timesheet {

namespace {
// Half an inch: wider than the border that common printers cannot reach.
constexpr QMarginsF sheetMargins(36, 36, 36, 36);
} // namespace

QPageLayout pdfPageLayout()
{
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       sheetMargins, QPageLayout::Point);
}

void preparePrinter(QPrinter &printer)
{
    // The engine draws each page image from the painter's origin, scaled to the paintable area.
    // With the whole paper as that area nothing is shifted or cut; the images carry the margins.
    printer.setFullPage(true);
    printer.setPageMargins(sheetMargins, QPageLayout::Point);
}

} // namespace timesheet
