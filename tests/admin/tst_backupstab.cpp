// The Backups tab of the administration window: the list, "Back up now", and restoring a
// copy after a question, never under an open time registration window.
#include "adminsession.h"

#include "admin/backupstab.h"
#include "admin/officepage.h"
#include "admin/userspage.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/backups.h"
#include "data/dbconnection.h"

#include "../data/fulldisk.h"

#include "support/fixedclock.h"

#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

using namespace adminSession;

// Each test starts from a fresh fixture and a clock frozen at one moment, so backup names, which
// carry the clock's time to the second, can be compared as literal strings.
class tst_backupstab : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsNewestFirst();
    void backUpNowAddsOne();
    void restoreAsksThenBringsBackTheData();
    void restoreRefusedUnderTimeRegistrationWindow();
    void restoreOnAFullDiskSaysSo();
    void anotherCopyIsToldOfTheRestore();

private:
    // Returns null when the password gate does not admit, so every caller checks the result with
    // QVERIFY before touching the tab.
    BackupsTab *openTab();
    // Reads one column from the top-level rows in display order, so a whole listing, order
    // included, is checked in a single comparison.
    QStringList column(QTreeWidget *list, int column) const;
    void addEmployee(const QString &name)
    {
        // Writes straight into the data file with an empty password, so open windows only see the
        // row once they read the file again.
        fixtures::exec(f.path(), "INSERT INTO Employees (fullname, password) VALUES (?, '')", {name});
    }
    // Makes a backup through a separate connection on the fixture's file, independent of any
    // running window; tests check its ok flag and file name.
    backups::Made backUp()
    {
        DbConnection db;
        db.setDatabaseFile(f.path());
        return backups::make(db);
    }

    Fixture f;
    // Held by pointer so that cleanup can drop it and init can build a new one at the same fixed
    // time.
    std::unique_ptr<FixedClock> m_clock;
};

void tst_backupstab::init()
{
    f.setUp();
    // This time reappears in the expected names: 11:30:05 gives the suffix 113005.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 13), QTime(11, 30, 5)));
}

void tst_backupstab::cleanup()
{
    f.tearDown();
    m_clock.reset();
}

BackupsTab *tst_backupstab::openTab()
{
    f.startApp();
    frmSettings *w = open(*f.start, adminPass);
    if (!w)
        return nullptr;
    // The backups tab lives on the Office page, so that page is shown before the tab is returned.
    w->SettingsToolbarInstance->toolAdminOffice->trigger();
    return w->officePage->backups;
}

QStringList tst_backupstab::column(QTreeWidget *list, int column) const
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

void tst_backupstab::listsNewestFirst()
{
    QVERIFY(backUp().ok);
    // One hour later the second backup is named 123005 and must be listed above the 113005 one,
    // although it was made last.
    m_clock->advance(3600);
    const backups::Made newer = backUp();
    QVERIFY(newer.ok);
    BackupsTab *tab = openTab();
    QVERIFY(tab);
    // The expected texts use the default locale in short format, so the comparison does not depend
    // on the machine's language.
    const QLocale locale;
    QCOMPARE(column(tab->lstBackups, 0),
             QStringList({locale.toString(QDateTime(QDate(2026, 12, 13), QTime(12, 30, 5)), QLocale::ShortFormat),
                          locale.toString(QDateTime(QDate(2026, 12, 13), QTime(11, 30, 5)), QLocale::ShortFormat)}));
    QCOMPARE(column(tab->lstBackups, 2),
             QStringList({"quorvel-2026-12-13-123005.qvf", "quorvel-2026-12-13-113005.qvf"}));
    // The size comes from the file on disk and is formatted with the same locale call, so column 1
    // is checked against the real byte count.
    const qint64 size = QFileInfo(backups::folderFor(f.path()) + "/" + newer.name).size();
    QCOMPARE(tab->lstBackups->topLevelItem(0)->text(1), locale.formattedDataSize(size));
    // With no row selected Restore stays disabled; selecting any row, here the older one, enables
    // it.
    QVERIFY(!tab->btnRestore->isEnabled());
    tab->lstBackups->setCurrentItem(tab->lstBackups->topLevelItem(1));
    QVERIFY(tab->btnRestore->isEnabled());
}

