/*
 * Edits the office's holidays one year at a time. load() reads every holiday into m_all, and
 * showYear() lists only those in the spin box's year, keeping each row's date as item data. Add,
 * remove and copy each write through worktimeStore or worktimeEdits and then call load() again.
 * Write failures go to writeFailed, which reports them and reloads. Delete and Backspace in the
 * list act as the Remove button.
 */
#include "holidaystab.h"

#include "worktimeedits.h"

#include "data/appclock.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "ui/messages.h"
#include "ui/named.h"
#include "worktime/worktimestore.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

HolidaysTab::HolidaysTab(DbConnection &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("HolidaysTab"));
    // The program's clock sets both the starting year and the starting date of the date field.
    const QDate today = appClock::now().date();
    spnHolidayYear = ui::named(new QSpinBox(this), "spnHolidayYear");
    spnHolidayYear->setRange(2000, 2200);
    spnHolidayYear->setValue(today.year());
    btnCopyLastYear = ui::named(new QPushButton(tr("Copy last year's dates"), this), "btnCopyLastYear");
    // Keeps this button from taking the Enter key as a dialog's default button.
    btnCopyLastYear->setAutoDefault(false);
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel(tr("Year:"), this));
    chooser->addWidget(spnHolidayYear);
    chooser->addStretch();
    chooser->addWidget(btnCopyLastYear);

    lstHolidays = ui::named(new QTreeWidget(this), "lstHolidays");
    lstHolidays->setHeaderLabels({tr("Date"), tr("Holiday")});
    lstHolidays->setRootIsDecorated(false);
    lstHolidays->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHolidays->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    dtHoliday = ui::named(new QDateEdit(today, this), "dtHoliday");
    dtHoliday->setCalendarPopup(true);
    txtHolidayName = ui::named(new QLineEdit(this), "txtHolidayName");
    txtHolidayName->setPlaceholderText(tr("Name of the holiday"));
    btnAddHoliday = ui::named(new QPushButton(tr("Add"), this), "btnAddHoliday");
    btnRemoveHoliday = ui::named(new QPushButton(tr("Remove"), this), "btnRemoveHoliday");
    // Stays off until a row is selected; the itemSelectionChanged handler keeps it in step.
    btnRemoveHoliday->setEnabled(false);
    auto *fields = new QHBoxLayout;
    fields->addWidget(dtHoliday);
    fields->addWidget(txtHolidayName, 1);
    fields->addWidget(btnAddHoliday);
    fields->addWidget(btnRemoveHoliday);
    lblHolidayStatus = ui::named(new QLabel(this), "lblHolidayStatus");
    lblHolidayStatus->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(lstHolidays, 1);
    layout->addLayout(fields);
    layout->addWidget(lblHolidayStatus);

    // Changing the year clears the status text, because it may refer to the year shown before.
    connect(spnHolidayYear, &QSpinBox::valueChanged, this, [this] {
        lblHolidayStatus->clear();
        showYear();
    });
    connect(btnAddHoliday, &QPushButton::clicked, this, &HolidaysTab::btnAddHoliday_Action);
    // Pressing Enter in the name field adds the holiday, just as the Add button does.
    connect(txtHolidayName, &QLineEdit::returnPressed, this, &HolidaysTab::btnAddHoliday_Action);
    connect(btnRemoveHoliday, &QPushButton::clicked, this, &HolidaysTab::btnRemoveHoliday_Action);
    connect(btnCopyLastYear, &QPushButton::clicked, this, &HolidaysTab::btnCopyLastYear_Action);
    connect(lstHolidays, &QTreeWidget::itemSelectionChanged, this,
            [this] { btnRemoveHoliday->setEnabled(!lstHolidays->selectedItems().isEmpty()); });
    // The filter below is what turns Delete and Backspace into removal.
    lstHolidays->installEventFilter(this);
}

bool HolidaysTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstHolidays && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
            btnRemoveHoliday->click(); // does nothing while no row is selected
    }
    // The key press is passed on, so the list still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

