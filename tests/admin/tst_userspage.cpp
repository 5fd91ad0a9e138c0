// The users page of the administration window: listing, adding, editing and deleting
// employees, the clocked-in view, the enabled states and opening time registration windows.
#include "admin/userspage.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
// The UI states that reach() drives the page into; Q_DECLARE_METATYPE lets them serve as a QTest
// data column.
enum class State { AllNothing, AllSelected, Edit, ActiveNothing, ActiveSelected, BackToAll };
}
Q_DECLARE_METATYPE(State)

class tst_userspage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noEmployees();
    void addStoresAsTyped_data();
    void addStoresAsTyped();
    void addedEmployeeLogsInWithEmptyPassword();
    void updateKeepsPasswordAndEntries();
    void emptyNameAsksForOne_data();
    void emptyNameAsksForOne();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteIsAllOrNothing();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void refreshGoesThroughTheWindow();
    void clockedInViewListsEachOpenEntry();
    void enabledStates_data();
    void enabledStates();
    void deleteKeys_data();
    void deleteKeys();
    void showTimetableOpensOneWindowPerClick();
    void doubleClickWithoutSelectionDoesNothing();

private:
    int addEmployee(const QString &name, const QString &password = "", const QVariant &ssn = {});
    void addEntry(int employee, const QVariant &clockOut);
    void selectRow(const QString &name);
    void doubleClickRow(const QString &name);
    void doubleClickAt(QPoint pos);
    void reach(State state);
    QStringList listColumn(int column) const;
    QList<frmTimestamp *> timestampWindows() const;

    // The folder holds the data file that m_db and m_page are built over; init creates them in
    // this order and cleanup resets them in reverse.
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    std::unique_ptr<UsersPage> m_page;
    QString m_path;
};

// Builds a fresh database from the "current" script in a temporary folder, connects to it, then
// shows the page and waits until it is exposed, so clicks at item positions land on real rows.
void tst_userspage::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
    m_page = std::make_unique<UsersPage>(*m_db);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// Timestamp windows are separate top-level widgets, so they are deleted explicitly before the
// page, the connection and the folder are released.
void tst_userspage::cleanup()
{
    qDeleteAll(timestampWindows());
    m_page.reset();
    m_db.reset();
    m_folder.reset();
}

// Inserts with bound parameters, storing the hash of the password (empty by default) and an
// optional ssn, then returns max(id) as the new employee's id.
int tst_userspage::addEmployee(const QString &name, const QString &password, const QVariant &ssn)
{
    fixtures::exec(m_path, "INSERT INTO Employees (fullname, password, ssn) VALUES (?, ?, ?)",
                   {name, cmnFunc::GenerateHash(password), ssn});
    return fixtures::scalar(m_path, "SELECT max(id) FROM Employees").toInt();
}

// A null clockOut leaves the entry open, which is what the clocked-in view lists.
void tst_userspage::addEntry(int employee, const QVariant &clockOut)
{
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out) VALUES (?, ?, ?)",
                   {employee, "2026-12-01 08:00:00", clockOut});
}

void tst_userspage::selectRow(const QString &name)
{
    // Column 1 holds the name; the match must be exact and the first hit is used.
    const auto items = m_page->lstUsers->findItems(name, Qt::MatchExactly, 1);
    QVERIFY(!items.isEmpty());
    m_page->lstUsers->setCurrentItem(items.first());
}

void tst_userspage::doubleClickRow(const QString &name)
{
    const auto items = m_page->lstUsers->findItems(name, Qt::MatchExactly, 1);
    QVERIFY(!items.isEmpty());
    // Double-clicks at the centre of the named row's rectangle, so the page sees a real mouse
    // double-click on that item.
    doubleClickAt(m_page->lstUsers->visualItemRect(items.first()).center());
}

