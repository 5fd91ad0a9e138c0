/*
 * The settings page: the general settings, the admin password button and a ProjectsGroup, all
 * placed by window coordinates. Each control stores its value through generalSettings the moment
 * it changes. When a store fails, storeFailed reports it and sets the control back to what the
 * file holds, with its signals blocked so that nothing is stored again. loadGeneralSettings runs
 * with m_loading set, so failed write-backs go unreported. finishOpening fills the rounding pop-up
 * afterwards, and until it does, m_allRoundingsLoaded keeps pmRounding_Change from storing
 * anything.
 */
#include "settingspage.h"

#include "adminpassword.h"
#include "adminpasswordprompt.h"
#include "projectsgroup.h"

#include "ui/anchorlayout.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

using generalSettings::Key;

SettingsPage::SettingsPage(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    // The page covers the window, so its controls are placed at their window coordinates.
    // They lie over the group's frame rather than inside it, made after it so they are on top.
    auto *layout = new AnchorLayout(this, QSize(542, 392));
    gbGeneral = ui::named(new QGroupBox(tr("General settings"), this), "gbGeneral");
    layout->add(gbGeneral, {20, 20, 502, 119});

    // The caption and "Nearest" share one label, two empty lines apart.
    lblRounding = ui::named(new QLabel(tr("Select how to round hours:") + QStringLiteral("\n\n")
                                           + tr("Nearest"),
                                       this),
                            "lblRounding");
    lblRounding->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pmRounding = ui::named(new QComboBox(this), "pmRounding");
    lblBreakTime = ui::named(new QLabel(tr("Default break lenght:"), this), "lblBreakTime");
    lblBreakTime->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBreakMinutes = ui::named(new QLabel(tr("minutes."), this), "lblBreakMinutes");
    lblBreakMinutes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pmDefaultBreak = ui::named(new QComboBox(this), "pmDefaultBreak");
    for (const int minutes : generalSettings::breakMinutes())
        pmDefaultBreak->addItem(QString::number(minutes), minutes);
    pmDefaultBreak->setCurrentIndex(0);
    chkAllowEdit = ui::named(new QCheckBox(tr("User Edit"), this), "chkAllowEdit");
    // Its two-line caption gets the full designed height.
    chkAllowEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    btnChangeAdmin = ui::named(new QPushButton(tr("Change admin password"), this), "btnChangeAdmin");

    layout->add(lblRounding, {40, 45, 173, 56});
    layout->add(pmRounding, {96, 77, 117, 20});
    // The label, the pop-up and "minutes." side by side, none over another: the pop-up keeps
    // its designed place unless the label's words need more room, and "minutes." follows it.
    constexpr int gap = 4;
    const QRect breakLabel(241, 45, 270, 25);
    QRect breakPopup(380, 47, 71, 20);
    // Example: if the label needs 150 pixels, 241 + 150 + 4 = 395 moves the pop-up right from 380
    // to 395; if it needs 120, 365 is less than 380 and the pop-up stays put.
    breakPopup.moveLeft(std::max(breakPopup.left(), breakLabel.left() + lblBreakTime->sizeHint().width() + gap));
    breakPopup.setWidth(std::max(breakPopup.width(), pmDefaultBreak->sizeHint().width()));
    // With the pop-up at 380 and 71 wide, its right edge is 450, so "minutes." starts at 455 and
    // gets max(511 - 455, its own hint) = at least 56 pixels.
    const int minutesLeft = breakPopup.right() + 1 + gap;
    // The label's width ends at the gap before the pop-up: 380 - 4 - 241 = 135 pixels when the
    // pop-up keeps its place.
    layout->add(lblBreakTime, {breakLabel.topLeft(), QSize(breakPopup.left() - gap - breakLabel.left(), breakLabel.height())});
    layout->add(pmDefaultBreak, breakPopup);
    layout->add(lblBreakMinutes, {minutesLeft, breakLabel.top(),
                                  std::max(breakLabel.right() + 1 - minutesLeft, lblBreakMinutes->sizeHint().width()),
                                  breakLabel.height()});
    layout->add(chkAllowEdit, {241, 82, 261, 37});
    layout->add(btnChangeAdmin, {40, 108, 173, 20});

    projects = new ProjectsGroup(m_db, this);
    layout->add(projects, {20, 151, 502, 214});

    // Connected only now, so filling and setting the pop-ups above stores nothing.
    connect(pmRounding, &QComboBox::currentIndexChanged, this, &SettingsPage::pmRounding_Change);
    connect(pmDefaultBreak, &QComboBox::currentIndexChanged, this, &SettingsPage::pmDefaultBreak_Change);
    connect(chkAllowEdit, &QCheckBox::toggled, this, &SettingsPage::chkAllowEdit_Action);
    connect(btnChangeAdmin, &QPushButton::clicked, this, &SettingsPage::btnChangeAdmin_Action);
}

