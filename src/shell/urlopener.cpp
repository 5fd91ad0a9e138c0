/*
 * Keeps one replaceable opener in a function-local static; open uses it when set, else the
 * system's handler.
 */
#include "urlopener.h"

#include <QDesktopServices>

namespace urlOpener {

namespace {
Opener &current()
{
    static Opener opener;
    return opener;
}
} // namespace

bool open(const QUrl &url)
{
    if (const Opener &opener = current())
        return opener(url);
    return QDesktopServices::openUrl(url);
}

Opener replace(Opener opener)
{
    // The old opener is returned, so a caller can restore it later.
    Opener previous = std::move(current());
    current() = std::move(opener);
    return previous;
}

} // namespace urlOpener
