/*
 * A settings tab that lists the copies of a file-based data store, makes one on demand and
 * restores a chosen one. load fills the label and the list from the backups module, or, for a
 * server connection, empties the list and disables both buttons. The restore button follows the
 * selection. A restore is confirmed first and refused while a time registration window is visible,
 * and afterwards the settings window (or this tab alone) and each start window read their data
 * again. The backup's file name travels from the list row's text to backups::restore.
 */
#include "backupstab.h"

#include "frmsettings.h"

#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "data/backups.h"
#include "data/dbfault.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Matches the order of the header labels set in the constructor; the text in NameColumn is what
// restore receives, so it must stay the file name unchanged.
enum Column { MomentColumn, SizeColumn, NameColumn };

// Restoring under an open time registration window would leave it showing entries that
// are no longer in the file, and its next write would mix both.
bool timeRegistrationOpen()
{
    // Only visible windows count; a hidden time registration window does not block a restore.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmTimestamp *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}
} // namespace

BackupsTab::BackupsTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("BackupsTab"));
    lblFolder = ui::named(new QLabel(this), "lblFolder");
    lblFolder->setWordWrap(true);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    lstBackups = ui::named(new QTreeWidget(this), "lstBackups");
    lstBackups->setColumnCount(3);
    lstBackups->setHeaderLabels({tr("Made"), tr("Size"), tr("File")});
    lstBackups->setRootIsDecorated(false);
    lstBackups->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBackups->header()->setSectionsMovable(false);
    lstBackups->setColumnWidth(MomentColumn, 200);

    btnBackupNow = ui::named(new QPushButton(tr("Back up now"), this), "btnBackupNow");
    btnRestore = ui::named(new QPushButton(tr("Restore..."), this), "btnRestore");
    // Starts disabled; load ends by calling lstBackups_Change, which sets it from the selection.
    btnRestore->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnBackupNow);
    buttons->addWidget(btnRestore);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFolder);
    layout->addWidget(lstBackups);
    layout->addLayout(buttons);

    connect(lstBackups, &QTreeWidget::itemSelectionChanged, this, &BackupsTab::lstBackups_Change);
    connect(btnBackupNow, &QPushButton::clicked, this, &BackupsTab::btnBackupNow_Action);
    connect(btnRestore, &QPushButton::clicked, this, &BackupsTab::btnRestore_Action);
}

void BackupsTab::load()
{
    // A server connection has no backups folder here, so the tab only explains and returns before
    // any backups call.
    if (m_db.isServer()) {
        lblFolder->setText(tr("The data lies on the database server %1. Copies of it are made there, "
                              "with the server's own backup tools; Quorvel keeps none of its own.")
                               .arg(m_db.server().display()));
        lstBackups->clear();
        btnBackupNow->setEnabled(false);
        btnRestore->setEnabled(false);
        return;
    }
    // The default locale formats both the moment and the size, so they follow the user's regional
    // settings.
    const QLocale locale;
    lblFolder->setText(tr("Copies of the data file are made before a new period, before an employee "
                          "is deleted and before the file is upgraded. The newest %1 are kept in "
                          "\"%2\".")
                           .arg(backups::keep)
                           .arg(QDir::toNativeSeparators(backups::folderFor(m_db.databaseFile()))));
    // Cleared first so that repeated loads do not pile up rows; clearing also drops the selection,
    // which the call at the end turns into a disabled restore button.
    lstBackups->clear();
    for (const backups::Backup &backup : backups::list(m_db.databaseFile())) {
        auto *item = new QTreeWidgetItem(lstBackups);
        item->setText(MomentColumn, locale.toString(backup.moment, QLocale::ShortFormat));
        item->setText(SizeColumn, locale.formattedDataSize(backup.size));
        item->setText(NameColumn, backup.name);
    }
    lstBackups_Change();
}

void BackupsTab::lstBackups_Change()
{
    btnRestore->setEnabled(!lstBackups->selectedItems().isEmpty());
}

