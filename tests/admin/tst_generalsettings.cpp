// The general settings, shown as stored and stored the moment they change, and the change
// of the administrator password.
#include "adminsession.h"

#include "admin/frmsettings.h"
#include "admin/settingspage.h"
#include "admin/settingstoolbar.h"
#include "data/cmnfunc.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

// Every test gets a freshly set up fixture: init runs before each data row and cleanup after it,
// so values one row stores never reach the next.
class tst_generalsettings : public QObject {
    Q_OBJECT
private slots:
    void init() { m_f.setUp(); }
    void cleanup() { m_f.tearDown(); }
    void storedValuesShown_data();
    void storedValuesShown();
    void laterRefreshKeepsRoundingRow();
    void roundingRowStoresItsSetting_data();
    void roundingRowStoresItsSetting();
    void breakAndCheckBoxStore();
    void failedStoreIsReported_data();
    void failedStoreIsReported();
    void adminPasswordChange_data();
    void adminPasswordChange();
    void adminPasswordChangeFailures_data();
    void adminPasswordChangeFailures();

private:
    // Shared by all tests; they use it to write and read rows of the Settings table, to reach the
    // data file's path and to open the settings page on that file.
    adminSession::Fixture m_f;
};

// The first three columns are the texts stored before the page opens; the rest are what the page
// must show and what the file must hold afterwards. Only "Y" or "y" shows checked ("n" and "x" do
// not), a break the list does not offer ("7") shows "0", and a rounding no row matches ("3") shows
// "Hour".
void tst_generalsettings::storedValuesShown_data()
{
    QTest::addColumn<QString>("canEditTime");
    QTest::addColumn<QString>("defaultBreakTime");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("breakShown");
    QTest::addColumn<QString>("roundingShown");
    QTest::addColumn<int>("selectedRounding");
    QTest::addColumn<QStringList>("storedAfter");
    QTest::newRow("tenth, 45, Y") << "Y" << "45" << "10" << true << "45" << "Tenth of an hour" << 10
                                  << QStringList{"y", "45", "10"};
    QTest::newRow("not offered: 3 and 7") << "n" << "7" << "3" << false << "0" << "Hour" << 3
                                          << QStringList{"n", "7", "3"};
    QTest::newRow("quarter, 60") << "x" << "60" << "4" << false << "60" << "Quarter" << 4
                                 << QStringList{"x", "60", "4"};
    QTest::newRow("empty texts") << "" << "" << "" << false << "0" << "Hour" << 0
                                 << QStringList{"", "", ""};
    QTest::newRow("missing rows") << adminSession::missing << adminSession::missing << adminSession::missing << false << "0" << "Hour" << 0
                                  << QStringList{"<none>", "<none>", "<none>"};
}

void tst_generalsettings::storedValuesShown()
{
    QFETCH(QString, canEditTime);
    QFETCH(QString, defaultBreakTime);
    QFETCH(QString, rounding);
    QFETCH(bool, checked);
    QFETCH(QString, breakShown);
    QFETCH(QString, roundingShown);
    QFETCH(int, selectedRounding);
    QFETCH(QStringList, storedAfter);
    // Written before the page opens, so its first load reads these values and not the fixture's
    // defaults.
    m_f.setStored("canEditTime", canEditTime);
    m_f.setStored("defaultBreakTime", defaultBreakTime);
    m_f.setStored("rounding", rounding);

    SettingsPage *page = m_f.openSettingsPage();
    QVERIFY(page);
    QCOMPARE(page->chkAllowEdit->isChecked(), checked);
    QCOMPARE(page->pmDefaultBreak->currentText(), breakShown);
    QCOMPARE(page->pmRounding->currentText(), roundingShown);
    // selectedRounding keeps the stored number even when no row matches: stored "3" shows "Hour"
    // but yields 3, and an empty or absent value yields 0.
    QCOMPARE(page->selectedRounding(), selectedRounding);
    // A "Y" shown checked is stored back as "y"; rounding and unmatched breaks stay as read.
    QCOMPARE(QStringList({m_f.stored("canEditTime"), m_f.stored("defaultBreakTime"), m_f.stored("rounding")}), storedAfter);
    // The file holds five Settings rows; for the missing row it expects 5 - 3 = 2, so the page
    // added no rows. All three columns are missing together in that row, so checking canEditTime
    // alone is enough.
    QCOMPARE(fixtures::scalar(m_f.path(), "SELECT COUNT(*) FROM Settings"), QString::number(5 - (canEditTime == adminSession::missing ? 3 : 0)));
}