// A double-click as a mouse makes it: the first click, then the second as a double-click.
void tst_userspage::doubleClickAt(QPoint pos)
{
    QTest::mouseClick(m_page->lstUsers->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(m_page->lstUsers->viewport(), Qt::LeftButton, {}, pos);
}

QStringList tst_userspage::listColumn(int column) const
{
    QStringList texts;
    for (int i = 0; i < m_page->lstUsers->topLevelItemCount(); ++i)
        texts << m_page->lstUsers->topLevelItem(i)->text(column);
    return texts;
}

// Collects every top-level frmTimestamp, because the page opens each one as an independent window.
QList<frmTimestamp *> tst_userspage::timestampWindows() const
{
    QList<frmTimestamp *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<frmTimestamp *>(w))
            windows << t;
    return windows;
}

void tst_userspage::noEmployees()
{
    // Until loadUsers runs, the header shows the loading text; after a successful load it shows
    // the count without bold.
    QCOMPARE(m_page->lblHeaderStatus->text(), QString("Loading users..."));
    QVERIFY(m_page->loadUsers());
    QCOMPARE(m_page->lstUsers->topLevelItemCount(), 0);
    QCOMPARE(m_page->lblHeaderStatus->text(), QString("Showing all users (0 users)"));
    QVERIFY(!m_page->lblHeaderStatus->font().bold());
    QCOMPARE(m_page->lstUsers->headerItem()->text(2), QString("Social Security Number"));
    QCOMPARE(m_page->txtName->placeholderText(), QString("Full Name"));

    // With a connection that has not been set up, loadUsers returns false and the header keeps its
    // loading text.
    DbConnection unusable;
    UsersPage page(unusable);
    QVERIFY(!page.loadUsers());
    QCOMPARE(page.lblHeaderStatus->text(), QString("Loading users..."));
}

void tst_userspage::addStoresAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ssn");
    // storedSsn and ssnType are what the store reads back for the typed ssn and the storage type
    // it reports for it.
    QTest::addColumn<QString>("storedSsn");
    QTest::addColumn<QString>("ssnType");
    QTest::newRow("apostrophe, empty number") << "O'Brien" << "" << "" << "text";
    // In the file store a plain number is stored as an integer, so "0123" reads back as "123" of
    // type integer, while "12-34" stays text.
    QTest::newRow("non-ASCII, leading zero") << "Åsa Öberg-Łukasz" << "0123" << "123" << "integer";
    QTest::newRow("quotes and SQL, dashes") << "x'); DROP TABLE Employees; --\"" << "12-34" << "12-34" << "text";
}

void tst_userspage::addStoresAsTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, ssn);
    QFETCH(QString, storedSsn);
    QFETCH(QString, ssnType);
    addEmployee("Anna");
    m_page->loadUsers();
    m_page->txtName->setText(name);
    m_page->txtSSN->setText(ssn);
    m_page->btnAdd->click();

    // The server's column is text: a number stays as typed, leading zero and all.
    const bool server = testStore::postgres();
    // The server stores the number exactly as typed, in a text column, so the expected values are
    // replaced.
    if (server) {
        storedSsn = ssn;
        ssnType = "text";
    }
    // typeof and pg_typeof report how each store actually holds the ssn value.
    const auto rows = fixtures::rows(m_path, server ? "SELECT fullname, ssn, pg_typeof(ssn)::text, password FROM Employees ORDER BY id"
                                                    : "SELECT fullname, ssn, typeof(ssn), password FROM Employees ORDER BY id");
    QCOMPARE(rows.size(), 2);
    // Row 0 is the seeded Anna; the added row's password is the hash of an empty string, since the
    // form sets no password.
    QCOMPARE(rows.at(1), QStringList({name, storedSsn, ssnType, cmnFunc::GenerateHash("")}));
    QCOMPARE(listColumn(1), QStringList({"Anna", name}));
    QCOMPARE(listColumn(2).last(), storedSsn);
    QCOMPARE(m_page->lblHeaderStatus->text(), QString("Showing all users (2 users)"));
    QCOMPARE(m_page->txtName->text(), QString());
    QCOMPARE(m_page->txtSSN->text(), QString());
    QVERIFY(m_page->lstUsers->selectedItems().isEmpty());
}

