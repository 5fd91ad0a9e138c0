#pragma once

#include "clock/frmtimestamp.h"
#include "data/dbconnection.h"

#include <QString>

#include <memory>

// A program's connection to the store path stands for (see fixtures::useStore) and the time
// registration window it opens for one employee, kept open when closed, as a test drives it.
struct EmployeeWindow {
    explicit EmployeeWindow(const QString &path, qint64 employee = 1);

    DbConnection db;
    std::unique_ptr<frmTimestamp> window;
};
