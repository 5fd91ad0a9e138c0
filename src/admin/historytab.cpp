/*
 * Shows the recorded changes to one employee's time entries. load() fills the employee chooser
 * from history::people and keeps the previous choice by id, then calls cboEmployee_Change() once
 * itself. cboEmployee_Change() reads history::changesOf for the chosen id and adds one row per
 * change, with each cell's text made by HistoryWords. Both methods share m_db and open it on
 * demand; a failed read shows a status message rather than stale rows.
 */
#include "historytab.h"

#include "historywords.h"

#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/history.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

HistoryTab::HistoryTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("HistoryTab"));
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel(tr("Employee:"), this));
    cboEmployee = ui::named(new QComboBox(this), "cboEmployee");
    cboEmployee->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    chooser->addWidget(cboEmployee);
    chooser->addStretch();

    lstHistory = ui::named(new QTreeWidget(this), "lstHistory");
    // The heading order must match the Column enum (When, By, What, Entry, Details), because rows
    // are filled by those enum values.
    lstHistory->setHeaderLabels({tr("When"), tr("By"), tr("What"), tr("Entry"), tr("Details")});
    lstHistory->setRootIsDecorated(false);
    lstHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstHistory->setWordWrap(false);
    // Details takes the leftover width; the resize loop in cboEmployee_Change leaves that column
    // out for this reason.
    lstHistory->header()->setStretchLastSection(true);
    lblHistoryStatus = ui::named(new QLabel(this), "lblHistoryStatus");
    lblHistoryStatus->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(lstHistory, 1);
    layout->addWidget(lblHistoryStatus);

    connect(cboEmployee, &QComboBox::currentIndexChanged, this, &HistoryTab::cboEmployee_Change);
}

void HistoryTab::load()
{
    // The id is saved before clear() so the same person can be chosen again after the list is
    // rebuilt.
    const QVariant chosen = cboEmployee->currentData();
    {
        // One list read at the end, not one per row added.
        const QSignalBlocker blocker(cboEmployee);
        cboEmployee->clear();
        // If the file cannot be opened or read, the chooser stays empty, its index stays -1, and
        // cboEmployee_Change reports "No employees."
        const auto people = m_db.openOrCreate() ? history::people(m_db) : std::nullopt;
        if (people) {
            for (const history::Person &person : *people) {
                // Deleted people are still listed, with a marker, so their history can still be
                // looked at.
                cboEmployee->addItem(person.deleted ? tr("%1 (deleted)").arg(person.name) : person.name,
                                     person.id);
            }
        }
        const int row = cboEmployee->findData(chosen);
        // On the first load, or when the saved id is gone, the first person is chosen instead.
        cboEmployee->setCurrentIndex(row >= 0 ? row : 0);
    }
    // Called by hand because signals were blocked; the list is refreshed even when the chosen
    // index did not change.
    cboEmployee_Change();
}

void HistoryTab::cboEmployee_Change()
{
    // Cleared first, so the early returns below leave an empty list rather than the previous
    // person's rows.
    lstHistory->clear();
    if (cboEmployee->currentIndex() < 0) {
        lblHistoryStatus->setText(tr("No employees."));
        return;
    }
    const auto changes = m_db.openOrCreate()
        ? history::changesOf(m_db, cboEmployee->currentData().toLongLong())
        : std::nullopt;
    if (!changes) {
        lblHistoryStatus->setText(tr("The history could not be read.") + u' '
                                  + ui::dbErrorText(m_db.error().code));
        return;
    }
    // Project names are read once per refresh and passed to every details call.
    const QHash<int, QString> projects = cmnFunc::projectNames(m_db);
    for (const history::Change &change : *changes) {
        auto *row = new QTreeWidgetItem(lstHistory);
        row->setText(When, HistoryWords::moment(change.changedAt));
        row->setText(By, HistoryWords::who(change.who));
        row->setText(What, HistoryWords::action(change.action));
        // The Entry column shows the clock-in the entry had before the change, so it tells which
        // entry was changed.
        row->setText(Entry, HistoryWords::moment(change.before.clockIn));
        const QString details = HistoryWords::details(change, projects);
        row->setText(Details, details);
        // Word wrap is off, so the tooltip is where a long details text can be read in full.
        row->setToolTip(Details, details);
    }
    for (int column = When; column < Details; ++column)
        lstHistory->resizeColumnToContents(column);
    if (changes->isEmpty())
        lblHistoryStatus->setText(tr("No changes recorded."));
    else if (changes->size() == 1)
        lblHistoryStatus->setText(tr("1 change."));
    else
        lblHistoryStatus->setText(tr("%1 changes, newest first.").arg(changes->size()));
}
