#pragma once

#include <QString>

class HtmlViewer;
class QWidget;

namespace htmlViewerLoader {

// A new viewer from the viewer module, loaded on the first call; null when the module cannot
// be loaded, with the reason in `error`.
HtmlViewer *create(QWidget *parent, QString *error);
// Where the module lies: beside the program the same way in the build tree and once installed.
QString modulePath();

} // namespace htmlViewerLoader
