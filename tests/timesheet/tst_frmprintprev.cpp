// The print preview: the real HTML viewer loads a time sheet file and prints it to PDF files.
#include "timesheet/frmprintprev.h"
#include "timesheet/timesheetdocument.h"

#include "shell/editcommands.h"

#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QOpenGLContext>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {
// The engine's first start is slow, the more so under the sanitizers.
constexpr int loadTimeout = 60000;

// The text of a printed file, its lines without blank ones and with runs of blanks made one;
// "<...>" when the file is no readable PDF.
QString pdfText(const QString &path)
{
    // Checks the file's first five bytes before calling pdftotext, so a missing or non-PDF file
    // gives a readable message. Because the caller compares the whole result with `printedSheet`,
    // that message then shows up in the failed QCOMPARE.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(5) != "%PDF-")
        return QStringLiteral("<no PDF at %1>").arg(path);
    QProcess pdftotext;
    // "-layout" keeps the cells of one table row on one text line. The "-" argument makes
    // pdftotext write to standard output instead of to a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A timeout of 30 s, a crash or a nonzero exit code returns pdftotext's error output in angle
    // brackets. That text can never equal a printed sheet, so the comparison fails and shows the
    // reason.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(pdftotext.readAllStandardError()));
    QStringList lines;
    // For example, the line "  Total:   10.5  1 " becomes "Total: 10.5 1", and lines holding only
    // blanks are dropped.
    for (const QString &line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines << simple;
    }
    return lines.join(u'\n');
}

// What the sheet written in initTestCase shows on paper: heading, rows and totals.
const QString printedSheet = QStringLiteral("Time sheet for Anna Berg - Id: 1\n"
                                            "SSN: 123\n"
                                            "Clocked in Clocked out Hours Break Comments\n"
                                            // the two-line cell straddles its row
                                            "Filed in: Alpha.\n"
                                            "29.12.14 - 08:00 29.12.14 - 16:10 7.5 30\n"
                                            "Counted stock\n"
                                            "30.12.14 - 09:00 30.12.14 - 12:15 3 15 Front desk\n"
                                            "Total: 10.5 1 Working days: 2");

// Answers the preview once its document is complete.
ModalDriver::Handler whenLoaded(std::function<void(frmPrintPrev *)> then)
{
    // Any window other than a `frmPrintPrev` fails the cast, and its title goes into the failure
    // message. A failing QVERIFY returns only from this lambda, so `then` is not called.
    return [then](QWidget *dialog) {
        auto *preview = qobject_cast<frmPrintPrev *>(dialog);
        QVERIFY2(preview, qPrintable(dialog->windowTitle()));
        // An enabled "Print now" button is taken as the sign that the document is complete. The
        // wait allows up to `loadTimeout` for the engine's first start.
        QTRY_VERIFY_WITH_TIMEOUT(preview->btnPrint->isEnabled(), loadTimeout);
        QVERIFY(preview->btnPageSetup->isEnabled());
        then(preview);
    };
}

// Notes the native window the preview was first drawn in; the note clears when it is gone.
class FirstWindow : public QObject {
public:
    // `painted` keeps the first paint only, so later paints after a window change cannot overwrite
    // the note.
    bool painted = false;
    QPointer<QWindow> window;
    // The id is kept as a plain value, so it can still be compared after the native window has
    // been replaced.
    WId id = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The filter is installed only on the preview. Returning false lets every event, including
        // the paint itself, go on as usual.
        if (widget && event->type() == QEvent::Paint && !painted) {
            painted = true;
            window = widget->windowHandle();
            id = widget->winId();
        }
        return false;
    }
};

// Whether the image holds ink, as text drawn on the sheet does.
bool hasInk(const QImage &image)
{
    // Scans the pixels row by row and stops at the first one whose grey level is below 96. The
    // dividing line's grey (0xA7, that is 167) and the white page do not count. An empty image
    // gives false.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96)
                return true;
        }
    }
    return false;
}

// Clicks once the handler has returned, so the dialogs it opens reach the driver.
void clickLater(QPushButton *button)
{
    // With the button as the context object, the queued click is dropped if the button is deleted
    // before the timer fires.
    QTimer::singleShot(0, button, &QPushButton::click);
}
} // namespace

