#include "emptylisthint.h"

#include "shell/menurouter.h"
#include "ui/named.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {
QString plain(QString caption)
{
    return caption.remove(u'&').remove(QLatin1String("..."));
}

// Takes its text only once shown. The hint keeps its place while hidden, so its text would be
// laid out at every start, and its menu arrow loads a fallback font the other texts never need.
class HintLabel : public QLabel {
public:
    using QLabel::QLabel;
    QString pending;

protected:
    void showEvent(QShowEvent *event) override
    {
        if (!pending.isEmpty())
            setText(std::exchange(pending, QString()));
        QLabel::showEvent(event);
    }
};
} // namespace

QLabel *makeEmptyListHint(QMenuBar *bar, QWidget *parent)
{
    QString path = QCoreApplication::translate("frmMain", "Preferences");
    QString shortcut;
    if (QAction *prefs = menuItem(bar, QStringLiteral("toolPrefs"))) {
#ifdef Q_OS_MACOS
        const QString menu = QStringLiteral("Quorvel");
#else
        const auto *file = bar->findChild<QMenu *>(QStringLiteral("FileMenu"));
        const QString menu = file ? plain(file->title()) : QString();
#endif
        path = menu.isEmpty() ? plain(prefs->text()) : menu + QStringLiteral(" \u25B8 ") + plain(prefs->text());
        shortcut = prefs->shortcut().toString(QKeySequence::NativeText);
    }
    if (!shortcut.isEmpty())
        path += QStringLiteral(" (") + shortcut + u')';
    auto *hint = ui::named(new HintLabel(parent), "lblNoEmployees");
    hint->pending = QCoreApplication::translate("frmMain", "No employees yet.\n\nTo begin, an administrator chooses %1, types the "
                             "administrator password and adds the employees on the Users page. "
                             "Their names then appear here.")
                      .arg(path);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFrameShape(QFrame::StyledPanel);
    hint->hide();
    return hint;
}
