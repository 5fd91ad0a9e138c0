// The edit history's table: made in every file at the current revision (new, upgraded or
// already current), never in a file of a revision this program does not know, and harmless
// to a copy of the program that does not know it.
#include "app/quorvel.h"
#include "data/cmnfunc.h"
#include "data/datafile.h"
#include "data/schema.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The same digest helper: SHA-256 of the file's bytes, or an empty array when the file cannot be
// read.
QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Joins each sqlite_master entry on EntryHistory as "type:name", sorted by name and separated by
// spaces. A file without the table gives an empty string, and the table plus its emp_id index give
// expectedParts.
QString historyParts(const QString &path)
{
    QStringList parts;
    for (const QStringList &row : fixtures::rows(path, "SELECT type, name FROM sqlite_master "
                                                       "WHERE tbl_name='EntryHistory' ORDER BY name"))
        parts << row.join(u':');
    return parts.join(u' ');
}

// Sorting by name puts "EntryHistory" before "EntryHistory_emp_id", which is why the table comes
// first here.
const QString expectedParts = "table:EntryHistory index:EntryHistory_emp_id";
} // namespace

class tst_historytable : public QObject {
    Q_OBJECT
private slots:
    void madeAtCurrentRevision_data();
    void madeAtCurrentRevision();
    void newerRevisionStaysUntouched();
    void olderCopyUsesFileWithHistory();
};

void tst_historytable::madeAtCurrentRevision_data()
{
    QTest::addColumn<QString>("fixture"); // empty: a new file
    // Number of boxes the start shows: 2 for a new file, 1 for an upgrade, 0 for a file already
    // current.
    QTest::addColumn<int>("messages");
    QTest::newRow("new file") << "" << 2;
    QTest::newRow("initial layout") << "initial" << 1;
    QTest::newRow("revision 1") << "rev1" << 1;
    QTest::newRow("current revision") << "current" << 0;
}

void tst_historytable::madeAtCurrentRevision()
{
    QFETCH(QString, fixture);
    QFETCH(int, messages);
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    const QString path = folder.dataFile();
    if (!fixture.isEmpty()) {
        fixtures::buildFromScript(fixture, path);
        // None of the fixtures holds any part of the history before the start.
        QCOMPARE(historyParts(path), QString());
    }
    ModalDriver driver;
    for (int i = 0; i < messages; ++i)
        driver.expect([](QWidget *dialog) { QVERIFY(ModalDriver::press(dialog, "OK")); });
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), messages);
    QCOMPARE(cmnFunc::getDbVersion(app.quorvelDB), QString("2"));
    app.close();
    // Every case ends with the table and its index, and the table is empty.
    QCOMPARE(historyParts(path), expectedParts);
    QCOMPARE(fixtures::scalar(path, "SELECT COUNT(*) FROM EntryHistory"), QString("0"));

    // Once there, a later start leaves the file as it is, records included.
    fixtures::exec(path, "INSERT INTO EntryHistory (entry_id, emp_id, changed_at, changed_by, action) "
                         "VALUES (1, 1, '2014-12-30 16:00:00', 'employee', 'edit')");
    // The digest is taken with a record in place, so a later start that recreated or emptied the
    // table would change the bytes.
    const QByteArray before = fileDigest(path);
    Quorvel again;
    QVERIFY(again.open());
    again.close();
    QCOMPARE(fileDigest(path), before);
}

void tst_historytable::newerRevisionStaysUntouched()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    // A revision-3 file must not gain the table.
    fixtures::buildFromScript("rev3", folder.dataFile());
    const QByteArray before = fileDigest(folder.dataFile());
    ModalDriver driver;
    Quorvel app;
    QVERIFY(app.open());
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(driver.seen().isEmpty());
    app.close();
    QCOMPARE(fileDigest(folder.dataFile()), before);
    // The digest alone would show any change; this also names the missing history parts directly.
    QCOMPARE(historyParts(folder.dataFile()), QString());
}

void tst_historytable::olderCopyUsesFileWithHistory()
{
    TempDataFolder folder;
    QDir().mkpath(folder.dataFolder());
    const QString path = folder.dataFile();
    // The current fixture plus one start, so the file holds the history table before the older
    // copy uses it.
    fixtures::buildFromScript("current", path);
    {
        Quorvel app;
        QVERIFY(app.open());
        app.close();
    }
    QCOMPARE(historyParts(path), expectedParts);
    fixtures::exec(path, "INSERT INTO EntryHistory (entry_id, emp_id, changed_at, changed_by, action) "
                         "VALUES (9, 1, '2014-12-30 16:00:00', 'employee', 'edit')");
    // A snapshot of the history that the older copy's statements must leave exactly as it is.
    const QList<QStringList> history = fixtures::rows(path, "SELECT * FROM EntryHistory");

    // A copy without the history judges a file by the tables it knows and by the revision,
    // and then runs its statements as they are; the extra table stays out of its way.
    DbConnection older;
    // The connection is pointed straight at the file, without the app's open step.
    older.setDatabaseFile(path);
    // inspect still judges the file as Own: an extra table does not make a file foreign.
    QCOMPARE(dataFile::inspect(older).verdict, dataFile::Inspection::Own);
    QCOMPARE(cmnFunc::getDbVersion(older), schema::currentRevision);
    // Creating the emp_id index must succeed even though the file already has one.
    older.execute(older.statements().createEmpIdIndex);
    QVERIFY(!older.error().isSet);
    // One employee's whole life cycle: created, clocked in, clocked out, edited, then entries and
    // employee deleted.
    for (const char *statement : {
             "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')",
             "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, '2014-12-30 08:00:05')",
             "UPDATE 'TimeTracking' SET clock_out='2014-12-30 16:10:05', break='30', desc='Meeting', projects='' WHERE id=1",
             "UPDATE 'TimeTracking' SET desc='Edited', clock_in='2014-12-30 08:00:05', clock_out='2014-12-30 16:00:47', "
             "break='30', projects='' WHERE id=1",
             "DELETE FROM 'TimeTracking' WHERE emp_id=1",
             "DELETE FROM 'Employees' WHERE id='1'",
         }) {
        older.execute(statement);
        QVERIFY2(!older.error().isSet, statement);
    }
    older.close();
    // The history rows are unchanged, so none of these statements added to or removed from
    // EntryHistory.
    QCOMPARE(fixtures::rows(path, "SELECT * FROM EntryHistory"), history);
}

QTEST_MAIN(tst_historytable)
#include "tst_historytable.moc"
