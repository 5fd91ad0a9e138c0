#pragma once

#include "report.h"

#include <QSize>
#include <QString>

// Saving a report: the table as comma-separated text (the payroll export's writer), the whole
// report as PDF with its text as text, the chart as PNG. Each returns false with the reason in
// `error` when the file could not be written; an earlier file of that name is then left alone.
namespace reportExport {

// The heading lines of a report: what is counted, and over which days or whose entries.
struct Heading {
    QString title;
    QString subtitle;
};

bool writeCsv(const reports::Table &table, const QString &path, QString *error);
bool writePdf(const reports::Table &table, const Heading &heading, const QString &path, QString *error);
bool writePng(const reports::Table &table, const QString &path, const QSize &size, QString *error);

} // namespace reportExport
