// The projects group of the settings window: listing, adding, editing and removing
// projects, with names stored exactly as typed.
#include "adminsession.h"

#include "admin/frmsettings.h"
#include "admin/projectsgroup.h"
#include "admin/projectstore.h"
#include "admin/settingspage.h"
#include "admin/settingstoolbar.h"
#include "app/quorvel.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {
// Holds apostrophes, double quotes and a semicolon, so the tests can show that names reach the
// store and the list exactly as typed.
const QString awkwardName = QStringLiteral("O'Brien's \"Big\"; job");
// Mixes non-ASCII letters with quotes and statement text; both the UI tests and the store test
// compare it back for exact equality.
const QString awkwardDesc = QStringLiteral("Ünïcødé'); DROP TABLE Projects;--");
} // namespace

class tst_projects : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup wrap every test function, so each test starts from whatever m_f.setUp
    // prepares and seeds its own rows.
    void init() { m_f.setUp(); }
    void cleanup()
    {
        // m_group points into a window opened through the fixture, so it is cleared before
        // tearDown to keep the pointer from reaching the next test.
        m_group = nullptr;
        m_f.tearDown();
    }
    void emptyList();
    void listsProjectsWithHiddenIds();
    void addEditRemoveAsTyped();
    void removeAsksAndNoKeeps();
    void emptyNameNeedsAttention_data();
    void emptyNameNeedsAttention();
    void deleteKeysAskLikeRemove_data();
    void deleteKeysAskLikeRemove();
    void doubleClickWithoutRowDoesNothing();
    void sameNamesToldApartById();
    void failedChangeIsReported_data();
    void failedChangeIsReported();
    void storeKeepsTextExactly();

private:
    QString path() const { return m_f.path(); }
    // Reads Projects straight from the data file rather than through the group, ordered by id so
    // comparisons do not depend on list order; each row is id, name and desc as strings.
    QList<QStringList> storedProjects() const
    {
        return fixtures::rows(path(), "SELECT id, name, desc FROM Projects ORDER BY id");
    }
    // A missing row gives an empty list, so a comparison fails cleanly instead of dereferencing a
    // null item.
    QStringList listed(int row) const
    {
        QTreeWidgetItem *item = m_group->lstProjects->topLevelItem(row);
        return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList();
    }
    void openGroup();
    void editRow(int row);

    adminSession::Fixture m_f;
    ProjectsGroup *m_group = nullptr;
};

// Tests seed their rows before calling this, so the list the group shows already holds them.
void tst_projects::openGroup()
{
    m_f.startApp();
    frmSettings *w = adminSession::open(*m_f.start, adminSession::adminPass);
    QVERIFY(w);
    w->SettingsToolbarInstance->toolAdminAdmin->trigger();
    m_group = w->settingsPage->projects;
    // The title check confirms that the toolbar action brought up the projects group and not
    // another one.
    QCOMPARE(m_group->gbProjects->title(), QString("Manage projects"));
}

