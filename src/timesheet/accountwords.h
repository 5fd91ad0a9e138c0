#pragma once

#include "worktime/balance.h"

#include <QString>

// The words people read for the working-time account's figures, shared by the dialogs, the
// monthly statement and the payroll export.
namespace accountWords {

// "Vacation", "Sick", "Other paid leave", "Unpaid leave".
QString kindText(worktime::AbsenceKind kind);
// The kind, with "(half day)" for a half day.
QString absenceText(const worktime::Absence &absence);

} // namespace accountWords
