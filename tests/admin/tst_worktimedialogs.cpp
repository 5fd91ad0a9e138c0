// The administrator's side of the working-time account: the contract and account dialog and
// the absences dialog from the users page, the holidays tab of the office page, driven with
// the mouse and the keyboard, and what they store.
#include "admin/absencesdialog.h"
#include "admin/accountdialog.h"
#include "admin/holidaystab.h"
#include "admin/userspage.h"
#include "admin/worktimemenu.h"
#include "data/appclock.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/statements.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

class tst_worktimedialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuOffersTheDialogsForTheSelectedEmployee();
    void contractsAndAccountAreStored();
    void cancelStoresNothing();
    void absencesByDayAndHalfDay();
    void holidaysAddCopyAndRemove();

private:
    void selectRow(const QString &name);
    QList<QStringList> rows(const QString &sql) const { return fixtures::rows(m_path, sql); }
    static void typeDate(QDateEdit *edit, const QDate &date);
    static void typeInto(QWidget *field, const QString &text);

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    std::unique_ptr<UsersPage> m_page;
    std::unique_ptr<FixedClock> m_clock;
    QString m_path;
};

void tst_worktimedialogs::initTestCase()
{
    // The German locale gives the decimal comma typed as "-12,5" below, the dd.MM.yy dates and the
    // short weekday names that the lists show.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_worktimedialogs::init()
{
    // The clock comes first so that every later step reads its fixed moment; the holidays tab's
    // starting year and the contract "in force today" both depend on it.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
    QVERIFY(m_db->openOrCreate());
    // The account's tables, as the open step makes them on a file of this revision.
    for (const QString &sql : m_db->statements().createWorktime)
        m_db->execute(sql);
    // One check after the whole loop is enough only if the connection keeps an error once one is
    // set.
    QVERIFY(!m_db->error().isSet);
    // A second employee lets the tests show that only the selected one's rows change.
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ''), "
                           "(2, 'Bert Cole', '')");
    m_page = std::make_unique<UsersPage>(*m_db);
    // Key clicks reach a widget only in the active window, so each test waits for the page before
    // driving it.
    QVERIFY(m_page->loadUsers());
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
}

void tst_worktimedialogs::cleanup()
{
    // The page was built on the connection, so it goes first; the connection closes before its
    // folder is removed, and the clock goes last.
    m_page.reset();
    m_db.reset();
    m_folder.reset();
    m_clock.reset();
}

void tst_worktimedialogs::selectRow(const QString &name)
{
    // Column 1 of the users list holds the full name; the row is clicked at its centre, as a
    // person would, and the check confirms that the click made it current.
    const auto items = m_page->lstUsers->findItems(name, Qt::MatchExactly, 1);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(m_page->lstUsers->viewport(), Qt::LeftButton, {},
                      m_page->lstUsers->visualItemRect(items.first()).center());
    QCOMPARE(m_page->lstUsers->currentItem(), items.first());
}

void tst_worktimedialogs::typeDate(QDateEdit *edit, const QDate &date)
{
    // Section by section from the first, as a person types a date: digits only, each full
    // section moves on to the next.
    edit->setFocus();
    // Starting at section 0 makes the typed digits fill the sections in display order, whatever
    // section was active before.
    edit->setSelectedSection(edit->sectionAt(0));
    // The date is written in the edit's own display format and stripped to its digits, so a
    // dd.MM.yyyy format becomes eight digits that step through day, month and year.
    QTest::keyClicks(edit, date.toString(edit->displayFormat()).remove(QRegularExpression("[^0-9]")));
    QCOMPARE(edit->date(), date);
}

