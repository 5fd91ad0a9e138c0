#pragma once

#include <QWidget>

class DbConnection;

// The users page of the settings window.
class UsersPage : public QWidget {
    Q_OBJECT
public:
    explicit UsersPage(DbConnection &db, QWidget *parent = nullptr);
    // The users part of the window's refresh: reloads every employee into lstUsers
    // (all-users view, header in regular type). False when open-or-create failed.
    bool loadUsers();

signals:
    // Add, update, delete and the return to the all-users view ask the whole window
    // to refresh (the window's updateList); the page reads the error state afterwards.
    void refreshRequested();

private:
    DbConnection &m_db;
};
