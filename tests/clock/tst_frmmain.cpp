// The start window: the employee list, its selection states and logging in.
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "data/cmnfunc.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

// Qt Test class for the start window. Each slot runs between init and cleanup, so every test
// begins with a fresh data folder, the same four employees and a newly shown window.
class tst_frmmain : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsEmployeesInByteOrder();
    void emptyListKeepsLoginDisabled();
    void selectionEnablesAndFocusesPassword();
    void login_data();
    void login();
    void twoLoginsOpenTwoWindows();
    void returnPressesLogin();
    void deletedEmployeeCannotLogIn();
    void updateListClearsSelection();
    void closingQuitsTheProgram();
    void unusableDataFile_data();
    void unusableDataFile();

private:
    QList<frmTimestamp *> openTimestampWindows() const;
    void select(const QString &name);

    // Owned in the order they are built. cleanup releases them explicitly, window first, then the
    // program, then the folder that holds the data file.
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_window;
};

void tst_frmmain::init()
{
    // The folder comes first because every later step writes or opens the data file inside it.
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    const QString path = m_folder->dataFile();
    // The rows are inserted straight into the file before the program opens it, so the window's
    // very first list already holds them. The names mix a lower-case initial and a non-ASCII
    // initial for the ordering test.
    fixtures::buildFromScript("current", path);
    // Carl Dahl stores the hash of the empty string and the other three store the hash of
    // "Secret". login_data depends on this split.
    const QString emptyHash = cmnFunc::GenerateHash("");
    const QString secretHash = cmnFunc::GenerateHash("Secret");
    for (const auto &[name, hash] : QList<QPair<QString, QString>>{
             {"bert Lower", secretHash}, {"Anna Berg", secretHash}, {"Carl Dahl", emptyHash}, {"Åsa Öberg", secretHash}})
        fixtures::exec(path, "INSERT INTO Employees (fullname, password) VALUES (?, ?)", {name, hash});
    // The window is built on m_app->quorvelDB, and unusableDataFile later changes the file on that
    // same member and expects the window to be affected.
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_window = std::make_unique<frmMain>(m_app->quorvelDB);
    m_window->show();
    // A window that is really exposed is needed for the focus checks in the selection test.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_frmmain::cleanup()
{
    // Logins open frmTimestamp windows as top-level widgets that no member here owns. They are
    // deleted here so that the next test's openTimestampWindows count starts at zero.
    for (frmTimestamp *w : openTimestampWindows())
        delete w;
    m_window.reset();
    m_app.reset();
    m_folder.reset();
}

// The test holds no pointer to windows opened by a login, so it finds them by scanning every
// top-level widget. qobject_cast drops the start window and any other widget type.
QList<frmTimestamp *> tst_frmmain::openTimestampWindows() const
{
    QList<frmTimestamp *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<frmTimestamp *>(w))
            windows << t;
    return windows;
}

// Matches the whole visible name exactly. The comparison fails if the name is absent or appears on
// more than one row.
void tst_frmmain::select(const QString &name)
{
    const auto items = m_window->lstEmployee->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    m_window->lstEmployee->setCurrentItem(items.first());
}

// Capital 'A' and 'C' sort before lower-case 'b', and 'Å' (a UTF-8 lead byte above every ASCII
// letter) comes last. That is byte order: a locale-aware order would put "bert Lower" between Anna
// and Carl.
void tst_frmmain::listsEmployeesInByteOrder()
{
    QStringList names;
    for (int i = 0; i < m_window->lstEmployee->topLevelItemCount(); ++i)
        names << m_window->lstEmployee->topLevelItem(i)->text(0);
    QCOMPARE(names, QStringList({"Anna Berg", "Carl Dahl", "bert Lower", "Åsa Öberg"}));
    // The hidden second column carries the id. "bert Lower" was inserted first, so Anna Berg, the
    // first row on screen, has id 2.
    QVERIFY(m_window->lstEmployee->isColumnHidden(1));
    QCOMPARE(m_window->lstEmployee->topLevelItem(0)->text(1), QString("2"));
    // With nothing selected, both login controls are disabled and the field masks what is typed.
    QVERIFY(!m_window->txtPassword->isEnabled());
    QVERIFY(!m_window->btnLogin->isEnabled());
    QCOMPARE(m_window->txtPassword->echoMode(), QLineEdit::Password);
}