void HolidaysTab::load()
{
    // Emptied first, so a failed open or read shows an empty list rather than old data.
    m_all.clear();
    if (m_db.openOrCreate()) {
        if (const auto holidays = worktimeStore::holidays(m_db))
            m_all = *holidays;
    }
    showYear();
}

void HolidaysTab::showYear()
{
    lstHolidays->clear();
    const QLocale locale;
    // A short weekday name comes before the locale's short date.
    const QString format = QStringLiteral("ddd ") + locale.dateFormat(QLocale::ShortFormat);
    for (const worktime::Holiday &h : m_all) {
        if (h.day.year() != spnHolidayYear->value())
            continue;
        auto *item = new QTreeWidgetItem({locale.toString(h.day, format), h.name});
        // The date is stored in the item, and removal and reselection match on it rather than on
        // the shown text.
        item->setData(0, Qt::UserRole, h.day);
        lstHolidays->addTopLevelItem(item);
    }
}

void HolidaysTab::btnAddHoliday_Action()
{
    const QString name = txtHolidayName->text().trimmed();
    // The name is trimmed, so a name made only of spaces is refused.
    if (name.isEmpty()) {
        cmnFunc::simpleMsg(tr("Attention"), tr("You must input a name."), tr("OK"), window());
        return;
    }
    if (!ui::storeReady(m_db, window()))
        return;
    const worktime::Holiday holiday{dtHoliday->date(), name};
    // writeFailed returns void, so this both reports the failure and leaves the method.
    if (!worktimeStore::storeHoliday(m_db, holiday))
        return writeFailed(m_db.error());
    txtHolidayName->clear();
    // Reloaded first, so m_all holds the new holiday. If the year does not change, valueChanged
    // does not fire, but load() has already shown the list.
    load();
    // The year of the new holiday is shown, with it selected.
    spnHolidayYear->setValue(holiday.day.year());
    for (int i = 0; i < lstHolidays->topLevelItemCount(); ++i) {
        if (lstHolidays->topLevelItem(i)->data(0, Qt::UserRole).toDate() == holiday.day)
            lstHolidays->setCurrentItem(lstHolidays->topLevelItem(i));
    }
}

void HolidaysTab::btnRemoveHoliday_Action()
{
    const QList<QTreeWidgetItem *> selected = lstHolidays->selectedItems();
    if (selected.isEmpty())
        return;
    // The list allows a single selection, so the first selected row is the only one.
    const QDate day = selected.first()->data(0, Qt::UserRole).toDate();
    const QString yes = tr("Yes");
    const QString answer = ui::messageDialog(window(), QMessageBox::NoIcon, tr("Delete?"),
                                             tr("Are you sure you want to delete %1?").arg(selected.first()->text(1)),
                                             {yes, tr("No")});
    // Only an answer matching "Yes", in any letter case, goes on to delete.
    if (answer.compare(yes, Qt::CaseInsensitive) != 0)
        return;
    if (!ui::storeReady(m_db, window()))
        return;
    if (!worktimeStore::removeHoliday(m_db, day))
        return writeFailed(m_db.error());
    load();
}

void HolidaysTab::btnCopyLastYear_Action()
{
    const int year = spnHolidayYear->value();
    const QList<worktime::Holiday> copied = worktimeEdits::copiedHolidays(m_all, year);
    // Copying adds nothing when every date from the year before is already in this year.
    if (copied.isEmpty()) {
        lblHolidayStatus->setText(tr("%1 has no dates that %2 does not have already.").arg(year - 1).arg(year));
        return;
    }
    if (!ui::storeReady(m_db, window()))
        return;
    if (const auto error = worktimeEdits::addHolidays(m_db, copied))
        return writeFailed(*error);
    load();
    // Set after load(), which leaves the status label as it is, so the message stays visible.
    lblHolidayStatus->setText(tr("Dates copied from %1: %2. Holidays whose date changes every year, such as "
                                 "Easter, need their new date.")
                                  .arg(year - 1)
                                  .arg(copied.size()));
}

void HolidaysTab::writeFailed(const DbError &error)
{
    // The reload makes the list match what the file really holds after the failed write.
    cmnFunc::simpleMsg(tr("The holidays could not be saved."), ui::dbErrorDetail(error), tr("OK"), window());
    load();
}
