// Time sheets on paper and in PDF files: every row printed with equal margins and on one page,
// PDF text that stays text, saving as PDF, the paper and the files' permissions, where saving
// starts, and the preview's loading state.
#include "pdftools.h"
#include "sheetdata.h"

#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "timesheet/frmprintprev.h"
#include "timesheet/htmlviewer.h"
#include "timesheet/htmlviewerloader.h"
#include "timesheet/timesheetcommand.h"
#include "timesheet/timesheetdocument.h"

#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

namespace {
constexpr int engineTimeout = 120000; // the engine's first start under the sanitizers
// 120 rows fill at least three pages, as several tests check.
constexpr int entryCount = 120;
// The first line of the message box opened by toolTimecard_Click. It is asked again after each
// save.
const QString question = QStringLiteral("Do you want to print or save the time sheet?");

QString entryText(int n)
{
    // For example, entryText(7) gives "Entry 007 done".
    return QStringLiteral("Entry %1 done").arg(n, 3, 10, QLatin1Char('0'));
}

// The entries of the sheet that the PDF's text does not hold.
QStringList missingEntries(const QString &text)
{
    // Checks each number from 1 to `entryCount`. The result is empty when every entry is present,
    // and the callers compare it with an empty list so a failure names the entries that are
    // missing.
    QStringList missing;
    for (int n = 1; n <= entryCount; ++n)
        if (!text.contains(entryText(n)))
            missing << entryText(n);
    return missing;
}

// Answers the preview once its document is complete.
ModalDriver::Handler whenLoaded(std::function<void(frmPrintPrev *)> then)
{
    // The failure message uses the dialog's text, which shows which message box came instead of
    // the preview.
    return [then](QWidget *dialog) {
        auto *preview = qobject_cast<frmPrintPrev *>(dialog);
        QVERIFY2(preview, qPrintable(ModalDriver::textOf(dialog)));
        QTRY_VERIFY_WITH_TIMEOUT(preview->btnPrint->isEnabled(), engineTimeout);
        then(preview);
    };
}

void clickLater(QPushButton *button)
{
    // Queued so the handler has returned before the click's dialogs open.
    QTimer::singleShot(0, button, &QPushButton::click);
}

// A time registration window's list of finished entries, each on another day at other times,
// with a comment that the sheet divides into two lines. The comment's row number is joined to a
// word, so no number of the sum row can pass for it.
class Sheet {
public:
    explicit Sheet(int count)
    {
        // Every Sheet has its own data file inside its own temporary home.
        const QString dataFile = folder.home() + QStringLiteral("/t.qvf");
        sheetdata::build(dataFile);
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        const QDateTime start(QDate(2014, 9, 1), QTime(6, 0));
        for (int n = 1; n <= count; ++n) {
            // Entry n starts n days and n minutes after the start time. For example, n = 1 gives
            // 2014-09-02 06:01 to 14:01, and n = 2 gives 2014-09-03 06:02 to 14:02, so no two rows
            // share a time.
            const QDateTime in = start.addDays(n).addSecs(60 * n);
            sheetdata::addEntry(dataFile, in.toString(format), in.addSecs(8 * 3600).toString(format), 30,
                                QStringLiteral("Row-%1 starts. Row-%1 ends").arg(n, 3, 10, QLatin1Char('0')));
        }
        db.setDatabaseFile(dataFile);
        // Loads the entries for id 1 in `mode` into `entries`. The window shown next serves as the
        // parent of the command's dialogs.
        sheetdata::load(db, 1, mode, entries);
        window.show();
    }

