// The start window marks who is clocked in, and keeps the marks current when anyone clocks
// in or out in a time registration window, when the start window comes to the front, and when
// another terminal changes the store while nobody touches this one.
#include "admin/employeestore.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "data/cmnfunc.h"
#include "dialogs/changedialog.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class tst_whoisin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void marksTheNewestOpenEntry();
    void newestIsTheHighestIdNotTheLatestTime();
    void clockingInAndOutUpdatesTheMarks();
    void activationReadsChangesFromElsewhere();
    void showsAnotherTerminalsChangesUntouched_data();
    void showsAnotherTerminalsChangesUntouched();

private:
    // Each name with its mark, in list order.
    QStringList marks() const;
    frmTimestamp *logIn(const QString &name);

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_window;
};

void tst_whoisin::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    const QString path = m_folder->dataFile();
    fixtures::buildFromScript("current", path);
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Cy', ?), (2, 'Anna', ?), "
                         "(3, 'Bo', ?)",
                   {cmnFunc::GenerateHash(""), cmnFunc::GenerateHash(""), cmnFunc::GenerateHash("")});
    // Bo is in; Cy once left an entry open but has clocked in and out since, so Cy is out.
    fixtures::exec(path, "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out) VALUES "
                         "(1, 3, '2026-03-02 07:00:00', NULL), (2, 1, '2026-03-01 07:00:00', ''), "
                         "(3, 1, '2026-03-02 07:00:00', '2026-03-02 08:00:00')");
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_window = std::make_unique<frmMain>(m_app->quorvelDB);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_whoisin::cleanup()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmTimestamp *>(w))
            windows << w;
    qDeleteAll(windows);
    m_window.reset();
    m_app.reset();
    m_clock.reset();
    m_folder.reset();
}

QStringList tst_whoisin::marks() const
{
    QStringList rows;
    for (int i = 0; i < m_window->lstEmployee->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_window->lstEmployee->topLevelItem(i);
        rows << row->text(frmMain::NameColumn) + ":" + row->text(frmMain::InColumn);
    }
    return rows;
}

frmTimestamp *tst_whoisin::logIn(const QString &name)
{
    const auto items = m_window->lstEmployee->findItems(name, Qt::MatchExactly, frmMain::NameColumn);
    m_window->lstEmployee->setCurrentItem(items.value(0));
    m_window->btnLogin->click();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<frmTimestamp *>(w); t && t->windowTitle().endsWith(name))
            return t;
    return nullptr;
}

void tst_whoisin::marksTheNewestOpenEntry()
{
    QCOMPARE(marks(), QStringList({"Anna:", "Bo:clocked in", "Cy:"}));
    QVERIFY(m_window->lstEmployee->isColumnHidden(frmMain::IdColumn));
    QVERIFY(!m_window->lstEmployee->isColumnHidden(frmMain::InColumn));
    QCOMPARE(m_window->lstEmployee->topLevelItem(1)->text(frmMain::IdColumn), QString("3"));
}

void tst_whoisin::newestIsTheHighestIdNotTheLatestTime()
{
    // Entries whose ids and clock-in times disagree, as after an edit of the times: Dee's
    // newest entry is open though it began before her finished one; Eve's is finished though
    // an open one began later.
    const QString path = m_folder->dataFile();
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (4, 'Dee', ?), (5, 'Eve', ?)",
                   {cmnFunc::GenerateHash(""), cmnFunc::GenerateHash("")});
    fixtures::exec(path, "INSERT INTO TimeTracking (id, emp_id, clock_in, clock_out) VALUES "
                         "(4, 4, '2026-03-02 08:00:00', '2026-03-02 08:30:00'), (5, 4, '2026-03-02 07:00:00', NULL), "
                         "(6, 5, '2026-03-02 08:00:00', NULL), (7, 5, '2026-03-02 07:00:00', '2026-03-02 07:30:00')");
    ModalDriver driver; // any question on the way fails the test instead of waiting for an answer
    m_window->updateList();
    QCOMPARE(marks(), QStringList({"Anna:", "Bo:clocked in", "Cy:", "Dee:clocked in", "Eve:"}));
    // The same state the time registration window's commands follow.
    for (const auto &[name, in] : {std::pair{"Dee", true}, std::pair{"Eve", false}}) {
        frmTimestamp *window = logIn(name);
        QVERIFY(window);
        QCOMPARE(window->toolClockOut->isEnabled(), in);
        QCOMPARE(window->toolClockIn->isEnabled(), !in);
    }
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_whoisin::clockingInAndOutUpdatesTheMarks()
{
    frmTimestamp *anna = logIn("Anna");
    QVERIFY(anna);
    QCOMPARE(m_window->lstEmployee->currentItem()->text(frmMain::NameColumn), QString("Anna"));

    anna->toolClockIn->trigger();
    QCOMPARE(marks(), QStringList({"Anna:clocked in", "Bo:clocked in", "Cy:"}));
    // Only the marks change: the name stays selected, ready for the next login.
    QCOMPARE(m_window->lstEmployee->currentItem()->text(frmMain::NameColumn), QString("Anna"));
    QVERIFY(m_window->btnLogin->isEnabled());

    m_clock->advance(3600);
    {
        ModalDriver driver;
        driver.expect([](QWidget *editor) { QVERIFY(ModalDriver::press(editor, "OK")); });
        anna->toolClockOut->trigger();
        QUORVEL_VERIFY_DRIVER(driver);
    }
    QCOMPARE(marks(), QStringList({"Anna:", "Bo:clocked in", "Cy:"}));

    // Another window, here Bo's, tells the start window as well.
    frmTimestamp *bo = logIn("Bo");
    QVERIFY(bo);
    ModalDriver second;
    second.expect([](QWidget *editor) { QVERIFY(ModalDriver::press(editor, "OK")); });
    bo->toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(second);
    QCOMPARE(marks(), QStringList({"Anna:", "Bo:", "Cy:"}));
}