void tst_worktimedialogs::typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    // Ctrl+A selects what the field already holds, so the typed text replaces it instead of being
    // added to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void tst_worktimedialogs::menuOffersTheDialogsForTheSelectedEmployee()
{
    QToolButton *button = m_page->worktimeMenu->btnAccount;
    // Nothing selected: the items for one employee are there but off.
    QStringList offered;
    // The popup of the tool button can run its own event loop, so the Space key press may not
    // return until the menu closes. A 10 ms timer, started before the key, reads the menu's items
    // from inside that loop and closes the menu with Escape.
    const auto openMenu = [&] {
        offered.clear();
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : menu->actions())
                    offered << a->text() + (a->isEnabled() ? "" : " (off)");
                QTest::keyClick(menu, Qt::Key_Escape);
                poll.stop();
            }
        });
        poll.start();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        // The timer stops only after it has seen and closed the popup, so this waits until both
        // have happened.
        QTRY_VERIFY(!poll.isActive());
    };
    openMenu();
    // The item for all employees does not depend on a selection and stays enabled.
    QCOMPARE(offered, QStringList({"Working time... (off)", "Absences... (off)", "", "Monthly statement... (off)",
                                   "Monthly statements of all employees..."}));
    selectRow("Bert Cole");
    openMenu();
    QCOMPARE(offered, QStringList({"Working time...", "Absences...", "", "Monthly statement...",
                                   "Monthly statements of all employees..."}));

    // Chosen from the menu, the dialog is the selected employee's; Escape leaves it.
    ModalDriver driver;
    driver.expect([](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Working time of Bert Cole"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The dialog is modal, so trigger() returns only after it closes; this is why the handler is
    // queued with expect() first.
    m_page->worktimeMenu->workingTimeItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_worktimedialogs::contractsAndAccountAreStored()
{
    selectRow("Anna Berg");
    ModalDriver driver;
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<AccountDialog *>(widget);
        QVERIFY(dialog);
        // No contract yet: nothing filled in, the account starting with the first contract.
        QCOMPARE(dialog->lstContracts->topLevelItemCount(), 0);
        QVERIFY(!dialog->chkAccountStart->isChecked());
        QVERIFY(!dialog->dtAccountStart->isEnabled());
        // A full-time contract from January, by the quick choice and the mouse.
        typeDate(dialog->dtContractFrom, QDate(2026, 1, 1));
        // The quick choice fills 8 hours into each weekday, which is stored as 480 minutes (8 ×
        // 60).
        QTest::mouseClick(dialog->btnFortyHours, Qt::LeftButton);
        QTest::mouseClick(dialog->btnAddContract, Qt::LeftButton);
        QCOMPARE(dialog->lstContracts->topLevelItemCount(), 1);
        // Column 8 shows the weekly hours: five days of 8 make 40.
        QCOMPARE(dialog->lstContracts->topLevelItem(0)->text(8), QString("40"));
        // From March no Fridays, typed and accepted with Return without adding it first.
        typeDate(dialog->dtContractFrom, QDate(2026, 3, 1));
        // The hour fields run from Monday at index 0, so index 4 is Friday, as the stored fri
        // column of 0 shows.
        typeInto(dialog->spnHours[4], "0");
        // With the comma as decimal separator this means -12.5 hours, stored as -750 minutes
        // (-12.5 × 60).
        typeInto(dialog->spnOpeningBalance, "-12,5");
        typeInto(dialog->spnVacationDays, "28");
        QTest::keyClick(dialog->spnVacationDays, Qt::Key_Return);
    });
    m_page->worktimeMenu->workingTimeItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    // Both contracts are stored: the one added with the button and the one still in the fields
    // when Return accepted the dialog.
    QCOMPARE(rows("SELECT valid_from, mon, tue, wed, thu, fri, sat, sun FROM WorkContracts WHERE emp_id = 1 "
                  "ORDER BY valid_from"),
             QList<QStringList>({{"2026-01-01", "480", "480", "480", "480", "480", "0", "0"},
                                 {"2026-03-01", "480", "480", "480", "480", "0", "0", "0"}}));
    // The start box was left unchecked, so start_day is stored empty.
    QCOMPARE(rows("SELECT start_day, opening_minutes, vacation_days FROM WorkAccounts WHERE emp_id = 1"),
             QList<QStringList>({{"", "-750", "28"}}));
    // No contract was written for the employee who was not selected.
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM WorkContracts WHERE emp_id = 2"), QString("0"));

    // Opened again it shows what is stored; a changed first contract and a start day are
    // written, the later contract stays as it was.
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<AccountDialog *>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->lstContracts->topLevelItemCount(), 2);
        // Four days of 8 hours make the 32 weekly hours of the later contract.
        QCOMPARE(dialog->lstContracts->topLevelItem(1)->text(8), QString("32"));
        // The fields hold the contract in force today.
        QCOMPARE(dialog->dtContractFrom->date(), QDate(2026, 3, 1));
        QCOMPARE(dialog->spnHours[4]->value(), 0.0);
        QCOMPARE(dialog->spnOpeningBalance->value(), -12.5);
        QCOMPARE(dialog->spnVacationDays->value(), 28);
        // A single click selects the first contract and the double-click loads it into the fields.
        QTest::mouseClick(dialog->lstContracts->viewport(), Qt::LeftButton, {},
                          dialog->lstContracts->visualItemRect(dialog->lstContracts->topLevelItem(0)).center());
        QTest::mouseDClick(dialog->lstContracts->viewport(), Qt::LeftButton, {},
                           dialog->lstContracts->visualItemRect(dialog->lstContracts->topLevelItem(0)).center());
        QCOMPARE(dialog->dtContractFrom->date(), QDate(2026, 1, 1));
        // 6 hours on Monday is stored as 360 minutes.
        typeInto(dialog->spnHours[0], "6");
        // The click lands 8 pixels from the left, where the box itself is drawn. Checking it
        // enables the start date, which begins at the first contract's start.
        QTest::mouseClick(dialog->chkAccountStart, Qt::LeftButton, {}, QPoint(8, dialog->chkAccountStart->height() / 2));
        QCOMPARE(dialog->dtAccountStart->date(), QDate(2026, 1, 1));
        typeDate(dialog->dtAccountStart, QDate(2026, 2, 1));
        QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    m_page->worktimeMenu->workingTimeItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    // Only the contract that was edited changed. The later one keeps its Friday of 0.
    QCOMPARE(rows("SELECT valid_from, mon, fri FROM WorkContracts WHERE emp_id = 1 ORDER BY valid_from"),
             QList<QStringList>({{"2026-01-01", "360", "480"}, {"2026-03-01", "480", "0"}}));
    // Opening balance and vacation days are written back unchanged next to the new start day.
    QCOMPARE(rows("SELECT start_day, opening_minutes, vacation_days FROM WorkAccounts WHERE emp_id = 1"),
             QList<QStringList>({{"2026-02-01", "-750", "28"}}));

    // A contract removed in the list is removed from the store.
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<AccountDialog *>(widget);
        QVERIFY(dialog);
        // With focus in the list, the Return at the end is given to the list and reaches the
        // dialog as acceptance.
        dialog->lstContracts->setFocus();
        // Row 1 is the later contract.
        dialog->lstContracts->setCurrentItem(dialog->lstContracts->topLevelItem(1));
        QTest::mouseClick(dialog->btnRemoveContract, Qt::LeftButton);
        QCOMPARE(dialog->lstContracts->topLevelItemCount(), 1);
        QTest::keyClick(dialog->lstContracts, Qt::Key_Return);
    });
    m_page->worktimeMenu->workingTimeItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(rows("SELECT valid_from FROM WorkContracts WHERE emp_id = 1"), QList<QStringList>({{"2026-01-01"}}));
}

