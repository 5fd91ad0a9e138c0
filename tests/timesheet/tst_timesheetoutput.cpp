// The time sheet command: its refusals, the print-or-save question and its return after a
// save, the saved file, and the temporary file the preview prints from.
#include "sheetdata.h"

#include "app/quorvel.h"
#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "timesheet/frmprintprev.h"
#include "timesheet/timesheetcommand.h"

#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {
// The print-or-save question; expectMessage matches message boxes by this text.
const QString question = QStringLiteral("Do you want to print or save the time sheet?");
constexpr int previewTimeout = 120000; // the engine's first start under the sanitizers

// Reads a whole file; "<unreadable>" in place of its contents makes a missing file fail the
// comparison with a readable value.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Answers the preview: checks what it shows, then closes it.
ModalDriver::Handler closePreview(QString *shownUrl)
{
    // Fails unless the dialog is the preview, waits up to previewTimeout for its print button to
    // be enabled, records the page's url, then presses Cancel.
    return [shownUrl](QWidget *dialog) {
        auto *preview = qobject_cast<frmPrintPrev *>(dialog);
        QVERIFY2(preview, qPrintable(ModalDriver::textOf(dialog)));
        QTRY_VERIFY_WITH_TIMEOUT(preview->btnPrint->isEnabled(), previewTimeout);
        *shownUrl = preview->wbPrintpage->property("url").toUrl().toString();
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Cancel")));
    };
}
} // namespace

// Tests TimesheetOutput, the command behind toolTimecard_Click, with ModalDriver answering each
// modal dialog in the expected order and a stub in place of the file chooser.
class tst_timesheetoutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void finishedLastRowIsEnough();
    void questionReturnsAfterEverySave();
    void saveReplacesExistingFile();
    void failedSaveEndsCommand();
    void printsFromTemporaryFile();
    void printWithoutTemporaryFileShowsNoPreview();
    void saveDialog();

private:
    // Loads employee 1 into the model and records the mode so command() builds with the same one.
    void load(ShowMode mode = {true, true});
    timesheet::TimesheetOutput command(QStringList *chosen = nullptr);

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    // Shown parent window for the command; the file chooser stub checks it is the one passed on.
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<TimeEntriesModel> m_entries;
    QString m_path;
    ShowMode m_mode;
    QStringList m_answers; // what the file chooser answers, in turn
};

void tst_timesheetoutput::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_timesheetoutput::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    // The data file lives in the temporary home folder as "t.qvf".
    m_path = m_folder->home() + QStringLiteral("/t.qvf");
    sheetdata::build(m_path);
    m_db = std::make_unique<DbConnection>();
    m_db->setDatabaseFile(m_path);
    m_window = std::make_unique<QWidget>();
    m_window->show();
    m_entries = std::make_unique<TimeEntriesModel>();
    // Cleared so answers left over from an earlier test never answer this one.
    m_answers.clear();
}

void tst_timesheetoutput::cleanup()
{
    // Parts are released in reverse order of creation, the folder last.
    m_entries.reset();
    m_window.reset();
    m_db.reset();
    m_folder.reset();
}

void tst_timesheetoutput::load(ShowMode mode)
{
    m_mode = mode;
    sheetdata::load(*m_db, 1, mode, *m_entries);
}

timesheet::TimesheetOutput tst_timesheetoutput::command(QStringList *chosen)
{
    // Built for employee 1 over the test's window, connection, model and recorded mode.
    timesheet::TimesheetOutput output(m_window.get(), *m_db, *m_entries, 1, m_mode);
    // No real file dialog opens: each call notes whether the command passed the test window as
    // parent and takes the next queued answer, or an empty one once the queue is used up.
    output.setFileChooser([this, chosen](QWidget *window) {
        if (chosen)
            chosen->append(window == m_window.get() ? QStringLiteral("asked") : QStringLiteral("wrong parent"));
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    });
    return output;
}

void tst_timesheetoutput::refusals_data()
{
    QTest::addColumn<bool>("entries");
    QTest::addColumn<QString>("message");
    // One refusal for an empty list and one for an open last row.
    QTest::newRow("empty list")
        << false
        << "The time sheet is currently empty.\nCannot continue before you have something to print or save.";
    QTest::newRow("clocked in, earlier rows finished")
        << true
        << "Cannot print or save when you are clocked in.\n"
           "You have not clocked out yet. You have to clock out before you continue.";
}

