// Entries the file holds in unusual shapes and writes that fail: large ids, moments without
// seconds, huge numbers, a busy file and a damaged one, through the real window and editor.
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "data/hours.h"
#include "data/inrange.h"
#include "data/sqldatetime.h"
#include "dialogs/changedialog.h"
#include "timesheet/listcsv.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <limits>
#include <memory>

namespace {
// Reads the whole file and returns its SHA-256, or an empty array when the file cannot be opened.
// The last test uses it to show that nothing was written between two points.
QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Casts the widget the driver hands over to the entry editor. On any other widget it logs that
// widget's text and returns null, so the caller's QVERIFY fails with a hint of what came up
// instead.
changeDialog *editor(QWidget *w)
{
    auto *dialog = qobject_cast<changeDialog *>(w);
    if (!dialog)
        qWarning("expected the entry editor, saw \"%s\"", qPrintable(ModalDriver::textOf(w)));
    return dialog;
}
} // namespace

class tst_entryfaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void largeEntryIdsClockOut_data();
    void largeEntryIdsClockOut();
    void unreadableClockInStillClocksOut_data();
    void unreadableClockInStillClocksOut();
    void unreadableMomentsShowAsStored_data();
    void unreadableMomentsShowAsStored();
    void minuteFormReads();
    void momentsReadAsQtReadsThem();
    void typedBreakTooLargeIsRefused();
    void storedHugeBreakStaysInRange_data();
    void storedHugeBreakStaysInRange();
    void wholeNumbersOnlyWhenInRange_data();
    void wholeNumbersOnlyWhenInRange();
    void failedWriteKeepsTheWindow();
    void damageDuringUseIsNamed();
    void damagedListShowsWhatItCouldRead();

private:
    void reopen();

    // Each test gets a fresh temporary folder, and m_path lives inside it. Destroying the folder
    // last, in cleanup, removes the file only after everything using it is gone.
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    // A fixed "now" for the window: clock-in and clock-out write this moment, so the expected rows
    // can name it exactly.
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<frmTimestamp> m_window;
    // Answers modal dialogs in the order its expectations were queued, so each test queues its
    // handlers before the action that raises the dialogs.
    std::unique_ptr<ModalDriver> m_driver;
    QString m_path;
};

void tst_entryfaults::initTestCase()
{
    // German formats make list cells read like "30.12.14 - 08:00", so shown values differ visibly
    // from the stored "2014-12-30 08:00:00" form and from the CSV's ISO form.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_entryfaults::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->home() + "/t.qvf";
    // A new file from the current schema for every test, with one employee, id 1, who owns every
    // entry inserted below.
    fixtures::buildFromScript("current", m_path);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
    m_db = std::make_unique<DbConnection>();
    m_db->setDatabaseFile(m_path);
    // 2014-12-30 16:30:00 is the clock-out moment the expected rows name.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(16, 30, 0)));
    m_driver = std::make_unique<ModalDriver>();
    // The window is built after the file is filled so that it reads the employee; tests that
    // insert entries call reopen again.
    reopen();
}

void tst_entryfaults::cleanup()
{
    // Torn down in reverse order of dependence: the driver and window go before the connection
    // they use, and the folder with its file goes last.
    m_driver.reset();
    m_window.reset();
    m_clock.reset();
    m_db.reset();
    m_folder.reset();
}

void tst_entryfaults::reopen()
{
    // A new window reads the file as it is now, so rows inserted with fixtures::exec after the
    // previous window was built become visible.
    m_window = std::make_unique<frmTimestamp>(*m_db);
    // The unique_ptr owns the window, so it must not also delete itself when closed.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Loads employee 1's entries and settles which of clock-in and clock-out is enabled.
    m_window->initiateUser(1);
}

void tst_entryfaults::largeEntryIdsClockOut_data()
{
    QTest::addColumn<qint64>("id");
    // 2^31 + 5 no longer fits a 32-bit int.
    QTest::newRow("above 2^31") << qint64(2147483653);
    // 2^53 + 1 is the first integer a double cannot hold, so any pass through a double would turn
    // it into 2^53.
    QTest::newRow("above 2^53, odd") << qint64(9007199254740993);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
}

