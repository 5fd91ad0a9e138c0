/*
 * Turns absence kinds into words translated under the accountWords context, adding a half-day note
 * for a half absence.
 */
#include "accountwords.h"

#include <QCoreApplication>

namespace accountWords {
namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("accountWords", text);
}
} // namespace

QString kindText(worktime::AbsenceKind kind)
{
    switch (kind) {
    case worktime::AbsenceKind::Vacation:
        return tr("Vacation");
    case worktime::AbsenceKind::Sick:
        return tr("Sick");
    case worktime::AbsenceKind::PaidLeave:
        return tr("Other paid leave");
    case worktime::AbsenceKind::Unpaid:
        // Unpaid, and any value outside the enum, reaches the unpaid text after the switch.
        break;
    }
    return tr("Unpaid leave");
}

QString absenceText(const worktime::Absence &absence)
{
    if (!absence.half)
        return kindText(absence.kind);
    // The kind's text fills a translatable pattern, giving for example "Sick (half day)".
    return tr("%1 (half day)").arg(kindText(absence.kind));
}

} // namespace accountWords
