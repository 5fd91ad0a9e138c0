#pragma once

#include <QWidget>

class BackupsTab;
class DbConnection;
class HistoryTab;
class HolidaysTab;
class OfficeSettingsTab;
class PayrollExportTab;
class QTabWidget;

// The third page of the settings window: what an office needs beyond employees and the
// general settings, one tab each.
class OfficePage : public QWidget {
    Q_OBJECT
public:
    explicit OfficePage(DbConnection &db, QWidget *parent = nullptr);

    // Refreshes every tab from the data file.
    void load();

    QTabWidget *tabs;
    OfficeSettingsTab *officeSettings;
    PayrollExportTab *payrollExport;
    HistoryTab *history;
    BackupsTab *backups;
    HolidaysTab *holidays;
};
