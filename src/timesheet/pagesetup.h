#pragma once

#include <QPageLayout>

class QPrinter;

namespace timesheet {

// The page of a PDF time sheet: the locale's usual paper, upright, with the sheet's margins.
QPageLayout pdfPageLayout();

// Sets the printer up so the engine's page images fill the paper exactly: the margins are
// part of the images, equal on every side and wide enough for common printers.
void preparePrinter(QPrinter &printer);

} // namespace timesheet
