// Employees whose ids no 32-bit number holds: logging in at the start window, clocking in,
// the who-is-in mark, and editing and deleting them on the users page.
#include "admin/userspage.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/cmnfunc.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// Each data row adds one employee with a large id to the store init builds, then takes that
// employee through the start window, the time registration window and the users page, all on one
// connection.
class tst_largeemployeeids : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void logInClockInEditAndDelete_data();
    void logInClockInEditAndDelete();

private:
    QList<frmTimestamp *> openTimestampWindows() const;

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
    QString m_path;
};

// Every test starts from a fresh folder with a store at the current layout, so rows from one data
// row never reach the next.
void tst_largeemployeeids::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    // A neighbour with an ordinary id, whose entry must stay untouched throughout.
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ?)",
                   {cmnFunc::GenerateHash("")});
    // The closed entry gives the neighbour a TimeTracking row that the later delete must leave in
    // place.
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out) "
                           "VALUES (1, '2014-12-29 08:00:00', '2014-12-29 16:00:00')");
    // The clock is fixed, so the clock-in written later carries exactly 2014-12-30 08:15:00.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(8, 15, 0)));
}

void tst_largeemployeeids::cleanup()
{
    // Windows left open by a failed check are deleted before the clock and folder they rely on go.
    qDeleteAll(openTimestampWindows());
    m_clock.reset();
    m_folder.reset();
}

// Collects every top-level widget that is a time registration window, since login opens them
// without the test holding a pointer to them.
QList<frmTimestamp *> tst_largeemployeeids::openTimestampWindows() const
{
    QList<frmTimestamp *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<frmTimestamp *>(w))
            windows << t;
    return windows;
}

void tst_largeemployeeids::logInClockInEditAndDelete_data()
{
    QTest::addColumn<qint64>("id");
    // 2147483653 is 2^31 + 5, past what a signed 32-bit int holds.
    QTest::newRow("above 2^31") << qint64(2147483653);
    // 2^53 + 1: a double rounds it to 2^53, so any pass through a double would show an id one
    // lower.
    QTest::newRow("above 2^53, odd") << qint64(9007199254740993);
}

void tst_largeemployeeids::logInClockInEditAndDelete()
{
    QFETCH(qint64, id);
    // Every check below compares against these full decimal digits, so a truncated or rounded id
    // shows up as a mismatch.
    const QString idText = QString::number(id);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (?, 'Bo Lind', ?)",
                   {id, cmnFunc::GenerateHash("Secret")});

    Quorvel app;
    QVERIFY(app.open());
    // The windows login opens use this connection: they go before it does.
    const auto closeWindows = qScopeGuard([this] { qDeleteAll(openTimestampWindows()); });
    frmMain start(app.quorvelDB);
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    const auto items = start.lstEmployee->findItems("Bo Lind", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    start.lstEmployee->setCurrentItem(items.first());
    QTest::keyClicks(start.txtPassword, "Secret");
    ModalDriver driver;
    QTest::mouseClick(start.btnLogin, Qt::LeftButton);
    QUORVEL_VERIFY_DRIVER(driver);

    const QList<frmTimestamp *> windows = openTimestampWindows();
    QCOMPARE(windows.size(), 1);
    frmTimestamp *window = windows.first();
    // The window holds the id as given, not cut to 32 bits.
    QCOMPARE(window->userID, id);
    QCOMPARE(window->windowTitle(), QString("Time Registration for Bo Lind"));
    QCOMPARE(window->lblName->text(), "Bo Lind - Id: " + idText);
    QCOMPARE(window->entries()->rowCount(), 0);

    // Clocking in stores one open row for the large id, and no message is expected.
    window->toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::rows(m_path, "SELECT emp_id, clock_in FROM TimeTracking WHERE clock_out IS NULL"),
             QList<QStringList>({{idText, "2014-12-30 08:15:00"}}));
    QCOMPARE(window->entries()->rowCount(), 1);
    QVERIFY(window->toolClockOut->isEnabled());
    // Only the large id's row in the start window gets the mark; the neighbour with id 1 stays
    // unmarked.
    QCOMPARE(items.first()->text(frmMain::InColumn), QString("clocked in"));
    const auto anna = start.lstEmployee->findItems("Anna Berg", Qt::MatchExactly);
    QCOMPARE(anna.size(), 1);
    QCOMPARE(anna.first()->text(frmMain::InColumn), QString());

    UsersPage page(app.quorvelDB);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // loadUsers fills the list from the store and must report success before any row is looked up.
    QVERIFY(page.loadUsers());
    // Finds the row by its name in column 1 anew on each call; column 0 holds the id as text.
    const auto row = [&page] {
        const auto found = page.lstUsers->findItems("Bo Lind", Qt::MatchExactly, 1);
        return found.isEmpty() ? nullptr : found.first();
    };
    QVERIFY(row());
    QCOMPARE(row()->text(0), idText);
    const QPoint pos = page.lstUsers->visualItemRect(row()).center();
    QTest::mouseClick(page.lstUsers->viewport(), Qt::LeftButton, {}, pos);
    // The single click selects the row, and the double click opens it for editing, which turns the
    // add button into Update.
    QTest::mouseDClick(page.lstUsers->viewport(), Qt::LeftButton, {}, pos);
    QCOMPARE(page.txtName->text(), QString("Bo Lind"));
    QCOMPARE(page.btnAdd->text(), QString("Update"));
    page.txtName->setText("Bo Lindqvist");
    page.btnAdd->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // ORDER BY id puts 1 before the large id; the update changed only the name and kept the id.
    QCOMPARE(fixtures::rows(m_path, "SELECT id, fullname FROM Employees ORDER BY id"),
             QList<QStringList>({{"1", "Anna Berg"}, {idText, "Bo Lindqvist"}}));

    const auto edited = page.lstUsers->findItems("Bo Lindqvist", Qt::MatchExactly, 1);
    QCOMPARE(edited.size(), 1);
    page.lstUsers->setCurrentItem(edited.first());
    // The delete asks for confirmation, and the driver answers Yes to that exact text.
    driver.expectMessage("Delete?\nAre you sure you want to delete Bo Lindqvist?", "Yes");
    page.btnDelete->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // Deleting the employee also removed its clock-in row, while the neighbour's employee row and
    // entry remain.
    QCOMPARE(fixtures::rows(m_path, "SELECT id FROM Employees"), QList<QStringList>({{"1"}}));
    QCOMPARE(fixtures::rows(m_path, "SELECT emp_id, clock_in FROM TimeTracking"),
             QList<QStringList>({{"1", "2014-12-29 08:00:00"}}));
}

QTEST_MAIN(tst_largeemployeeids)
#include "tst_largeemployeeids.moc"