// Makes the row current, then clicks and double-clicks the centre of its cell as a mouse would, so
// the double-click handler finds a current item and enters edit mode.
void tst_projects::editRow(int row)
{
    QTreeWidgetItem *item = m_group->lstProjects->topLevelItem(row);
    QVERIFY(item);
    m_group->lstProjects->setCurrentItem(item);
    const QRect cell = m_group->lstProjects->visualItemRect(item);
    QTest::mouseClick(m_group->lstProjects->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(m_group->lstProjects->viewport(), Qt::LeftButton, {}, cell.center());
}

void tst_projects::emptyList()
{
    openGroup();
    QCOMPARE(m_group->lstProjects->topLevelItemCount(), 0);
    QVERIFY(!m_group->btnRemoveProj->isEnabled());
    QCOMPARE(m_group->btnAddProj->text(), QString("Add"));
    QCOMPARE(m_group->txtProjName->placeholderText(), QString("Project name"));
    QCOMPARE(m_group->txtProjDesc->placeholderText(), QString("Project description"));
    QTreeWidgetItem *header = m_group->lstProjects->headerItem();
    QCOMPARE(QStringList({header->text(0), header->text(1), header->text(2)}),
             QStringList({"Project name", "Description", ""}));
    // Column 2 carries the project id: hidden from the user, but read back to tell rows apart.
    QVERIFY(m_group->lstProjects->isColumnHidden(2));
    QCOMPARE(m_group->lstProjects->columnWidth(0), 180);
}

void tst_projects::listsProjectsWithHiddenIds()
{
    // Ids go in out of order and one description is NULL; Cellar (id 3) lists first, Roof (id 7)
    // second, and NULL shows as empty text.
    fixtures::exec(path(), "INSERT INTO Projects (id, name, desc) VALUES (7, 'Roof', 'tiles'), (3, 'Cellar', NULL)");
    openGroup();
    QCOMPARE(m_group->lstProjects->topLevelItemCount(), 2);
    QCOMPARE(listed(0), QStringList({"Cellar", "", "3"}));
    QCOMPARE(listed(1), QStringList({"Roof", "tiles", "7"}));
    // Remove follows the selection: it is enabled while a row is current and disabled again once
    // the selection is cleared.
    m_group->lstProjects->setCurrentItem(m_group->lstProjects->topLevelItem(1));
    QVERIFY(m_group->btnRemoveProj->isEnabled());
    m_group->lstProjects->clearSelection();
    QVERIFY(!m_group->btnRemoveProj->isEnabled());
}

void tst_projects::addEditRemoveAsTyped()
{
    openGroup();
    // keyClicks types the name key by key, the same way a user would; the description is set
    // directly.
    QTest::keyClicks(m_group->txtProjName, awkwardName);
    m_group->txtProjDesc->setText(awkwardDesc);
    QTest::mouseClick(m_group->btnAddProj, Qt::LeftButton);
    // The first project gets id 1 and both fields are stored unchanged; the inputs are emptied
    // after a successful add.
    QCOMPARE(storedProjects(), QList<QStringList>({{"1", awkwardName, awkwardDesc}}));
    QCOMPARE(listed(0), QStringList({awkwardName, awkwardDesc, "1"}));
    QCOMPARE(m_group->txtProjName->text(), QString());
    QCOMPARE(m_group->txtProjDesc->text(), QString());

    // A project without a description.
    m_group->txtProjName->setText("Plain");
    m_group->btnAddProj->click();
    QCOMPARE(listed(1), QStringList({"Plain", "", "2"}));

    // Edit mode: the button reads Update, editProjId holds the row's id, the fields are filled,
    // the list and Remove are locked and focus moves to the name.
    editRow(0);
    QCOMPARE(m_group->btnAddProj->text(), QString("Update"));
    QCOMPARE(m_group->editProjId(), 1);
    QCOMPARE(m_group->txtProjName->text(), awkwardName);
    QCOMPARE(m_group->txtProjDesc->text(), awkwardDesc);
    QVERIFY(!m_group->lstProjects->isEnabled());
    QVERIFY(!m_group->btnRemoveProj->isEnabled());
    QCOMPARE(m_group->window()->focusWidget(), m_group->txtProjName);

    m_group->txtProjName->setText("D'Arcy; \"renamed\"");
    m_group->txtProjDesc->setText("it's");
    // In edit mode the same button updates row 1 in place instead of adding; afterwards the group
    // is back in add mode with id 0, the list unlocked, nothing selected and empty inputs.
    m_group->btnAddProj->click();
    QCOMPARE(storedProjects(), QList<QStringList>({{"1", "D'Arcy; \"renamed\"", "it's"}, {"2", "Plain", ""}}));
    QCOMPARE(m_group->btnAddProj->text(), QString("Add"));
    QVERIFY(m_group->lstProjects->isEnabled());
    QVERIFY(m_group->lstProjects->selectedItems().isEmpty());
    QCOMPARE(m_group->editProjId(), 0);
    QCOMPARE(m_group->txtProjName->text(), QString());

    ModalDriver driver;
    // The prompt wraps the name in double quotes and leaves the quotes inside the name as they
    // are.
    driver.expectMessage("Delete?\nAre you sure you want to delete \"D'Arcy; \"renamed\"\"?", "Yes");
    m_group->lstProjects->setCurrentItem(m_group->lstProjects->topLevelItem(0));
    m_group->btnRemoveProj->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(storedProjects(), QList<QStringList>({{"2", "Plain", ""}}));
    QCOMPARE(m_group->lstProjects->topLevelItemCount(), 1);
    QVERIFY(!m_group->btnRemoveProj->isEnabled());
}

void tst_projects::removeAsksAndNoKeeps()
{
    // A TimeTracking entry refers to project 1 through its projects field.
    fixtures::exec(path(), "INSERT INTO Projects (name, desc) VALUES ('Roof', '')");
    fixtures::exec(path(), "INSERT INTO TimeTracking (emp_id, clock_in, projects) VALUES (1, '2014-12-29 08:00:00', '1;')");
    openGroup();
    m_group->lstProjects->setCurrentItem(m_group->lstProjects->topLevelItem(0));
    ModalDriver driver;
    // The first prompt is answered No, which keeps the row; the second is answered Yes, and its
    // expectation gives only the title.
    driver.expect([](QWidget *box) {
        QCOMPARE(ModalDriver::textOf(box), QString("Delete?\nAre you sure you want to delete \"Roof\"?"));
        QVERIFY(ModalDriver::press(box, "No"));
    });
    m_group->btnRemoveProj->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(storedProjects().size(), 1);

    driver.expectMessage("Delete?", "Yes");
    m_group->btnRemoveProj->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(storedProjects().size(), 0);
    // Entries keep the removed project's id.
    QCOMPARE(fixtures::scalar(path(), "SELECT projects FROM TimeTracking"), QString("1;"));
}

void tst_projects::emptyNameNeedsAttention_data()
{
    // Runs the empty-name check once while adding and once while updating.
    QTest::addColumn<bool>("editing");
    QTest::newRow("add") << false;
    QTest::newRow("update") << true;
}

void tst_projects::emptyNameNeedsAttention()
{
    QFETCH(bool, editing);
    fixtures::exec(path(), "INSERT INTO Projects (name, desc) VALUES ('Roof', 'tiles')");
    openGroup();
    if (editing)
        editRow(0);
    // With an empty name and a description, a warning appears, the store is untouched, the
    // description stays in its field and the mode does not change, so the list stays locked when
    // editing.
    m_group->txtProjName->clear();
    m_group->txtProjDesc->setText("kept");
    ModalDriver driver;
    driver.expectMessage("Attention\nYou must at least specify a name for the project.", "OK");
    m_group->btnAddProj->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(storedProjects(), QList<QStringList>({{"1", "Roof", "tiles"}}));
    QCOMPARE(m_group->txtProjDesc->text(), QString("kept"));
    QCOMPARE(m_group->btnAddProj->text(), editing ? QString("Update") : QString("Add"));
    QCOMPARE(m_group->lstProjects->isEnabled(), !editing);
}

void tst_projects::deleteKeysAskLikeRemove_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("delete") << int(Qt::Key_Delete);
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
}