void tst_whoisin::activationReadsChangesFromElsewhere()
{
    frmTimestamp *anna = logIn("Anna");
    QVERIFY(anna);
    anna->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(anna));
    // Another computer clocks Cy in and Bo out.
    fixtures::exec(m_folder->dataFile(), "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, '2026-03-02 08:30:00')");
    fixtures::exec(m_folder->dataFile(), "UPDATE TimeTracking SET clock_out='2026-03-02 08:45:00' WHERE id=1");
    QCOMPARE(marks(), QStringList({"Anna:", "Bo:clocked in", "Cy:"}));

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(marks(), QStringList({"Anna:", "Bo:", "Cy:clocked in"}));
    QCOMPARE(m_window->lstEmployee->currentItem()->text(frmMain::NameColumn), QString("Anna"));
}

void tst_whoisin::showsAnotherTerminalsChangesUntouched_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("clock-in") << "clock-in" << QStringList({"Anna:", "Bo:clocked in", "Cy:clocked in"});
    QTest::newRow("new employee") << "new employee" << QStringList({"Ann:", "Anna:", "Bo:clocked in", "Cy:"});
    QTest::newRow("employee deleted") << "employee deleted" << QStringList({"Anna:", "Cy:"});
}

void tst_whoisin::showsAnotherTerminalsChangesUntouched()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Someone has picked a name and is typing the password.
    QTest::keyClick(m_window->lstEmployee, Qt::Key_Down);
    QTest::keyClick(m_window->lstEmployee, Qt::Key_Tab);
    QTest::keyClicks(m_window->txtPassword, "sec");
    QCOMPARE(m_window->lstEmployee->currentItem()->text(frmMain::NameColumn), QString("Anna"));
    QCOMPARE(QApplication::focusWidget(), m_window->txtPassword);

    const QString store = fixtures::storeArgument(m_folder->dataFile());
    if (change == "clock-in") {
        // Another terminal, a program of its own, clocks Cy in.
        QProcess other;
        other.start(QCoreApplication::applicationDirPath() + "/quorvel_testhelper",
                    {"clockin", store, "1", "2026-03-02 08:30:00"});
        QVERIFY(other.waitForFinished(120000));
        QCOMPARE(other.exitCode(), 0);
    } else {
        // The administrator works on another terminal.
        DbConnection other;
        fixtures::useStore(other, m_folder->dataFile());
        QVERIFY(other.openOrCreate());
        const DbError error = change == "new employee" ? employeeStore::add(other, "Ann", "")
                                                       : employeeStore::remove(other, 3);
        QVERIFY(!error.isSet);
    }

    QTRY_COMPARE_WITH_TIMEOUT(marks(), expected, 15000);
    const QList<QTreeWidgetItem *> selected = m_window->lstEmployee->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->text(frmMain::NameColumn), QString("Anna"));
    QCOMPARE(m_window->txtPassword->text(), QString("sec"));
    QVERIFY(m_window->txtPassword->isEnabled());
    QCOMPARE(QApplication::focusWidget(), m_window->txtPassword);
}

QTEST_MAIN(tst_whoisin)
#include "tst_whoisin.moc"