void tst_userspage::addedEmployeeLogsInWithEmptyPassword()
{
    m_page->txtName->setText("O'Brien");
    m_page->btnAdd->click();
    // The start window, built on the same connection, lists the new employee; logging in with the
    // empty password opens exactly one window, and it is not marked as opened by the
    // administrator.
    frmMain start(*m_db);
    const auto items = start.lstEmployee->findItems("O'Brien", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    start.lstEmployee->setCurrentItem(items.first());
    start.btnLogin->click();
    const QList<frmTimestamp *> windows = timestampWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->windowTitle(), QString("Time Registration for O'Brien"));
    QVERIFY(!windows.first()->openedByAdministrator);
}

void tst_userspage::updateKeepsPasswordAndEntries()
{
    addEmployee("Bert");
    // Anna has password Secret, ssn 555, one closed entry and one open entry.
    const int anna = addEmployee("Anna", "Secret", 555);
    addEntry(anna, "2026-12-01 16:00:00");
    addEntry(anna, QVariant());
    m_page->loadUsers();

    // Double-clicking fills the form from the row and switches the button to Update.
    doubleClickRow("Anna");
    QCOMPARE(m_page->txtName->text(), QString("Anna"));
    QCOMPARE(m_page->txtSSN->text(), QString("555"));
    QCOMPARE(m_page->btnAdd->text(), QString("Update"));

    m_page->txtName->setText("Anna O'Hara; \"Å\"");
    m_page->txtSSN->setText("12-34");
    m_page->btnAdd->click();

    const auto rows = fixtures::rows(m_path, QString("SELECT fullname, ssn, password FROM Employees WHERE id = %1").arg(anna));
    // The update rewrites only the name and ssn: the hash is still that of Secret, both entries
    // still belong to Anna's id and no employee is added.
    QCOMPARE(rows, QList<QStringList>({{"Anna O'Hara; \"Å\"", "12-34", cmnFunc::GenerateHash("Secret")}}));
    QCOMPARE(fixtures::scalar(m_path, "SELECT count(*) FROM TimeTracking WHERE emp_id = " + QString::number(anna)), QString("2"));
    QCOMPARE(fixtures::scalar(m_path, "SELECT count(*) FROM Employees"), QString("2"));
    QCOMPARE(listColumn(1), QStringList({"Bert", "Anna O'Hara; \"Å\""}));
    QCOMPARE(m_page->btnAdd->text(), QString("Add"));
    QVERIFY(m_page->lstUsers->isEnabled());
    QVERIFY(m_page->btnShowActive->isEnabled());
    // After the update the list and the view toggle are usable again, nothing is selected and the
    // name field is empty.
    QVERIFY(m_page->lstUsers->selectedItems().isEmpty());
    QCOMPARE(m_page->txtName->text(), QString());

    // The edited employee is gone from the form: the next press adds, it does not update.
    m_page->txtName->setText("Carl");
    m_page->btnAdd->click();
    QCOMPARE(listColumn(1), QStringList({"Bert", "Anna O'Hara; \"Å\"", "Carl"}));
}

void tst_userspage::emptyNameAsksForOne_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("add") << false;
    QTest::newRow("update") << true;
}

void tst_userspage::emptyNameAsksForOne()
{
    QFETCH(bool, editing);
    addEmployee("Anna", "", 7);
    m_page->loadUsers();
    if (editing)
        doubleClickRow("Anna");
    m_page->txtName->clear();
    m_page->txtSSN->setText("42");
    ModalDriver driver;
    driver.expectMessage("Attention\nYou must input a name.", "OK");
    m_page->btnAdd->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // The ssn typed into the field is not written to the store.
    QCOMPARE(fixtures::rows(m_path, "SELECT fullname, ssn FROM Employees"), QList<QStringList>({{"Anna", "7"}}));
    QCOMPARE(m_page->txtSSN->text(), QString("42"));
    QCOMPARE(m_page->btnAdd->text(), editing ? QString("Update") : QString("Add"));
    QCOMPARE(m_page->lstUsers->isEnabled(), !editing);
}

