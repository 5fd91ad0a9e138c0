#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

// The Edit menu's items (EditUndo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll)
// are served by the control that has the keyboard focus, not by the window.
namespace editCommands {

using Handler = std::function<void()>;

// True for the six Edit item names.
bool isEditItem(const QString &name);
// Lets a widget that is no text field serve Edit items itself, keyed by item name, while it
// or any of its children has the focus (an HTML viewer serving Copy and Select All, say).
void serve(QWidget *widget, const QHash<QString, Handler> &handlers);
// What the Edit item does for the focused widget; empty when nothing there serves it.
Handler handlerFor(QWidget *focus, const QString &name);

} // namespace editCommands
