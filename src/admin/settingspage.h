#pragma once

#include "generalsettings.h"

#include <QWidget>

#include <optional>

class DbConnection;
class ProjectsGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The settings page of the settings window: the general settings, each stored the moment
// it changes, the administrator password, and the projects.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(DbConnection &db, QWidget *parent = nullptr);

    // The refresh's general-settings step: shows the stored values. The check box and the
    // break pop-up store what they are set to, as if the administrator had set them.
    void loadGeneralSettings();
    // The rest of the opening, once the administrator is admitted: the check box's caption
    // and the rounding rows, showing the stored rounding without storing it.
    void finishOpening();

    int selectedRounding() const { return m_selectedRounding; }
    bool allRoundingsLoaded() const { return m_allRoundingsLoaded; }

    QGroupBox *gbGeneral;
    QLabel *lblRounding;
    QComboBox *pmRounding;
    QLabel *lblBreakTime;
    QComboBox *pmDefaultBreak;
    QLabel *lblBreakMinutes;
    QCheckBox *chkAllowEdit;
    QPushButton *btnChangeAdmin;
    ProjectsGroup *projects;

public slots:
    void pmRounding_Change();
    void pmDefaultBreak_Change();
    void chkAllowEdit_Action();
    void btnChangeAdmin_Action();

private:
    // A store failed: says so and shows the value the file actually holds.
    void storeFailed(generalSettings::Key key, const DbError &error);

    DbConnection &m_db;
    int m_selectedRounding = 0;
    bool m_allRoundingsLoaded = false;
    // True while the refresh sets the controls: a store then writes back what was just
    // read, so its failure loses nothing and is not reported.
    bool m_loading = false;
    // The rows shown before the latest change, for when a store fails and the file
    // cannot be read back either.
    int m_breakRow = 0;
    int m_roundingRow = 0;
};
