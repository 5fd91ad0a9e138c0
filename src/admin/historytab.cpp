#include "historytab.h"

HistoryTab::HistoryTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("HistoryTab"));
}

void HistoryTab::load()
{
}
