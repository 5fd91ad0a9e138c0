// A first start explains itself: the start window says how to begin while there are no
// employees, and the settings ask for a new administrator password while the initial one
// is still in use.
#include "admin/adminsession.h"

#include "admin/frmsettings.h"
#include "admin/userspage.h"
#include "clock/frmmain.h"
#include "data/cmnfunc.h"

#include "config.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

class tst_firststart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_f.tearDown(); }
    void emptyFileSaysHowToBegin();
    void initialPasswordIsReplacedRightAfterTheDoor();
    void notReplacedIsAskedAgainNextTime();

private:
    // The stored admin password hash, which the tests compare against cmnFunc::GenerateHash of the
    // password they expect.
    QString storedHash() const { return m_f.stored("password"); }
    // Opens the settings with the password; `then` answers what follows the door.
    frmSettings *open(const QString &password, const std::function<void(ModalDriver &)> &then);

    adminSession::Fixture m_f;
    // While the hash of this password is stored, opening the settings asks for a new one right
    // after the password prompt.
    const QString m_initial = QString::fromUtf8(buildConfig::initialAdminPassword);
};

void tst_firststart::init()
{
    m_f.setUp();
    // Every test starts with the initial password still in use.
    m_f.setStored("password", cmnFunc::GenerateHash(m_initial));
}

frmSettings *tst_firststart::open(const QString &password, const std::function<void(ModalDriver &)> &then)
{
    ModalDriver driver;
    // The password prompt is answered first, then whatever `then` queues, in the order the dialogs
    // come up.
    adminSession::answerGate(driver, password);
    then(driver);
    // Choosing preferences raises the dialogs the driver answers; if the password admits, the
    // settings window is what instance() returns.
    adminSession::choosePreferences(*m_f.start);
    [&] { QUORVEL_VERIFY_DRIVER(driver); }();
    return frmSettings::instance();
}

void tst_firststart::emptyFileSaysHowToBegin()
{
    fixtures::exec(m_f.path(), "DELETE FROM Employees");
    // A password other than the initial one, so opening the settings asks for no replacement in
    // this test.
    m_f.setStored("password", cmnFunc::GenerateHash(adminSession::adminPass));
    m_f.startApp();
    frmMain &start = *m_f.start;
    QVERIFY(start.lblNoEmployees->isVisible());
    QVERIFY(!start.lstEmployee->isVisible());
    // The hint must sit at exactly this place in the start window.
    QCOMPARE(start.lblNoEmployees->geometry(), QRect(54, 131, 333, 130));
    QVERIFY2(start.lblNoEmployees->text().contains("File \u25B8 Preferences (Ctrl+,)"),
             qPrintable(start.lblNoEmployees->text()));
    // Login stays disabled while there is no one to choose.
    QVERIFY(!start.btnLogin->isEnabled());

    frmSettings *w = open(adminSession::adminPass, [](ModalDriver &) {});
    QVERIFY(w);
    w->usersPage->txtName->setText("Anna Berg");
    w->usersPage->btnAdd->click();
    w->close();
    // instance() becomes null only once the window is gone, so the test waits for it.
    QTRY_VERIFY(!frmSettings::instance());
    // Adding the first employee switches the start window from the hint to the list.
    QVERIFY(!start.lblNoEmployees->isVisible());
    QVERIFY(start.lstEmployee->isVisible());
    QCOMPARE(start.lstEmployee->topLevelItemCount(), 1);
    QCOMPARE(start.lstEmployee->topLevelItem(0)->text(frmMain::NameColumn), QString("Anna Berg"));
}

void tst_firststart::initialPasswordIsReplacedRightAfterTheDoor()
{
    m_f.startApp();
    QVERIFY(!m_f.start->lblNoEmployees->isVisible());
    frmSettings *w = open(m_initial, [](ModalDriver &driver) {
        // After the password prompt come the question for a new password and then its
        // confirmation.
        adminSession::answer(driver, adminSession::chooseNewQuestion, "Boss9");
        adminSession::answer(driver, "Retype your new password to confirm:", "Boss9");
        driver.expectMessage("Password changed!", "OK");
    });
    QVERIFY(w);
    // The new password's hash replaces the initial one.
    QCOMPARE(storedHash(), cmnFunc::GenerateHash("Boss9"));
    adminSession::closeAll();

    // Changed: the door admits with the new one and asks nothing more.
    w = open("Boss9", [](ModalDriver &) {});
    QVERIFY(w);
    QVERIFY(w->isVisible());
}

void tst_firststart::notReplacedIsAskedAgainNextTime()
{
    m_f.startApp();
    frmSettings *w = open(m_initial, [](ModalDriver &driver) {
        adminSession::answer(driver, adminSession::chooseNewQuestion, adminSession::cancel);
    });
    // Cancel leaves the password, and the settings are open as usual.
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // Cancel stores nothing.
    QCOMPARE(storedHash(), cmnFunc::GenerateHash(m_initial));
    adminSession::closeAll();

    w = open(m_initial, [](ModalDriver &driver) {
        adminSession::answer(driver, adminSession::chooseNewQuestion, "Boss9");
        adminSession::answer(driver, "Retype your new password to confirm:", "Boss8");
        // Differing entries are refused, and the initial password stays.
        driver.expectMessage("The passwords are not identical.", "OK");
    });
    QVERIFY(w);
    QCOMPARE(storedHash(), cmnFunc::GenerateHash(m_initial));
    adminSession::closeAll();

    // On the third opening the question still comes up, since the initial password is still
    // stored.
    open(m_initial, [](ModalDriver &driver) {
        adminSession::answer(driver, adminSession::chooseNewQuestion, adminSession::cancel);
    });
}

QTEST_MAIN(tst_firststart)
#include "tst_firststart.moc"