class tst_frmprintprev : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowLayout();
    void oneWindowAtATime();
    void dividingLine();
    void keepsItsWindowWhileTheViewerComes();
    void showsTheSheetBeforeItIsComplete();
    void printNowPrintsAndCloses();
    void closesWithoutPrinting_data();
    void closesWithoutPrinting();
    void printerSetupStaysOpen();
    void failedPrintIsReported();
    void viewerServesCopyAndSelectAll();

private:
    // For example, "now" gives "<temporary folder>/now.pdf".
    QString pdf(const QString &name) const { return m_dir.filePath(name + QStringLiteral(".pdf")); }

    // Before anything starts the engine: its processes inherit this home.
    TempDataFolder m_home;
    // Holds sheet.html and every PDF of the test, and is removed with the test object.
    QTemporaryDir m_dir;
    // The file URL of sheet.html, set by initTestCase and handed to startPrint by most tests.
    QString m_url;
};

void tst_frmprintprev::initTestCase()
{
    QVERIFY(m_dir.isValid());
    printData first;
    first.clock_in = QStringLiteral("29.12.14 - 08:00");
    first.clock_out = QStringLiteral("29.12.14 - 16:10");
    first.hours = QStringLiteral("7.5");
    first.break_f = QStringLiteral("30");
    // The "<br />" splits the comment into the two lines that `printedSheet` shows around the
    // first row's times.
    first.desc = QStringLiteral("Filed in: Alpha.<br />Counted stock");
    printData second;
    second.clock_in = QStringLiteral("30.12.14 - 09:00");
    second.clock_out = QStringLiteral("30.12.14 - 12:15");
    second.hours = QStringLiteral("3");
    second.break_f = QStringLiteral("15");
    second.desc = QStringLiteral("Front desk");
    QFile file(m_dir.filePath(QStringLiteral("sheet.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two rows of 7.5 and 3 hours give the "Total: 10.5" and "Working days: 2" that `printedSheet`
    // expects. The "Id: 1" and "SSN: 123" come from the arguments given here.
    file.write(timesheet::document({QStringLiteral("Anna Berg"), QStringLiteral("123")}, 1, {first, second}).toUtf8());
    file.close();
    m_url = QUrl::fromLocalFile(file.fileName()).toString();
}

void tst_frmprintprev::cleanup()
{
    // Each test gets the preview from instance(), which returns the existing window while there is
    // one. Deleting leftovers here therefore gives the next test a fresh preview.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmPrintPrev *>(window))
            delete window;
    }
    // Runs pending deleteLater calls, such as those from closing with WA_DeleteOnClose, so no
    // half-closed preview outlives the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_frmprintprev::windowLayout()
{
    // Checks the state before any startPrint: printing and setup are off until a document is
    // complete, and only Cancel works.
    frmPrintPrev *preview = frmPrintPrev::instance();
    QVERIFY(preview->wbPrintpage);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Print preview"));
    QCOMPARE(preview->minimumSize(), QSize(730, 450));
    QVERIFY(!(preview->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(preview->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(preview->btnPrint->text(), QStringLiteral("Print now"));
    QCOMPARE(preview->btnPageSetup->text(), QStringLiteral("Printer setup..."));
    QCOMPARE(preview->btnCancel->text(), QStringLiteral("Cancel"));
    QVERIFY(preview->btnPrint->isDefault());
    QVERIFY(!preview->btnPrint->isEnabled());
    QVERIFY(!preview->btnPageSetup->isEnabled());
    QVERIFY(preview->btnCancel->isEnabled());
    // Tab moves from the viewer straight to "Print now".
    QCOMPARE(preview->wbPrintpage->nextInFocusChain(), preview->btnPrint);

    preview->show();
    // Once shown, the window opens at its minimum size.
    QCOMPARE(preview->size(), QSize(730, 450));
    QCOMPARE(preview->wbPrintpage->geometry(), QRect(0, 46, 730, 404));
    QCOMPARE(preview->btnPrint->geometry(), QRect(20, 14, 80, 20));
    QCOMPARE(preview->btnPageSetup->geometry(), QRect(112, 14, 135, 20));
    QCOMPARE(preview->btnCancel->geometry(), QRect(630, 14, 80, 20));
    // The viewer stretches both ways and Cancel keeps 20 px from the right edge: 730 - 80 - 20 =
    // 630 before the resize and 900 - 80 - 20 = 800 after. "Print now" stays where it is. QTRY is
    // used because the layout is applied through events.
    preview->resize(900, 600);
    QTRY_COMPARE(preview->wbPrintpage->geometry(), QRect(0, 46, 900, 554));
    QCOMPARE(preview->btnCancel->geometry(), QRect(800, 14, 80, 20));
    QCOMPARE(preview->btnPrint->geometry(), QRect(20, 14, 80, 20));
}

void tst_frmprintprev::oneWindowAtATime()
{
    // The QPointer turns null once the window is destroyed, which is how the deletion is observed.
    QPointer<frmPrintPrev> first = frmPrintPrev::instance();
    QCOMPARE(frmPrintPrev::instance(), first.data());
    first->show();
    QVERIFY(first->close());
    // Closing with WA_DeleteOnClose only schedules the deletion, and sending the deferred deletes
    // carries it out. After that, instance() must make a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(frmPrintPrev::instance());
}

void tst_frmprintprev::dividingLine()
{
    frmPrintPrev *preview = frmPrintPrev::instance();
    preview->show();
    // The viewer starts at y = 46, so row 45 is the row just above it. The line is checked at the
    // left edge, the middle and the last column (729 of a 730-pixel width). Row 44 must differ,
    // which makes the line one pixel high.
    const QImage image = preview->grab().toImage();
    const QColor grey(0xA7, 0xA7, 0xA7);
    for (int x : {0, 300, 729})
        QCOMPARE(image.pixelColor(x, 45), grey);
    QVERIFY(image.pixelColor(300, 44) != grey);
}

void tst_frmprintprev::keepsItsWindowWhileTheViewerComes()
{
    QOpenGLContext context;
    // A failing context creation skips the test, unless QUORVEL_TEST_OPENGL is set. In that case
    // OpenGL is required and the test fails instead.
    if (!context.create()) {
        QVERIFY2(!qEnvironmentVariableIsSet("QUORVEL_TEST_OPENGL"), "no OpenGL where the test needs it");
        QSKIP("Without OpenGL the page is drawn in software, which every window composes.");
    }
    frmPrintPrev *preview = frmPrintPrev::instance();
    FirstWindow first;
    // The filter is installed before startPrint, so the very first paint of the preview is
    // recorded.
    preview->installEventFilter(&first);
    // Twice `loadTimeout` leaves room for a handler that itself waits up to `loadTimeout`.
    ModalDriver driver(2 * loadTimeout);
    driver.expect(whenLoaded([&first](frmPrintPrev *preview) {
        // The click is queued before the checks, so a failing QVERIFY, which leaves the lambda
        // early, still lets the preview close.
        clickLater(preview->btnCancel);
        // A window made anew would move under a window manager: the first one stays.
        QVERIFY(preview->hasViewer());
        QVERIFY(first.painted);
        QVERIFY2(first.window, "the window first drawn is gone");
        QCOMPARE(preview->windowHandle(), first.window.data());
        QCOMPARE(preview->winId(), first.id);
    }));
    preview->startPrint(m_url);
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_frmprintprev::showsTheSheetBeforeItIsComplete()
{
    // The sheet comes from a server that sends it at once but takes the request for a picture
    // in it and does not answer, which keeps the document from being complete.
    QFile source(QUrl(m_url).toLocalFile());
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The sheet from initTestCase gets a picture tag before "</body>". The engine then requests
    // /logo.png, and this server never answers that request.
    QByteArray sheet = source.readAll();
    const QByteArray end("</body>");
    QVERIFY(sheet.contains(end));
    sheet.replace(end, "<img src=\"/logo.png\">" + end);
    QTcpServer server;
    // Listens on any free port of the loopback address. The port is read back into the URL given
    // to startPrint.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The server owns its connections; a connection may bring several requests.
    QList<QTcpSocket *> held;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &sheet, &held] {
                // Waits until the whole request header has arrived. peek leaves the bytes in the
                // buffer, so a request split over several reads is judged only once it is
                // complete.
                if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
                    return;
                // The sheet is served with a Content-Length, so its response ends. Every other
                // request is left unanswered, and its socket is kept so it can be refused later.
                if (socket->readAll().startsWith("GET /sheet.html ")) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                                  + QByteArray::number(sheet.size()) + "\r\n\r\n" + sheet);
                } else if (!held.contains(socket)) {
                    held << socket;
                }
            });
        }
    });

    frmPrintPrev *preview = frmPrintPrev::instance();
    ModalDriver driver(2 * loadTimeout);
    driver.expect([&held](QWidget *dialog) {
        auto *preview = qobject_cast<frmPrintPrev *>(dialog);
        QVERIFY(preview);
        // The picture request arriving shows that the sheet was received and is being laid out.
        QTRY_VERIFY_WITH_TIMEOUT(!held.empty(), loadTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!preview->lblLoading->isVisible(), loadTimeout);
        const QRect place = preview->wbPrintpage->geometry();
        // Ink inside the viewer's rectangle shows that the sheet is drawn even though loading has
        // not finished.
        QTRY_VERIFY_WITH_TIMEOUT(hasInk(preview->grab(place).toImage()), loadTimeout);
        // Shown, but not complete: printing waits for the document.
        QVERIFY(!preview->btnPrint->isEnabled());
        QVERIFY(!preview->btnPageSetup->isEnabled());
        QWidget *focus = QApplication::focusWidget();
        // The viewer holds the focus already while the document is incomplete.
        QVERIFY(focus && preview->wbPrintpage->isAncestorOf(focus));
        // Once the picture is refused the document is complete.
        for (QTcpSocket *socket : held)
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        // Once the picture gets its 404, the load ends and printing is enabled.
        QTRY_VERIFY_WITH_TIMEOUT(preview->btnPrint->isEnabled(), loadTimeout);
        clickLater(preview->btnCancel);
    });
    preview->startPrint(QStringLiteral("http://127.0.0.1:%1/sheet.html").arg(server.serverPort()));
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_frmprintprev::printNowPrintsAndCloses()
{
    frmPrintPrev *preview = frmPrintPrev::instance();
    // The preview's printer writes to this file, which "Print now" fills before the preview
    // closes.
    preview->printer()->setOutputFileName(pdf(QStringLiteral("now")));
    ModalDriver driver(2 * loadTimeout);
    driver.expect(whenLoaded([](frmPrintPrev *preview) { clickLater(preview->btnPrint); }));
    preview->startPrint(m_url);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(pdfText(pdf(QStringLiteral("now"))), printedSheet);
}

void tst_frmprintprev::closesWithoutPrinting_data()
{
    // Four ways of closing must all leave the printer's file unwritten.
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Escape in the viewer") << "escape in viewer";
    QTest::newRow("close box") << "close";
}

void tst_frmprintprev::closesWithoutPrinting()
{
    QFETCH(QString, how);
    frmPrintPrev *preview = frmPrintPrev::instance();
    preview->printer()->setOutputFileName(pdf(QStringLiteral("never")));
    ModalDriver driver(2 * loadTimeout);
    driver.expect(whenLoaded([how](frmPrintPrev *preview) {
        if (how == QLatin1String("cancel")) {
            clickLater(preview->btnCancel);
        } else if (how == QLatin1String("escape")) {
            // Escape sent to the preview itself.
            QTest::keyClick(preview, Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            QVERIFY(preview->close());
        } else {
            // Escape sent to the viewer's focused child must close the preview as well.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus && preview->wbPrintpage->isAncestorOf(focus));
            QTest::keyClick(focus, Qt::Key_Escape);
        }
    }));
    preview->startPrint(m_url);
    QUORVEL_VERIFY_DRIVER(driver);
    // Holds for every data row: closing in any of these ways prints nothing.
    QVERIFY(!QFile::exists(pdf(QStringLiteral("never"))));
}

void tst_frmprintprev::printerSetupStaysOpen()
{
    frmPrintPrev *preview = frmPrintPrev::instance();
    // Captured by value, because the handlers run later, inside startPrint.
    const QString setupPdf = pdf(QStringLiteral("setup"));
    preview->printer()->setOutputFileName(setupPdf);
    ModalDriver driver(2 * loadTimeout);
    driver.expect(whenLoaded([](frmPrintPrev *preview) { clickLater(preview->btnPageSetup); }));
    driver.expect([](QWidget *dialog) {
        QVERIFY(qobject_cast<QPrintDialog *>(dialog));
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Cancel")));
    });
    // Back on top after the cancelled dialog: nothing printed, still open.
    driver.expect([setupPdf](QWidget *dialog) {
        auto *preview = qobject_cast<frmPrintPrev *>(dialog);
        QVERIFY(preview);
        // A cancelled print dialog leaves no file and leaves the preview usable.
        QVERIFY(!QFile::exists(setupPdf));
        QVERIFY(preview->btnPrint->isEnabled());
        clickLater(preview->btnPageSetup);
    });
    driver.expect([](QWidget *dialog) {
        QVERIFY(qobject_cast<QPrintDialog *>(dialog));
        // "Print" in the dialog prints to the printer's output file, `setupPdf`.
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Print")));
    });
    // Printed through the dialog, still open, so "Print now" can follow.
    driver.expect([this, setupPdf](QWidget *dialog) {
        auto *preview = qobject_cast<frmPrintPrev *>(dialog);
        QVERIFY(preview);
        // Waits until "Print now" is enabled again before reading the file the dialog printed.
        QTRY_VERIFY_WITH_TIMEOUT(preview->btnPrint->isEnabled(), loadTimeout);
        QCOMPARE(pdfText(setupPdf), printedSheet);
        QVERIFY(preview->isVisible());
        // Switching to a new file proves that "Print now" still prints after a dialog print,
        // rather than leaving the old file in place.
        preview->printer()->setOutputFileName(pdf(QStringLiteral("after-setup")));
        clickLater(preview->btnPrint);
    });
    preview->startPrint(m_url);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(pdfText(pdf(QStringLiteral("after-setup"))), printedSheet);
}

void tst_frmprintprev::failedPrintIsReported()
{
    frmPrintPrev *preview = frmPrintPrev::instance();
    // The folder does not exist, so the print fails. The expected message follows, and the preview
    // stays open with printing enabled.
    preview->printer()->setOutputFileName(m_dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    ModalDriver driver(2 * loadTimeout);
    driver.expect(whenLoaded([](frmPrintPrev *preview) { clickLater(preview->btnPrint); }));
    driver.expectMessage(QStringLiteral("The time sheet was not printed."), QStringLiteral("OK"));
    driver.expect([](QWidget *dialog) {
        auto *preview = qobject_cast<frmPrintPrev *>(dialog);
        QVERIFY(preview);
        QVERIFY(preview->btnPrint->isEnabled());
        clickLater(preview->btnCancel);
    });
    preview->startPrint(m_url);
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_frmprintprev::viewerServesCopyAndSelectAll()
{
    // Cleared so text from an earlier copy cannot satisfy the checks below.
    QApplication::clipboard()->clear();
    frmPrintPrev *preview = frmPrintPrev::instance();
    ModalDriver driver(2 * loadTimeout);
    driver.expect(whenLoaded([](frmPrintPrev *preview) {
        // The viewer has the focus from the start.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && preview->wbPrintpage->isAncestorOf(focus));
        // Both edit commands must find a handler for the viewer's focused widget. A null handler
        // fails here, before it is called.
        const auto selectAll = editCommands::handlerFor(focus, QStringLiteral("EditSelectAll"));
        const auto copy = editCommands::handlerFor(focus, QStringLiteral("EditCopy"));
        QVERIFY(selectAll);
        QVERIFY(copy);
        selectAll();
        copy();
        // QTRY is used because the copied text may reach the clipboard only after events have run.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->text().contains(QStringLiteral("Time sheet for Anna Berg")),
                                 loadTimeout);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Counted stock")));
        clickLater(preview->btnCancel);
    }));
    preview->startPrint(m_url);
    QUORVEL_VERIFY_DRIVER(driver);
}

QTEST_MAIN(tst_frmprintprev)
#include "tst_frmprintprev.moc"