void tst_backupstab::backUpNowAddsOne()
{
    BackupsTab *tab = openTab();
    QVERIFY(tab);
    QCOMPARE(tab->lstBackups->topLevelItemCount(), 0);
    tab->btnBackupNow->click();
    // Nothing advanced the clock, so the new copy carries the starting time, 113005.
    QCOMPARE(column(tab->lstBackups, 2), QStringList{"quorvel-2026-12-13-113005.qvf"});
    const QString copy = backups::folderFor(f.path()) + "/quorvel-2026-12-13-113005.qvf";
    // The copy is a readable data file that holds the fixture's one employee.
    QCOMPARE(fixtures::scalar(copy, "SELECT fullname FROM Employees"), QString("Anna"));
}

void tst_backupstab::restoreAsksThenBringsBackTheData()
{
    // The backup holds only Anna; Bert is added afterwards, so a restore must remove him.
    const backups::Made old = backUp();
    QVERIFY(old.ok);
    addEmployee("Bert");
    // The 60 seconds give the safety copy made during the restore its own name, 113105, distinct
    // from the old backup's 113005.
    m_clock->advance(60);
    BackupsTab *tab = openTab();
    QVERIFY(tab);
    // The question quotes the row's own time text, so the expectation reads it from the list
    // instead of rebuilding it.
    const QString when = tab->lstBackups->topLevelItem(0)->text(0);
    tab->lstBackups->setCurrentItem(tab->lstBackups->topLevelItem(0));

    ModalDriver driver;
    // Queues a check of the confirmation dialog, which must name both the backup's time and its
    // file, then presses the given button.
    const auto question = [&](const QString &button) {
        driver.expect([&, button](QWidget *dialog) {
            const QString text = ModalDriver::textOf(dialog);
            QVERIFY2(text.contains("Restore the backup of " + when + "?"), qPrintable(text));
            QVERIFY2(text.contains(old.name), qPrintable(text));
            QVERIFY(ModalDriver::press(dialog, button));
        });
    };
    // Cancelling must change nothing: Bert stays and no safety copy appears.
    question("Cancel");
    tab->btnRestore->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::scalar(f.path(), "SELECT COUNT(*) FROM Employees"), QString("2"));
    QCOMPARE(backups::list(f.path()).size(), 1);

    question("Restore");
    // After confirming, a success message follows the question; the driver answers both in the
    // order they were queued.
    driver.expectMessage("The backup of " + when + " was restored.", "OK");
    tab->btnRestore->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::rows(f.path(), "SELECT fullname FROM Employees"), QList<QStringList>{{"Anna"}});
    // The data as it was is kept, and every window shows the restored data.
    QCOMPARE(column(tab->lstBackups, 2), QStringList({"quorvel-2026-12-13-113105.qvf", old.name}));
    // The safety copy still counts both employees, which is the data as it stood just before the
    // restore.
    const QString safety = backups::folderFor(f.path()) + "/quorvel-2026-12-13-113105.qvf";
    QCOMPARE(fixtures::scalar(safety, "SELECT COUNT(*) FROM Employees"), QString("2"));
    QCOMPARE(column(frmSettings::instance()->usersPage->lstUsers, 1), QStringList{"Anna"});
    QCOMPARE(column(f.start->lstEmployee, 0), QStringList{"Anna"});
}

void tst_backupstab::restoreRefusedUnderTimeRegistrationWindow()
{
    QVERIFY(backUp().ok);
    addEmployee("Bert");
    BackupsTab *tab = openTab();
    QVERIFY(tab);
    // WA_DeleteOnClose is cleared so that closing the window later leaves the unique_ptr as its
    // only owner.
    auto timestamp = std::make_unique<frmTimestamp>(f.app->quorvelDB);
    timestamp->setAttribute(Qt::WA_DeleteOnClose, false);
    timestamp->initiateUser(1);
    timestamp->show();
    tab->lstBackups->setCurrentItem(tab->lstBackups->topLevelItem(0));

    ModalDriver driver;
    driver.expectMessage("Close every time registration window first.", "OK");
    tab->btnRestore->click();
    QUORVEL_VERIFY_DRIVER(driver);
    // Only the refusal appears; the confirmation question is never reached.
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(fixtures::scalar(f.path(), "SELECT COUNT(*) FROM Employees"), QString("2"));
    // No safety copy was made either, so the refusal comes before any file is touched.
    QCOMPARE(backups::list(f.path()).size(), 1);

    // Once it is closed, the restore goes ahead.
    timestamp->close();
    // With no registration window open the usual question appears; the success message is matched
    // by its ending only.
    driver.expect([](QWidget *dialog) { QVERIFY(ModalDriver::press(dialog, "Restore")); });
    driver.expectMessage("was restored.", "OK");
    tab->btnRestore->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::scalar(f.path(), "SELECT COUNT(*) FROM Employees"), QString("1"));
}