    // Declared first, so it is destroyed last, after the connection that uses its data file.
    TempDataFolder folder;
    DbConnection db;
    TimeEntriesModel entries;
    QWidget window;
    const ShowMode mode{true, true};
};

enum class Output { Html, SaveAsPdf, PrintNow, PrintThroughDialog };

// Runs the time sheet command on the sheet and writes it to `file`: saved, or printed on the
// preview's printer, which prints to that file.
void writeSheet(Sheet &sheet, Output how, const QString &file)
{
    // Both choosers are replaced by lambdas that return `file`, so no file dialog opens. Whichever
    // kind of save is taken writes to `file`.
    timesheet::TimesheetOutput output(&sheet.window, sheet.db, sheet.entries, 1, sheet.mode);
    output.setFileChooser([file](QWidget *) { return file; });
    output.setPdfFileChooser([file](QWidget *) { return file; });
    ModalDriver driver(2 * engineTimeout);
    switch (how) {
    case Output::Html:
    case Output::SaveAsPdf:
        // A save answers the question with the chosen kind. The question then comes back and
        // Cancel ends the command.
        driver.expectMessage(question, how == Output::Html ? QStringLiteral("Save...") : QStringLiteral("Save as PDF..."));
        driver.expectMessage(question, QStringLiteral("Cancel"));
        break;
    case Output::PrintNow:
        // The printer's output file is set before the command runs, so "Print now" writes to
        // `file`.
        frmPrintPrev::instance(&sheet.window)->printer()->setOutputFileName(file);
        driver.expectMessage(question, QStringLiteral("Print..."));
        driver.expect(whenLoaded([](frmPrintPrev *preview) { clickLater(preview->btnPrint); }));
        break;
    case Output::PrintThroughDialog:
        frmPrintPrev::instance(&sheet.window)->printer()->setOutputFileName(file);
        driver.expectMessage(question, QStringLiteral("Print..."));
        // After "Print" in the dialog, the preview comes back and is cancelled once it is complete
        // again.
        driver.expect(whenLoaded([](frmPrintPrev *preview) { clickLater(preview->btnPageSetup); }));
        driver.expect([](QWidget *dialog) {
            QVERIFY(qobject_cast<QPrintDialog *>(dialog));
            QVERIFY(ModalDriver::press(dialog, QStringLiteral("Print")));
        });
        driver.expect(whenLoaded([](frmPrintPrev *preview) { clickLater(preview->btnCancel); }));
        break;
    }
    // Runs the command. The driver answers each dialog in the order it was given the handlers.
    output.toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    // Only the file's existence is checked here; the callers check its contents.
    QVERIFY2(QFile::exists(file), qPrintable(file));
}

// The rows of the list whose texts pdftotext finds on more or fewer than one page. A row is
// found by the words of its cells that no other row holds.
QStringList rowsNotOnOnePage(const TimeEntriesModel &entries, const QStringList &pages)
{
    // The first pass maps each word of the cells from `In` through `ProjectsAndComments` to its
    // row. A word found again in another row goes into `shared`. The default of value() is the
    // current row, so the first sighting never counts as shared. "starts." is in every row and
    // becomes shared. "Row-005" appears twice, but only in one row, so it stays a key to that row.
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    QHash<QString, int> rowOf;
    QSet<QString> shared;
    for (int row = 0; row < entries.rowCount(); ++row) {
        for (int column = TimeEntriesModel::In; column <= TimeEntriesModel::ProjectsAndComments; ++column) {
            for (const QString &word : entries.cell(row, column).split(blanks, Qt::SkipEmptyParts)) {
                if (rowOf.value(word, row) != row)
                    shared.insert(word);
                rowOf.insert(word, row);
            }
        }
    }
    QVector<QSet<int>> pagesOfRow(entries.rowCount());
    // The second pass marks, for each unique word found on a page, that page (counted from 1) for
    // the word's row.
    for (int page = 0; page < pages.size(); ++page) {
        for (const QString &word : pages.at(page).split(blanks, Qt::SkipEmptyParts)) {
            if (rowOf.contains(word) && !shared.contains(word))
                pagesOfRow[rowOf.value(word)].insert(page + 1);
        }
    }
    QStringList wrong;
    for (int row = 0; row < entries.rowCount(); ++row) {
        // A row found on no page or on two or more pages is reported with its comment and its page
        // numbers.
        if (pagesOfRow.at(row).size() != 1) {
            QStringList numbers;
            for (int page : pagesOfRow.at(row))
                numbers << QString::number(page);
            numbers.sort();
            wrong << QStringLiteral("%1 (pages %2)").arg(entries.cell(row, TimeEntriesModel::ProjectsAndComments),
                                                        numbers.join(u','));
        }
    }
    return wrong;
}

// The "Page size" line of pdfinfo.
QString pageSize(const QString &pdf)
{
    // Gives the rest of pdfinfo's "Page size" line, or a placeholder when there is none. Both
    // results can be compared with each other, and a failure shows the text.
    const auto match = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(pdfTools::info(pdf));
    return match.hasMatch() ? match.captured(1).trimmed() : QStringLiteral("<no page size>");
}

// A file of this test's folder named after the current data row.
QString fileFor(const QTemporaryDir &dir, const QString &prefix, const QString &suffix)
{
    // For example, the prefix "rows ", the data tag "C, printed" and the suffix ".pdf" give "rows
    // C, printed.pdf". Each data row therefore gets its own file.
    return dir.filePath(prefix + QString::fromLatin1(QTest::currentDataTag()) + suffix);
}

// Records what the preview looks like the first time it is drawn.
class FirstPaint : public QObject {
public:
    bool painted = false;
    // The defaults are the opposite of what the first paint must show, so a preview that is never
    // painted cannot pass the checks.
    bool viewerLoaded = true;
    bool loadingShown = false;
    QString loadingText;
    bool printEnabled = true;
    bool setupEnabled = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *preview = qobject_cast<frmPrintPrev *>(watched);
        // Only the first paint of the preview itself is recorded.
        if (preview && event->type() == QEvent::Paint && !painted) {
            painted = true;
            viewerLoaded = preview->hasViewer();
            loadingShown = preview->lblLoading->isVisible();
            loadingText = preview->lblLoading->text();
            printEnabled = preview->btnPrint->isEnabled();
            setupEnabled = preview->btnPageSetup->isEnabled();
        }
        return false;
    }
};
} // namespace

