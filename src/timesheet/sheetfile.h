#pragma once

#include <QString>
#include <QStringView>

namespace timesheet {

// Creates or replaces the file with the document as UTF-8, nothing before or after it. On
// failure an existing file keeps its old content and error tells why.
bool writeSheetFile(const QString &path, QStringView html, QString *error);

} // namespace timesheet