void tst_backupstab::restoreOnAFullDiskSaysSo()
{
    QVERIFY(backUp().ok);
    addEmployee("Bert");
    BackupsTab *tab = openTab();
    QVERIFY(tab);
    tab->lstBackups->setCurrentItem(tab->lstBackups->topLevelItem(0));

    ModalDriver driver;
    driver.expect([](QWidget *dialog) { QVERIFY(ModalDriver::press(dialog, "Restore")); });
    driver.expect([](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.contains("the data file is unchanged"), qPrintable(text));
        QVERIFY2(text.contains("The disk is full."), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    {
        // FullDisk only lasts for this block, so the restore fails while the click runs and the
        // disk is writable again for the checks below.
        FullDisk full;
        tab->btnRestore->click();
    }
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::scalar(f.path(), "SELECT COUNT(*) FROM Employees"), QString("2"));
    // Hidden files included, the data file's folder holds only the data file, so the failed
    // restore left nothing beside it.
    QCOMPARE(QDir(QFileInfo(f.path()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(f.path()).fileName()});
}

void tst_backupstab::anotherCopyIsToldOfTheRestore()
{
    QVERIFY(backUp().ok);
    // The backup has no time entries; this row exists only in the live file.
    fixtures::exec(f.path(), "INSERT INTO TimeTracking (emp_id, clock_in, clock_out) "
                             "VALUES (1, '2026-12-12 08:00:00', '2026-12-12 16:00:00')");
    // Another copy of Quorvel on the same file, with Anna's window open there.
    DbConnection other;
    // A second connection on the same file stands for another running copy of the app.
    other.setDatabaseFile(f.path());
    frmTimestamp window(other);
    // The window lives on the stack, so closing must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(1);
    QCOMPARE(window.entries()->rowCount(), 1);

    BackupsTab *tab = openTab();
    QVERIFY(tab);
    tab->lstBackups->setCurrentItem(tab->lstBackups->topLevelItem(0));
    ModalDriver driver;
    driver.expect([](QWidget *dialog) { QVERIFY(ModalDriver::press(dialog, "Restore")); });
    driver.expectMessage("was restored.", "OK");
    // The restore runs on the app's own connection; the other connection is not told at this
    // moment.
    tab->btnRestore->click();
    QUORVEL_VERIFY_DRIVER(driver);

    // Its next write meets the restored file: it says so and reads that file from then on.
    driver.expect([](QWidget *dialog) {
        const QString text = ModalDriver::textOf(dialog);
        QVERIFY2(text.contains("replaced by a restore"), qPrintable(text));
        QVERIFY2(!text.contains("can only be read"), qPrintable(text));
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    // The first write after the restore meets the replaced file: the window reports it and reloads
    // instead of clocking in, so its rows drop to 0.
    window.toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(window.entries()->rowCount(), 0);
    QCOMPARE(fixtures::scalar(f.path(), "SELECT COUNT(*) FROM TimeTracking"), QString("0"));
    // The next clock-in goes to the restored file.
    window.toolClockIn->trigger();
    // Only the second clock-in is written, and it goes into the restored file.
    QCOMPARE(window.entries()->rowCount(), 1);
    QCOMPARE(fixtures::scalar(f.path(), "SELECT COUNT(*) FROM TimeTracking"), QString("1"));
}

QTEST_MAIN(tst_backupstab)
#include "tst_backupstab.moc"
