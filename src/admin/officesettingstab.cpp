/*
 * Shows the office-wide settings and stores each one as soon as it is changed. The spin boxes, the
 * break rule (a check box plus two steps) and the language each have their own store method. On
 * failure, each says so and shows the stored value again. load() and the show methods set controls
 * under QSignalBlocker, so showing values never writes them back. m_storedLanguage holds the
 * language last read or stored, which lets an unchanged choice skip the write.
 */
#include "officesettingstab.h"

#include "app/language.h"
#include "data/officelanguage.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

using officeSettings::Key;

OfficeSettingsTab::OfficeSettingsTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("OfficeSettingsTab"));
    spnForgottenHours = ui::named(new QSpinBox(this), "spnForgottenHours");
    spnForgottenHours->setSuffix(tr(" hours"));
    spnIdleMinutes = ui::named(new QSpinBox(this), "spnIdleMinutes");
    spnIdleMinutes->setSuffix(tr(" minutes"));
    // The special text is shown when the box is at the lowest value of its range.
    spnIdleMinutes->setSpecialValueText(tr("never"));
    for (const Key key : {Key::ForgottenClockOutHours, Key::IdleMinutes}) {
        QSpinBox *box = spinBox(key);
        // Range and default are set before the connect below, so setting them stores nothing.
        box->setRange(officeSettings::minimum(key), officeSettings::maximum(key));
        box->setValue(officeSettings::defaultValue(key));
        // Typing 1, 2 to reach 12 stores 12 only, not 1 first.
        box->setKeyboardTracking(false);
        // The key is captured by value, so each box stores its own setting.
        connect(box, &QSpinBox::valueChanged, this, [this, key] { store(key); });
    }

    chkBreakRule = ui::named(new QCheckBox(tr("Point out entries whose break is shorter than the law asks"), this),
                             "chkBreakRule");
    auto *steps = new QGridLayout;
    steps->setContentsMargins(20, 0, 0, 0);
    steps->addWidget(new QLabel(tr("Worked more than"), this), 0, 0);
    steps->addWidget(new QLabel(tr("Shortest break"), this), 0, 1);
    // Two steps, matching the size of spnBreakAfter and spnBreakMinutes.
    for (int i = 0; i < 2; ++i) {
        QDoubleSpinBox *after = ui::named(new QDoubleSpinBox(this), i == 0 ? "spnBreakAfter1" : "spnBreakAfter2");
        after->setDecimals(2);
        // A step of 0.25 hours is 15 minutes.
        after->setSingleStep(0.25);
        after->setRange(0, breakRules::maxAfterMinutes / 60.0);
        after->setSuffix(tr(" hours"));
        after->setKeyboardTracking(false);
        QSpinBox *minutes = ui::named(new QSpinBox(this), i == 0 ? "spnBreakMinutes1" : "spnBreakMinutes2");
        minutes->setRange(0, breakRules::maxBreakMinutes);
        minutes->setSuffix(tr(" minutes"));
        minutes->setKeyboardTracking(false);
        spnBreakAfter[std::size_t(i)] = after;
        spnBreakMinutes[std::size_t(i)] = minutes;
        steps->addWidget(after, i + 1, 0);
        steps->addWidget(minutes, i + 1, 1);
        // Any change to any part stores the whole rule that is shown.
        connect(after, &QDoubleSpinBox::valueChanged, this, [this] { storeRule(); });
        connect(minutes, &QSpinBox::valueChanged, this, [this] { storeRule(); });
    }
    steps->setColumnStretch(2, 1);
    connect(chkBreakRule, &QCheckBox::toggled, this, [this] { storeRule(); });
    // The default rule is shown until load() runs; showRule blocks signals, so this stores
    // nothing.
    showRule(breakRules::Rule());

    cboLanguage = ui::named(new QComboBox(this), "cboLanguage");
    // An empty code stands for the system's language.
    cboLanguage->addItem(tr("System language"), QString());
    // Each language in its own name, as its speakers look for it.
    const std::pair<QString, QString> languages[] = {{QStringLiteral("Deutsch"), QStringLiteral("de")},
                                                     {QStringLiteral("English"), QStringLiteral("en")},
                                                     {QStringLiteral("Suomi"), QStringLiteral("fi")},
                                                     {QStringLiteral("Svenska"), QStringLiteral("sv")}};
    for (const auto &[name, code] : languages)
        cboLanguage->addItem(name, code);
    cboLanguage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires only on the user's choice, not on setCurrentIndex in showLanguage, so
    // showing never stores.
    connect(cboLanguage, &QComboBox::activated, this, [this] { storeLanguage(); });

    auto *layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addRow(tr("Point out at login an entry open longer than"), spnForgottenHours);
    layout->addRow(tr("Close an untouched time registration window after"),
                   spnIdleMinutes);
    layout->addRow(tr("Language:"), cboLanguage);
    layout->addRow(chkBreakRule);
    layout->addRow(steps);
}

