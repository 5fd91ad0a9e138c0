#pragma once

#include <QUrl>

#include <functional>

// Hands documents and web addresses to the system's default application. Everything the
// program opens goes through here, so tests can watch what would be opened.
namespace urlOpener {

using Opener = std::function<bool(const QUrl &)>;

// False when nothing could open it.
bool open(const QUrl &url);
// Replaces the opener; returns the one in place before. An empty opener restores the system's.
Opener replace(Opener opener);

} // namespace urlOpener
