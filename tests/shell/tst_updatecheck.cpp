// The update check against a real HTTP server on 127.0.0.1: the request it sends and what
// it makes of each kind of answer.
#include "httptestserver.h"

#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "config.h"
#include "shell/menurouter.h"
#include "shell/restconnector.h"
#include "shell/updatecommand.h"
#include "shell/updateservice.h"
#include "shell/urlopener.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {
// Expected dialog text when the description is noUpd in any letter case. answers() matches it as a
// prefix of the dialog text.
const QString noUpdates = "No updates found.\nNo updates where found for Quorvel. Please check again later.";
// Expected text for an empty body, a non-XML page, an oversized body, a silent server and a
// refused port alike.
const QString noAnswer = "Error connecting to the update service.\nAn error occurred when Quorvel "
                         "tried to connect to the internet. Please try again later.";

// A well-formed service answer with version 2.0 and the given description. The download address
// defaults to an https address.
QByteArray answer(const QByteArray &description, const QByteArray &downUrl = "https://www.quorvel.example/download")
{
    return "<?xml version=\"1.0\"?><update><description>" + description + "</description><name>Quorvel</name>"
           "<version>2.0</version><downUrl>" + downUrl + "</downUrl></update>";
}

// The full text of the offer dialog, built from the name, the news and the installed version taken
// from buildConfig::versionText. For example, offerText("Quorvel", "") leaves an empty line under
// "What's new:".
QString offerText(const QString &name, const QString &whatsNew)
{
    return "Update available for " + name + "\nAn update is available for your version of Quorvel.\n\n"
           "What's new:\n" + whatsNew + "\n\nThe new version: 2.0\nInstalled version: "
           + QString::fromUtf8(buildConfig::versionText) + "\n\nDo you want to download the newest version?";
}
} // namespace

class tst_updatecheck : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void offers_data();
    void offers();
    void longNewsScrollsWithinTheScreen();
    void encodings_data();
    void encodings();
    void requestCarriesThreeFieldsAndCredential();
    void noCredentialNoHeader();
    void plusAndBlanksAreEncoded();
    void silentServerTimesOutWhileWindowsKeepWorking();
    void refusedPortIsNoAnswer();
    void addressRules_data();
    void addressRules();
    void buildWithoutServiceSaysSo();
    void plainHttpToAnotherHostIsRefused();
    void repeatedAndCasedElements();
    void opSysNamesThisPlatform();

private:
    // Triggers the update item on the start window's menu bar. The tests read the server's
    // requests and m_opened right after calling it.
    void check();

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_window;
    std::unique_ptr<HttpTestServer> m_server;
    // The URLs the replaced opener was asked to open, recorded here so that no browser starts.
    QList<QUrl> m_opened;
};