// Lets `Output` be used as a column of QTest data.
Q_DECLARE_METATYPE(Output)

class tst_sheetpdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void printedPdfHoldsEveryRowAsText_data();
    void printedPdfHoldsEveryRowAsText();
    void printedPagesKeepEqualMargins();
    void previewShowsItIsLoading();
    void saveAsPdf();
    void rowsStayOnOnePage_data();
    void rowsStayOnOnePage();
    void bothWaysToPdfUseOnePaper_data();
    void bothWaysToPdfUseOnePaper();
    void filesFollowTheUmask_data();
    void filesFollowTheUmask();
    void failedPdfSaveEndsCommand();
    void savingStartsInAFolderThatExists();
    void pdfSaveDialog();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_url;
};

void tst_sheetpdf::initTestCase()
{
    // German is the default that the locale-changing tests restore when they finish.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(m_dir.isValid());
    QVector<printData> rows;
    for (int n = 1; n <= entryCount; ++n) {
        printData row;
        row.clock_in = QStringLiteral("29.12.14 - 08:00");
        row.clock_out = QStringLiteral("29.12.14 - 16:10");
        row.hours = QStringLiteral("7.5");
        row.break_f = QStringLiteral("30");
        row.desc = QStringLiteral("Filed in: Alpha.<br />") + entryText(n);
        rows << row;
    }
    QFile file(path("sheet.html"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // With 120 rows, the sheet must report "Working days: 120".
    file.write(timesheet::document({QStringLiteral("Anna Berg"), QStringLiteral("123")}, 1, rows).toUtf8());
    file.close();
    m_url = QUrl::fromLocalFile(file.fileName()).toString();
}

void tst_sheetpdf::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmPrintPrev *>(window))
            delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_sheetpdf::printedPdfHoldsEveryRowAsText_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::newRow("Print now") << false;
    QTest::newRow("Printer setup...") << true;
}

void tst_sheetpdf::printedPdfHoldsEveryRowAsText()
{
    QFETCH(bool, throughDialog);
    // Each data row prints to its own file.
    const QString pdf = path(throughDialog ? "setup.pdf" : "now.pdf");
    frmPrintPrev *preview = frmPrintPrev::instance();
    preview->printer()->setOutputFileName(pdf);
    ModalDriver driver(2 * engineTimeout);
    driver.expect(whenLoaded([throughDialog](frmPrintPrev *preview) {
        clickLater(throughDialog ? preview->btnPageSetup : preview->btnPrint);
    }));
    if (throughDialog) {
        driver.expect([](QWidget *dialog) {
            QVERIFY(qobject_cast<QPrintDialog *>(dialog));
            QVERIFY(ModalDriver::press(dialog, QStringLiteral("Print")));
        });
        driver.expect(whenLoaded([](frmPrintPrev *preview) { clickLater(preview->btnCancel); }));
    }
    preview->startPrint(m_url);
    QUORVEL_VERIFY_DRIVER(driver);

    // The page count goes into the failure message.
    QVERIFY2(pdfTools::pageCount(pdf) >= 3, qPrintable(QString::number(pdfTools::pageCount(pdf))));
    const QString text = pdfTools::text(pdf);
    QVERIFY2(text.contains(QStringLiteral("Time sheet for Anna Berg - Id: 1")), qPrintable(text.left(300)));
    QCOMPARE(missingEntries(text), QStringList());
    QVERIFY(text.contains(QStringLiteral("Working days: 120")));

    // The words keep clear of every edge of the paper.
    const pdfTools::WordArea area = pdfTools::wordArea(pdf);
    // `page` and `words` come from the PDF. Every word must keep at least 30 units from each edge
    // of the page.
    QVERIFY(!area.page.isEmpty());
    QVERIFY2(area.words.left() >= 30 && area.words.top() >= 30, qPrintable(QString::number(area.words.left())));
    QVERIFY(area.words.right() <= area.page.width() - 30);
    QVERIFY(area.words.bottom() <= area.page.height() - 30);
}