void tst_timesheetoutput::refusals()
{
    QFETCH(bool, entries);
    QFETCH(QString, message);
    if (entries)
        sheetdata::addSampleEntries(m_path); // the last one is open
    load();
    // Three rows with the sample entries, none without.
    QCOMPARE(m_entries->rowCount(), entries ? 3 : 0);
    ModalDriver driver;
    driver.expect([message](QWidget *dialog) {
        QCOMPARE(ModalDriver::textOf(dialog), message);
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("OK")));
    });
    QStringList chosen;
    command(&chosen).toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    // Only the refusal is shown: no question, no file chooser call, and no temporary print file
    // left behind.
    QCOMPARE(driver.seen().size(), 1);
    QVERIFY(chosen.isEmpty());
    QVERIFY(!QFile::exists(timesheet::TimesheetOutput::temporaryFile()));
}

void tst_timesheetoutput::finishedLastRowIsEnough()
{
    // The first entry is open and the second finished; the command goes on to the question, so
    // only the last row is checked for clocking out.
    sheetdata::addEntry(m_path, QStringLiteral("2014-12-29 08:00:00"), {}, {});
    sheetdata::addEntry(m_path, QStringLiteral("2014-12-30 08:00:00"), QStringLiteral("2014-12-30 16:00:00"), 30);
    load();
    ModalDriver driver;
    // The question offers Print as default plus an informative text; Save is chosen, and the empty
    // answer from the stub counts as a cancelled save.
    driver.expect([](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->text(), question);
        QCOMPARE(box->informativeText(),
                 QStringLiteral("It is recommended that you do both. Always save or print a local copy for yourself."));
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Print..."));
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Save...")));
    });
    // After the cancelled save the question returns, and Cancel ends the command.
    driver.expectMessage(question, QStringLiteral("Cancel"));
    QStringList chosen;
    command(&chosen).toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    // The chooser was asked once, with the test window as parent.
    QCOMPARE(chosen, QStringList{QStringLiteral("asked")});
}

void tst_timesheetoutput::questionReturnsAfterEverySave()
{
    sheetdata::addEntry(m_path, QStringLiteral("2014-12-29 08:00:00"), QStringLiteral("2014-12-29 16:10:00"), 30,
                        QStringLiteral("Counted"), QStringLiteral("1;"));
    load();
    const QString saved = m_folder->home() + QStringLiteral("/mine.html");
    m_answers = {saved, QString()}; // a save, then a cancelled save
    QString shownUrl;
    // Twice the preview wait, since the preview starts within this run.
    ModalDriver driver(2 * previewTimeout);
    driver.expectMessage(question, QStringLiteral("Save..."));
    driver.expectMessage(question, QStringLiteral("Save..."));
    // After two saves the question returns once more; Print opens the preview, and after it closes
    // no further dialog is expected.
    driver.expectMessage(question, QStringLiteral("Print..."));
    driver.expect(closePreview(&shownUrl));
    QStringList chosen;
    command(&chosen).toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    // One chooser call per Save, the second answered empty.
    QCOMPARE(chosen.size(), 2);

    // The saved file and the printed one hold the same document, and nothing else.
    const QByteArray document = sheetdata::golden(QStringLiteral("one-day.html")).toUtf8();
    QCOMPARE(contents(saved), document);
    const QString temporary = timesheet::TimesheetOutput::temporaryFile();
    // The temporary file has a fixed name in the application's data folder.
    QCOMPARE(temporary, Quorvel::dataFolder() + QStringLiteral("/temp_timesheet.html"));
    QCOMPARE(contents(temporary), document);
    // The preview shows the temporary file as a local file url.
    QCOMPARE(shownUrl, QUrl::fromLocalFile(temporary).toString());
}

void tst_timesheetoutput::saveReplacesExistingFile()
{
    sheetdata::addEntry(m_path, QStringLiteral("2014-12-29 08:00:00"), QStringLiteral("2014-12-29 16:10:00"), 30,
                        QStringLiteral("Counted"), QStringLiteral("1;"));
    load();
    const QString saved = m_folder->home() + QStringLiteral("/old.html");
    {
        QFile old(saved);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 100000 bytes, far longer than the document, so any old bytes left after the save would
        // show at its end.
        old.write(QByteArray(100000, 'x'));
    }
    m_answers = {saved};
    ModalDriver driver;
    driver.expectMessage(question, QStringLiteral("Save..."));
    driver.expectMessage(question, QStringLiteral("Cancel"));
    command().toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    const QByteArray written = contents(saved);
    QCOMPARE(written, sheetdata::golden(QStringLiteral("one-day.html")).toUtf8());
    QVERIFY(written.endsWith("</table></body></html>"));
    // The saved file is UTF-8 without a byte order mark.
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
}

