#include "sheetfile.h"

#include <QSaveFile>

namespace timesheet {

bool writeSheetFile(const QString &path, QStringView html, QString *error)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(html.toUtf8());
        if (file.commit())
            return true;
    }
    *error = file.errorString();
    return false;
}

} // namespace timesheet