void tst_worktimedialogs::cancelStoresNothing()
{
    // A stored contract gives the cancelled edit something to leave untouched.
    fixtures::exec(m_path, "INSERT INTO WorkContracts (emp_id, valid_from, mon, tue, wed, thu, fri, sat, sun) "
                           "VALUES (1, '2026-01-01', 480, 480, 480, 480, 480, 0, 0)");
    // The snapshot is compared after both dialogs have been cancelled.
    const QList<QStringList> before = rows("SELECT * FROM WorkContracts");
    selectRow("Anna Berg");
    ModalDriver driver;
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<AccountDialog *>(widget);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->btnFortyHours, Qt::LeftButton);
        typeInto(dialog->spnHours[0], "2");
        typeInto(dialog->spnVacationDays, "30");
        // Escape is sent while the focus is still in a spin box, so leaving the dialog does not
        // depend on where the focus is.
        QTest::keyClick(dialog->spnVacationDays, Qt::Key_Escape);
    });
    m_page->worktimeMenu->workingTimeItem->trigger();
    // This expect() is queued only after the first dialog has closed, because trigger() above
    // blocked while it was open; the single check below covers both dialogs.
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<AbsencesDialog *>(widget);
        QVERIFY(dialog);
        // Add with the fields as offered puts one row into the list, and Cancel must keep it out
        // of the store.
        QTest::mouseClick(dialog->btnAddAbsence, Qt::LeftButton);
        QCOMPARE(dialog->lstAbsences->topLevelItemCount(), 1);
        QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    m_page->worktimeMenu->absencesItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(rows("SELECT * FROM WorkContracts"), before);
    // A cancelled account dialog also creates no account row.
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM WorkAccounts"), QString("0"));
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM Absences"), QString("0"));
}

