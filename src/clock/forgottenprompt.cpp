#include "forgottenprompt.h"

#include "clocknotifier.h"
#include "entrystore.h"
#include "forgottenclockout.h"

#include "data/appclock.h"
#include "dialogs/changedialog.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QLocale>

namespace forgottenPrompt {
namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("forgottenPrompt", text);
}
} // namespace

void offer(DbConnection &db, qint64 employeeId, QWidget *parent)
{
    const auto entry = forgottenClockOut::find(db, employeeId, appClock::now());
    if (!entry)
        return;
    const QLocale locale;
    const QString since = locale.toString(entry->clockedIn.date(), QLocale::LongFormat) + u' '
        + locale.toString(entry->clockedIn.time(), QLocale::ShortFormat);
    const QString edit = tr("Set clock-out time");
    const QString answer = ui::messageDialog(
        parent, QMessageBox::Warning, tr("You have been clocked in since %1.").arg(since),
        tr("Did you forget to clock out? You can set the time you left now, or leave the entry open."),
        {edit, tr("Leave open")});
    if (answer != edit)
        return;

    // The editor starts on the clock-in day, the day the clock-out was most likely forgotten;
    // a shift that went past midnight ends on a later day, up to today.
    const clockItem item = changeDialog::CreateForClockOut(
        db, tr("Set the time you clocked out:"), entry->clockIn, entry->clockIn, entryStore::defaultBreak(db),
        appClock::now(), parent);
    if (item.isCanceled)
        return;
    const entryStore::Written written =
        entryStore::clockOut(db, employeeId, entry->id, item.sqlDateOut, item, history::Who::Employee);
    // Deleted meanwhile: the window that opens next tells it when it is used.
    if (written.employeeGone)
        return;
    if (written.error.isSet) {
        ui::dbErrorMsg(written.error, parent);
        return;
    }
    if (!written.done) {
        cmnFunc::simpleMsg(tr("This entry was already clocked out."),
                           tr("It was clocked out in another window or on another computer while the "
                              "editor was open, so the time you set was not saved."),
                           tr("OK"), parent);
        return;
    }
    ClockNotifier::entriesChangedFor(employeeId);
}

} // namespace forgottenPrompt
