// Time sheets on paper and in PDF files: every row printed with equal margins, PDF text that
// stays text, saving as PDF, where saving starts, and the preview's loading state.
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
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {
constexpr int engineTimeout = 120000; // the engine's first start under the sanitizers
constexpr int entryCount = 120;
const QString question = QStringLiteral("Do you want to print or save the time sheet?");

QString entryText(int n)
{
    return QStringLiteral("Entry %1 done").arg(n, 3, 10, QLatin1Char('0'));
}

// The entries of the sheet that the PDF's text does not hold.
QStringList missingEntries(const QString &text)
{
    QStringList missing;
    for (int n = 1; n <= entryCount; ++n)
        if (!text.contains(entryText(n)))
            missing << entryText(n);
    return missing;
}

// Answers the preview once its document is complete.
ModalDriver::Handler whenLoaded(std::function<void(frmPrintPrev *)> then)
{
    return [then](QWidget *dialog) {
        auto *preview = qobject_cast<frmPrintPrev *>(dialog);
        QVERIFY2(preview, qPrintable(ModalDriver::textOf(dialog)));
        QTRY_VERIFY_WITH_TIMEOUT(preview->btnPrint->isEnabled(), engineTimeout);
        then(preview);
    };
}

void clickLater(QPushButton *button)
{
    QTimer::singleShot(0, button, &QPushButton::click);
}

// Records what the preview looks like the first time it is drawn.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool viewerLoaded = true;
    bool loadingShown = false;
    QString loadingText;
    bool printEnabled = true;
    bool setupEnabled = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *preview = qobject_cast<frmPrintPrev *>(watched);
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

    QVERIFY2(pdfTools::pageCount(pdf) >= 3, qPrintable(QString::number(pdfTools::pageCount(pdf))));
    const QString text = pdfTools::text(pdf);
    QVERIFY2(text.contains(QStringLiteral("Time sheet for Anna Berg - Id: 1")), qPrintable(text.left(300)));
    QCOMPARE(missingEntries(text), QStringList());
    QVERIFY(text.contains(QStringLiteral("Working days: 120")));

    // The words keep clear of every edge of the paper.
    const pdfTools::WordArea area = pdfTools::wordArea(pdf);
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
    HtmlViewer *viewer = htmlViewerLoader::create(nullptr, &error);
    QVERIFY2(viewer, qPrintable(error));
    const std::unique_ptr<QWidget> owner(viewer->widget());
    bool loaded = false;
    viewer->setLoadedHandler([&loaded](bool ok) { loaded = ok; });
    viewer->load(QUrl(m_url));
    QTRY_VERIFY_WITH_TIMEOUT(loaded, engineTimeout);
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
        QCOMPARE(ModalDriver::textOf(dialog).section(u'\n', 0, 0), question);
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Save as PDF...")));
    });
    // Back after the save, as after saving HTML.
    driver.expectMessage(question, QStringLiteral("Cancel"));
    output.toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(asked, QStringList{QStringLiteral("pdf")});

    const QString text = pdfTools::text(pdf);
    QVERIFY2(text.contains(QStringLiteral("Time sheet for Anna & <Berg> - Id: 1")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Counted stock")));
    QVERIFY(text.contains(QStringLiteral("Last day")));
    QVERIFY(text.contains(QStringLiteral("Working days: 4")));
    QVERIFY(pdfTools::info(pdf).contains(QStringLiteral("(A4)")));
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
    output.setPdfFileChooser([&folder](QWidget *) { return folder.home() + QStringLiteral("/no/such/folder/x.pdf"); });
    ModalDriver driver(2 * engineTimeout);
    driver.expectMessage(question, QStringLiteral("Save as PDF..."));
    driver.expectMessage(QStringLiteral("An error occured!\nYour file were not exported."), QStringLiteral("OK"));
    output.toolTimecard_Click();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 2);
}

void tst_sheetpdf::savingStartsInAFolderThatExists()
{
    const QByteArray home = qgetenv("HOME");
    QTemporaryDir fresh;
    qputenv("HOME", fresh.path().toLocal8Bit());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString withoutDocuments = timesheet::saveFolder();
    QDir().mkpath(documents);
    const QString withDocuments = timesheet::saveFolder();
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
    ModalDriver driver;
    driver.expect([&fresh](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose where to save your timesheet."));
        QCOMPARE(chooser->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(chooser->nameFilters(), QStringList{QStringLiteral("PDF file (*.pdf)")});
        QCOMPARE(chooser->directory().absolutePath(), QDir(fresh.path()).absolutePath());
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Timesheet.pdf"));
        name->setText(QStringLiteral("march"));
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Save")));
    });
    const QString chosen = timesheet::choosePdfFile(&window);
    qputenv("HOME", home);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(chosen, QDir(fresh.path()).filePath(QStringLiteral("march.pdf")));
}

QTEST_MAIN(tst_sheetpdf)
#include "tst_sheetpdf.moc"