void tst_worktimedialogs::absencesByDayAndHalfDay()
{
    // The contract stored here has weekends of 0 minutes, and the week added below gives only its
    // five weekdays.
    fixtures::exec(m_path, "INSERT INTO WorkContracts (emp_id, valid_from, mon, tue, wed, thu, fri, sat, sun) "
                           "VALUES (1, '2026-01-01', 480, 480, 480, 480, 480, 0, 0)");
    selectRow("Anna Berg");
    ModalDriver driver;
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<AbsencesDialog *>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Absences of Anna Berg"));
        // A week of vacation from Monday through Sunday: the weekend is left out.
        typeDate(dialog->dtFrom, QDate(2026, 3, 2));
        typeDate(dialog->dtThrough, QDate(2026, 3, 8));
        QTest::mouseClick(dialog->btnAddAbsence, Qt::LeftButton);
        // Monday through Sunday gives five rows, one for each weekday.
        QCOMPARE(dialog->lstAbsences->topLevelItemCount(), 5);
        QCOMPARE(dialog->lstAbsences->topLevelItem(0)->text(0), QString("Mo. 02.03.26"));
        QCOMPARE(dialog->lstAbsences->topLevelItem(0)->text(1), QString("Vacation"));
        // A sick half day, chosen by the keyboard and accepted with Return.
        typeDate(dialog->dtFrom, QDate(2026, 3, 10));
        // Typing a from date moves the through date along with it, so this absence is a single
        // day.
        QCOMPARE(dialog->dtThrough->date(), QDate(2026, 3, 10));
        dialog->cboKind->setFocus();
        // One step down from the first kind, Vacation, is Sick.
        QTest::keyClick(dialog->cboKind, Qt::Key_Down);
        QCOMPARE(dialog->cboKind->currentText(), QString("Sick"));
        QTest::keyClick(dialog->cboKind, Qt::Key_Tab);
        // The tab order leads from the kind to the half-day box.
        QCOMPARE(dialog->focusWidget(), dialog->chkHalfDay);
        QTest::keyClick(dialog->chkHalfDay, Qt::Key_Space);
        QVERIFY(dialog->chkHalfDay->isChecked());
        // Return in the check box accepts the dialog and stores the half day along with the week.
        QTest::keyClick(dialog->chkHalfDay, Qt::Key_Return);
    });
    m_page->worktimeMenu->absencesItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    // Kinds are stored in lower case and the half day as 1; full days store 0.
    QCOMPARE(rows("SELECT day, kind, half FROM Absences WHERE emp_id = 1 ORDER BY day"),
             QList<QStringList>({{"2026-03-02", "vacation", "0"},
                                 {"2026-03-03", "vacation", "0"},
                                 {"2026-03-04", "vacation", "0"},
                                 {"2026-03-05", "vacation", "0"},
                                 {"2026-03-06", "vacation", "0"},
                                 {"2026-03-10", "sick", "1"}}));

    // Removing two days and making the Friday unpaid leave.
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<AbsencesDialog *>(widget);
        QVERIFY(dialog);
        // The half day is the sixth row and shows its marker in the kind column.
        QCOMPARE(dialog->lstAbsences->topLevelItem(5)->text(1), QString("Sick (half day)"));
        dialog->lstAbsences->topLevelItem(0)->setSelected(true);
        dialog->lstAbsences->topLevelItem(1)->setSelected(true);
        // Both selected rows are removed in one click.
        QTest::mouseClick(dialog->btnRemoveAbsence, Qt::LeftButton);
        typeDate(dialog->dtFrom, QDate(2026, 3, 6));
        // Index 3 is the kind stored as "unpaid", as the rows below show.
        dialog->cboKind->setCurrentIndex(3);
        // Adding a day that already has an absence replaces it: the Friday ends up with one row,
        // "unpaid".
        QTest::mouseClick(dialog->btnAddAbsence, Qt::LeftButton);
        QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    m_page->worktimeMenu->absencesItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(rows("SELECT day, kind, half FROM Absences WHERE emp_id = 1 ORDER BY day"),
             QList<QStringList>({{"2026-03-04", "vacation", "0"},
                                 {"2026-03-05", "vacation", "0"},
                                 {"2026-03-06", "unpaid", "0"},
                                 {"2026-03-10", "sick", "1"}}));
}

