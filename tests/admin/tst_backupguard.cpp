// The changes that remove or rewrite data make a copy of the data file first, and do not run
// when none can be made.
#include "admin/userspage.h"
#include "app/quorvel.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/backups.h"
#include "data/cmnfunc.h"
#include "shell/menurouter.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
// SHA-256 of the whole file, or empty when it cannot be opened. Comparing digests shows the file
// was not touched at all.
QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Stands where the backups folder belongs, so no folder can be made there, whoever runs.
void blockBackups(const QString &dataFile)
{
    QFile f(backups::folderFor(dataFile));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("in the way");
}

// The refusal dialog's text is matched as a substring.
const QString noBackup = QStringLiteral("Nothing was changed: the backup that comes first could not be made.");
} // namespace

class tst_backupguard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void destructiveActionsBackUpFirst_data();
    void destructiveActionsBackUpFirst();
    void upgradeBacksUpTheOldLayout();
    void upgradeWithoutBackupLeavesTheFile();
    void newFileIsNotBackedUp();

private:
    QString path() const { return m_folder->dataFile(); }
    QString annasEntries(const QString &file) const
    {
        return fixtures::scalar(file, "SELECT group_concat(clock_in, ',') FROM TimeTracking WHERE emp_id=1");
    }

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
};

void tst_backupguard::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    // Each test gets a fixed clock; cleanup releases it before the temporary folder goes.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
}

void tst_backupguard::cleanup()
{
    m_clock.reset();
    m_folder.reset();
}

void tst_backupguard::destructiveActionsBackUpFirst_data()
{
    QTest::addColumn<bool>("deleteEmployee"); // otherwise Anna starts a new period
    QTest::addColumn<bool>("backupPossible");
    // Each destructive action runs once with a backup possible and once without.
    QTest::newRow("new period") << false << true;
    QTest::newRow("new period, no backup") << false << false;
    QTest::newRow("delete employee") << true << true;
    QTest::newRow("delete employee, no backup") << true << false;
}

void tst_backupguard::destructiveActionsBackUpFirst()
{
    QFETCH(bool, deleteEmployee);
    QFETCH(bool, backupPossible);
    fixtures::buildFromScript("current", path());
    fixtures::exec(path(), "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna', ?)",
                   {cmnFunc::GenerateHash("")});
    fixtures::exec(path(), "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES "
                           "(1, '2026-12-01 08:00:00', '2026-12-01 16:00:00', 30), "
                           "(1, '2026-12-02 08:00:00', '2026-12-02 16:00:00', 30)");
    Quorvel app;
    QVERIFY(app.open());
    // Blocked after opening, so only the action's own backup attempt fails.
    if (!backupPossible)
        blockBackups(path());
    // Taken after the block is in place, this is the baseline for the refused cases.
    const QByteArray before = fileDigest(path());
    const QString entries = "2026-12-01 08:00:00,2026-12-02 08:00:00";

    ModalDriver driver;
    std::unique_ptr<frmTimestamp> window;
    std::unique_ptr<UsersPage> page;
    if (deleteEmployee) {
        page = std::make_unique<UsersPage>(app.quorvelDB);
        page->show();
        QVERIFY(page->loadUsers());
        page->lstUsers->setCurrentItem(page->lstUsers->topLevelItem(0));
        driver.expectMessage("Delete?", "Yes");
    } else {
        window = std::make_unique<frmTimestamp>(app.quorvelDB);
        // The window outlives its close, so its entries can still be counted afterwards.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->initiateUser(1);
        driver.expectMessage("Are you sure you want to start a new time period?", "Yes");
    }
    // In the refused cases a second dialog follows the confirmation. It has to give the reason and
    // name the backups folder in native separators.
    if (!backupPossible) {
        driver.expect([&](QWidget *dialog) {
            const QString text = ModalDriver::textOf(dialog);
            QVERIFY2(text.contains(noBackup), qPrintable(text));
            QVERIFY2(text.contains(QDir::toNativeSeparators(backups::folderFor(path()))), qPrintable(text));
            QVERIFY(ModalDriver::press(dialog, "OK"));
        });
    }
    if (deleteEmployee)
        page->btnDelete->click();
    else
        menuItem(window->menuBar(), "newPeriodItem")->trigger();
    QUORVEL_VERIFY_DRIVER(driver);

    if (!backupPossible) {
        // Closing first lets the digest cover everything the connection would have written.
        app.close();
        QCOMPARE(fileDigest(path()), before);
        QCOMPARE(backups::list(path()).size(), 0);
        // The open window still lists both entries, or the page still lists Anna.
        if (window)
            QCOMPARE(window->entries()->rowCount(), 2);
        else
            QCOMPARE(page->lstUsers->topLevelItemCount(), 1);
        return;
    }
    // group_concat over no rows gives NULL, which the fixture shows as this text, so Anna has no
    // entries left.
    QCOMPARE(annasEntries(path()), QString("<NULL>"));
    // A new period keeps Anna; deleting her leaves no employee.
    QCOMPARE(fixtures::scalar(path(), "SELECT COUNT(*) FROM Employees"), QString(deleteEmployee ? "0" : "1"));
    const QList<backups::Backup> made = backups::list(path());
    // Exactly one copy is made, and it holds the data as it was before the action.
    QCOMPARE(made.size(), 1);
    const QString copy = backups::folderFor(path()) + "/" + made.first().name;
    QCOMPARE(annasEntries(copy), entries);
    QCOMPARE(fixtures::scalar(copy, "SELECT fullname FROM Employees WHERE id=1"), QString("Anna"));
}

