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
                    int userID, ShowMode mode);

    // Replaces the save dialog (tests answer it without a native dialog).
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    void toolTimecard_Click();
    // False when the file could not be written, which ends the command.
    bool saveTimesheet();
    void printTimesheet();

    // The document as the window's list stands now.
    QString document() const;
    // The file the preview prints from, in the data folder.
    static QString temporaryFile();

private:
    QPointer<QWidget> m_window;
    DbConnection &m_db;
    QPointer<const TimeEntriesModel> m_entries;
    int m_userID;
    ShowMode m_mode;
    FileChooser m_chooseFile;
};

// The save dialog the program shows: the documents folder, "Timesheet.html", HTML files.
QString chooseSaveFile(QWidget *window);

// What the time registration window's "Timesheet" command calls.
void timesheetCommand(QWidget *window, DbConnection &db, const TimeEntriesModel &entries,
                      int userID, ShowMode mode);

} // namespace timesheet