// Changes the file behind an open page and refreshes it. The refresh picks up the new number and
// the new break, but the rounding box keeps the row it already showed ("Half hour", the file's
// default) and does not write that row's value back over "10".
void tst_generalsettings::laterRefreshKeepsRoundingRow()
{
    SettingsPage *page = m_f.openSettingsPage();
    QVERIFY(page);
    m_f.setStored("rounding", "10");
    m_f.setStored("defaultBreakTime", "15");
    // Refreshes the open page from the file through the settings window that owns it.
    frmSettings::instance()->updateList();
    QCOMPARE(page->selectedRounding(), 10);
    QCOMPARE(page->pmRounding->currentText(), QString("Half hour"));
    QCOMPARE(page->pmDefaultBreak->currentText(), QString("15"));
    QCOMPARE(m_f.stored("rounding"), QString("10"));
}

// Maps each row of the rounding box to its caption and to the value stored for it, the number of
// parts an hour is rounded to: row 2, "Quarter", stores "4".
void tst_generalsettings::roundingRowStoresItsSetting_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("Hour") << 0 << "Hour" << "1";
    QTest::newRow("Half hour") << 1 << "Half hour" << "2";
    QTest::newRow("Quarter") << 2 << "Quarter" << "4";
    QTest::newRow("Fifth") << 3 << "Fifth of an hour" << "5";
    QTest::newRow("Tenth") << 4 << "Tenth of an hour" << "10";
}

void tst_generalsettings::roundingRowStoresItsSetting()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, value);
    // A value no row offers, so every row is a change.
    m_f.setStored("rounding", "3");
    SettingsPage *page = m_f.openSettingsPage();
    QVERIFY(page);
    // Showing a value that matches no row writes nothing back.
    QCOMPARE(m_f.stored("rounding"), QString("3"));
    // With "3" stored the box already sits on row 0, so selecting row 0 would not be a change. For
    // that case the test first moves to row 1 (which stores "2") and then back to row 0, which
    // must store "1".
    if (row == 0)
        page->pmRounding->setCurrentIndex(1);
    page->pmRounding->setCurrentIndex(row);
    QCOMPARE(page->pmRounding->currentText(), text);
    QCOMPARE(m_f.stored("rounding"), value);
}

// The fixture's file starts with editing allowed ("y", shown checked) and a 30-minute break, as
// failedStoreIsReported also expects.
void tst_generalsettings::breakAndCheckBoxStore()
{
    SettingsPage *page = m_f.openSettingsPage();
    QVERIFY(page);
    // Nothing lies over the pop-up: a click reaches it.
    QCOMPARE(page->childAt(page->pmDefaultBreak->geometry().center()), page->pmDefaultBreak);
    // The row is looked up by text, and the value is stored the moment the selection changes, with
    // no save button involved.
    page->pmDefaultBreak->setCurrentIndex(page->pmDefaultBreak->findText("45"));
    QCOMPARE(m_f.stored("defaultBreakTime"), QString("45"));
    page->pmDefaultBreak->setCurrentIndex(0);
    QCOMPARE(m_f.stored("defaultBreakTime"), QString("0"));
    // A real click unchecks the default-checked box and stores "n" at once.
    QTest::mouseClick(page->chkAllowEdit, Qt::LeftButton);
    QVERIFY(!page->chkAllowEdit->isChecked());
    QCOMPARE(m_f.stored("canEditTime"), QString("n"));
    // A change made in code is stored too, not just one made with the mouse.
    page->chkAllowEdit->setChecked(true);
    QCOMPARE(m_f.stored("canEditTime"), QString("y"));
}

