// Every write the program makes, met by every way the data file can refuse it: held by a
// second copy, only readable, no room for the journal, a full disk. Each time the person is
// told in words what happened, nothing crashes and the file keeps its complete old state.
#include "admin/projectsgroup.h"
#include "admin/settingspage.h"
#include "admin/userspage.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/backups.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/dbfault.h"
#include "dialogs/changedialog.h"

#include "../data/fulldisk.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

#include <memory>

namespace {
// Each value is one write a person can make from the time-clock window, the users page, the
// projects group or the settings page.
enum class Write {
    ClockIn, ClockOut, Edit, Password, NewPeriod,
    EmployeeAdd, EmployeeUpdate, EmployeeDelete,
    ProjectAdd, ProjectUpdate, ProjectRemove,
    GeneralSetting, AdminPassword,
};
// Each way the data file refuses a write. The test crosses every write with every fault.
enum class Fault { Locked, ReadOnlyFile, NoJournal, DiskFull };

// The admin password is stored as a hash in Settings at setup, and it is typed back as the old
// password when the admin password is changed.
const QString adminPass = QStringLiteral("Admin1");

// Everything the file holds, table by table.
QList<QStringList> contents(const QString &path)
{
    QList<QStringList> all;
    // Each table's rows are preceded by its query as a header row, and every query is ordered, so
    // the comparison does not depend on the order rows are returned in.
    for (const char *sql : {"SELECT * FROM Employees ORDER BY id", "SELECT * FROM TimeTracking ORDER BY id",
                            "SELECT * FROM Projects ORDER BY id", "SELECT * FROM Settings ORDER BY setting"})
        all << QStringList{QString::fromLatin1(sql)} << fixtures::rows(path, QString::fromLatin1(sql));
    return all;
}

// Answers whatever the program asks the way a person doing `write` would.
void answerAll(ModalDriver &driver, Write write)
{
    // Only the admin-password change is given a known old password. For the other writes the old
    // password is empty, which matches the employees' stored hash of an empty password.
    const QString oldPassword = write == Write::AdminPassword ? adminPass : QString();
    // Eight identical expectations are queued, one for each dialog a write raises, answered in the
    // order the dialogs appear.
    for (int i = 0; i < 8; ++i) {
        driver.expect([oldPassword](QWidget *w) {
            // The entry editor gets fixed text and is confirmed with OK.
            if (auto *editor = qobject_cast<changeDialog *>(w)) {
                editor->txtInput->setPlainText(QStringLiteral("edited"));
                editor->btnOK->click();
                return;
            }
            auto *field = w->findChild<QLineEdit *>(QStringLiteral("inputField"));
            auto *question = w->findChild<QLabel *>(QStringLiteral("lblMessage"));
            // A question that mentions "old" gets the old password. Any other password question
            // gets "n3w", so a new password and its repetition agree.
            if (field && question) {
                field->setText(question->text().contains(QStringLiteral("old")) ? oldPassword
                                                                               : QStringLiteral("n3w"));
                QVERIFY(ModalDriver::press(w, QStringLiteral("OK")));
                return;
            }
            const QString text = ModalDriver::textOf(w);
            // Confirmation questions are answered Yes so the write goes ahead and meets the fault.
            // Every other message, including the error reports, is closed with OK.
            const bool asks = text.contains(QStringLiteral("Delete?")) || text.contains(QStringLiteral("Are you sure"));
            QVERIFY2(ModalDriver::press(w, asks ? QStringLiteral("Yes") : QStringLiteral("OK")), qPrintable(text));
        });
    }
}

// Selects the first item whose text in the given column matches exactly. If there is none, the
// failed QVERIFY returns from pick only, but the failure is still recorded for the test.
void pick(QTreeWidget *list, const QString &text, int column)
{
    const auto items = list->findItems(text, Qt::MatchExactly, column);
    QVERIFY(!items.isEmpty());
    list->setCurrentItem(items.first());
    items.first()->setSelected(true);
}
} // namespace
// Registering the enums lets them be used as QTest data columns.
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Fault)

class tst_writefaults : public QObject {
    Q_OBJECT
private slots:
    void refusedWriteIsNamedAndChangesNothing_data();
    void refusedWriteIsNamedAndChangesNothing();
};

