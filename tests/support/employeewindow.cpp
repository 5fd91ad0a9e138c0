/*
 * Connects db to path's store, then opens the employee's window, which closing does not delete.
 */
#include "employeewindow.h"

#include "fixtures.h"

EmployeeWindow::EmployeeWindow(const QString &path, qint64 employee)
{
    fixtures::useStore(db, path);
    window = std::make_unique<frmTimestamp>(db);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->initiateUser(employee);
}
