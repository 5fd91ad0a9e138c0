#pragma once

#include "employeelist.h"

#include <QMainWindow>

class DbConnection;
class QLabel;
class QLineEdit;
class QPushButton;

// The start window: employees pick their name, type their password and log in.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(DbConnection &db, QWidget *parent = nullptr);

    void updateList();

    QLabel *Canvas1;
    QLabel *lblOverHeader;
    QLabel *lblHeader;
    QLabel *lblSubHeader;
    QLabel *lblEmployee;
    EmployeeList *lstEmployee;
    QLabel *lblPassword;
    QLineEdit *txtPassword;
    QPushButton *btnLogin;

public slots:
    void lstEmployee_Change();
    void btnLogin_Action();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    DbConnection &m_db;
};
