/*
 * Keeps one notifier, built on the first call and shared by every sender.
 */
#include "clocknotifier.h"

ClockNotifier &ClockNotifier::instance()
{
    static ClockNotifier notifier;
    return notifier;
}