void tst_entryfaults::largeEntryIdsClockOut()
{
    QFETCH(qint64, id);
    fixtures::exec(m_path, "INSERT INTO TimeTracking (id, emp_id, clock_in) VALUES (?, 1, '2014-12-30 08:00:00')",
                   {id});
    reopen();
    // newestID is the open entry's id and must equal the stored id exactly, not a cut or rounded
    // one.
    QCOMPARE(m_window->newestID, id);
    QVERIFY(m_window->toolClockOut->isEnabled());
    // The clock-out action opens the editor, and accepting it unchanged writes the fixed clock as
    // clock_out.
    m_driver->expect([](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        dialog->btnOK->click();
    });
    m_window->toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    // The update must reach the row with the large id; a wrong id would leave its clock_out empty.
    QCOMPARE(fixtures::rows(m_path, "SELECT id, clock_out FROM TimeTracking"),
             QList<QStringList>({{QString::number(id), "2014-12-30 16:30:00"}}));
    QVERIFY(m_window->toolClockIn->isEnabled());
}

void tst_entryfaults::unreadableClockInStillClocksOut_data()
{
    QTest::addColumn<QString>("clockIn");
    QTest::addColumn<QString>("inField"); // what the disabled time field shows
    QTest::addColumn<QString>("hours");
    // Clock-in without seconds: the editor still shows hour and minute, and 08:00 to 16:30 minus a
    // 30-minute break gives 8 hours.
    QTest::newRow("without seconds") << "2014-12-30 08:00" << "08:00" << "8";
    // Nothing to read: the field is empty, and the entry counts no time but still the break, so
    // -0.5.
    QTest::newRow("not a moment") << "morning" << "" << "-0.5";
}

void tst_entryfaults::unreadableClockInStillClocksOut()
{
    QFETCH(QString, clockIn);
    QFETCH(QString, inField);
    QFETCH(QString, hours);
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, ?)", {clockIn});
    reopen();
    m_driver->expect([&](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        // The clock-in cannot be edited in this editor, so an unreadable clock-in must not keep
        // the employee from clocking out.
        QVERIFY(!dialog->cboIn->isEnabled());
        QCOMPARE(dialog->cboIn->currentText(), inField);
        dialog->btnOK->click();
    });
    m_window->toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    QCOMPARE(m_driver->seen().size(), 1); // no "Time format error!"
    // The stored clock-in stays as written, not rewritten into a full moment, and the accepted
    // break is the editor's 30.
    QCOMPARE(fixtures::rows(m_path, "SELECT clock_in, clock_out, break FROM TimeTracking"),
             QList<QStringList>({{clockIn, "2014-12-30 16:30:00", "30"}}));
    QCOMPARE(m_window->entries()->cell(0, TimeEntriesModel::Hours), hours);
    QVERIFY(m_window->toolClockIn->isEnabled());
}

void tst_entryfaults::unreadableMomentsShowAsStored_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("inCell");
    QTest::addColumn<QString>("outCell");
    QTest::addColumn<QString>("inCsv");
    QTest::addColumn<QString>("outCsv");
    // A moment that reads is shown in the list's German form and exported in ISO form, while one
    // that does not read is shown and exported unchanged, column by column.
    QTest::newRow("no such month out") << "2014-12-30 08:00:00" << "2014-13-45 16:00:00" << "30.12.14 - 08:00"
                                       << "2014-13-45 16:00:00" << "2014-12-30T08:00:00" << "2014-13-45 16:00:00";
    QTest::newRow("no such hour in") << "2014-12-30 24:00:00" << "2014-12-31 08:00:00" << "2014-12-30 24:00:00"
                                     << "31.12.14 - 08:00" << "2014-12-30 24:00:00" << "2014-12-31T08:00:00";
    QTest::newRow("words") << "morning" << "evening" << "morning" << "evening" << "morning" << "evening";
}

