#include "officesettingstab.h"

OfficeSettingsTab::OfficeSettingsTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("OfficeSettingsTab"));
}

void OfficeSettingsTab::load()
{
}
