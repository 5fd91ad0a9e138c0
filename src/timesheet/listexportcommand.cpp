/*
 * Exports the time registration list as a CSV file: the rows become CSV text first, a save dialog
 * then asks for the path, and the text is written there. A write failure gets a warning, and an
 * empty list gets a message instead of a dialog.
 */
#include "listexportcommand.h"

#include "csvtext.h"
#include "listcsv.h"
#include "timesheetcommand.h"

#include "clock/timeentriesmodel.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace timesheet {

namespace {
// Free functions have no QObject tr, so texts are looked up in the "timesheet" context.
QString tr(const char *text)
{
    return QCoreApplication::translate("timesheet", text);
}
} // namespace

QString chooseCsvFile(QWidget *window, const QString &title, const QString &name)
{
    return chooseFileToSave(window, title, tr("CSV file (*.csv)"), QStringLiteral("csv"), name);
}

void exportListCommand(QWidget *window, const TimeEntriesModel &entries)
{
    if (entries.rowCount() == 0) {
        cmnFunc::simpleMsg(tr("The list is empty."), tr("There is nothing to export."), tr("OK"), window);
        return;
    }
    // What the window showed when the command was chosen, even if it rebuilds meanwhile.
    const QByteArray content = csv::document(listCsv::rows(entries));
    // The window may close while the save dialog runs; the guard is then null and nothing is
    // written.
    QPointer<QWidget> guard(window);
    const QString path = chooseCsvFile(window, tr("Choose where to save the list."), QStringLiteral("Entries.csv"));
    if (path.isEmpty() || !guard)
        return;
    QString error;
    if (!csv::writeFile(path, content, &error)) {
        ui::messageDialog(window, QMessageBox::Warning, tr("The list was not exported."),
                          tr("Writing \"%1\" failed: %2").arg(QDir::toNativeSeparators(path), error), {tr("OK")});
    }
}

} // namespace timesheet