// 13 writes times 4 faults gives 52 rows, each named "write, fault".
void tst_writefaults::refusedWriteIsNamedAndChangesNothing_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<Fault>("fault");
    const QList<QPair<const char *, Write>> writes = {
        {"clock in", Write::ClockIn},           {"clock out", Write::ClockOut},
        {"edit", Write::Edit},                  {"password", Write::Password},
        {"new period", Write::NewPeriod},       {"employee add", Write::EmployeeAdd},
        {"employee update", Write::EmployeeUpdate}, {"employee delete", Write::EmployeeDelete},
        {"project add", Write::ProjectAdd},     {"project update", Write::ProjectUpdate},
        {"project remove", Write::ProjectRemove}, {"general setting", Write::GeneralSetting},
        {"admin password", Write::AdminPassword},
    };
    const QList<QPair<const char *, Fault>> faults = {
        {"locked", Fault::Locked}, {"read-only file", Fault::ReadOnlyFile},
        {"no journal", Fault::NoJournal}, {"disk full", Fault::DiskFull},
    };
    // Faults form the outer loop, so rows are grouped by fault.
    for (const auto &[faultName, fault] : faults) {
        for (const auto &[writeName, write] : writes)
            QTest::addRow("%s, %s", writeName, faultName) << write << fault;
    }
}