void tst_userspage::deleteAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("entriesLeft");
    // Yes removes O'Brien and his three entries, leaving Bert and his one; No keeps all four
    // entries.
    QTest::newRow("yes") << "Yes" << QStringList({"Bert"}) << "1";
    QTest::newRow("no") << "No" << QStringList({"O'Brien", "Bert"}) << "4";
}

void tst_userspage::deleteAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, remaining);
    QFETCH(QString, entriesLeft);
    const int obrien = addEmployee("O'Brien");
    addEntry(obrien, "2026-12-01 16:00:00");
    addEntry(obrien, QVariant());
    addEntry(obrien, QVariant());
    addEntry(addEmployee("Bert"), QVariant());
    m_page->loadUsers();
    selectRow("O'Brien");

    ModalDriver driver;
    driver.expect([this, answer](QWidget *dialog) {
        QCOMPARE(ModalDriver::textOf(dialog), QString("Delete?\nAre you sure you want to delete O'Brien?"));
        // The prompt must be window-modal and parented to the page.
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->parentWidget(), m_page.get());
        QVERIFY(ModalDriver::press(dialog, answer));
    });
    m_page->btnDelete->click();
    QUORVEL_VERIFY_DRIVER(driver);

    QCOMPARE(listColumn(1), remaining);
    QCOMPARE(fixtures::scalar(m_path, "SELECT count(*) FROM TimeTracking"), entriesLeft);
    // In both cases no entry is left pointing at a missing employee.
    QCOMPARE(fixtures::scalar(m_path, "SELECT count(*) FROM TimeTracking WHERE emp_id NOT IN (SELECT id FROM Employees)"),
             QString("0"));
    QCOMPARE(m_page->lblHeaderStatus->text(), QString("Showing all users (%1 users)").arg(remaining.size()));
}

void tst_userspage::deleteIsAllOrNothing()
{
    const int anna = addEmployee("Anna");
    addEntry(anna, QVariant());
    addEntry(anna, "2026-12-01 16:00:00");
    // The trigger blocks deleting any entry; the employee row survives as well, so the entries and
    // the employee are removed together or not at all.
    fixtures::exec(m_path, "CREATE TRIGGER keep_entries BEFORE DELETE ON TimeTracking "
                           "BEGIN SELECT RAISE(ABORT, 'entries are kept'); END");
    m_page->loadUsers();
    selectRow("Anna");

    ModalDriver driver;
    driver.expectMessage("Delete?", "Yes");
    driver.expect([](QWidget *box) {
        // A server's own reason is shown under the code.
        QCOMPARE(ModalDriver::textOf(box),
                 testStore::postgres() ? QString("Database Error: 19\nentries are kept") : QString("Database Error: 19"));
        QVERIFY(ModalDriver::press(box, "OK"));
    });
    m_page->btnDelete->click();
    QUORVEL_VERIFY_DRIVER(driver);

    // After the failure, Anna and both of her entries are still stored and still listed.
    QCOMPARE(fixtures::scalar(m_path, "SELECT fullname FROM Employees"), QString("Anna"));
    QCOMPARE(fixtures::scalar(m_path, "SELECT count(*) FROM TimeTracking"), QString("2"));
    QCOMPARE(listColumn(1), QStringList({"Anna"}));
    // The connection is usable afterwards: no transaction was left open.
    fixtures::exec(m_path, "DROP TRIGGER keep_entries");
    selectRow("Anna");
    driver.expectMessage("Delete?", "Yes");
    m_page->btnDelete->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // Once the trigger is dropped, the same delete removes the employee and both of her entries.
    QCOMPARE(fixtures::scalar(m_path, "SELECT count(*) FROM Employees"), QString("0"));
    QCOMPARE(fixtures::scalar(m_path, "SELECT count(*) FROM TimeTracking"), QString("0"));
}

