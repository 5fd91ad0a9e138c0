/*
 * Runs the time sheet command: checks the list, asks whether to print or save, and produces an
 * HTML file, a PDF or a print preview. TimesheetOutput holds the window and the entries model as
 * QPointers, so a window closed while a modal dialog is open stops the loop. Every output builds
 * the document afresh from the database and the current rows. Printing and PDF both go through a
 * fixed temporary HTML file in the data folder, written by writeTemporaryFile before the preview
 * or exportPdf reads it. The free functions supply the save dialogs that the class holds as
 * replaceable choosers.
 */
#include "timesheetcommand.h"

#include "frmprintprev.h"
#include "pdfexport.h"
#include "sheetfile.h"
#include "timesheetdocument.h"

#include "app/quorvel.h"
#include "clock/timeentriesmodel.h"
#include "ui/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace timesheet {

// Starts with the program's own save dialogs; the setters replace them.
TimesheetOutput::TimesheetOutput(QWidget *window, DbConnection &db, const TimeEntriesModel &entries,
                                 qint64 userID, ShowMode mode)
    : m_window(window), m_db(db), m_entries(&entries), m_userID(userID), m_mode(mode),
      m_chooseFile(chooseSaveFile), m_choosePdf(choosePdfFile)
{
}

void TimesheetOutput::toolTimecard_Click()
{
    // The window may be gone once a dialog returns; then there is nothing left to report.
    while (m_window && m_entries) {
        // Checked on every round, since the list may change while a dialog is open.
        const int rows = m_entries->rowCount();
        if (rows == 0) {
            cmnFunc::simpleMsg(tr("The time sheet is currently empty."),
                               tr("Cannot continue before you have something to print or save."),
                               tr("OK"), m_window);
            return;
        }
        // A last row with no clock-out time means the user is still clocked in.
        if (m_entries->cell(rows - 1, TimeEntriesModel::Out).isEmpty()) {
            cmnFunc::simpleMsg(tr("Cannot print or save when you are clocked in."),
                               tr("You have not clocked out yet. You have to clock out before you continue."),
                               tr("OK"), m_window);
            return;
        }
        const QString print = tr("Print...");
        const QString save = tr("Save...");
        const QString savePdfFile = tr("Save as PDF...");
        // The answer is the text of the pressed button, compared with the same translated strings
        // below; anything else, such as a closed dialog, counts as Cancel.
        const QString answer = ui::messageDialog(
            m_window, QMessageBox::NoIcon, tr("Do you want to print or save the time sheet?"),
            tr("It is recommended that you do both. Always save or print a local copy for yourself."),
            {print, save, savePdfFile, tr("Cancel")});
        if (answer == print) {
            printTimesheet();
            return;
        }
        // After a save, or a cancelled save, the question comes back.
        if (answer == save) {
            // A failed write ends the command; a save or a cancelled choice loops back to the
            // question.
            if (!saveTimesheet())
                return;
        } else if (answer == savePdfFile) {
            if (!savePdf())
                return;
        } else {
            return;
        }
    }
}

bool TimesheetOutput::saveTimesheet()
{
    const QString path = m_chooseFile(m_window);
    // A cancelled dialog, or a list gone while it was open, is not a failure; with the list gone
    // the loop in toolTimecard_Click ends.
    if (path.isEmpty() || !m_entries)
        return true;
    QString error;
    if (writeSheetFile(path, document(), &error))
        return true;
    reportNotExported();
    return false;
}

bool TimesheetOutput::savePdf()
{
    const QString path = m_choosePdf(m_window);
    if (path.isEmpty() || !m_entries)
        return true;
    // writeTemporaryFile has already shown its own message, so none follows here.
    if (!writeTemporaryFile())
        return false;
    QString error;
    if (exportPdf(temporaryFile(), path, &error))
        return true;
    reportNotExported();
    return false;
}

void TimesheetOutput::reportNotExported()
{
    ui::messageDialog(m_window, QMessageBox::Warning, tr("An error occured!"),
                      tr("Your file were not exported."), {tr("OK")});
}

bool TimesheetOutput::writeTemporaryFile()
{
    const QString path = temporaryFile();
    QString error;
    // The data folder may not exist yet; writeSheetFile does not make it.
    if (QDir().mkpath(Quorvel::dataFolder()) && writeSheetFile(path, document(), &error))
        return true;
    ui::messageDialog(m_window, QMessageBox::Warning,
                      tr("The time sheet could not be prepared for printing."),
                      tr("Writing \"%1\" failed: %2").arg(QDir::toNativeSeparators(path), error),
                      {tr("OK")});
    return false;
}

void TimesheetOutput::printTimesheet()
{
    // Never show the preview of an older sheet: without a fresh file there is no preview.
    if (!writeTemporaryFile())
        return;
    // The preview is given the temporary file as a file URL, never the document text.
    frmPrintPrev::instance(m_window)->startPrint(QUrl::fromLocalFile(temporaryFile()).toString());
}

QString TimesheetOutput::document() const
{
    // Built anew on each call, so a save and a print in one command can differ if the rows changed
    // in between.
    return cmnFunc::getHTMLlist(m_db, m_userID, *m_entries, m_mode);
}

QString TimesheetOutput::temporaryFile()
{
    return Quorvel::dataFolder() + QStringLiteral("/temp_timesheet.html");
}

QString chooseFileToSave(QWidget *window, const QString &title, const QString &filter, const QString &suffix,
                         const QString &name)
{
    QFileDialog dialog(window, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Starts in saveFolder with the offered name selected; the suffix is added when the user types
    // a name without one.
    dialog.setDirectory(saveFolder());
    dialog.selectFile(name);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The first selected path, or empty when there is none.
    return dialog.selectedFiles().value(0);
}

QString saveFolder()
{
    // The documents folder is named even where none was ever made.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents path that is empty or not an existing directory falls back to the home folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString chooseSaveFile(QWidget *window)
{
    return chooseFileToSave(window, TimesheetOutput::tr("Choose where to save your timesheet."),
                            TimesheetOutput::tr("HTML file (*.html)"), QStringLiteral("html"),
                            //: The file name offered when saving a time sheet.
                            TimesheetOutput::tr("Timesheet.html"));
}

QString choosePdfFile(QWidget *window)
{
    return chooseFileToSave(window, TimesheetOutput::tr("Choose where to save your timesheet."),
                            TimesheetOutput::tr("PDF file (*.pdf)"), QStringLiteral("pdf"),
                            //: The file name offered when saving a time sheet as PDF.
                            TimesheetOutput::tr("Timesheet.pdf"));
}

void timesheetCommand(QWidget *window, DbConnection &db, const TimeEntriesModel &entries,
                      qint64 userID, ShowMode mode)
{
    // The object lives only for this call; every dialog inside it is modal, so the command is over
    // when it returns.
    TimesheetOutput(window, db, entries, userID, mode).toolTimecard_Click();
}

} // namespace timesheet