void tst_sheetpdf::printedPagesKeepEqualMargins()
{
    // What a printer gets: the engine's page images, on the preview's printer.
    frmPrintPrev *preview = frmPrintPrev::instance();
    QPrinter *printer = preview->printer();
    const QString pdf = path("images.pdf");
    printer->setOutputFileName(pdf);
    QString error;
    // Uses a viewer without the preview, with no parent. The unique_ptr deletes its widget when
    // the test ends.
    HtmlViewer *viewer = htmlViewerLoader::create(nullptr, &error);
    QVERIFY2(viewer, qPrintable(error));
    const std::unique_ptr<QWidget> owner(viewer->widget());
    bool loaded = false;
    // `loaded` turns true only on a successful load.
    viewer->setLoadedHandler([&loaded](bool ok) { loaded = ok; });
    viewer->load(QUrl(m_url));
    QTRY_VERIFY_WITH_TIMEOUT(loaded, engineTimeout);
    // The optional tells "not called yet" apart from "called with false".
    std::optional<bool> printed;
    viewer->print(printer, [&printed](bool ok) { printed = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(printed.has_value(), engineTimeout);
    QVERIFY(*printed);
    QVERIFY(pdfTools::pageCount(pdf) >= 3);

    // The full first page: the table's grey heading spans the width between the margins.
    const QImage page = pdfTools::firstPageImage(pdf, path("page"));
    QVERIFY(!page.isNull());
    const QRect ink = pdfTools::inked(page);
    const int left = ink.left();
    // For example, an image 100 pixels wide with ink ending at column 89 gives a right margin of
    // 100 - 1 - 89 = 10. The left and right margins may differ by at most one pixel.
    const int right = page.width() - 1 - ink.right();
    const int top = ink.top();
    const int bottom = page.height() - 1 - ink.bottom();
    const QString margins = QStringLiteral("left %1, right %2, top %3, bottom %4 of %5 x %6")
                                .arg(left).arg(right).arg(top).arg(bottom).arg(page.width()).arg(page.height());
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(margins));
    QVERIFY2(left >= 10 && top >= 10, qPrintable(margins)); // 30 points
    QVERIFY2(bottom >= 10, qPrintable(margins));
}

void tst_sheetpdf::previewShowsItIsLoading()
{
    frmPrintPrev *preview = frmPrintPrev::instance();
    FirstPaint first;
    // Installed before startPrint, so the first paint is the one recorded.
    preview->installEventFilter(&first);
    ModalDriver driver(2 * engineTimeout);
    driver.expect(whenLoaded([](frmPrintPrev *preview) {
        QVERIFY(preview->hasViewer());
        QVERIFY(!preview->lblLoading->isVisible());
        QVERIFY(preview->btnPageSetup->isEnabled());
        clickLater(preview->btnCancel);
    }));
    preview->startPrint(m_url);
    QUORVEL_VERIFY_DRIVER(driver);
    // Drawn before the viewer's engine was loaded, saying so, with printing not yet possible.
    QVERIFY(first.painted);
    QVERIFY(!first.viewerLoaded);
    QVERIFY(first.loadingShown);
    QCOMPARE(first.loadingText, QStringLiteral("Loading the time sheet..."));
    QVERIFY(!first.printEnabled);
    QVERIFY(!first.setupEnabled);
}

void tst_sheetpdf::saveAsPdf()
{
    TempDataFolder folder;
    const QString dataFile = folder.home() + QStringLiteral("/t.qvf");
    sheetdata::build(dataFile);
    // Sample entries plus one more day, for the "Working days: 4" checked below.
    sheetdata::addSampleEntries(dataFile);
    sheetdata::addEntry(dataFile, QStringLiteral("2015-01-02 08:00:00"), QStringLiteral("2015-01-02 16:00:00"), 30,
                        QStringLiteral("Last day"));
    DbConnection db;
    db.setDatabaseFile(dataFile);
    TimeEntriesModel entries;
    sheetdata::load(db, 1, {true, true}, entries);
    QWidget window;
    window.show();

    const QString pdf = path("saved.pdf");
    QStringList asked;
    timesheet::TimesheetOutput output(&window, db, entries, 1, {true, true});
    // The HTML chooser records that it was called and returns an empty name. `asked` must end up
    // holding only "pdf".
    output.setFileChooser([&asked](QWidget *) {
        asked << QStringLiteral("html");
        return QString();
    });
    output.setPdfFileChooser([&asked, pdf](QWidget *) {
        asked << QStringLiteral("pdf");
        return pdf;
    });
    ModalDriver driver(2 * engineTimeout);
    driver.expect([](QWidget *dialog) {
        // Only the first line of the message's text is compared with the question.
        QCOMPARE(ModalDriver::textOf(dialog).section(u'\n', 0, 0), question);
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Save as PDF...")));
    });
    // Back after the save, as after saving HTML.
    driver.expectMessage(question, QStringLiteral("Cancel"));
    output.toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(asked, QStringList{QStringLiteral("pdf")});

    const QString text = pdfTools::text(pdf);
    // The heading must show the "&" and the angle brackets as text, not as markup.
    QVERIFY2(text.contains(QStringLiteral("Time sheet for Anna & <Berg> - Id: 1")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Counted stock")));
    QVERIFY(text.contains(QStringLiteral("Last day")));
    QVERIFY(text.contains(QStringLiteral("Working days: 4")));
    // A4 is expected under the German default locale set in initTestCase.
    QVERIFY(pdfTools::info(pdf).contains(QStringLiteral("(A4)")));
}

void tst_sheetpdf::rowsStayOnOnePage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Output>("how");
    // Three locales times two ways give six data rows.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QTest::addRow("%s, saved as PDF", qPrintable(locale.name())) << locale << Output::SaveAsPdf;
        QTest::addRow("%s, printed", qPrintable(locale.name())) << locale << Output::PrintNow;
    }
}

void tst_sheetpdf::rowsStayOnOnePage()
{
    QFETCH(QLocale, locale);
    QFETCH(Output, how);
    QLocale::setDefault(locale);
    // Restores the German default even when a check leaves the test early.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); });
    Sheet sheet(entryCount);
    const QString pdf = fileFor(m_dir, QStringLiteral("rows "), QStringLiteral(".pdf"));
    writeSheet(sheet, how, pdf);
    // A failing check inside writeSheet returns only from writeSheet, so the test stops here
    // instead of reading a file that may be missing.
    if (QTest::currentTestFailed())
        return;
    const QStringList pages = pdfTools::pages(pdf);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    const QStringList divided = rowsNotOnOnePage(sheet.entries, pages);
    QVERIFY2(divided.isEmpty(), qPrintable(divided.join(QStringLiteral("; "))));
}

void tst_sheetpdf::bothWaysToPdfUseOnePaper_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("paper");
    QTest::newRow("C") << QLocale::c() << "A4";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "letter";
    QTest::newRow("en_CA") << QLocale(QLocale::English, QLocale::Canada) << "letter";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "A4";
}

