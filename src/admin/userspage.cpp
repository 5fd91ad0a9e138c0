#include "userspage.h"

#include "data/dbconnection.h"

UsersPage::UsersPage(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
}

bool UsersPage::loadUsers()
{
    return m_db.openOrCreate();
}
