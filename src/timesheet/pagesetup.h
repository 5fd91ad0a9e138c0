#pragma once

#include <QPageLayout>

class QPrinter;

namespace timesheet {

// The paper a time sheet starts on, printed or saved as PDF: the default printer's, or where
// there is none, the one usual in the user's territory.
QPageSize defaultPaper();

// The page of a PDF time sheet: the locale's usual paper, upright, with the sheet's margins.
QPageLayout pdfPageLayout();

// Sets the printer up so the engine's page images fill the paper exactly: the margins are
// part of the images, equal on every side and wide enough for common printers.
void preparePrinter(QPrinter &printer);

} // namespace timesheet