void tst_entryfaults::unreadableMomentsShowAsStored()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(QString, inCell);
    QFETCH(QString, outCell);
    QFETCH(QString, inCsv);
    QFETCH(QString, outCsv);
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES (1, ?, ?, 30)",
                   {in, out});
    reopen();
    const TimeEntriesModel *list = m_window->entries();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->cell(0, TimeEntriesModel::In), inCell);
    QCOMPARE(list->cell(0, TimeEntriesModel::Out), outCell);
    // data() for the display role must give the same text as cell(), so a view shows what the
    // model reports.
    QCOMPARE(list->data(list->index(0, TimeEntriesModel::Out)).toString(), outCell);
    // Still finished: no time counted, the break still taken.
    QCOMPARE(list->cell(0, TimeEntriesModel::Hours), QString("-0.5"));
    QVERIFY(m_window->toolClockIn->isEnabled());
    // The first CSV row is the header, so one entry gives two rows, and the entry's first two
    // fields are in and out.
    const QList<QStringList> csv = listCsv::rows(*list);
    QCOMPARE(csv.size(), 2);
    QCOMPARE(csv.at(1).mid(0, 2), QStringList({inCsv, outCsv}));
}

void tst_entryfaults::minuteFormReads()
{
    QDate date;
    QTime time;
    // The minute form without seconds is read with seconds set to 0.
    QVERIFY(sqlDateTime::parse(u"2014-12-30 08:07", date, time));
    QCOMPARE(date, QDate(2014, 12, 30));
    QCOMPARE(time, QTime(8, 7, 0));
    // Partial forms are refused: a one-digit minute, a trailing colon, a one-digit second and a
    // missing colon.
    for (const char *wrong : {"2014-12-30 08:0", "2014-12-30 08:07:", "2014-12-30 08:07:5", "2014-12-30 0807"})
        QVERIFY2(!sqlDateTime::parse(QString(wrong), date, time), wrong);
    // Each successful parse overwrites date and time; here the seconds are 9.
    QVERIFY(sqlDateTime::parse(u"2014-12-30 08:07:09", date, time));
    QCOMPARE(time, QTime(8, 7, 9));
}

void tst_entryfaults::momentsReadAsQtReadsThem()
{
    // Every day of four centuries, leap days included, and parts no calendar has.
    QDate date;
    QTime time;
    // Runs from 1899-01-01 to 2300-12-31. Each day, printed in ISO form with 23:59:58, must read
    // back to the same day and time. The range takes in 1900 and 2100 without a February 29 and
    // 2000 with one.
    for (QDate day(1899, 1, 1); day.year() < 2301; day = day.addDays(1)) {
        const QByteArray text = day.toString(Qt::ISODate).toLatin1() + " 23:59:58";
        QVERIFY2(sqlDateTime::parse(QByteArrayView(text), date, time) && date == day && time == QTime(23, 59, 58),
                 text.constData());
    }
    const struct {
        const char *text;
        QDate date;
        QTime time;
    } cases[] = {
        {"0001-01-01 00:00:00", QDate(1, 1, 1), QTime(0, 0)},
        {"9999-12-31 23:59:59", QDate(9999, 12, 31), QTime(23, 59, 59)},
        {"0000-01-01 08:00:00", QDate(), QTime(8, 0)},
        {"2015-02-29 08:00:00", QDate(), QTime(8, 0)},
        {"2000-02-30 08:00:00", QDate(), QTime(8, 0)},
        {"2014-13-01 08:00:00", QDate(), QTime(8, 0)},
        {"2014-00-10 08:00:00", QDate(), QTime(8, 0)},
        {"2014-04-31 08:00:00", QDate(), QTime(8, 0)},
        {"2014-12-00 08:00:00", QDate(), QTime(8, 0)},
        {"2014-12-30 24:00:00", QDate(2014, 12, 30), QTime()},
        {"2014-12-30 08:60:00", QDate(2014, 12, 30), QTime()},
        {"2014-12-30 08:00:60", QDate(2014, 12, 30), QTime()},
    };
    // parse may succeed only when both parts are valid, yet it still sets date and time part by
    // part. For example, "2015-02-29 08:00:00" fails with an invalid date and 08:00, and
    // "2014-12-30 24:00:00" fails with the date and an invalid time.
    for (const auto &c : cases) {
        QVERIFY2(!sqlDateTime::parse(QByteArrayView(c.text), date, time) || (c.date.isValid() && c.time.isValid()), c.text);
        QVERIFY2(date == c.date && date.isValid() == c.date.isValid(), c.text);
        QVERIFY2(time == c.time && time.isValid() == c.time.isValid(), c.text);
    }
}