// Each row names one control; the test's if chain picks which of the three it changes.
void tst_generalsettings::failedStoreIsReported_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("check box") << "chkAllowEdit";
    QTest::newRow("break") << "pmDefaultBreak";
    QTest::newRow("rounding") << "pmRounding";
}

void tst_generalsettings::failedStoreIsReported()
{
    QFETCH(QString, control);
    SettingsPage *page = m_f.openSettingsPage();
    QVERIFY(page);
    // The trigger aborts every UPDATE on Settings, so storing any of the three existing rows
    // fails; the reported code, 19, is what the aborted UPDATE yields.
    fixtures::exec(m_f.path(), "CREATE TRIGGER keep BEFORE UPDATE ON Settings BEGIN SELECT RAISE(ABORT, 'kept'); END");

    ModalDriver driver;
    // Armed before the change, because the report appears while the setter call is still running.
    driver.expectMessage("The setting could not be saved.\nDatabase Error: 19", "OK");
    if (control == "chkAllowEdit")
        page->chkAllowEdit->setChecked(false);
    else if (control == "pmDefaultBreak")
        page->pmDefaultBreak->setCurrentIndex(page->pmDefaultBreak->findText("45"));
    else
        page->pmRounding->setCurrentIndex(page->pmRounding->findText("Quarter"));
    QUORVEL_VERIFY_DRIVER(driver);
    // Exactly one message: putting the control back to the stored value must not try to store it
    // and fail a second time.
    QCOMPARE(driver.seen().size(), 1);
    // The controls show what the file still holds.
    QVERIFY(page->chkAllowEdit->isChecked());
    // The controls snap back to the file's defaults: break "30", and rounding "2", shown as "Half
    // hour".
    QCOMPARE(page->pmDefaultBreak->currentText(), QString("30"));
    QCOMPARE(page->pmRounding->currentText(), QString("Half hour"));
    QCOMPARE(QStringList({m_f.stored("canEditTime"), m_f.stored("defaultBreakTime"), m_f.stored("rounding")}),
             QStringList({"y", "30", "2"}));
}

// Answers go in order to the old, new and confirmation prompts; a row with fewer answers stops
// after the last one. An empty message means no message box is expected. The confirmation is
// compared without regard to case, and the new password is stored as typed the first time ("Neu",
// not "nEU").
void tst_generalsettings::adminPasswordChange_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("passwordAfter");
    // Answering a prompt with adminSession::cancel ends the change: those rows expect no message
    // and the old password kept.
    const QString cancel = adminSession::cancel;
    QTest::newRow("changed") << QStringList{adminSession::adminPass, "n3w", "n3w"} << "Password changed!" << "n3w";
    QTest::newRow("confirmation differs in case") << QStringList{adminSession::adminPass, "Neu", "nEU"} << "Password changed!" << "Neu";
    QTest::newRow("empty new password") << QStringList{adminSession::adminPass, "", ""} << "Password changed!" << "";
    QTest::newRow("wrong old") << QStringList{"admin1"}
                               << "Wrong password.\nThe typed password did not match the old password." << adminSession::adminPass;
    QTest::newRow("not identical") << QStringList{adminSession::adminPass, "one", "two"}
                                   << "The passwords are not identical.\nThe new passwords did not match." << adminSession::adminPass;
    QTest::newRow("cancel old") << QStringList{cancel} << QString() << adminSession::adminPass;
    QTest::newRow("cancel new") << QStringList{adminSession::adminPass, cancel} << QString() << adminSession::adminPass;
    QTest::newRow("cancel confirmation") << QStringList{adminSession::adminPass, "n3w", cancel} << QString() << adminSession::adminPass;
}