breakRules::Rule OfficeSettingsTab::shownRule() const
{
    breakRules::Rule rule;
    rule.on = chkBreakRule->isChecked();
    for (std::size_t i = 0; i < rule.steps.size(); ++i)
        rule.steps[i] = {qRound(spnBreakAfter[i]->value() * 60), spnBreakMinutes[i]->value()};
    return rule;
}

void OfficeSettingsTab::showRule(const breakRules::Rule &rule)
{
    // Blocked so that setting the controls does not call storeRule again from inside itself.
    const QSignalBlocker check(chkBreakRule);
    chkBreakRule->setChecked(rule.on);
    for (std::size_t i = 0; i < rule.steps.size(); ++i) {
        const QSignalBlocker after(spnBreakAfter[i]);
        const QSignalBlocker minutes(spnBreakMinutes[i]);
        spnBreakAfter[i]->setValue(rule.steps[i].afterMinutes / 60.0);
        spnBreakMinutes[i]->setValue(rule.steps[i].breakMinutes);
        // The step fields can be edited only while the rule is on.
        spnBreakAfter[i]->setEnabled(rule.on);
        spnBreakMinutes[i]->setEnabled(rule.on);
    }
}

void OfficeSettingsTab::storeRule()
{
    const breakRules::Rule rule = shownRule();
    // Shown again so the step fields' enabled state follows the check box just toggled.
    showRule(rule);
    const std::optional<DbError> error =
        m_db.openOrCreate() ? breakRules::store(m_db, rule) : std::optional<DbError>(m_db.error());
    if (!error)
        return;
    cmnFunc::simpleMsg(tr("The setting could not be saved."), ui::dbErrorDetail(*error), tr("OK"), window());
    // On failure the stored rule is shown again.
    showRule(breakRules::read(m_db));
}

QSpinBox *OfficeSettingsTab::spinBox(Key key) const
{
    // Any key other than ForgottenClockOutHours maps to the idle box.
    return key == Key::ForgottenClockOutHours ? spnForgottenHours : spnIdleMinutes;
}

void OfficeSettingsTab::load()
{
    // Showing the stored values writes nothing.
    for (const Key key : {Key::ForgottenClockOutHours, Key::IdleMinutes}) {
        QSpinBox *box = spinBox(key);
        const QSignalBlocker blocker(box);
        // When the file cannot be opened, the default is shown.
        box->setValue(m_db.openOrCreate() ? officeSettings::value(m_db, key) : officeSettings::defaultValue(key));
    }
    showRule(m_db.openOrCreate() ? breakRules::read(m_db) : breakRules::Rule());
    showLanguage(m_db.openOrCreate() ? officeLanguage::read(m_db) : QString());
}

void OfficeSettingsTab::showLanguage(const QString &code)
{
    const int index = cboLanguage->findData(code);
    // A stored code that is not in the list shows the system-language entry.
    cboLanguage->setCurrentIndex(index < 0 ? 0 : index);
    // Taken from the combo box rather than from code, so an unknown stored code is remembered as
    // the empty code.
    m_storedLanguage = cboLanguage->currentData().toString();
}

void OfficeSettingsTab::storeLanguage()
{
    const QString code = cboLanguage->currentData().toString();
    // Nothing is written when the choice equals what is stored.
    if (code == m_storedLanguage)
        return;
    const std::optional<DbError> error =
        m_db.openOrCreate() ? officeLanguage::store(m_db, code) : std::optional<DbError>(m_db.error());
    if (error) {
        cmnFunc::simpleMsg(tr("The setting could not be saved."), ui::dbErrorDetail(*error), tr("OK"), window());
        // After a failed write, the combo box shows the stored language again.
        showLanguage(officeLanguage::read(m_db));
        return;
    }
    m_storedLanguage = code;
    // Windows opened from now on speak it; QUORVEL_LANGUAGE still comes first.
    language::install(code);
}

void OfficeSettingsTab::store(Key key)
{
    QSpinBox *box = spinBox(key);
    const std::optional<DbError> error = m_db.openOrCreate()
        ? officeSettings::store(m_db, key, box->value())
        : std::optional<DbError>(m_db.error());
    if (!error)
        return;
    cmnFunc::simpleMsg(tr("The setting could not be saved."), ui::dbErrorDetail(*error), tr("OK"), window());
    // Back to what the file holds, without storing that again.
    const QSignalBlocker blocker(box);
    // The stored value is read again and shown in the box.
    box->setValue(officeSettings::value(m_db, key));
}