void tst_entryfaults::typedBreakTooLargeIsRefused()
{
    // An open entry, so the clock-out action opens the editor.
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in) VALUES (1, '2014-12-30 08:00:00')");
    reopen();
    m_driver->expect([](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        // 1441 minutes is one more than the 1440 that the message names as the top.
        dialog->cboBreak->setCurrentText("1441");
        // Queued: the message it brings must come up in the driver's own turn.
        QMetaObject::invokeMethod(dialog->btnOK, &QAbstractButton::click, Qt::QueuedConnection);
    });
    // The range message comes up while the editor is still open, and pressing OK returns to it.
    m_driver->expect([](QWidget *w) {
        const QString text = ModalDriver::textOf(w);
        QCOMPARE(text, QString("Break out of range!\nThe break should be a whole number of minutes from 0 to "
                               "1440 (24 hours)."));
        QVERIFY(ModalDriver::press(w, "OK"));
    });
    // Back in the editor, still open, with the break as typed.
    m_driver->expect([](QWidget *w) {
        auto *dialog = editor(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->cboBreak->currentText(), QString("1441"));
        // 1440 is the bound itself and is accepted.
        dialog->cboBreak->setCurrentText("1440");
        dialog->btnOK->click();
    });
    m_window->toolClockOut->trigger();
    QUORVEL_VERIFY_DRIVER(*m_driver);
    // The break is stored in minutes, as typed.
    QCOMPARE(fixtures::scalar(m_path, "SELECT break FROM TimeTracking"), QString("1440"));
}

void tst_entryfaults::storedHugeBreakStaysInRange_data()
{
    QTest::addColumn<QString>("breakText");
    QTest::addColumn<qint64>("breaks");
    // 2000000000 / 60 = 33333333.
    const qint64 most = 2000000000 / 60; // the largest break counted, in half hours
    // A 1 followed by 300 zeros fits no integer type, and it must count as the largest break
    // rather than wrap or fail.
    QTest::newRow("301 digits") << QString("1" + QString(300, '0')) << most;
    QTest::newRow("negative, 301 digits") << QString("-1" + QString(300, '0')) << -most;
    // 999999999 minutes / 30 = 33333333.3, counted as 33333333 whole half hours, the same as the
    // limit.
    QTest::newRow("just below the limit") << QString("999999999") << qint64(33333333);
    // 30 minutes is one half hour.
    QTest::newRow("an ordinary break") << QString("30") << qint64(1);
}

void tst_entryfaults::storedHugeBreakStaysInRange()
{
    QFETCH(QString, breakText);
    QFETCH(qint64, breaks);
    // 8 hours at 2 steps per hour is 16 steps. net is those 16 minus the break steps, e.g. 16 - 1
    // = 15 for 30 minutes, and it turns negative once the break exceeds the work.
    const hours::EntrySteps steps = hours::entrySteps(8 * 3600, breakText, 2);
    QCOMPARE(steps.breaks, breaks);
    QCOMPARE(steps.net, 16 - breaks);
}

void tst_entryfaults::wholeNumbersOnlyWhenInRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fitsInt");
    QTest::addColumn<bool>("fitsInt64");
    QTest::newRow("2^31 - 1") << 2147483647.0 << true << true;
    QTest::newRow("2^31") << 2147483648.0 << false << true;
    // -2^31 itself still fits an int.
    QTest::newRow("-2^31") << -2147483648.0 << true << true;
    QTest::newRow("-2^31 - 1") << -2147483649.0 << false << true;
    // 2^63 is one past the largest qint64.
    QTest::newRow("2^63") << 9223372036854775808.0 << false << false;
    QTest::newRow("1e300") << 1e300 << false << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << false;
    // NaN and infinity fit neither type.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << false;
    // Fractions fit and are cut toward zero: -2.9 gives -2.
    QTest::newRow("-2.9") << -2.9 << true << true;
}