void tst_userspage::failedWriteIsReported_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("trigger");
    QTest::newRow("add") << false << "BEFORE INSERT ON Employees";
    QTest::newRow("update") << true << "BEFORE UPDATE ON Employees";
}

void tst_userspage::failedWriteIsReported()
{
    QFETCH(bool, editing);
    QFETCH(QString, trigger);
    addEmployee("Anna");
    // The trigger makes the add or the update fail, depending on the row.
    fixtures::exec(m_path, "CREATE TRIGGER refuse " + trigger + " BEGIN SELECT RAISE(ABORT, 'no'); END");
    m_page->loadUsers();
    if (editing)
        doubleClickRow("Anna");
    m_page->txtName->setText("Bert");
    ModalDriver driver;
    driver.expectMessage("Database Error: 19", "OK");
    m_page->btnAdd->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::rows(m_path, "SELECT fullname FROM Employees"), QList<QStringList>({{"Anna"}}));
    QCOMPARE(listColumn(1), QStringList({"Anna"}));
    // After the error the form is back in add mode with an empty name, in both cases.
    QCOMPARE(m_page->btnAdd->text(), QString("Add"));
    QCOMPARE(m_page->txtName->text(), QString());
}

void tst_userspage::refreshGoesThroughTheWindow()
{
    addEmployee("Anna");
    int refreshes = 0;
    // Stands in for the window: its refresh ends with a statement that fails.
    connect(m_page.get(), &UsersPage::refreshRequested, this, [&] {
        ++refreshes;
        m_page->loadUsers();
        // The add itself succeeds, since Bert is listed, yet an error box appears carrying the
        // code left by this failing select.
        m_db->select("SELECT value FROM 'NoSuchTable'");
    });
    m_page->txtName->setText("Bert");
    ModalDriver driver;
    driver.expectMessage("Database Error: 1", "OK");
    m_page->btnAdd->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // A successful add raises refreshRequested once rather than reloading the list on its own.
    QCOMPARE(refreshes, 1);
    QCOMPARE(listColumn(1), QStringList({"Anna", "Bert"}));

    // Only the return to all users refreshes; showing the clocked-in view does not.
    m_page->btnShowActive->click();
    QCOMPARE(refreshes, 1);
    // The second toggle returns to all users, which raises the second refresh.
    m_page->btnShowActive->click();
    QCOMPARE(refreshes, 2);
}

void tst_userspage::clockedInViewListsEachOpenEntry()
{
    const int anna = addEmployee("Anna", "", 11);
    // Anna has two open entries and one closed; Bert has only a closed one, and Carl has none.
    addEntry(anna, QVariant());
    addEntry(anna, QVariant());
    addEntry(anna, "2026-12-01 16:00:00");
    addEntry(addEmployee("Bert"), "2026-12-01 16:00:00");
    addEmployee("Carl");
    m_page->loadUsers();
    m_page->txtName->setText("kept");

    m_page->btnShowActive->click();
    // The clocked-in view has one row per open entry, so Anna appears twice with her id and ssn,
    // while Bert and Carl are absent.
    QCOMPARE(listColumn(1), QStringList({"Anna", "Anna"}));
    QCOMPARE(listColumn(0), QStringList({QString::number(anna), QString::number(anna)}));
    QCOMPARE(listColumn(2), QStringList({"11", "11"}));
    // The count in the header is the number of rows, 2, not the number of distinct employees, and
    // it is shown in bold.
    QCOMPARE(m_page->lblHeaderStatus->text(), QString("Showing users currently clocked in (2 users)"));
    QVERIFY(m_page->lblHeaderStatus->font().bold());
    // Text typed into the form survives both view switches.
    QCOMPARE(m_page->txtName->text(), QString("kept"));

    m_page->btnShowActive->click();
    QCOMPARE(listColumn(1), QStringList({"Anna", "Bert", "Carl"}));
    QCOMPARE(m_page->lblHeaderStatus->text(), QString("Showing all users (3 users)"));
    QVERIFY(!m_page->lblHeaderStatus->font().bold());
    QCOMPARE(m_page->txtName->text(), QString("kept"));
}

