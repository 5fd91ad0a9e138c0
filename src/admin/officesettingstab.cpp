#include "officesettingstab.h"

#include "ui/messages.h"
#include "ui/named.h"

#include <QFormLayout>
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
    spnIdleMinutes->setSpecialValueText(tr("never"));
    for (const Key key : {Key::ForgottenClockOutHours, Key::IdleMinutes}) {
        QSpinBox *box = spinBox(key);
        box->setRange(officeSettings::minimum(key), officeSettings::maximum(key));
        box->setValue(officeSettings::defaultValue(key));
        // Typing 1, 2 to reach 12 stores 12 only, not 1 first.
        box->setKeyboardTracking(false);
        connect(box, &QSpinBox::valueChanged, this, [this, key] { store(key); });
    }

    auto *layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addRow(tr("Point out at login an entry open longer than"), spnForgottenHours);
    layout->addRow(tr("Close an untouched time registration window after"),
                   spnIdleMinutes);
}

QSpinBox *OfficeSettingsTab::spinBox(Key key) const
{
    return key == Key::ForgottenClockOutHours ? spnForgottenHours : spnIdleMinutes;
}

void OfficeSettingsTab::load()
{
    // Showing the stored values writes nothing.
    for (const Key key : {Key::ForgottenClockOutHours, Key::IdleMinutes}) {
        QSpinBox *box = spinBox(key);
        const QSignalBlocker blocker(box);
        box->setValue(m_db.openOrCreate() ? officeSettings::value(m_db, key) : officeSettings::defaultValue(key));
    }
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
    box->setValue(officeSettings::value(m_db, key));
}