void tst_writefaults::refusedWriteIsNamedAndChangesNothing()
{
    QFETCH(Write, write);
    QFETCH(Fault, fault);
    TempDataFolder folder;
    const QString path = folder.home() + "/t.qvf";
    fixtures::buildFromScript("current", path);
    const QString noPassword = cmnFunc::GenerateHash(QString());
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna', ?), (2, 'Bert', ?)",
                   {noPassword, noPassword});
    // Anna has one closed entry and Bert one open entry (a NULL clock_out). That is why clocking
    // out is done as Bert, and why either user sees exactly one row.
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES "
                         "(1, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 30), (2, '2014-12-30 08:00:00', NULL, 0)");
    fixtures::exec(path, "INSERT INTO Projects (id, name, desc) VALUES (1, 'Alpha', 'first')");
    fixtures::exec(path, "UPDATE Settings SET value=? WHERE setting='password'", {cmnFunc::GenerateHash(adminPass)});
    DbConnection db;
    db.setDatabaseFile(path);
    // The window or page the person works in, as it stands before the file refuses.
    std::unique_ptr<frmTimestamp> timestamp;
    std::unique_ptr<UsersPage> users;
    std::unique_ptr<ProjectsGroup> projects;
    std::unique_ptr<SettingsPage> settings;
    switch (write) {
    case Write::ClockIn: case Write::ClockOut: case Write::Edit: case Write::Password: case Write::NewPeriod:
        timestamp = std::make_unique<frmTimestamp>(db);
        // With delete-on-close turned off, the unique_ptr stays the only owner. If the window were
        // closed during the write, Qt would otherwise delete it and the reset below would delete
        // it a second time.
        timestamp->setAttribute(Qt::WA_DeleteOnClose, false);
        // Clocking out needs the employee with the open entry, which is id 2; every other
        // timestamp write uses Anna, id 1.
        timestamp->initiateUser(write == Write::ClockOut ? 2 : 1);
        timestamp->show();
        QCOMPARE(timestamp->entries()->rowCount(), 1);
        break;
    case Write::EmployeeAdd: case Write::EmployeeUpdate: case Write::EmployeeDelete:
        users = std::make_unique<UsersPage>(db);
        users->loadUsers();
        users->show();
        QCOMPARE(users->lstUsers->topLevelItemCount(), 2);
        break;
    case Write::ProjectAdd: case Write::ProjectUpdate: case Write::ProjectRemove:
        projects = std::make_unique<ProjectsGroup>(db);
        projects->loadProjects();
        projects->show();
        break;
    case Write::GeneralSetting: case Write::AdminPassword:
        settings = std::make_unique<SettingsPage>(db);
        settings->loadGeneralSettings();
        settings->finishOpening();
        settings->show();
        break;
    }
    // Double-clicking Anna loads her into the form, and the button caption changes to "Update", so
    // the click below updates her instead of adding a new employee.
    if (write == Write::EmployeeUpdate) {
        pick(users->lstUsers, "Anna", 1);
        users->lstUsers_DoubleClick();
        QCOMPARE(users->btnAdd->text(), QString("Update"));
    }
    if (write == Write::ProjectUpdate) {
        pick(projects->lstProjects, "Alpha", 0);
        projects->lstProjects_DoubleClick();
        QCOMPARE(projects->btnAddProj->text(), QString("Update"));
    }

    // Opening the page may store what it shows; that is the state to keep.
    const QList<QStringList> before = contents(path);

    // The file refuses from here on.
    std::unique_ptr<FullDisk> fullDisk;
    // The expected cause stays empty for the missing-journal fault, so those messages are checked
    // only for carrying the cause of their own code.
    QString expectedCause;
    switch (fault) {
    case Fault::Locked: {
        // A second connection opens the same file and holds an exclusive transaction until the
        // teardown closes it, so every write from the test's connection meets the lock.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        expectedCause = dbFault::cause(5);
        break;
    }
    case Fault::ReadOnlyFile:
        // The file is made readable only. Closing the connection makes the next opening see the
        // new permissions.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Permissions do not stop root; a read-only opening stands in for them there.
        if (::geteuid() == 0)
            db.makeReadOnly();
        else
            db.close();
        expectedCause = dbFault::cause(8);
        break;
    case Fault::NoJournal:
        // Where the journal would be created, something that cannot be one: a folder that
        // cannot be written has the same effect, but not for root.
        QVERIFY(QDir().mkpath(path + "-journal/x"));
        // mkpath creates a folder at the journal's path, along with a subfolder inside it.
        break;
    case Fault::DiskFull:
        // The full disk stays in place until fullDisk is reset during the teardown.
        fullDisk = std::make_unique<FullDisk>();
        db.close(); // the next opening goes through the full disk
        expectedCause = dbFault::cause(13);
        break;
    }

    ModalDriver driver(30000);
    // The answers are queued before the write is triggered, so each dialog the write raises finds
    // one waiting.
    answerAll(driver, write);
    switch (write) {
    case Write::ClockIn:
        timestamp->toolClockIn->trigger();
        break;
    case Write::ClockOut:
        timestamp->toolClockOut->trigger();
        break;
    case Write::Edit:
        timestamp->lstTimeTracking->selectRow(0);
        timestamp->lstTimeTracking_DoubleClick();
        break;
    case Write::Password:
        timestamp->changePassword();
        break;
    case Write::NewPeriod:
        timestamp->newPeriod();
        break;
    case Write::EmployeeAdd:
        users->txtName->setText("Carl");
        users->btnAdd->click();
        break;
    case Write::EmployeeUpdate:
        users->txtName->setText("Anna Maria");
        users->btnAdd->click();
        break;
    case Write::EmployeeDelete:
        pick(users->lstUsers, "Anna", 1);
        users->btnDelete->click();
        break;
    case Write::ProjectAdd:
        projects->txtProjName->setText("Beta");
        projects->btnAddProj->click();
        break;
    case Write::ProjectUpdate:
        projects->txtProjName->setText("Alpha 2");
        projects->btnAddProj->click();
        break;
    case Write::ProjectRemove:
        pick(projects->lstProjects, "Alpha", 0);
        projects->btnRemoveProj->click();
        break;
    case Write::GeneralSetting:
        settings->chkAllowEdit->click();
        break;
    case Write::AdminPassword:
        settings->btnChangeAdmin->click();
        break;
    }
    // Check failures raised inside the callbacks are collected by the driver and reported here
    // together.
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));

    // Told, in words: every database error shown carries its cause. A destructive write
    // stops earlier, at the backup that must come first; that refusal names its cause too.
    static const QRegularExpression codeForm("Database Error: (\\d+)");
    // DotMatchesEverything lets the text span several lines, and the $ anchor takes the
    // parenthesised number at the very end; for example, "...could not be made ... (13)" captures
    // 13.
    static const QRegularExpression backupForm("backup that comes first could not be made.*\\((\\d+)\\)$",
                                               QRegularExpression::DotMatchesEverythingOption);
    int reported = 0;
    for (const QString &text : driver.seen()) {
        if (const QRegularExpressionMatch refused = backupForm.match(text); refused.hasMatch()) {
            ++reported;
            // Rebuilds an error carrying the captured code, so the expected backup-failure text
            // can be produced and compared.
            const DbError error{true, refused.captured(1).toInt(), {}};
            QVERIFY2(text.contains(backups::failureCause(error, path)), qPrintable(text));
            continue;
        }
        const QRegularExpressionMatch match = codeForm.match(text);
        if (!match.hasMatch())
            continue;
        ++reported;
        // Each reported code is mapped to its cause. An empty cause fails the test, so every code
        // that is shown must have a known cause.
        const QString cause = dbFault::cause(match.captured(1).toInt());
        QVERIFY2(!cause.isEmpty() && text.contains(cause), qPrintable(text));
        // When the fault has one known cause, each database error message must also carry that
        // cause.
        if (!expectedCause.isEmpty())
            QVERIFY2(text.contains(expectedCause), qPrintable(text));
    }
    // At least one refusal must have been reported; otherwise the test prints every message the
    // driver saw.
    QVERIFY2(reported >= 1, qPrintable(driver.seen().join(" | ")));

    // Nothing half done: once the fault is gone the file holds exactly what it held.
    timestamp.reset();
    users.reset();
    projects.reset();
    settings.reset();
    db.close();
    fullDisk.reset();
    if (QSqlDatabase::contains("other")) {
        // Passing false fetches the connection without opening it; closing it ends the exclusive
        // transaction without committing, and only then is the connection removed.
        QSqlDatabase::database("other", false).close();
        QSqlDatabase::removeDatabase("other");
    }
    // The journal folder is removed and write permission is restored before the file is opened
    // again for the integrity check and the content comparison.
    QDir(path + "-journal").removeRecursively();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(fixtures::scalar(path, "PRAGMA integrity_check"), QString("ok"));
    QCOMPARE(contents(path), before);
}

QTEST_MAIN(tst_writefaults)
#include "tst_writefaults.moc"
