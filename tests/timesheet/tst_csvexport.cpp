// Comma-separated exports: the writer's quoting, a round trip through a spreadsheet-style
// reader, and the time registration window's "Export list as CSV..." command.
#include "clock/frmtimestamp.h"
#include "data/dbconnection.h"
#include "shell/menurouter.h"
#include "timesheet/csvtext.h"

#include "support/csvreader.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <memory>

namespace {
// While it lives, this process may write no file beyond `bytes`; such a write fails instead
// of ending the process.
class FileSizeLimit {
public:
    // Lowers only the soft limit and keeps the hard one. SIGXFSZ is ignored because by default it
    // ends the process; with it ignored, a write past the limit fails with an error.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the old handler, so no write can pass the lowered limit while
    // SIGXFSZ has its default again.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};
} // namespace

class tst_csvexport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void field_data();
    void field();
    void documentBytes();
    void roundTrip();
    void unwritableFileKeepsOldContent();
    void windowExportsListAsShown_data();
    void windowExportsListAsShown();
    void windowRefusesEmptyList();

private:
    // Answers the save dialog with the file `path`.
    void answerSave(ModalDriver &driver, const QString &path);

    // Made fresh in init and dropped in cleanup, so each test function gets its own home, data
    // file and, on the server run, its own database.
    std::unique_ptr<TempDataFolder> m_folder;
    QString m_path;
};

void tst_csvexport::initTestCase()
{
    // German is the default locale, yet the expected 7.5, 7.75 and ISO dates below use points and
    // dashes, so the export must not follow the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_csvexport::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
}

void tst_csvexport::cleanup()
{
    m_folder.reset();
}

void tst_csvexport::field_data()
{
    // Quoting applies to fields holding a comma, quote, LF or CR, with inner quotes doubled. Text
    // starting with =, +, @, - or a tab gets a leading apostrophe, while -2.5 and +3 read as
    // numbers and stay unchanged.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Alpha" << "Alpha";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks kept") << " a b " << " a b ";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quotes doubled") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\r\nb" << "\"a\r\nb\"";
    QTest::newRow("umlaut") << "Müller" << "Müller";
    QTest::newRow("formula") << "=1+2" << "'=1+2";
    // The apostrophe comes first: =SUM(A1,A2) becomes '=SUM(A1,A2), which holds a comma and is
    // then quoted whole.
    QTest::newRow("formula with comma") << "=SUM(A1,A2)" << "\"'=SUM(A1,A2)\"";
    QTest::newRow("plus text") << "+call" << "'+call";
    QTest::newRow("at") << "@cmd" << "'@cmd";
    QTest::newRow("minus text") << "-x" << "'-x";
    QTest::newRow("tab") << "\tx" << "'\tx";
    QTest::newRow("negative number") << "-2.5" << "-2.5";
    QTest::newRow("positive sign number") << "+3" << "+3";
    QTest::newRow("date") << "2014-12-30T08:00:00" << "2014-12-30T08:00:00";
}

void tst_csvexport::field()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(csv::field(text), written);
}

void tst_csvexport::documentBytes()
{
    const QByteArray bytes = csv::document({{"Name", "Hours"}, {"Anna, B.", "7.5"}, {"", ""}});
    // A UTF-8 byte order mark leads, every row ends in CR LF, and a row of two empty fields is a
    // lone comma.
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBFName,Hours\r\n\"Anna, B.\",7.5\r\n,\r\n"));
    // Even no rows still give the byte order mark.
    QCOMPARE(csv::document({}), QByteArray("\xEF\xBB\xBF"));
}

void tst_csvexport::roundTrip()
{
    // Rows with quotes, commas, LF and CR LF inside one field, and fields that are only a quote or
    // only a comma, must all read back unchanged.
    const QList<QStringList> rows{
        {"Id", "Comment", "Hours"},
        {"1", "Met \"Alpha\", then\nwrote the report\r\non two lines", "7.5"},
        {"2", "", "-2.5"},
        {"3", "\"", ","},
    };
    const QString file = m_folder->home() + "/round.csv";
    QString error;
    QVERIFY2(csv::writeFile(file, csv::document(rows), &error), qPrintable(error));
    bool ok = false;
    QCOMPARE(csvReader::readFile(file, &ok), rows);
    QVERIFY(ok);
}

void tst_csvexport::unwritableFileKeepsOldContent()
{
    QString error;
    // A folder that does not exist makes the write fail with a message.
    QVERIFY(!csv::writeFile(m_folder->home() + "/no such folder/x.csv", "a", &error));
    QVERIFY(!error.isEmpty());

    // An earlier export stays whole when the new one cannot be written: here no file may grow
    // beyond a few bytes, as on a disk that fills up, which no permission stops.
    const QString path = m_folder->home() + "/Entries.csv";
    const QByteArray old = "Date,Hours\r\n29.12.2014,8\r\n";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), qint64(old.size()));
    }
    error.clear();
    {
        // The limit equals the old file's size, so the 64 KiB write must fail.
        FileSizeLimit limit(old.size());
        QVERIFY(!csv::writeFile(path, QByteArray(64 * 1024, 'x'), &error));
    }
    QVERIFY(!error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // Only the old file may be listed; any leftover from the failed write would match this pattern
    // too.
    QCOMPARE(QDir(m_folder->home()).entryList({"Entries.csv*"}, QDir::Files | QDir::Hidden),
             QStringList{"Entries.csv"});
}

