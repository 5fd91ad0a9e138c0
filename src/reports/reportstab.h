#pragma once

#include <QPointer>
#include <QWidget>

class DbConnection;
class QPushButton;
class frmReport;

// The office page's way to the administrator's report window.
class ReportsTab : public QWidget {
    Q_OBJECT
public:
    explicit ReportsTab(DbConnection &db, QWidget *parent = nullptr);

    QPushButton *btnShowReport;
    frmReport *report() const;

public slots:
    void btnShowReport_Action();

private:
    DbConnection &m_db;
    QPointer<frmReport> m_report;
};
