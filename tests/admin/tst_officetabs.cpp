// Two tabs of the office page: the shared computer's settings (shown without writing, stored
// at once when changed, a failed store reported) and the edit history of one employee.
#include "admin/employeestore.h"
#include "admin/historytab.h"
#include "admin/officesettingstab.h"
#include "app/quorvel.h"
#include "clock/entrystore.h"
#include "data/dbconnection.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// Each test gets a new temporary data folder and a new application opened on it. cleanup resets
// the application before the folder, so the application is gone before its data folder is removed.
class tst_officetabs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsShowDefaultsWithoutWriting();
    void settingChangeIsStored_data();
    void settingChangeIsStored();
    void failedStoreShowsStoredValue();
    void historyListsOneEmployeesChanges();
    void breakRuleShownWithoutWritingThenStored();

private:
    // All Settings rows of the data file, sorted by name, so two snapshots are equal only if
    // nothing was written.
    QList<QStringList> settingsRows() const
    {
        return fixtures::rows(m_folder->dataFile(), "SELECT setting, value FROM Settings ORDER BY setting");
    }

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
};

void tst_officetabs::initTestCase()
{
    // Set once for all tests. The German locale gives the "30.12.14 16:05" date format and the
    // decimal comma typed as "5,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_officetabs::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    ModalDriver driver;
    // Both messages appear while the new file is opened, so they are expected before the
    // application is created.
    driver.expectMessage("New Quorvel File created successfully!", "OK");
    driver.expectMessage("Database updated to newest version.", "OK");
    m_app = std::make_unique<Quorvel>();
    QVERIFY(m_app->open());
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_officetabs::cleanup()
{
    m_app.reset();
    m_folder.reset();
}

void tst_officetabs::settingsShowDefaultsWithoutWriting()
{
    const QList<QStringList> before = settingsRows();
    // Works on the application's open connection, the same one the later file checks read through
    // fixtures.
    OfficeSettingsTab tab(m_app->quorvelDB);
    {
        // Whatever the boxes showed before, load shows what the file means.
        const QSignalBlocker hours(tab.spnForgottenHours);
        const QSignalBlocker idle(tab.spnIdleMinutes);
        tab.spnForgottenHours->setValue(20);
        tab.spnIdleMinutes->setValue(0);
    }
    tab.load();
    QCOMPARE(tab.spnForgottenHours->value(), 14);
    QCOMPARE(tab.spnIdleMinutes->value(), 5);
    // A second load also writes nothing, as the unchanged snapshot confirms.
    tab.load();
    QCOMPARE(settingsRows(), before);
}

// The box is found by object name. An idle window of 0 means never.
void tst_officetabs::settingChangeIsStored_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("setting");
    QTest::newRow("forgotten clock-out") << "spnForgottenHours" << 10 << "forgottenClockOutHours";
    QTest::newRow("idle window, never") << "spnIdleMinutes" << 0 << "idleMinutes";
    QTest::newRow("idle window, an hour") << "spnIdleMinutes" << 60 << "idleMinutes";
}

void tst_officetabs::settingChangeIsStored()
{
    QFETCH(QString, box);
    QFETCH(int, value);
    QFETCH(QString, setting);
    OfficeSettingsTab tab(m_app->quorvelDB);
    tab.load();
    auto *spin = tab.findChild<QSpinBox *>(box);
    QVERIFY(spin);
    spin->setValue(value);
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT value FROM Settings WHERE setting='" + setting + "'"),
             QString::number(value));
    // Six rows in all, so storing one setting adds at most its own row and touches nothing else.
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT COUNT(*) FROM Settings"), QString("6"));
    // A fresh tab shows what was stored.
    OfficeSettingsTab again(m_app->quorvelDB);
    again.load();
    // A separate tab built on the same connection reads the value back from the file.
    QCOMPARE(again.findChild<QSpinBox *>(box)->value(), value);
}