// Reaches each state only through clicks and selections, the same way a user would.
void tst_userspage::reach(State state)
{
    switch (state) {
    case State::AllNothing:
        break;
    case State::AllSelected:
        selectRow("Anna");
        break;
    case State::Edit:
        doubleClickRow("Anna");
        break;
    case State::ActiveNothing:
        m_page->btnShowActive->click();
        break;
    case State::ActiveSelected:
        m_page->btnShowActive->click();
        selectRow("Anna");
        break;
    // A row is selected in each view before switching back, so the final all-users view checks the
    // states after a return from the clocked-in view with Anna selected in both views.
    case State::BackToAll:
        selectRow("Anna");
        m_page->btnShowActive->click();
        selectRow("Anna");
        m_page->btnShowActive->click();
        break;
    }
}

void tst_userspage::enabledStates_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("addCaption");
    QTest::addColumn<QString>("viewCaption");
    // list, btnAdd, txtName and txtSSN, btnShowActive, btnDelete, btnTimetable
    QTest::addColumn<QList<bool>>("enabled");
    // The toggle's caption names the view it switches to, not the view currently shown.
    const QString all = "Show active users";
    const QString active = "Show all users";
    QTest::newRow("all users") << State::AllNothing << "Add" << all << QList<bool>{true, true, true, true, false, false};
    QTest::newRow("all users, selected") << State::AllSelected << "Add" << all << QList<bool>{true, true, true, true, true, true};
    // Edit mode locks the list, the view toggle, delete and timetable; only the inputs and Update
    // stay usable.
    QTest::newRow("edit mode") << State::Edit << "Update" << all << QList<bool>{false, true, true, false, false, false};
    // The clocked-in view disables adding and the inputs; a selected row enables timetable but not
    // delete.
    QTest::newRow("clocked in") << State::ActiveNothing << "Add" << active << QList<bool>{true, false, false, true, false, false};
    QTest::newRow("clocked in, selected") << State::ActiveSelected << "Add" << active << QList<bool>{true, false, false, true, false, true};
    QTest::newRow("back to all users") << State::BackToAll << "Add" << all << QList<bool>{true, true, true, true, false, false};
}

void tst_userspage::enabledStates()
{
    QFETCH(State, state);
    QFETCH(QString, addCaption);
    QFETCH(QString, viewCaption);
    QFETCH(QList<bool>, enabled);
    addEntry(addEmployee("Anna"), QVariant());
    m_page->loadUsers();
    reach(state);
    QCOMPARE(m_page->btnAdd->text(), addCaption);
    QCOMPARE(m_page->btnShowActive->text(), viewCaption);
    // The name and ssn inputs share one enabled state, so a single column of the data covers both.
    QCOMPARE(m_page->txtName->isEnabled(), m_page->txtSSN->isEnabled());
    const QList<bool> actual{m_page->lstUsers->isEnabled(), m_page->btnAdd->isEnabled(),
                             m_page->txtName->isEnabled(),  m_page->btnShowActive->isEnabled(),
                             m_page->btnDelete->isEnabled(), m_page->btnTimetable->isEnabled()};
    QCOMPARE(actual, enabled);
}