void tst_sheetpdf::bothWaysToPdfUseOnePaper()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, paper);
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); });
    // Three entries are enough, and both ways write the same sheet.
    Sheet sheet(3);
    const QString saved = fileFor(m_dir, QStringLiteral("saved "), QStringLiteral(".pdf"));
    const QString printed = fileFor(m_dir, QStringLiteral("printed "), QStringLiteral(".pdf"));
    writeSheet(sheet, Output::SaveAsPdf, saved);
    writeSheet(sheet, Output::PrintThroughDialog, printed);
    if (QTest::currentTestFailed())
        return;
    // Printing and saving must agree on the paper. When no default printer exists, the paper must
    // also be the locale's.
    QCOMPARE(pageSize(printed), pageSize(saved));
    // The locale decides where no printer does.
    if (QPrinterInfo::defaultPrinter().isNull())
        QVERIFY2(pageSize(saved).endsWith(QStringLiteral("(%1)").arg(paper)), qPrintable(pageSize(saved)));
}

void tst_sheetpdf::filesFollowTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<Output>("how");
    for (int mask : {022, 007}) {
        // The mask written in octal, three digits wide. For example, 022 gives the name "022" and
        // 007 gives "007".
        const QByteArray name = QStringLiteral("%1").arg(mask, 3, 8, QLatin1Char('0')).toLatin1();
        QTest::addRow("%s, HTML", name.constData()) << mask << Output::Html;
        QTest::addRow("%s, saved as PDF", name.constData()) << mask << Output::SaveAsPdf;
        QTest::addRow("%s, printed to a file", name.constData()) << mask << Output::PrintThroughDialog;
    }
}

