#pragma once

#include "clock/timeentries.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>

class DbConnection;
class QWidget;
class TimeEntriesModel;

namespace timesheet {

// The time sheet command of a time registration window: refuses while there is nothing
// finished to report, then asks whether to print or save, and asks again after every save.
class TimesheetOutput {
    Q_DECLARE_TR_FUNCTIONS(TimesheetOutput)
public:
    // Asks where to save the time sheet; the chosen path, or empty when cancelled.
    using FileChooser = std::function<QString(QWidget *window)>;

    TimesheetOutput(QWidget *window, DbConnection &db, const TimeEntriesModel &entries,
                    qint64 userID, ShowMode mode);

    // Replace the save dialogs of the HTML and the PDF file (tests answer them without a
    // native dialog).
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setPdfFileChooser(FileChooser chooser) { m_choosePdf = std::move(chooser); }

    void toolTimecard_Click();
    // False when the file could not be written, which ends the command.
    bool saveTimesheet();
    bool savePdf();
    void printTimesheet();

    // The document as the window's list stands now.
    QString document() const;
    // The file the preview prints from, in the data folder.
    static QString temporaryFile();

private:
    // Writes the temporary file; false, after saying so, when it cannot be written.
    bool writeTemporaryFile();
    void reportNotExported();

    QPointer<QWidget> m_window;
    DbConnection &m_db;
    QPointer<const TimeEntriesModel> m_entries;
    qint64 m_userID;
    ShowMode m_mode;
    FileChooser m_chooseFile;
    FileChooser m_choosePdf;
};

// The save dialogs the program shows: the documents folder (the home folder when there is
// none), "Timesheet.html" among HTML files or "Timesheet.pdf" among PDF files.
QString chooseSaveFile(QWidget *window);
QString choosePdfFile(QWidget *window);
// Where saving starts.
QString saveFolder();
// A window-modal save dialog there, offering `name` among the files of `filter`.
QString chooseFileToSave(QWidget *window, const QString &title, const QString &filter, const QString &suffix,
                         const QString &name);

// What the time registration window's "Timesheet" command calls.
void timesheetCommand(QWidget *window, DbConnection &db, const TimeEntriesModel &entries,
                      qint64 userID, ShowMode mode);

} // namespace timesheet
