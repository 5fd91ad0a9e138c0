#include "backupstab.h"

BackupsTab::BackupsTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("BackupsTab"));
}

void BackupsTab::load()
{
}