void tst_userspage::deleteKeys_data()
{
    QTest::addColumn<bool>("clockedInView");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("asks");
    // Delete and Backspace prompt only in the all-users view; any other key, and either key in the
    // clocked-in view, does nothing.
    QTest::newRow("delete") << false << Qt::Key_Delete << true;
    QTest::newRow("backspace") << false << Qt::Key_Backspace << true;
    QTest::newRow("other key") << false << Qt::Key_X << false;
    QTest::newRow("delete, clocked in") << true << Qt::Key_Delete << false;
    QTest::newRow("backspace, clocked in") << true << Qt::Key_Backspace << false;
}

void tst_userspage::deleteKeys()
{
    QFETCH(bool, clockedInView);
    QFETCH(Qt::Key, key);
    QFETCH(bool, asks);
    addEntry(addEmployee("Anna"), QVariant());
    addEmployee("Bert");
    m_page->loadUsers();
    if (clockedInView)
        m_page->btnShowActive->click();
    selectRow("Anna");
    // The list takes focus so the key event goes to the list's own handler.
    m_page->lstUsers->setFocus();
    ModalDriver driver;
    if (asks)
        driver.expectMessage("Delete?\nAre you sure you want to delete Anna?", "Yes");
    QTest::keyClick(m_page->lstUsers, key);
    QUORVEL_VERIFY_DRIVER(driver);
    // seen() counts the dialogs shown: one prompt when a key deletes, none otherwise.
    QCOMPARE(driver.seen().size(), asks ? 1 : 0);
    QCOMPARE(fixtures::scalar(m_path, "SELECT count(*) FROM Employees WHERE fullname = 'Anna'"),
             asks ? QString("0") : QString("1"));
}

void tst_userspage::showTimetableOpensOneWindowPerClick()
{
    addEmployee("Anna");
    const int bert = addEmployee("Bert", "Secret");
    addEntry(bert, QVariant());
    m_page->loadUsers();
    selectRow("Bert");
    ModalDriver driver; // any password prompt would fail the test
    // Each click opens a new window instead of reusing the last one, and no password prompt
    // appears, even though Bert has a password.
    m_page->btnTimetable->click();
    m_page->btnTimetable->click();
    QCOMPARE(timestampWindows().size(), 2);

    m_page->btnShowActive->click();
    // A double-click in the clocked-in view opens a third window for the same employee.
    doubleClickRow("Bert");
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen(), QStringList());
    const QList<frmTimestamp *> windows = timestampWindows();
    QCOMPARE(windows.size(), 3);
    for (frmTimestamp *w : windows) {
        QVERIFY(w->isVisible());
        // Each window deletes itself when closed, so windows that are closed do not pile up.
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w->userID, bert);
        QCOMPARE(w->windowTitle(), QString("Time Registration for Bert"));
        // Its changes are recorded as the administrator's.
        QVERIFY(w->openedByAdministrator);
    }
}

void tst_userspage::doubleClickWithoutSelectionDoesNothing()
{
    addEntry(addEmployee("Anna"), QVariant());
    m_page->loadUsers();
    m_page->txtName->setText("typed");
    // A point 100 pixels below the only row falls on no item.
    const QRect below = m_page->lstUsers->visualItemRect(m_page->lstUsers->topLevelItem(0))
                            .translated(0, 100);
    doubleClickAt(below.center());
    // Calls the slot directly with nothing selected; the page must stay in add mode and keep the
    // typed text.
    m_page->lstUsers_DoubleClick();
    QVERIFY(m_page->lstUsers->selectedItems().isEmpty());
    QCOMPARE(m_page->btnAdd->text(), QString("Add"));
    QVERIFY(m_page->lstUsers->isEnabled());
    QVERIFY(m_page->btnShowActive->isEnabled());
    QCOMPARE(m_page->txtName->text(), QString("typed"));

    m_page->btnShowActive->click();
    // In the clocked-in view a double-click with no selection opens no timestamp window.
    m_page->lstUsers_DoubleClick();
    QCOMPARE(timestampWindows().size(), 0);
}

QTEST_MAIN(tst_userspage)
#include "tst_userspage.moc"
