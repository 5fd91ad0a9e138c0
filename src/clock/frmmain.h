#pragma once

#include "employeelist.h"

#include <QMainWindow>
#include <QStringList>

#include <optional>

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
    // Marks who is clocked in now, keeping the list and its selection as they are.
    void refreshWhoIsIn();
    // Shows what another terminal changed (names, who is in), keeping the selection, the
    // typed password and the focus as they are.
    void showChangesFromElsewhere();

    QLabel *Canvas1;
    QLabel *lblOverHeader;
    QLabel *lblHeader;
    QLabel *lblSubHeader;
    QLabel *lblEmployee;
    EmployeeList *lstEmployee;
    QLabel *lblPassword;
    QLineEdit *txtPassword;
    QPushButton *btnLogin;
    // In the list's place while there are no employees.
    QLabel *lblNoEmployees;

    // The list's columns: the name, the id (hidden) and whether the employee is clocked in.
    enum Column { NameColumn = 0, IdColumn = 1, InColumn = 2 };

public slots:
    void lstEmployee_Change();
    void btnLogin_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Each employee's name and id as the store holds them, in the list's order; none when the
    // store cannot be read.
    std::optional<QList<QStringList>> storedNames();
    // True when the typed password is the employee's and the door is not locked; says why
    // otherwise.
    bool admitted(const QString &id);
    // After a log-out: nothing of the one who left stays selected or typed.
    void readyForNext();

    DbConnection &m_db;
};
