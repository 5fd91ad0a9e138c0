#include "emptylisthint.h"

#include "shell/menurouter.h"
#include "ui/named.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {
QString plain(QString caption)
{
    return caption.remove(u'&').remove(QLatin1String("..."));
}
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
    auto *hint = ui::named(new QLabel(parent), "lblNoEmployees");
    hint->setText(QCoreApplication::translate("frmMain", "No employees yet.\n\nTo begin, an administrator chooses %1, types the "
                             "administrator password and adds the employees on the Users page. "
                             "Their names then appear here.")
                      .arg(path));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFrameShape(QFrame::StyledPanel);
    hint->hide();
    return hint;
}