void tst_updatecheck::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    // The database is built from the "current" script before the application opens it.
    QDir().mkpath(m_folder->dataFolder());
    fixtures::buildFromScript("current", m_folder->dataFile());
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_window = std::make_unique<frmMain>(m_app->quorvelDB);
    m_server = std::make_unique<HttpTestServer>();
    // The address and credential are read from the environment at check time, not in init. That is
    // why tests such as noCredentialNoHeader can change them after init, before calling check.
    qputenv("QUORVEL_UPDATE_URL", m_server->url().toEncoded());
    qputenv("QUORVEL_UPDATE_CREDENTIAL", "tester:se+cret pass");
    m_opened.clear();
    // Returning true reports the open as done, so the code under test goes on as if a browser had
    // opened.
    urlOpener::replace([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
}

void tst_updatecheck::cleanup()
{
    // Restores the real opener and clears every variable a test may set, including the timeout
    // that only one test sets. The window is reset before the app whose database it uses.
    urlOpener::replace({});
    qunsetenv("QUORVEL_UPDATE_URL");
    qunsetenv("QUORVEL_UPDATE_CREDENTIAL");
    qunsetenv("QUORVEL_UPDATE_TIMEOUT_MS");
    m_window.reset();
    m_server.reset();
    m_app.reset();
    m_folder.reset();
}

// The start window's own command, as a person chooses it.
void tst_updatecheck::check()
{
    QAction *item = menuItem(m_window->menuBar(), "Checkforupdates");
    QVERIFY(item && item->isEnabled());
    item->trigger();
}

void tst_updatecheck::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("noUpd") << answer("noUpd") << 200 << noUpdates;
    QTest::newRow("NOUPD") << answer("NOUPD") << 200 << noUpdates;
    // A 500 status whose body says noUpd still reads as no update, so only the body decides.
    QTest::newRow("status plays no part") << answer("noUpd") << 500 << noUpdates;
    // Neither the root element's name nor the whitespace around elements matters.
    QTest::newRow("indented noUpd") << QByteArray("<answer>\n  <description>noUpd</description>\n  <name>Quorvel</name>\n</answer>\n")
                                    << 200 << noUpdates;
    QTest::newRow("empty body") << QByteArray() << 200 << noAnswer;
    QTest::newRow("HTML error page")
        << QByteArray("<html><head><title>500</title></head><body><h1>Internal Server Error</h1><br></body></html>")
        << 500 << noAnswer;
    // A description of 1024*1024 'x' characters pushes the body past 1 MiB. Such a body is treated
    // as no answer rather than read.
    QTest::newRow("over 1 MB") << answer("Big" + QByteArray(1024 * 1024, 'x')) << 200 << noAnswer;
    const QString badAnswer = "The update service sent an answer Quorvel cannot use.";
    // Download addresses other than http or https web addresses lead to badAnswer, whatever the
    // rest of the answer says.
    QTest::newRow("file: download") << answer("New", "file:///etc/passwd") << 200 << badAnswer;
    QTest::newRow("javascript: download") << answer("New", "javascript:alert(1)") << 200 << badAnswer;
    QTest::newRow("bare path download") << answer("New", "/downloads/quorvel.tar.gz") << 200 << badAnswer;
}

void tst_updatecheck::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, message);
    m_server->answer(body, status);

    ModalDriver driver;
    driver.expect([this, message](QWidget *dialog) {
        QVERIFY2(ModalDriver::textOf(dialog).startsWith(message), qPrintable(ModalDriver::textOf(dialog)));
        // A sheet of the start window.
        QCOMPARE(dialog->parentWidget(), m_window.get());
        // Error and no-update messages are window-modal sheets on the start window, unlike the
        // offer, which is application-modal.
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(ModalDriver::press(dialog, "OK"));
    });
    check();
    QUORVEL_VERIFY_DRIVER(driver);
    // Exactly one request per check, and in none of these cases is any address opened.
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_opened, QList<QUrl>());
}

void tst_updatecheck::offers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<QUrl>>("opened");

    const QList<QUrl> download{QUrl("https://www.quorvel.example/download")};
    QTest::newRow("download") << answer("Faster lists.") << offerText("Quorvel", "Faster lists.") << "Download..." << download;
    // Cancel dismisses the offer without opening anything.
    QTest::newRow("cancel") << answer("Faster lists.") << offerText("Quorvel", "Faster lists.") << "Cancel" << QList<QUrl>();
    QTest::newRow("indented")
        << QByteArray("<?xml version=\"1.0\"?>\n<update>\n    <description>Faster lists.</description>\n"
                      "    <name>Quorvel</name>\n    <version>2.0</version>\n"
                      "    <downUrl>https://www.quorvel.example/download</downUrl>\n</update>\n")
        << offerText("Quorvel", "Faster lists.") << "Download..." << download;
    // Entities are decoded before display and before opening. For example, "&amp;" in downUrl
    // becomes "&" in the opened URL.
    QTest::newRow("ampersands")
        << QByteArray("<update><description>R&amp;D &lt;tools&gt;</description><name>Quorvel &amp; Co</name><version>2.0</version>"
                      "<downUrl>https://www.quorvel.example/get?os=linux&amp;v=2.0</downUrl></update>")
        << offerText("Quorvel & Co", "R&D <tools>") << "Download..."
        << QList<QUrl>{QUrl("https://www.quorvel.example/get?os=linux&v=2.0")};
    // With no description element the offer still appears, and a plain http download address is
    // opened as given.
    QTest::newRow("no description")
        << QByteArray("<update><name>Quorvel</name><version>2.0</version><downUrl>http://www.quorvel.example/download</downUrl></update>")
        << offerText("Quorvel", "") << "Download..." << QList<QUrl>{QUrl("http://www.quorvel.example/download")};
}

