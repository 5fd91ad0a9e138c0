#pragma once

#include <QtGlobal>

class DbConnection;
class QWidget;

// At login: points out an entry left open for too long and offers to close it at the time
// the employee really left.
namespace forgottenPrompt {

// Asks within `parent`; writes only when the employee sets a clock-out time. Expects an
// open connection.
void offer(DbConnection &db, qint64 employeeId, QWidget *parent);

} // namespace forgottenPrompt