void tst_entryfaults::wholeNumbersOnlyWhenInRange()
{
    QFETCH(double, value);
    QFETCH(bool, fitsInt);
    QFETCH(bool, fitsInt64);
    QCOMPARE(inRange::whole<int>(value).has_value(), fitsInt);
    QCOMPARE(inRange::whole<qint64>(value).has_value(), fitsInt64);
    // When the value fits, the result must equal std::trunc of it, not a rounded value.
    if (fitsInt)
        QCOMPARE(double(*inRange::whole<int>(value)), std::trunc(value));
}

void tst_entryfaults::failedWriteKeepsTheWindow()
{
    // A finished entry on the previous day gives the window a name, a list and totals that must
    // survive the failed write.
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) "
                           "VALUES (1, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 30)");
    reopen();
    const QString name = m_window->lblName->text();
    const QString totals = m_window->lblStatus->text();
    QVERIFY(name.startsWith("Anna Berg"));

    // Another program holds the file for the whole attempt.
    {
        // A second connection, under its own name, to the same file.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(m_path);
        QVERIFY(other.open());
        // An exclusive transaction locks the file against every other connection, so the window's
        // write fails as busy.
        QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        // Started when the error is shown; read after trigger returns, it gives how long the
        // window stayed busy after the message.
        QElapsedTimer sinceOk;
        m_driver->expect([&](QWidget *w) {
            const QString text = ModalDriver::textOf(w);
            // 5 is SQLite's busy result code.
            QVERIFY2(text.startsWith("Database Error: 5"), qPrintable(text));
            QVERIFY2(text.contains("Another program is using the data file"), qPrintable(text));
            sinceOk.start();
            QVERIFY(ModalDriver::press(w, "OK"));
        });
        m_window->toolClockIn->trigger();
        const qint64 frozenMs = sinceOk.elapsed();
        QUORVEL_VERIFY_DRIVER(*m_driver);
        // Staying under the connection's busy timeout shows the window did not wait out another
        // full timeout after the message.
        QVERIFY2(frozenMs < DbConnection::busyTimeoutMs, qPrintable(QString::number(frozenMs)));
        QCOMPARE(m_window->lblName->text(), name);
        QCOMPARE(m_window->entries()->rowCount(), 1);
        QCOMPARE(m_window->lblStatus->text(), totals);
        QVERIFY(m_window->toolClockIn->isEnabled());

        // A rebuild while the file is still held keeps the last good list too.
        m_window->initiateUser(1);
        QCOMPARE(m_window->lblName->text(), name);
        QCOMPARE(m_window->entries()->rowCount(), 1);
        // The lock is released before the connection closes, and the block then destroys `other`,
        // since removeDatabase expects no QSqlDatabase of that name to be left alive.
        QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other");
    // Once the file is free the same command works.
    m_window->toolClockIn->trigger();
    QCOMPARE(m_window->entries()->rowCount(), 2);
    QVERIFY(m_window->toolClockOut->isEnabled());
}