void tst_updatecheck::offers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QList<QUrl>, opened);
    m_server->answer(body);

    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        QCOMPARE(ModalDriver::textOf(dialog), text);
        // Application-modal, unlike the window-modal sheets in answers().
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        // Download... is the default button, so Return starts the download;
        // longNewsScrollsWithinTheScreen relies on this.
        QCOMPARE(box->defaultButton()->text(), QString("Download..."));
        // The service's words are never read as markup.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(ModalDriver::press(dialog, button));
    });
    check();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(m_opened, opened);
}

// A long "what's new" scrolls inside a box that stays on the screen, buttons and all.
void tst_updatecheck::longNewsScrollsWithinTheScreen()
{
    QStringList lines;
    // Three hundred lines make the news far taller than any screen, which forces scrolling.
    for (int i = 1; i <= 300; ++i)
        lines << "Change " + QString::number(i) + " of this version.";
    const QString news = lines.join(u'\n');
    m_server->answer(answer(news.toUtf8()));

    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        QCOMPARE(ModalDriver::textOf(dialog), offerText("Quorvel", news));
        // Frame geometry and screen placement are reliable only once the window is exposed, so
        // QTRY polls until then.
        QTRY_VERIFY(dialog->windowHandle() && dialog->windowHandle()->isExposed());
        const QRect screen = dialog->screen()->availableGeometry();
        QVERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(QString("%1 px tall on a %2 px screen (%3, %4)").arg(dialog->frameGeometry().height()).arg(screen.height()).arg(dialog->frameGeometry().x()).arg(dialog->frameGeometry().y())));
        // Each button must be visible, and its whole rectangle in global coordinates must lie on
        // the available screen area.
        for (const QString caption : {"Download...", "Cancel"}) {
            QPushButton *button = nullptr;
            for (QPushButton *candidate : dialog->findChildren<QPushButton *>())
                if (candidate->text() == caption)
                    button = candidate;
            QVERIFY(button && button->isVisible());
            QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        }
        // The whole text is there, to be scrolled through.
        auto *area = dialog->findChild<QScrollArea *>();
        QVERIFY(area);
        auto *label = qobject_cast<QLabel *>(area->widget());
        QVERIFY(label);
        QVERIFY(label->text().contains("Change 300 of this version."));
        // A visible scroll bar with a positive maximum proves the text is taller than the area
        // showing it.
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        // Return presses the default Download... button, which is why the download address appears
        // in m_opened afterwards.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    check();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(m_opened, QList<QUrl>{QUrl("https://www.quorvel.example/download")});
}

void tst_updatecheck::encodings_data()
{
    QTest::addColumn<QByteArray>("body");

    // Encodes the declaration plus a fixed document in the given encoding, with or without a byte
    // order mark. The letters é, à and Ü fit all three encodings.
    const auto document = [](const QString &declaration, QStringConverter::Encoding encoding, bool bom) -> QByteArray {
        QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        const QString text = declaration
            + QStringLiteral("<update><description>Caf\u00e9 \u00e0 la carte</description><name>Quorvel \u00dcber</name>"
                             "<version>2.0</version><downUrl>https://www.quorvel.example/download</downUrl></update>");
        return encoder.encode(text);
    };
    QTest::newRow("UTF-8") << document("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", QStringConverter::Utf8, false);
    QTest::newRow("ISO-8859-1 declared")
        << document("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", QStringConverter::Latin1, false);
    // UTF-16 little-endian with a byte order mark, to check that a non-ASCII-compatible body is
    // decoded as UTF-16.
    QTest::newRow("UTF-16 with BOM")
        << document("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", QStringConverter::Utf16LE, true);
}

