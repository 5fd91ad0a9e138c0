#pragma once

class QString;
class QWidget;
class TimeEntriesModel;

namespace timesheet {

// A save dialog for a comma-separated file, in the documents folder with `name` suggested;
// the chosen path, or empty when cancelled.
QString chooseCsvFile(QWidget *window, const QString &title, const QString &name);

// The time registration window's "Export list as CSV..." command: the list as it stands.
void exportListCommand(QWidget *window, const TimeEntriesModel &entries);

} // namespace timesheet
