#pragma once

#include <QObject>

#include <optional>

class DbConnection;
class QAction;
class QMenu;
class QToolButton;
class QTreeWidget;
class QWidget;

// The working-time account's commands on the users page: a menu button beside the fields and
// the same items in the list's context menu. Items for one employee act on the selected row.
class WorktimeMenu : public QObject {
    Q_OBJECT
public:
    // users: the page's list, with the employee's id in column 0 and name in column 1.
    WorktimeMenu(DbConnection &db, QTreeWidget *users, QWidget *page);

    QToolButton *btnAccount;
    QMenu *menu;
    QAction *workingTimeItem;
    QAction *absencesItem;
    QAction *statementItem;
    QAction *allStatementsItem;

public slots:
    void workingTime();
    void absences();
    void statement();
    void allStatements();

private:
    struct Employee {
        qint64 id;
        QString name;
    };
    std::optional<Employee> selected() const;
    void updateItems();

    DbConnection &m_db;
    QTreeWidget *m_users;
    QWidget *m_page;
};