// The answer is read in the encoding it declares, not taken for UTF-8.
void tst_updatecheck::encodings()
{
    QFETCH(QByteArray, body);
    m_server->answer(body);

    ModalDriver driver;
    driver.expect([](QWidget *dialog) {
        // Each encoding must yield the same Unicode text in the dialog.
        QCOMPARE(ModalDriver::textOf(dialog), offerText(QStringLiteral("Quorvel \u00dcber"), QStringLiteral("Caf\u00e9 \u00e0 la carte")));
        QVERIFY(ModalDriver::press(dialog, "Cancel"));
    });
    check();
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_updatecheck::requestCarriesThreeFieldsAndCredential()
{
    m_server->answer(answer("noUpd"));
    ModalDriver driver;
    driver.expectMessage("No updates found.", "OK");
    check();
    QUORVEL_VERIFY_DRIVER(driver);

    QCOMPARE(m_server->requests().size(), 1);
    // A copy of the only recorded request.
    const HttpTestServer::Request request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/services/api/qvUpdateService.php"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // Basic authorization carries the raw credential set in init, with its '+' and blank,
    // base64-encoded.
    QCOMPARE(request.headers.value("authorization"), "Basic " + QByteArray("tester:se+cret pass").toBase64());

    QMap<QString, QString> fields;
    // Splits the body on '&' and '=' and requires exactly two parts per pair. An unencoded '&' or
    // '=' inside a value would break this check. Names and values are percent-decoded before
    // comparison.
    for (const QByteArray &pair : request.body.split('&')) {
        const QList<QByteArray> parts = pair.split('=');
        QCOMPARE(parts.size(), 2);
        fields.insert(QUrl::fromPercentEncoding(parts[0]), QUrl::fromPercentEncoding(parts[1]));
    }
    // Exactly these three fields and no others, compared as a map, so their order does not matter.
    const QMap<QString, QString> expected{{"opSys", updateService::opSys()},
                                          {"verStr", QString::fromUtf8(buildConfig::versionText)},
                                          {"func", "checkForUpdate"}};
    QCOMPARE(fields, expected);
}

void tst_updatecheck::noCredentialNoHeader()
{
    // An empty credential variable means no Authorization header is sent at all.
    qputenv("QUORVEL_UPDATE_CREDENTIAL", "");
    m_server->answer(answer("noUpd"));
    ModalDriver driver;
    driver.expectMessage("No updates found.", "OK");
    check();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY(!m_server->requests().first().headers.contains("authorization"));
}

void tst_updatecheck::plusAndBlanksAreEncoded()
{
    const QMap<QString, QString> fields{{"verStr", "1.0+beta 2&x=y"}, {"opSys", "linux"}};
    const QByteArray body = restConnector::formBody(fields);
    // The fields come out in QMap key order, so opSys comes before verStr. In the value, '+'
    // becomes %2B, the blank %20, '&' %26 and '=' %3D.
    QCOMPARE(body, QByteArray("opSys=linux&verStr=1.0%2Bbeta%202%26x%3Dy"));
    // Decoding with QUrlQuery gives back the original value, so '+' is not read as a blank.
    QCOMPARE(QUrlQuery(QString::fromLatin1(body)).queryItemValue("verStr", QUrl::FullyDecoded),
             QString("1.0+beta 2&x=y"));
}

void tst_updatecheck::silentServerTimesOutWhileWindowsKeepWorking()
{
    // A 2000 ms timeout keeps this test short.
    qputenv("QUORVEL_UPDATE_TIMEOUT_MS", "2000");
    // The server accepts the connection but never answers, so only the timeout ends the check.
    m_server->staySilent();
    // While the check waits, the event loop runs: this runs too, and so does a second check.
    QList<Qt::CursorShape> cursors;
    // A zero-delay timer fires only when the event loop turns, which here happens while the first
    // check is waiting. It records the override cursor at that moment and starts a second check.
    QTimer::singleShot(0, this, [&] {
        cursors << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor);
        check();
    });
    ModalDriver driver;
    driver.expectMessage(noAnswer, "OK");
    check();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(cursors, QList<Qt::CursorShape>{Qt::BusyCursor});
    // One connection and one dialog show that the second check, started during the first, sent no
    // request and raised no dialog.
    QCOMPARE(m_server->connections(), 1);
    QCOMPARE(driver.seen().size(), 1);
    // The busy cursor is gone once the check has ended.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_updatecheck::refusedPortIsNoAnswer()
{
    quint16 port = 0;
    {
        // The listener closes at the end of this block, leaving a port that was just free and now
        // has no listener.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    qputenv("QUORVEL_UPDATE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(port) + "/x");
    ModalDriver driver;
    driver.expectMessage(noAnswer, "OK");
    check();
    QUORVEL_VERIFY_DRIVER(driver);
}

void tst_updatecheck::addressRules_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("state");
    using S = updateService::AddressState;
    // An https address is usable on any host, while plain http is usable only for loopback hosts.
    QTest::newRow("https") << "https://update.quorvel.example/check" << int(S::Usable);
    QTest::newRow("http loopback") << "http://127.0.0.1:8080/x" << int(S::Usable);
    QTest::newRow("http localhost") << "http://localhost/x" << int(S::Usable);
    QTest::newRow("http ::1") << "http://[::1]:81/x" << int(S::Usable);
    QTest::newRow("http other host") << "http://update.quorvel.example/check" << int(S::Insecure);
    QTest::newRow("http LAN address") << "http://192.168.1.5/check" << int(S::Insecure);
    QTest::newRow("ftp") << "ftp://update.quorvel.example/check" << int(S::Insecure);
    // An address with no host is insecure even over https, while an empty address counts as
    // missing.
    QTest::newRow("no host") << "https:///check" << int(S::Insecure);
    QTest::newRow("empty") << "" << int(S::Missing);
}

void tst_updatecheck::addressRules()
{
    QFETCH(QString, address);
    QFETCH(int, state);
    // Compared as int because the data column holds the enum as an int.
    QCOMPARE(int(updateService::checkAddress(QUrl(address))), state);
}

void tst_updatecheck::buildWithoutServiceSaysSo()
{
    qputenv("QUORVEL_UPDATE_URL", "");
    ModalDriver driver;
    driver.expectMessage("This build has no update service.", "OK");
    check();
    QUORVEL_VERIFY_DRIVER(driver);
    // With no address configured, a message explains this and no connection is made.
    QCOMPARE(m_server->connections(), 0);
}

void tst_updatecheck::plainHttpToAnotherHostIsRefused()
{
    qputenv("QUORVEL_UPDATE_URL", "http://update.quorvel.example/services/api/qvUpdateService.php");
    ModalDriver driver;
    driver.expectMessage("The update service's address is not secure.", "OK");
    check();
    QUORVEL_VERIFY_DRIVER(driver);
    // The refusal message shows the full address it refused.
    QVERIFY(driver.seen().first().contains("http://update.quorvel.example/services/api/qvUpdateService.php"));
}

void tst_updatecheck::repeatedAndCasedElements()
{
    // The root name is ignored and element names match in any letter case. A repeated element
    // keeps its last value, unknown elements are skipped, and text inside nested markup is joined,
    // so "3<b>.1</b>" gives "3.1".
    const auto answer = updateService::readAnswer(
        "<Anything><DESCRIPTION>first</DESCRIPTION><description>last</description><Name>Q</Name>"
        "<other>x</other><downurl>https://a.example/</downurl><version>3<b>.1</b></version></Anything>");
    QVERIFY(answer);
    QCOMPARE(answer->description, QString("last"));
    QCOMPARE(answer->name, QString("Q"));
    QCOMPARE(answer->downUrl, QString("https://a.example/"));
    QCOMPARE(answer->version, QString("3.1"));
    // Text that is not XML yields no answer.
    QVERIFY(!updateService::readAnswer("noUpd"));
}

void tst_updatecheck::opSysNamesThisPlatform()
{
#if defined(Q_OS_LINUX)
    QCOMPARE(updateService::opSys(), QString("linux"));
#elif defined(Q_OS_MACOS)
    QCOMPARE(updateService::opSys(), QString("mac"));
#endif
    // On other platforms only a non-empty name is required.
    QVERIFY(!updateService::opSys().isEmpty());
}

QTEST_MAIN(tst_updatecheck)
#include "tst_updatecheck.moc"