void tst_entryfaults::damageDuringUseIsNamed()
{
    // Three finished entries, so the list holds something read before the damage.
    for (int i = 0; i < 3; ++i)
        fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out) "
                               "VALUES (1, '2014-12-29 08:00:00', '2014-12-29 16:00:00')");
    reopen();
    // Page numbers start at 1, so the table's root page begins at (root - 1) * page bytes.
    const qint64 page = fixtures::scalar(m_path, "PRAGMA page_size").toLongLong();
    const qint64 root = fixtures::scalar(m_path, "SELECT rootpage FROM sqlite_master WHERE name='TimeTracking'")
                            .toLongLong();
    {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek((root - 1) * page));
        // Overwrites the start of the table's root page so SQLite can no longer read the table.
        QCOMPARE(f.write(QByteArray(64, '\x7f')), qint64(64));
    }
    // Nothing held in memory hides the damage.
    m_db->close();
    // The first message comes from the clock-in write; 11 is SQLite's result code for a damaged
    // file.
    m_driver->expect([](QWidget *w) {
        const QString text = ModalDriver::textOf(w);
        QVERIFY2(text.startsWith("Database Error: 11"), qPrintable(text));
        QVERIFY2(text.contains("The data file is damaged"), qPrintable(text));
        QVERIFY(ModalDriver::press(w, "OK"));
    });
    // The rebuild after it meets the damage too, and says so once.
    m_driver->expectMessage("The data file is damaged.", "OK");
    m_window->toolClockIn->trigger();
    // The second message can come up after trigger returns, so the test waits until both handlers
    // have run.
    QTRY_VERIFY(m_driver->allHandled());
    QUORVEL_VERIFY_DRIVER(*m_driver);
    // The list read before the damage stays.
    QCOMPARE(m_window->entries()->rowCount(), 3);
}

void tst_entryfaults::damagedListShowsWhatItCouldRead()
{
    // A recursive query inserts 1500 equal entries of 8 hours with a 30-minute break, enough to
    // spread the table over many leaf pages.
    fixtures::exec(m_path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                           "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) "
                           "SELECT 1, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 30 FROM n");
    // One page in the middle of the entries becomes unreadable.
    const QList<QStringList> leaves = fixtures::rows(
        m_path, "SELECT pageno FROM dbstat WHERE name = 'TimeTracking' AND pagetype = 'leaf' ORDER BY path");
    // More than four leaves keeps the middle one away from both ends, so some entries lie before
    // it.
    QVERIFY(leaves.size() > 4);
    const qint64 page = fixtures::scalar(m_path, "PRAGMA page_size").toLongLong();
    {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The middle leaf's 1-based page number is turned into a byte offset.
        QVERIFY(f.seek((leaves.at(leaves.size() / 2).first().toLongLong() - 1) * page));
        QCOMPARE(f.write(QByteArray(64, '\x7f')), qint64(64));
    }
    // Taken after the damage and before any window opens the file; the end of the test compares
    // against it.
    const QByteArray before = fileDigest(m_path);
    // Closing drops anything held open, so the new window reads the damaged file from disk.
    m_db->close();

    m_driver->expect([](QWidget *w) {
        const QString text = ModalDriver::textOf(w);
        QVERIFY2(text.contains("The data file is damaged."), qPrintable(text));
        QVERIFY2(text.contains("only the entries that could still be read"), qPrintable(text));
        QVERIFY2(text.contains("Backups"), qPrintable(text));
        QVERIFY(ModalDriver::press(w, "OK"));
    });
    // The message comes up while reopen builds the window.
    reopen();
    QTRY_VERIFY(m_driver->allHandled());
    QUORVEL_VERIFY_DRIVER(*m_driver);
    // What was read before the damaged page is shown, with its totals.
    const int shown = m_window->entries()->rowCount();
    // Some entries but not all: reading stops at the damaged page.
    QVERIFY2(shown > 0 && shown < 1500, qPrintable(QString::number(shown)));
    QVERIFY2(m_window->lblStatus->text().contains(QString("Total working days: %1").arg(shown)),
             qPrintable(m_window->lblStatus->text()));
    // Half hours: each entry counts 7.5.
    const QString hours = QString::number(shown * 15 / 2) + (shown % 2 ? ".5" : "");
    QVERIFY2(m_window->lblStatus->text().startsWith("Total hours: " + hours + " "),
             qPrintable(m_window->lblStatus->text()));
    // Nothing is written to the damaged file.
    m_driver->expect([](QWidget *w) { QVERIFY(ModalDriver::press(w, "OK")); });
    m_window->toolClockIn->trigger();
    QTRY_VERIFY(m_driver->allHandled());
    // Closed so that the file on disk is final before it is hashed.
    m_db->close();
    QCOMPARE(fileDigest(m_path), before);
}

QTEST_MAIN(tst_entryfaults)
#include "tst_entryfaults.moc"