void tst_projects::deleteKeysAskLikeRemove()
{
    QFETCH(int, key);
    fixtures::exec(path(), "INSERT INTO Projects (name, desc) VALUES ('Roof', 'tiles')");
    openGroup();
    ModalDriver driver;
    // Without a selection the key does nothing.
    QTest::keyClick(m_group->lstProjects, Qt::Key(key));
    // seen() lists the dialogs the driver has met; an empty list means no prompt appeared.
    QVERIFY(driver.seen().isEmpty());

    m_group->lstProjects->setCurrentItem(m_group->lstProjects->topLevelItem(0));
    driver.expectMessage("Delete?\nAre you sure you want to delete \"Roof\"?", "Yes");
    QTest::keyClick(m_group->lstProjects, Qt::Key(key));
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(storedProjects().size(), 0);
}

void tst_projects::doubleClickWithoutRowDoesNothing()
{
    fixtures::exec(path(), "INSERT INTO Projects (name, desc) VALUES ('Roof', 'tiles')");
    openGroup();
    QVERIFY(m_group->lstProjects->selectedItems().isEmpty());
    // Calls the slot directly with nothing selected; add mode and the empty form must stay as they
    // were.
    m_group->lstProjects_DoubleClick();
    QCOMPARE(m_group->btnAddProj->text(), QString("Add"));
    QVERIFY(m_group->lstProjects->isEnabled());
    QCOMPARE(m_group->txtProjName->text(), QString());
    // Below the last row, on no row at all.
    QTest::mouseClick(m_group->lstProjects->viewport(), Qt::LeftButton, {},
                      QPoint(10, m_group->lstProjects->viewport()->height() - 5));
    QTest::mouseDClick(m_group->lstProjects->viewport(), Qt::LeftButton, {},
                       QPoint(10, m_group->lstProjects->viewport()->height() - 5));
    QCOMPARE(m_group->btnAddProj->text(), QString("Add"));
}