void tst_frmmain::emptyListKeepsLoginDisabled()
{
    // Every employee is removed behind the window's back. An empty list leaves nothing to select,
    // so both controls stay disabled.
    fixtures::exec(m_folder->dataFile(), "DELETE FROM Employees");
    m_window->updateList();
    QCOMPARE(m_window->lstEmployee->topLevelItemCount(), 0);
    QVERIFY(!m_window->txtPassword->isEnabled());
    QVERIFY(!m_window->btnLogin->isEnabled());
}

void tst_frmmain::selectionEnablesAndFocusesPassword()
{
    // The text typed before selecting must survive the selection. Focus moving to the field may
    // need an event-loop turn, hence QTRY_COMPARE.
    m_window->txtPassword->setText("kept");
    select("Anna Berg");
    QVERIFY(m_window->txtPassword->isEnabled());
    QVERIFY(m_window->btnLogin->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), m_window->txtPassword);
    QCOMPARE(m_window->txtPassword->text(), QString("kept"));
    m_window->lstEmployee->clearSelection();
    QVERIFY(!m_window->txtPassword->isEnabled());
    QVERIFY(!m_window->btnLogin->isEnabled());
}

// The password comparison is case-sensitive. An empty password passes only for Carl, whose stored
// hash is of the empty string, and "Secret" fails for Carl, so each password is checked against
// the selected employee only.
void tst_frmmain::login_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("right password") << "Anna Berg" << "Secret" << true;
    QTest::newRow("letter case matters") << "Anna Berg" << "secret" << false;
    QTest::newRow("empty for a new employee") << "Carl Dahl" << "" << true;
    QTest::newRow("empty refused otherwise") << "Anna Berg" << "" << false;
    QTest::newRow("other employee's password") << "Carl Dahl" << "Secret" << false;
}

void tst_frmmain::login()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, admitted);
    select(name);
    QTest::keyClicks(m_window->txtPassword, password);
    // The driver is armed before the click because a modal message box would otherwise block the
    // click from returning. Admitted rows set no expectation.
    ModalDriver driver;
    if (!admitted)
        driver.expectMessage("Incorrect password.\nPlease enter the correct password.", "OK");
    QTest::mouseClick(m_window->btnLogin, Qt::LeftButton);
    QUORVEL_VERIFY_DRIVER(driver);

    const QList<frmTimestamp *> windows = openTimestampWindows();
    // Each admitted login gives exactly one window, titled with the employee's name.
    QCOMPARE(windows.size(), admitted ? 1 : 0);
    if (admitted) {
        QVERIFY(windows.first()->isVisible());
        QCOMPARE(windows.first()->windowTitle(), "Time Registration for " + name);
    }
    // Either way the field is emptied and the name stays selected.
    QCOMPARE(m_window->txtPassword->text(), QString());
    // Selection and button survive either outcome, so another attempt needs no reselecting.
    QCOMPARE(m_window->lstEmployee->currentItem()->text(0), name);
    QVERIFY(m_window->btnLogin->isEnabled());
}

// Every successful login opens a further window, even for the same employee. The refused click in
// between shows the first success emptied the field, because Anna's password is not empty.
void tst_frmmain::twoLoginsOpenTwoWindows()
{
    select("Anna Berg");
    m_window->txtPassword->setText("Secret");
    m_window->btnLogin->click();
    // The field is empty now, so pressing again without typing is refused.
    ModalDriver driver;
    driver.expectMessage("Incorrect password.", "OK");
    m_window->btnLogin->click();
    QUORVEL_VERIFY_DRIVER(driver);
    m_window->txtPassword->setText("Secret");
    m_window->btnLogin->click();
    QCOMPARE(openTimestampWindows().size(), 2);
}