void BackupsTab::btnBackupNow_Action()
{
    // The list is reloaded whether or not the copy was made, before any warning, so it shows what
    // the folder holds while the message is open.
    const backups::Made made = backups::make(m_db);
    load();
    if (!made.ok) {
        ui::messageDialog(window(), QMessageBox::Warning, tr("The backup could not be made."),
                          backups::failureCause(made.error, m_db.databaseFile()) + QStringLiteral("\n\n")
                              + tr("Reported: %1 (%2)").arg(made.error.message).arg(made.error.code),
                          {tr("OK")});
    }
}

void BackupsTab::btnRestore_Action()
{
    const QList<QTreeWidgetItem *> selected = lstBackups->selectedItems();
    if (selected.isEmpty())
        return;
    // Copied as text, because refreshing after the restore may rebuild the list and delete this
    // item.
    const QString name = selected.first()->text(NameColumn);
    const QString when = selected.first()->text(MomentColumn);
    // Asked again after the question: a window may have been opened while it was shown.
    const auto windowsOpen = [this] {
        if (!timeRegistrationOpen())
            return false;
        cmnFunc::simpleMsg(tr("Close every time registration window first."),
                           tr("A backup can only be restored while no time registration window is "
                              "open."),
                           tr("OK"), window());
        return true;
    };
    if (windowsOpen())
        return;
    const QString yes = tr("Restore");
    const QString answer = ui::messageDialog(
        window(), QMessageBox::Warning, tr("Restore the backup of %1?").arg(when),
        tr("All data now in the file is replaced by the backup \"%1\". A backup of the current "
           "data is made first.")
            .arg(name),
        {yes, tr("Cancel")});
    // Any returned text other than the Restore button's cancels, including a closed dialog.
    if (answer != yes)
        return;
    if (windowsOpen())
        return;
    restore(name, when);
}

void BackupsTab::restore(const QString &name, const QString &when)
{
    const backups::Restored restored = backups::restore(m_db, name);
    // Runs for every outcome, including those where nothing was changed, before the message is
    // shown.
    refreshWindows();
    const QString ok = tr("OK");
    // Built once; NotUsable, NoSafetyCopy and NotReplaced append it to their explanations.
    const QString details = tr("Reported: %1 (%2)").arg(restored.error.message).arg(restored.error.code);
    switch (restored.outcome) {
    case backups::Restored::Done:
        cmnFunc::simpleMsg(tr("The backup of %1 was restored.").arg(when),
                           tr("The data as it was before is kept as the backup \"%1\".")
                               .arg(restored.safetyCopy),
                           ok, window());
        break;
    case backups::Restored::NotFound:
        cmnFunc::simpleMsg(tr("The backup \"%1\" is no longer there.").arg(name), QString(), ok, window());
        break;
    case backups::Restored::NotUsable:
        cmnFunc::simpleMsg(tr("The backup \"%1\" is damaged or no Quorvel data file.").arg(name),
                           tr("Nothing was changed.") + QStringLiteral("\n\n") + details, ok, window());
        break;
    case backups::Restored::OtherRevision:
        cmnFunc::simpleMsg(tr("The backup \"%1\" has the layout of another Quorvel version.").arg(name),
                           tr("Nothing was changed. To use it, close Quorvel and copy it over the data "
                              "file by hand; Quorvel brings an older file up to date when it starts."),
                           ok, window());
        break;
    case backups::Restored::NoSafetyCopy:
        cmnFunc::simpleMsg(tr("Nothing was changed: the backup of the current data could not be made."),
                           backups::failureCause(restored.error, m_db.databaseFile())
                               + QStringLiteral("\n\n") + details,
                           ok, window());
        break;
    case backups::Restored::NotReplaced: {
        // When dbFault has no cause for the code, the explanation is only the reported details;
        // otherwise the cause comes first.
        const QString cause = dbFault::cause(restored.error.code);
        cmnFunc::simpleMsg(tr("The backup could not be put in place; the data file is unchanged."),
                           cause.isEmpty() ? details : cause + QStringLiteral("\n\n") + details, ok, window());
        break;
    }
    }
}

void BackupsTab::refreshWindows()
{
    // With the settings window open, its updateList refreshes its pages; without it, only this tab
    // reloads.
    if (frmSettings *settings = frmSettings::instance())
        settings->updateList();
    else
        load();
    // Each start window reloads its list, as the restored data may hold other employees.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *start = qobject_cast<frmMain *>(widget))
            start->updateList();
    }
}
