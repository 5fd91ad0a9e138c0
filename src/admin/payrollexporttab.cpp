#include "payrollexporttab.h"

PayrollExportTab::PayrollExportTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("PayrollExportTab"));
}

void PayrollExportTab::load()
{
}