void tst_worktimedialogs::holidaysAddCopyAndRemove()
{
    // The tab is built on its own with the test's connection, and load() fills it from the store.
    HolidaysTab tab(*m_db);
    tab.load();
    tab.show();
    tab.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tab));
    // The year starts at the fixed clock's year.
    QCOMPARE(tab.spnHolidayYear->value(), 2026);

    // Added by the keyboard (Return in the name) and by the mouse; the tab shows their year.
    typeDate(tab.dtHoliday, QDate(2025, 12, 25));
    typeInto(tab.txtHolidayName, "Christmas Day");
    QTest::keyClick(tab.txtHolidayName, Qt::Key_Return);
    // After an add, the tab switches to the year of the holiday just added.
    QCOMPARE(tab.spnHolidayYear->value(), 2025);
    typeDate(tab.dtHoliday, QDate(2025, 1, 1));
    typeInto(tab.txtHolidayName, "New Year's Day");
    QTest::mouseClick(tab.btnAddHoliday, Qt::LeftButton);
    QCOMPARE(tab.lstHolidays->topLevelItemCount(), 2);
    // The list is ordered by date, so January comes before December.
    QCOMPARE(tab.lstHolidays->topLevelItem(0)->text(1), QString("New Year's Day"));

    // A name is asked for.
    ModalDriver driver;
    // The add before left the name field empty, so this add is refused with a message.
    driver.expectMessage("You must input a name.", "OK");
    QTest::mouseClick(tab.btnAddHoliday, Qt::LeftButton);
    QUORVEL_VERIFY_DRIVER(driver);

    // 2026 starts with New Year's Day of its own; copying adds only Christmas.
    typeDate(tab.dtHoliday, QDate(2026, 1, 1));
    typeInto(tab.txtHolidayName, "Neujahr");
    QTest::keyClick(tab.txtHolidayName, Qt::Key_Return);
    QCOMPARE(tab.spnHolidayYear->value(), 2026);
    // Copying takes each holiday of the year before into the current year unless that day already
    // has one; only Christmas is new here, so the count in the status is 1.
    QTest::mouseClick(tab.btnCopyLastYear, Qt::LeftButton);
    QCOMPARE(rows("SELECT day, name FROM Holidays ORDER BY day"),
             QList<QStringList>({{"2025-01-01", "New Year's Day"},
                                 {"2025-12-25", "Christmas Day"},
                                 {"2026-01-01", "Neujahr"},
                                 {"2026-12-25", "Christmas Day"}}));
    QVERIFY(tab.lblHolidayStatus->text().startsWith("Dates copied from 2025: 1."));
    // A second copy finds nothing missing and says so instead of adding duplicates.
    QTest::mouseClick(tab.btnCopyLastYear, Qt::LeftButton);
    QCOMPARE(tab.lblHolidayStatus->text(), QString("2025 has no dates that 2026 does not have already."));

    // Removed with the Delete key, after a question.
    tab.lstHolidays->setFocus();
    // In the year shown, row 1 is the copied Christmas Day.
    tab.lstHolidays->setCurrentItem(tab.lstHolidays->topLevelItem(1));
    driver.expectMessage("Are you sure you want to delete Christmas Day?", "Yes");
    QTest::keyClick(tab.lstHolidays, Qt::Key_Delete);
    QUORVEL_VERIFY_DRIVER(driver);
    // Only the copied holiday is gone; the holiday of the same year that was added by hand
    // remains.
    QCOMPARE(rows("SELECT day FROM Holidays WHERE day >= '2026-01-01'"), QList<QStringList>({{"2026-01-01"}}));
}

QTEST_MAIN(tst_worktimedialogs)
#include "tst_worktimedialogs.moc"