void tst_sheetpdf::filesFollowTheUmask()
{
    QFETCH(int, mask);
    QFETCH(Output, how);
    // The umask applies to the whole process, so the scope guard restores the old one on every way
    // out.
    const mode_t before = ::umask(mode_t(mask));
    const auto restore = qScopeGuard([before] { ::umask(before); });
    Sheet sheet(3);
    const QString file = fileFor(m_dir, QStringLiteral("umask "),
                                 how == Output::Html ? QStringLiteral(".html") : QStringLiteral(".pdf"));
    writeSheet(sheet, how, file);
    if (QTest::currentTestFailed())
        return;
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    // Compared as octal strings, so a failure shows values such as "644" and "660". 0666 & ~022
    // gives 0644, and 0666 & ~007 gives 0660.
    QCOMPARE(QString::number(status.st_mode & 0777, 8), QString::number(0666 & ~mask, 8));
}

void tst_sheetpdf::failedPdfSaveEndsCommand()
{
    TempDataFolder folder;
    const QString dataFile = folder.home() + QStringLiteral("/t.qvf");
    sheetdata::build(dataFile);
    sheetdata::addEntry(dataFile, QStringLiteral("2014-12-29 08:00:00"), QStringLiteral("2014-12-29 16:00:00"), 30);
    DbConnection db;
    db.setDatabaseFile(dataFile);
    TimeEntriesModel entries;
    sheetdata::load(db, 1, {true, true}, entries);
    QWidget window;
    window.show();
    timesheet::TimesheetOutput output(&window, db, entries, 1, {true, true});
    // The folder does not exist, so the save fails and the command shows the error message.
    output.setPdfFileChooser([&folder](QWidget *) { return folder.home() + QStringLiteral("/no/such/folder/x.pdf"); });
    ModalDriver driver(2 * engineTimeout);
    driver.expectMessage(question, QStringLiteral("Save as PDF..."));
    driver.expectMessage(QStringLiteral("An error occured!\nYour file were not exported."), QStringLiteral("OK"));
    output.toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    // Exactly two message boxes: the error ends the command without asking the question again.
    QCOMPARE(driver.seen().size(), 2);
}

void tst_sheetpdf::savingStartsInAFolderThatExists()
{
    const QByteArray home = qgetenv("HOME");
    QTemporaryDir fresh;
    // A new, empty HOME, so the folder that saveFolder picks depends only on what is created here.
    qputenv("HOME", fresh.path().toLocal8Bit());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents folder, saveFolder gives the cleaned home path.
    const QString withoutDocuments = timesheet::saveFolder();
    QDir().mkpath(documents);
    // Once the documents folder exists, saveFolder gives that folder.
    const QString withDocuments = timesheet::saveFolder();
    // HOME is restored before any check, so a failing check does not leave the fake HOME for later
    // tests.
    qputenv("HOME", home);
    QVERIFY(!documents.isEmpty());
    QCOMPARE(withoutDocuments, QDir::cleanPath(fresh.path()));
    QCOMPARE(withDocuments, documents);
}

void tst_sheetpdf::pdfSaveDialog()
{
    const QByteArray home = qgetenv("HOME");
    QTemporaryDir fresh; // a home without a documents folder
    qputenv("HOME", fresh.path().toLocal8Bit());
    QWidget window;
    window.show();
    // The driver is made without an argument, as this test starts no engine.
    ModalDriver driver;
    driver.expect([&fresh](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose where to save your timesheet."));
        QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(chooser->nameFilters(), QStringList{QStringLiteral("PDF file (*.pdf)")});
        // With no documents folder in the fake home, the dialog opens in the home itself.
        QCOMPARE(chooser->directory().absolutePath(), QDir(fresh.path()).absolutePath());
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Timesheet.pdf"));
        // The name is typed without an extension. The chosen path comes back as "march.pdf".
        name->setText(QStringLiteral("march"));
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Save")));
    });
    const QString chosen = timesheet::choosePdfFile(&window);
    // HOME is restored before the driver's result is checked, for the same reason as in
    // savingStartsInAFolderThatExists.
    qputenv("HOME", home);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(chosen, QDir(fresh.path()).filePath(QStringLiteral("march.pdf")));
}

QTEST_MAIN(tst_sheetpdf)
#include "tst_sheetpdf.moc"