void tst_csvexport::answerSave(ModalDriver &driver, const QString &path)
{
    // The driver runs this on the next modal dialog. It must be a save dialog offering only CSV
    // and proposing Entries.csv; the given path replaces that name.
    driver.expect([path](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(chooser->nameFilters(), QStringList{"CSV file (*.csv)"});
        auto *field = chooser->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(field);
        QCOMPARE(field->text(), QString("Entries.csv"));
        field->setText(path);
        QVERIFY(ModalDriver::press(dialog, "Save"));
    });
}

void tst_csvexport::windowExportsListAsShown_data()
{
    QTest::addColumn<QString>("command"); // menu item or drop-down entry
    QTest::addColumn<QString>("mode");    // radio button
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("cell");
    // Anna's hours run 08:00 to 16:10 minus 30 minutes, which is 7 h 40 min or about 7.67; with
    // the rounding setting '4' made below, the list shows 7.75.
    const QString both = "Filed in: Alpha, Beta. Met \"Alpha\", then\nwrote it";
    QTest::newRow("menu, both") << "exportCsvItem" << "rbBoth" << "Projects and comments" << both;
    QTest::newRow("drop-down, both") << "exportCsvMenu" << "rbBoth" << "Projects and comments" << both;
    QTest::newRow("menu, projects") << "exportCsvItem" << "rbProjects" << "Projects" << "Filed in: Alpha, Beta. ";
    QTest::newRow("menu, comments") << "exportCsvItem" << "rbDescription" << "Comments"
                                    << "Met \"Alpha\", then\nwrote it";
}

void tst_csvexport::windowExportsListAsShown()
{
    QFETCH(QString, command);
    QFETCH(QString, mode);
    QFETCH(QString, heading);
    QFETCH(QString, cell);
    fixtures::exec(m_path, "UPDATE Settings SET value='4' WHERE setting='rounding'");
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna', ''), (2, 'Bo', '')");
    // Project ids 3 and 5 rather than 1 and 2, so the names in the cell must come from the stored
    // ids.
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (3, 'Alpha'), (5, 'Beta')");
    const QString insert = "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc, projects) "
                           "VALUES (?, ?, ?, ?, ?, ?)";
    fixtures::exec(m_path, insert, {1, "2014-12-30 08:00:00", "2014-12-30 16:10:00", 30,
                                    "Met \"Alpha\", then\nwrote it", "3;5;"});
    // Bo's entry must not appear in Anna's export.
    fixtures::exec(m_path, insert, {2, "2014-12-30 09:00:00", "2014-12-30 10:00:00", 0, "Bo's", {}});
    // An open entry with no clock_out, break or comment; it exports as 0 hours with empty cells.
    fixtures::exec(m_path, insert, {1, "2014-12-31 07:30:00", {}, {}, {}, {}});

    DbConnection db;
    fixtures::useStore(db, m_path);
    frmTimestamp window(db);
    // The window lives on the stack, so it must not delete itself when closed.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(1);
    window.show();
    auto *radio = window.findChild<QRadioButton *>(mode);
    QVERIFY(radio);
    // The chosen radio button decides the last column's heading and content.
    radio->click();

    ModalDriver driver;
    // No extension is typed here; the file read back below is anna.csv.
    answerSave(driver, m_folder->home() + "/anna"); // the extension is added
    if (command == "exportCsvItem") {
        QAction *item = menuItem(window.menuBar(), command);
        QVERIFY(item);
        QCOMPARE(item->text(), QString("Export list as CSV..."));
        MenuRouter::of(window.menuBar())->refresh();
        QVERIFY(item->isEnabled());
        item->trigger();
    } else {
        QAction *entry = window.findChild<QAction *>(command);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString("Export list as CSV..."));
        entry->trigger();
    }
    QUORVEL_VERIFY_DRIVER(driver);

    bool ok = false;
    const QList<QStringList> rows = csvReader::readFile(m_folder->home() + "/anna.csv", &ok);
    QVERIFY(ok);
    // Rows follow the list, oldest first, with only employee 1's entries and the last heading
    // depending on the mode.
    const QList<QStringList> expected{
        {"In", "Out", "Hours", "Break", heading},
        {"2014-12-30T08:00:00", "2014-12-30T16:10:00", "7.75", "30", cell},
        {"2014-12-31T07:30:00", "", "0", "", ""},
    };
    QCOMPARE(rows, expected);
}

void tst_csvexport::windowRefusesEmptyList()
{
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna', '')");
    DbConnection db;
    fixtures::useStore(db, m_path);
    frmTimestamp window(db);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(1);
    window.show();
    ModalDriver driver;
    // Anna has no entries, so the command must show only this message.
    driver.expectMessage("The list is empty.", "OK");
    MenuRouter::of(window.menuBar())->refresh();
    menuItem(window.menuBar(), "exportCsvItem")->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    // Exactly one dialog was seen, so no save dialog followed the message.
    QCOMPARE(driver.seen().size(), 1);
}

QTEST_MAIN(tst_csvexport)
#include "tst_csvexport.moc"