void SettingsPage::loadGeneralSettings()
{
    // Everything is read first; m_loading covers only the two controls that store when they
    // change.
    const generalSettings::Values values = generalSettings::readAll(m_db);
    m_loading = true;
    // toggled fires, and so stores, only when this changes the box's state.
    chkAllowEdit->setChecked(generalSettings::allowsEditing(values.canEditTime));
    // An empty stored value leaves the control as it is.
    if (!values.defaultBreakTime.isEmpty())
        pmDefaultBreak->setCurrentIndex(generalSettings::breakRow(values.defaultBreakTime));
    m_loading = false;
    if (!values.rounding.isEmpty())
        m_selectedRounding = generalSettings::roundingOf(values.rounding);
}

void SettingsPage::finishOpening()
{
    chkAllowEdit->setText(tr("Allows the users to edit the in and\n"
                             "out time after they have clocked out."));
    const QStringList names{tr("Hour"), tr("Half hour"), tr("Quarter"), tr("Fifth of an hour"),
                            tr("Tenth of an hour")};
    const QList<int> &steps = generalSettings::roundingSteps();
    // Names and steps share a row index, so there must be at least as many names as rounding
    // steps.
    for (int row = 0; row < steps.size(); ++row)
        pmRounding->addItem(names.at(row), steps.at(row));
    // Still guarded: showing the stored rounding must not store it.
    pmRounding->setCurrentIndex(generalSettings::roundingRow(m_selectedRounding));
    // The baseline storeFailed falls back to when the stored value cannot be read back.
    m_roundingRow = pmRounding->currentIndex();
    // Set last, so only later changes of the pop-up are stored.
    m_allRoundingsLoaded = true;
}

void SettingsPage::pmRounding_Change()
{
    if (!m_allRoundingsLoaded)
        return;
    // Stores the row's step value; only a successful store moves the remembered row.
    if (const auto error = generalSettings::storeRounding(m_db, pmRounding->currentData().toInt()))
        storeFailed(Key::Rounding, *error);
    else
        m_roundingRow = pmRounding->currentIndex();
}

void SettingsPage::pmDefaultBreak_Change()
{
    const auto error = generalSettings::storeDefaultBreak(m_db, pmDefaultBreak->currentData().toInt());
    // During loading a failure goes unreported, and the else branch records the row just as it
    // does after a success.
    if (error && !m_loading)
        storeFailed(Key::DefaultBreakTime, *error);
    else
        m_breakRow = pmDefaultBreak->currentIndex();
}

void SettingsPage::chkAllowEdit_Action()
{
    const auto error = generalSettings::storeCanEditTime(m_db, chkAllowEdit->isChecked());
    // The check box keeps no remembered state; storeFailed restores it by inverting it if the file
    // cannot be read.
    if (error && !m_loading)
        storeFailed(Key::CanEditTime, *error);
}

void SettingsPage::storeFailed(Key key, const DbError &error)
{
    cmnFunc::simpleMsg(tr("The setting could not be saved."), ui::dbErrorDetail(error), tr("OK"),
                       window());
    // Back to what the file holds, without storing that again.
    const std::optional<QString> stored = generalSettings::read(m_db, key);
    switch (key) {
    case Key::CanEditTime: {
        const QSignalBlocker blocker(chkAllowEdit);
        // Without a readable value the box is flipped back, since the failed change was a single
        // toggle.
        chkAllowEdit->setChecked(stored ? generalSettings::allowsEditing(*stored) : !chkAllowEdit->isChecked());
        break;
    }
    case Key::DefaultBreakTime: {
        const QSignalBlocker blocker(pmDefaultBreak);
        // Without a readable value the pop-up returns to the row shown before the change.
        pmDefaultBreak->setCurrentIndex(stored ? generalSettings::breakRow(*stored) : m_breakRow);
        m_breakRow = pmDefaultBreak->currentIndex();
        break;
    }
    case Key::Rounding: {
        const QSignalBlocker blocker(pmRounding);
        // The stored text becomes a step through roundingOf, then a row through roundingRow.
        pmRounding->setCurrentIndex(stored ? generalSettings::roundingRow(generalSettings::roundingOf(*stored))
                                           : m_roundingRow);
        m_roundingRow = pmRounding->currentIndex();
        break;
    }
    }
}

void SettingsPage::btnChangeAdmin_Action()
{
    QWidget *parent = window();
    // The prompt runs first, its answer goes to adminPassword::change, and showOutcome reports
    // what change returned.
    adminPasswordPrompt::showOutcome(adminPassword::change(m_db, adminPasswordPrompt::ask(parent)), parent);
}
