/*
 * Builds the lockout texts shown at a locked password prompt, each translated under the
 * lockoutText context.
 */
#include "lockouttext.h"

#include <QCoreApplication>

namespace lockoutText {
namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("lockoutText", text);
}
} // namespace

QString message()
{
    return tr("Too many wrong passwords.");
}

QString tryAgainIn(qint64 seconds)
{
    if (seconds < 60)
        return seconds == 1 ? tr("You can try again in 1 second.")
                            : tr("You can try again in %1 seconds.").arg(seconds);
    // Rounds up to whole minutes: 60 seconds gives 119 / 60 = 1 minute, and 61 gives 120 / 60 = 2
    // minutes.
    const qint64 minutes = (seconds + 59) / 60;
    return minutes == 1 ? tr("You can try again in 1 minute.")
                        : tr("You can try again in %1 minutes.").arg(minutes);
}

} // namespace lockoutText
