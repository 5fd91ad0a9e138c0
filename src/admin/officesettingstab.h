#pragma once

#include "data/officesettings.h"

#include <QWidget>

class DbConnection;
class QSpinBox;

// The settings of a shared computer: forgotten clock-outs and idle windows.
class OfficeSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit OfficeSettingsTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

    QSpinBox *spnForgottenHours;
    QSpinBox *spnIdleMinutes;

private:
    QSpinBox *spinBox(officeSettings::Key key) const;
    // Stores the value the administrator chose; on failure says so and shows what is stored.
    void store(officeSettings::Key key);

    DbConnection &m_db;
};
