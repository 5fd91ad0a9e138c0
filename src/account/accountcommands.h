#pragma once

#include "passwordchange.h"

#include <QCoreApplication>

class DbConnection;
class QWidget;

// The employee's own account commands, shown within the window that asked for them.
class AccountCommands {
    Q_DECLARE_TR_FUNCTIONS(AccountCommands)
public:
    // Asks the three password questions within the window and reports the outcome there,
    // except Gone, which the window tells as it sees fit.
    static account::PasswordOutcome changePassword(QWidget *window, DbConnection &db, qint64 userID);
    static account::PasswordOutcome changePassword(QWidget *window, DbConnection &db,
                                                   const account::PasswordRecord &record);
    enum class PeriodOutcome { NotStarted, Started, EmployeeGone };
    // Asks first, backs up the data file, then deletes all of the employee's entries. Started
    // when the user said Yes and the backup was made, also when the delete failed: the window
    // then rebuilds its list and offers Clock in. The history records the deleted entries as
    // deleted by `who`. EmployeeGone, unreported, when the employee was deleted meanwhile.
    static PeriodOutcome newPeriod(QWidget *window, DbConnection &db, qint64 userID, history::Who who);
};