void tst_officetabs::failedStoreShowsStoredValue()
{
    OfficeSettingsTab tab(m_app->quorvelDB);
    tab.load();
    // Stored before the trigger exists, so the file holds "30" when the next change fails.
    tab.spnIdleMinutes->setValue(30);
    // This trigger fires on INSERT only, yet it still stops the change to 45 even though the row
    // already exists, so the store writes through INSERT.
    fixtures::exec(m_folder->dataFile(),
                   "CREATE TRIGGER keep BEFORE INSERT ON Settings BEGIN SELECT RAISE(ABORT, 'kept'); END");
    tab.show();
    ModalDriver driver;
    driver.expectMessage("The setting could not be saved.\nDatabase Error: 19", "OK");
    tab.spnIdleMinutes->setValue(45);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    // After the failure the box shows the file's "30", not the refused 45.
    QCOMPARE(tab.spnIdleMinutes->value(), 30);
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT value FROM Settings WHERE setting='idleMinutes'"),
             QString("30"));
}

// Employee 1 gets an administrator edit of entry 17 and a clock-out of open entry 18, employee 2
// an edit of entry 19, and employee 3 is removed along with entry 20. The list must then show only
// the chosen employee's changes.
void tst_officetabs::historyListsOneEmployeesChanges()
{
    const QString path = m_folder->dataFile();
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ''), "
                         "(2, 'Bert Cole', ''), (3, 'Carl Dahl', '')");
    fixtures::exec(path, "INSERT INTO Projects (id, name) VALUES (2, 'Beta'), (5, 'Epsilon')");
    fixtures::exec(path, "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out, break, desc, projects) VALUES "
                         "(17, 1, '2014-12-29 08:00:12', '2014-12-29 16:00:47', 30, 'Meeting', '5;2;'), "
                         "(18, 1, '2014-12-30 08:00:00', NULL, NULL, NULL, NULL), "
                         "(19, 2, '2014-12-30 09:00:00', '2014-12-30 10:00:00', 0, '', ''), "
                         "(20, 3, '2014-12-30 09:00:00', '2014-12-30 11:00:00', 0, 'gone', '')");
    DbConnection &db = m_app->quorvelDB;
    // Fixes the moment every change is recorded, 30.12.2014 16:05, which is why the clock-out set
    // for 16:30 is still listed at 16:05.
    FixedClock clock(QDateTime(QDate(2014, 12, 30), QTime(16, 5, 0)));
    clockItem edited;
    edited.isCanceled = false;
    edited.sqlDateIn = "2014-12-29 08:00:12";
    edited.sqlDateOut = "2014-12-29 17:15:47";
    edited.pause = 45;
    edited.givenInput = "Meeting";
    edited.projects = "2;5;";
    // entryForEdit supplies the entry as it is now as the "before" side. Only clock-out (16:00:47
    // to 17:15:47) and break (30 to 45) differ. The projects "5;2;" and "2;5;" are the same set,
    // so they are not listed as a change.
    QVERIFY(entryStore::updateEntry(db, 1, 17, *entryStore::entryForEdit(db, 17), edited, history::Who::Administrator).done);
    clockItem closing;
    closing.isCanceled = false;
    closing.pause = 30;
    closing.projects = "2;";
    QVERIFY(entryStore::clockOut(db, 1, 18, "2014-12-30 16:30:00", closing, history::Who::Employee).done);
    QVERIFY(entryStore::updateEntry(db, 2, 19, *entryStore::entryForEdit(db, 19), edited, history::Who::Employee).done);
    // An unset result here means the removal succeeded.
    QVERIFY(!employeeStore::remove(db, 3).isSet);

    HistoryTab tab(db);
    tab.load();
    QStringList names;
    for (int i = 0; i < tab.cboEmployee->count(); ++i)
        names << tab.cboEmployee->itemText(i);
    // An employee removed from the file is still offered, marked "(deleted)", and the first
    // employee is selected.
    QCOMPARE(names, QStringList({"Anna Berg", "Bert Cole", "Carl Dahl (deleted)"}));
    QCOMPARE(tab.cboEmployee->currentText(), QString("Anna Berg"));

    const auto rows = [&] {
        QList<QStringList> shown;
        for (int r = 0; r < tab.lstHistory->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < HistoryTab::ColumnCount; ++c)
                cells << tab.lstHistory->topLevelItem(r)->text(c);
            shown << cells;
        }
        return shown;
    };
    // Both changes share one time stamp, so "newest first" follows the order they were recorded
    // in: the clock-out after the edit. Times are shown to the minute, so 08:00:12 shows as 08:00.
    QCOMPARE(rows(), QList<QStringList>({
                         // Recorded when the clock-out was made, not at the moment it sets.
                         {"30.12.14 16:05", "Employee", "Clocked out", "30.12.14 08:00",
                          "Out: 30.12.14 16:30; Break: 30 min; Comment: none; Projects: Beta"},
                         {"30.12.14 16:05", "Administrator", "Edited", "29.12.14 08:00",
                          "Out: 29.12.14 16:00 → 29.12.14 17:15; Break: 30 min → 45 min"},
                     }));
    // The status line counts only the shown employee's changes, two here.
    QCOMPARE(tab.lblHistoryStatus->text(), QString("2 changes, newest first."));

    // Carl's entry, deleted with him, lists every field. Empty projects show "none" and the
    // comment is quoted.
    tab.cboEmployee->setCurrentIndex(2);
    QCOMPARE(rows(), QList<QStringList>({
                         {"30.12.14 16:05", "Administrator", "Deleted with the employee", "30.12.14 09:00",
                          "In: 30.12.14 09:00; Out: 30.12.14 11:00; Break: 0 min; Comment: \"gone\"; Projects: none"},
                     }));
    // A refresh keeps the chosen employee.
    tab.load();
    QCOMPARE(tab.cboEmployee->currentText(), QString("Carl Dahl (deleted)"));
    QCOMPARE(tab.lstHistory->topLevelItemCount(), 1);
}