void tst_backupguard::upgradeBacksUpTheOldLayout()
{
    fixtures::buildFromScript("rev1", path());
    // The layout is captured before the program opens and upgrades the file.
    const QList<QStringList> layout = fixtures::rows(path(), "SELECT type, name, sql FROM sqlite_master ORDER BY name");
    ModalDriver driver;
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    QVERIFY(app.open());
    app.close();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("2"));
    app.close();

    const QList<backups::Backup> made = backups::list(path());
    QCOMPARE(made.size(), 1);
    const QString copy = backups::folderFor(path()) + "/" + made.first().name;
    // The copy keeps the old layout and version 1, so it was made before the upgrade changed
    // anything.
    QCOMPARE(fixtures::rows(copy, "SELECT type, name, sql FROM sqlite_master ORDER BY name"), layout);
    QCOMPARE(fixtures::scalar(copy, "SELECT value FROM Settings WHERE setting='dbVersion'"), QString("1"));
    QCOMPARE(annasEntries(copy), QString("2014-12-29 08:00:00"));

    // A second start has nothing to upgrade and makes no copy.
    Quorvel again;
    QVERIFY(again.open());
    again.close();
    QCOMPARE(backups::list(path()).size(), 1);
}

void tst_backupguard::upgradeWithoutBackupLeavesTheFile()
{
    fixtures::buildFromScript("rev1", path());
    // Blocked before opening, so the upgrade's own backup is what fails.
    blockBackups(path());
    const QByteArray before = fileDigest(path());
    ModalDriver driver;
    driver.expect([](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.contains(noBackup), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    Quorvel app;
    QVERIFY(app.open());
    app.close();
    QUORVEL_VERIFY_DRIVER(driver);
    // Only the refusal dialog appears; the upgrade's success message does not.
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(fileDigest(path()), before);
}

void tst_backupguard::newFileIsNotBackedUp()
{
    // No data file is built: opening creates one and then upgrades it, and both messages are
    // expected in that order.
    ModalDriver driver;
    driver.expectMessage("New Quorvel File created successfully!", "OK");
    driver.expectMessage("Database updated to newest version.", "OK");
    Quorvel app;
    QVERIFY(app.open());
    app.close();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("2"));
    app.close();
    // Not even the backups folder exists, so a newly created file gets no copy.
    QVERIFY(!QFileInfo::exists(backups::folderFor(path())));
}

QTEST_MAIN(tst_backupguard)
#include "tst_backupguard.moc"
