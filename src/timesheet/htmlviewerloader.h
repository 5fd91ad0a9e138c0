#pragma once

#include <QString>

class HtmlViewer;
class QWidget;

namespace htmlViewerLoader {

// A new viewer from the viewer module, loaded on the first call; null when the module cannot
// be loaded, with the reason in `error`.
HtmlViewer *create(QWidget *parent, QString *error);
// Readies a window, before it is first shown, for a viewer that comes later. Where the engine
// draws with OpenGL, a window composes its page only when made so; a window made without that
// would be made anew when the viewer comes, and move on the screen.
void prepareWindow(QWidget *window);
// Where the module lies: beside the program the same way in the build tree and once installed.
QString modulePath();
// The module of prepareWindow's OpenGL stand-in, found the same way.
QString standInModulePath();

} // namespace htmlViewerLoader
