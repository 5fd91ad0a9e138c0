#pragma once

#include <QString>

namespace timesheet {

// Renders an HTML file into a PDF file with the HTML viewer, text as text, waiting until it
// is written. False, with the reason in `error`, when it could not be.
bool exportPdf(const QString &htmlPath, const QString &pdfPath, QString *error);

} // namespace timesheet