void tst_projects::sameNamesToldApartById()
{
    // Two projects share a name, and edit mode picks the row by its id, so updating the second row
    // leaves the first one unchanged.
    fixtures::exec(path(), "INSERT INTO Projects (name, desc) VALUES ('Same', 'one'), ('Same', 'two')");
    openGroup();
    editRow(1);
    QCOMPARE(m_group->editProjId(), 2);
    QCOMPARE(m_group->txtProjDesc->text(), QString("two"));
    m_group->txtProjName->setText("Other");
    m_group->btnAddProj->click();
    QCOMPARE(storedProjects(), QList<QStringList>({{"1", "Same", "one"}, {"2", "Other", "two"}}));
}

void tst_projects::failedChangeIsReported_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("change");
    // Each row names the statement kind that the test's trigger makes fail, and the change that
    // runs into it.
    QTest::newRow("add") << "BEFORE INSERT ON Projects" << "add";
    QTest::newRow("update") << "BEFORE UPDATE ON Projects" << "update";
    QTest::newRow("remove") << "BEFORE DELETE ON Projects" << "remove";
}

void tst_projects::failedChangeIsReported()
{
    QFETCH(QString, trigger);
    QFETCH(QString, change);
    fixtures::exec(path(), "INSERT INTO Projects (name, desc) VALUES ('Roof', 'tiles')");
    // RAISE(ABORT) makes the chosen kind of statement fail, while reads still succeed.
    fixtures::exec(path(), "CREATE TRIGGER keep " + trigger + " BEGIN SELECT RAISE(ABORT, 'kept'); END");
    openGroup();
    // The reload afterwards succeeds; the failed change is reported all the same.
    ModalDriver driver;
    if (change == "add") {
        m_group->txtProjName->setText("New");
    } else if (change == "update") {
        editRow(0);
        m_group->txtProjName->setText("New");
    } else {
        m_group->lstProjects->setCurrentItem(m_group->lstProjects->topLevelItem(0));
        driver.expectMessage("Delete?", "Yes");
    }
    // In the remove case this is queued after the confirmation, so the driver expects the prompt
    // first and then the error box.
    driver.expectMessage("Database Error: 19", "OK");
    (change == "remove" ? m_group->btnRemoveProj : m_group->btnAddProj)->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // After the failure the store and the list are unchanged, and the form is reset to add mode
    // with an empty name, even when it was editing.
    QCOMPARE(storedProjects(), QList<QStringList>({{"1", "Roof", "tiles"}}));
    QCOMPARE(listed(0), QStringList({"Roof", "tiles", "1"}));
    QCOMPARE(m_group->txtProjName->text(), QString());
    QCOMPARE(m_group->btnAddProj->text(), QString("Add"));
    QVERIFY(m_group->lstProjects->isEnabled());
}

void tst_projects::storeKeepsTextExactly()
{
    // Exercises projectStore directly on the application's own connection, with no window
    // involved.
    Quorvel app;
    app.open();
    DbConnection &db = app.quorvelDB;
    // add, update and remove return a value that tests false on success, so each call is wrapped
    // in a negation.
    QVERIFY(!projectStore::add(db, awkwardName, QString()));
    QVERIFY(!projectStore::update(db, 1, awkwardName, awkwardDesc));
    // find gives a value that tests true when the id exists; id 2 was never added, so it tests
    // false.
    const auto project = projectStore::find(db, 1);
    QVERIFY(project);
    QCOMPARE(project->name, awkwardName);
    QCOMPARE(project->desc, awkwardDesc);
    QVERIFY(!projectStore::find(db, 2));
    QVERIFY(!projectStore::remove(db, 1));
    QCOMPARE(projectStore::load(db)->size(), 0);

    // Once refuse() has been called on the connection, load returns a value that tests false
    // instead of a list.
    db.refuse();
    QVERIFY(!projectStore::load(db));
}

QTEST_MAIN(tst_projects)
#include "tst_projects.moc"
