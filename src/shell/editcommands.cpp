/*
 * Finds what an Edit item does for the focused widget. handlerFor asks a line edit or text edit
 * first, deciding by read-only and echo mode, then walks up from the focus to the nearest widget
 * that registered a Server through serve.
 */
#include "editcommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace editCommands {
namespace {

const QString undoItem = QStringLiteral("EditUndo");
const QString cutItem = QStringLiteral("EditCut");
const QString copyItem = QStringLiteral("EditCopy");
const QString pasteItem = QStringLiteral("EditPaste");
const QString clearItem = QStringLiteral("EditClear");
const QString selectAllItem = QStringLiteral("EditSelectAll");

// Kept as a child of the serving widget, so it goes away with it.
class Server : public QObject {
    Q_OBJECT
public:
    // The Server holds its handler table for as long as its parent widget exists.
    Server(QWidget *widget, const QHash<QString, Handler> &handlers)
        : QObject(widget), handlers(handlers)
    {
    }
    QHash<QString, Handler> handlers;
};

// Undo, Cut, Paste and Clear need a writable field. Cut and Copy also need Normal echo mode, so a
// password field offers neither.
Handler lineEditHandler(QLineEdit *edit, const QString &name)
{
    const bool writable = !edit->isReadOnly();
    // A masked field never hands its text out.
    const bool readable = edit->echoMode() == QLineEdit::Normal;
    if (name == undoItem && writable)
        return [edit] { edit->undo(); };
    if (name == cutItem && writable && readable)
        return [edit] { edit->cut(); };
    if (name == copyItem && readable)
        return [edit] { edit->copy(); };
    if (name == pasteItem && writable)
        return [edit] { edit->paste(); };
    if (name == clearItem && writable)
        return [edit] { edit->del(); };
    if (name == selectAllItem)
        return [edit] { edit->selectAll(); };
    // An empty handler means this field does not serve the item.
    return {};
}

// QTextEdit and QPlainTextEdit offer the same slots under the same names.
template <typename Edit>
Handler textEditHandler(Edit *edit, const QString &name)
{
    // Text edits have no echo mode, so Copy is offered even when they are read-only.
    const bool writable = !edit->isReadOnly();
    if (name == undoItem && writable)
        return [edit] { edit->undo(); };
    if (name == cutItem && writable)
        return [edit] { edit->cut(); };
    if (name == copyItem)
        return [edit] { edit->copy(); };
    if (name == pasteItem && writable)
        return [edit] { edit->paste(); };
    // Clear removes only the selection, through a cursor on the edit's document.
    if (name == clearItem && writable)
        return [edit] { edit->textCursor().removeSelectedText(); };
    if (name == selectAllItem)
        return [edit] { edit->selectAll(); };
    return {};
}

} // namespace

bool isEditItem(const QString &name)
{
    return name == undoItem || name == cutItem || name == copyItem || name == pasteItem
        || name == clearItem || name == selectAllItem;
}

void serve(QWidget *widget, const QHash<QString, Handler> &handlers)
{
    // One Server per widget: serving again replaces the whole earlier table, not just its matching
    // items.
    delete widget->findChild<Server *>(QString(), Qt::FindDirectChildrenOnly);
    new Server(widget, handlers);
}

Handler handlerFor(QWidget *focus, const QString &name)
{
    // Names other than the six Edit items are never served, even by a Server.
    if (!focus || !isEditItem(name))
        return {};
    // A focused text field decides alone; an ancestor's Server is not consulted for it.
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        return lineEditHandler(edit, name);
    if (auto *edit = qobject_cast<QTextEdit *>(focus))
        return textEditHandler(edit, name);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(focus))
        return textEditHandler(edit, name);
    // The nearest ancestor with a Server decides. If its table lacks the name, the result is empty
    // and no higher Server is asked.
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (auto *server = w->findChild<Server *>(QString(), Qt::FindDirectChildrenOnly))
            return server->handlers.value(name);
    }
    return {};
}

} // namespace editCommands

#include "editcommands.moc"
