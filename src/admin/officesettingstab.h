#pragma once

#include "data/breakrules.h"
#include "data/officesettings.h"

#include <QWidget>

class DbConnection;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// The settings of a shared computer (forgotten clock-outs, idle windows, the language) and the
// break rule.
class OfficeSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit OfficeSettingsTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

    QSpinBox *spnForgottenHours;
    QSpinBox *spnIdleMinutes;
    // The break rule: on or off, and per step the worked hours and the break in minutes.
    QCheckBox *chkBreakRule;
    std::array<QDoubleSpinBox *, 2> spnBreakAfter;
    std::array<QSpinBox *, 2> spnBreakMinutes;
    // The office's language: the system's (no code) or one the program speaks.
    QComboBox *cboLanguage;

private:
    QSpinBox *spinBox(officeSettings::Key key) const;
    // Stores the value the administrator chose; on failure says so and shows what is stored.
    void store(officeSettings::Key key);
    breakRules::Rule shownRule() const;
    void showRule(const breakRules::Rule &rule);
    void storeRule();
    void showLanguage(const QString &code);
    void storeLanguage();

    DbConnection &m_db;
    QString m_storedLanguage;
};