// The rule is stored in one row as its state followed by each step's limit and break in minutes:
// 6.0 h is 360, 9.0 h is 540, and 5,5 h becomes 330.
void tst_officetabs::breakRuleShownWithoutWritingThenStored()
{
    const QList<QStringList> before = settingsRows();
    const auto stored = [&] {
        return fixtures::scalar(m_folder->dataFile(), "SELECT value FROM Settings WHERE setting='breakRule'");
    };
    OfficeSettingsTab tab(m_app->quorvelDB);
    tab.load();
    tab.show();
    tab.activateWindow();
    // The window must be active so that keyboard focus, and the Tab key, move inside it.
    QVERIFY(QTest::qWaitForWindowActive(&tab));
    // Off by default, with the usual steps offered, and nothing written by showing them.
    QVERIFY(!tab.chkBreakRule->isChecked());
    QCOMPARE(tab.spnBreakAfter[0]->value(), 6.0);
    QCOMPARE(tab.spnBreakMinutes[0]->value(), 30);
    QCOMPARE(tab.spnBreakAfter[1]->value(), 9.0);
    QCOMPARE(tab.spnBreakMinutes[1]->value(), 45);
    // The step boxes stay disabled while the rule is off.
    QVERIFY(!tab.spnBreakMinutes[0]->isEnabled());
    QCOMPARE(settingsRows(), before);

    // Turned on by the mouse: the whole rule is stored in one row.
    QTest::mouseClick(tab.chkBreakRule, Qt::LeftButton, {}, QPoint(8, tab.chkBreakRule->height() / 2));
    QCOMPARE(stored(), QString("on;360:30;540:45"));
    QVERIFY(tab.spnBreakMinutes[0]->isEnabled());

    // From the keyboard: Tab to the first step's break, type, Return.
    tab.chkBreakRule->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), tab.spnBreakAfter[0]);
    // Ctrl+A selects the old value so that typing replaces it. The new hours are stored once focus
    // leaves the box with Tab, giving 330.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "5,5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), tab.spnBreakMinutes[0]);
    QCOMPARE(stored(), QString("on;330:30;540:45"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "20");
    // Return stores the minutes without focus having to leave the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(stored(), QString("on;330:20;540:45"));

    // A fresh tab shows what was stored; turning it off keeps the steps.
    OfficeSettingsTab again(m_app->quorvelDB);
    again.load();
    QVERIFY(again.chkBreakRule->isChecked());
    QCOMPARE(again.spnBreakAfter[0]->value(), 5.5);
    QCOMPARE(again.spnBreakMinutes[0]->value(), 20);
    // Turning the rule off stores "off" but keeps the steps that were set.
    again.chkBreakRule->setChecked(false);
    QCOMPARE(stored(), QString("off;330:20;540:45"));
    // The whole rule adds exactly one row to the file.
    QCOMPARE(fixtures::scalar(m_folder->dataFile(), "SELECT COUNT(*) FROM Settings"),
             QString::number(before.size() + 1));
}

QTEST_MAIN(tst_officetabs)
#include "tst_officetabs.moc"
