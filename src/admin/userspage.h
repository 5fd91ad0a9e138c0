#pragma once

#include <QWidget>

class DbConnection;
struct DbError;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class WorktimeMenu;

// The users page of the administration window: lists every employee or those clocked in,
// adds, edits and deletes employees, and opens any employee's time registration window.
class UsersPage : public QWidget {
    Q_OBJECT
public:
    explicit UsersPage(DbConnection &db, QWidget *parent = nullptr);

    // The users part of the window's refresh: reloads every employee into lstUsers
    // (all-users view, header in regular type). False when open-or-create failed.
    bool loadUsers();
    void showActiveUsers();

    QLabel *lblHeaderStatus;
    QTreeWidget *lstUsers;
    QLineEdit *txtName;
    QLineEdit *txtSSN;
    QPushButton *btnAdd;
    QPushButton *btnDelete;
    QPushButton *btnShowActive;
    QPushButton *btnTimetable;
    // The working-time account's commands for the selected employee.
    WorktimeMenu *worktimeMenu;

signals:
    // Add, update, delete and the return to the all-users view ask the whole window to
    // refresh; the page reports errors once that refresh has run.
    void refreshRequested();

public slots:
    void lstUsers_Change();
    void lstUsers_DoubleClick();
    // key: the typed key as one character. Always false, so the list handles it as well.
    bool lstUsers_KeyDown(const QString &key);
    void btnAdd_Action();
    void btnDelete_Action();
    void btnTimetable_Action();
    void btnShowActive_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window's refresh when one is connected; on its own the page reloads its list.
    void refresh();
    // The write's own failure, or else one the refresh left behind.
    void reportError(const DbError &writeError);

    DbConnection &m_db;
    qint64 editID = 0;
    bool m_editing = false;
    bool m_activeView = false;
};