// Return in the password field acts as the login button. Carl's empty password means nothing has
// to be typed.
void tst_frmmain::returnPressesLogin()
{
    select("Carl Dahl");
    QTest::keyClick(m_window->txtPassword, Qt::Key_Return);
    QCOMPARE(openTimestampWindows().size(), 1);
}

// The password is checked against the file at the moment of the click, not against the list as it
// was loaded. Carl is deleted after being selected, so his empty password now gets the same
// refusal as a wrong one.
void tst_frmmain::deletedEmployeeCannotLogIn()
{
    select("Carl Dahl");
    fixtures::exec(m_folder->dataFile(), "DELETE FROM Employees WHERE fullname = 'Carl Dahl'");
    ModalDriver driver;
    driver.expectMessage("Incorrect password.", "OK");
    m_window->btnLogin->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(openTimestampWindows().size(), 0);
}

// The count of 5 shows the new row "Dora" was read. The rebuild drops the selection even though
// Anna is still listed, which disables the login button again.
void tst_frmmain::updateListClearsSelection()
{
    select("Anna Berg");
    fixtures::exec(m_folder->dataFile(), "INSERT INTO Employees (fullname, password) VALUES ('Dora', 'x')");
    m_window->updateList();
    QCOMPARE(m_window->lstEmployee->topLevelItemCount(), 5);
    QVERIFY(m_window->lstEmployee->selectedItems().isEmpty());
    QVERIFY(!m_window->btnLogin->isEnabled());
}

// Closing the start window must end the event loop with code 0 and take the open timestamp window
// with it.
void tst_frmmain::closingQuitsTheProgram()
{
    select("Carl Dahl");
    m_window->btnLogin->click();
    QCOMPARE(openTimestampWindows().size(), 1);
    // The close is queued so that it runs inside exec.
    QTimer::singleShot(0, m_window.get(), &QWidget::close);
    // The watchdog exits with 1 after 5 seconds, so a loop that never ends fails the comparison
    // instead of hanging the run.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    // Deferred deletions are delivered by hand after exec returns, so any window scheduled with
    // deleteLater is gone before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openTimestampWindows().size(), 0);
}

void tst_frmmain::unusableDataFile_data()
{
    // Two rows: the data file becomes unreachable either during a list rebuild or during a login.
    QTest::addColumn<bool>("login"); // else the list is read again
    QTest::newRow("start list") << false;
    QTest::newRow("Log in") << true;
}

void tst_frmmain::unusableDataFile()
{
    QFETCH(bool, login);
    select("Anna Berg");
    m_window->txtPassword->setText("Secret");
    // The file goes out of reach: a plain file stands where its folder should be.
    const QString blocker = m_folder->home() + "/gone";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_app->quorvelDB.setDatabaseFile(blocker + "/quorvel.qvf");

    ModalDriver driver;
    if (login)
        m_window->btnLogin->click();
    else
        m_window->updateList();
    QUORVEL_VERIFY_DRIVER(driver);
    // An empty seen() list shows that neither case raised a message box.
    QVERIFY(driver.seen().isEmpty());
    QCOMPARE(openTimestampWindows().size(), 0);
    // Unlike a refused password, the unreachable file leaves the field's text untouched. A failed
    // rebuild leaves the list empty with both controls disabled.
    if (login) {
        // Nothing at all: the password stays, and so does the selection.
        QCOMPARE(m_window->txtPassword->text(), QString("Secret"));
        QCOMPARE(m_window->lstEmployee->currentItem()->text(0), QString("Anna Berg"));
        QVERIFY(m_window->btnLogin->isEnabled());
    } else {
        QCOMPARE(m_window->lstEmployee->topLevelItemCount(), 0);
        QVERIFY(!m_window->btnLogin->isEnabled());
        QVERIFY(!m_window->txtPassword->isEnabled());
    }
}

QTEST_MAIN(tst_frmmain)
#include "tst_frmmain.moc"