void tst_generalsettings::adminPasswordChange()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    QFETCH(QString, passwordAfter);
    SettingsPage *page = m_f.openSettingsPage();
    QVERIFY(page);

    // The answers are matched to these prompts by position, so no row may hold more than three
    // answers.
    const QStringList questions{"Type your old password:", "Type your new password:",
                                "Retype your new password to confirm:"};
    ModalDriver driver;
    for (int i = 0; i < answers.size(); ++i)
        adminSession::answer(driver, questions.at(i), answers.at(i));
    if (!message.isEmpty())
        driver.expectMessage(message, "OK");
    QTest::mouseClick(page->btnChangeAdmin, Qt::LeftButton);
    QUORVEL_VERIFY_DRIVER(driver);
    // One dialog per answer plus the message, if there is one. For example, "wrong old" gives 1 +
    // 1 = 2 and "cancel new" gives 2 + 0 = 2.
    QCOMPARE(driver.seen().size(), answers.size() + (message.isEmpty() ? 0 : 1));
    // The password is stored as cmnFunc::GenerateHash of the plain text, so the expected text is
    // hashed the same way before comparing.
    QCOMPARE(m_f.stored("password"), cmnFunc::GenerateHash(passwordAfter));
}

// Each row breaks the file with one SQL statement after the page has opened. The row names the
// answers given before the failure is reported, the message shown, and what the password row holds
// afterwards.
void tst_generalsettings::adminPasswordChangeFailures_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("row missing") << "DELETE FROM Settings WHERE setting='password'" << QStringList{""}
                                 << "The administrator password is missing from the data file.\nThe password was not changed."
                                 << "<none>";
    // Renaming the table makes reading the password fail with code 1. An empty storedAfter tells
    // the test to look in the renamed table instead.
    QTest::newRow("no Settings table") << "ALTER TABLE Settings RENAME TO Kept" << QStringList{adminSession::adminPass}
                                       << "The administrator password could not be read.\nDatabase Error: 1"
                                       << QString();
    // All three prompts are answered and the UPDATE is refused by the trigger. The hash of the old
    // password stays in place.
    QTest::newRow("write refused") << "CREATE TRIGGER keep BEFORE UPDATE ON Settings BEGIN SELECT RAISE(ABORT, 'kept'); END"
                                   << QStringList{adminSession::adminPass, "n3w", "n3w"} << "Database Error: 19"
                                   << cmnFunc::GenerateHash(adminSession::adminPass);
}

void tst_generalsettings::adminPasswordChangeFailures()
{
    QFETCH(QString, breakage);
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    QFETCH(QString, storedAfter);
    SettingsPage *page = m_f.openSettingsPage();
    QVERIFY(page);
    // Broken after the page has opened, so loading the page works and only the password change
    // meets the fault.
    fixtures::exec(m_f.path(), breakage);

    const QStringList questions{"Type your old password:", "Type your new password:",
                                "Retype your new password to confirm:"};
    ModalDriver driver;
    for (int i = 0; i < answers.size(); ++i)
        adminSession::answer(driver, questions.at(i), answers.at(i));
    driver.expectMessage(message, "OK");
    page->btnChangeAdmin->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), answers.size() + 1);
    // Settings no longer exists in the renamed row, so stored() cannot be used; the check reads
    // the Kept table directly to show the hash is untouched.
    if (!storedAfter.isEmpty())
        QCOMPARE(m_f.stored("password"), storedAfter);
    else
        QCOMPARE(fixtures::scalar(m_f.path(), "SELECT value FROM Kept WHERE setting='password'"), cmnFunc::GenerateHash(adminSession::adminPass));
}

QTEST_MAIN(tst_generalsettings)
#include "tst_generalsettings.moc"