void tst_timesheetoutput::failedSaveEndsCommand()
{
    sheetdata::addEntry(m_path, QStringLiteral("2014-12-29 08:00:00"), QStringLiteral("2014-12-29 16:00:00"), 30);
    load();
    // A path inside folders that do not exist, so writing the file fails.
    m_answers = {m_folder->home() + QStringLiteral("/no/such/folder/sheet.html")};
    ModalDriver driver;
    driver.expectMessage(question, QStringLiteral("Save..."));
    driver.expect([](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(ModalDriver::textOf(dialog), QStringLiteral("An error occured!\nYour file were not exported."));
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("OK")));
    });
    command().toolTimecard_Click();
    // No question after the error: the driver fails on any further dialog.
    QUORVEL_VERIFY_DRIVER(driver);
    // Exactly two dialogs: the question and the warning.
    QCOMPARE(driver.seen().size(), 2);
}

void tst_timesheetoutput::printsFromTemporaryFile()
{
    sheetdata::addEntry(m_path, QStringLiteral("2014-12-29 08:00:00"), QStringLiteral("2014-12-29 16:10:00"), 30,
                        QStringLiteral("Counted"), QStringLiteral("1;"));
    load();
    QString shownUrl;
    ModalDriver driver(2 * previewTimeout);
    driver.expectMessage(question, QStringLiteral("Print..."));
    driver.expect(closePreview(&shownUrl));
    command().toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    const QString temporary = timesheet::TimesheetOutput::temporaryFile();
    QCOMPARE(contents(temporary), sheetdata::golden(QStringLiteral("one-day.html")).toUtf8());

    // A second print replaces the file.
    sheetdata::addEntry(m_path, QStringLiteral("2014-12-30 08:00:00"), QStringLiteral("2014-12-30 16:00:00"), 45,
                        QStringLiteral("Second day. Late start"));
    load({false, true});
    driver.expectMessage(question, QStringLiteral("Print..."));
    driver.expect(closePreview(&shownUrl));
    command().toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(contents(temporary), sheetdata::golden(QStringLiteral("two-days-comments.html")).toUtf8());
    QCOMPARE(shownUrl, QUrl::fromLocalFile(temporary).toString());
}

void tst_timesheetoutput::printWithoutTemporaryFileShowsNoPreview()
{
    sheetdata::addEntry(m_path, QStringLiteral("2014-12-29 08:00:00"), QStringLiteral("2014-12-29 16:00:00"), 30);
    load();
    // A folder where the file should go: it cannot be written, and no old sheet is shown.
    QVERIFY(QDir().mkpath(timesheet::TimesheetOutput::temporaryFile()));
    ModalDriver driver;
    driver.expectMessage(question, QStringLiteral("Print..."));
    driver.expect([](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->text(), QStringLiteral("The time sheet could not be prepared for printing."));
        QVERIFY(box->informativeText().contains(QStringLiteral("temp_timesheet.html")));
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("OK")));
    });
    command().toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    // The question and the warning, which names the file, are the only dialogs; no preview
    // follows.
    QCOMPARE(driver.seen().size(), 2);
}

void tst_timesheetoutput::saveDialog()
{
    // The documents folder of the test's own home.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder must exist for the chooser to open in it.
    QVERIFY(QDir().mkpath(documents));
    ModalDriver driver;
    driver.expect([documents](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose where to save your timesheet."));
        QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(chooser->nameFilters(), QStringList{QStringLiteral("HTML file (*.html)")});
        QCOMPARE(chooser->directory().absolutePath(), QDir(documents).absolutePath());
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Timesheet.html"));
        name->setText(QStringLiteral("march")); // the extension is added
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Save")));
    });
    const QString chosen = timesheet::chooseSaveFile(m_window.get());
    QUORVEL_VERIFY_DRIVER(driver);
    // The chosen path is in the documents folder, with ".html" added to "march".
    QCOMPARE(chosen, QDir(documents).filePath(QStringLiteral("march.html")));
}

QTEST_MAIN(tst_timesheetoutput)
#include "tst_timesheetoutput.moc"
