// A terminal whose server goes away: at start it offers Retry and Quit; while working it
// connects once more by itself, reports a write that did not happen and stays usable, and
// tells a change whose commit went unanswered apart from one that surely failed; a password
// it cannot read is no wrong password. A server that hangs keeps it waiting a few seconds at
// most.
#include "admin/frmsettings.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "data/cmnfunc.h"
#include "shell/menurouter.h"

#include "support/employeewindow.h"
#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"
#include "support/teststore.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

class tst_serverfaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void serverDownAtStart_data();
    void serverDownAtStart();
    void restartedServerIsReconnected();
    void listRebuiltAfterRestart();
    void writeWhileServerIsDownIsReported();
    void loginWhileServerIsDown_data();
    void loginWhileServerIsDown();
    void hungServerIsReportedWithinSeconds();
    void failedWriteKeepsTheList();
    void unansweredCommitIsToldAndReread();

private:
    // Each test has a server of its own, so stopping it disturbs no other test.
    std::unique_ptr<testStore::PrivateServer> m_server;
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;
    QString m_path;
};

namespace {
const QString entries = QStringLiteral("SELECT emp_id, clock_in, clock_out FROM TimeTracking ORDER BY id");
// Anna's time registration window, on a database at the current layout.
struct Terminal : EmployeeWindow {
    explicit Terminal(const QString &path) : EmployeeWindow(withAnna(path)) {}

    static const QString &withAnna(const QString &path)
    {
        fixtures::buildFromScript("current", path);
        fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', '')");
        return path;
    }
};
// Passes connections through to the server on another port, as the network between a
// terminal and its server does, and can lose the server's answer to the next COMMIT: the
// server has committed, the terminal never hears so.
class CommitAnswerLost {
public:
    // Its own thread: the terminal's statements block the test's.
    explicit CommitAnswerLost(quint16 serverPort) : m_serverPort(serverPort), m_listener(new QTcpServer)
    {
        m_listener->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_listener, &QObject::deleteLater);
        m_thread.start();
        QMetaObject::invokeMethod(m_listener, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~CommitAnswerLost()
    {
        m_thread.quit();
        m_thread.wait();
    }
    CommitAnswerLost(const CommitAnswerLost &) = delete;
    CommitAnswerLost &operator=(const CommitAnswerLost &) = delete;

    quint16 port() const { return m_port; }
    // From now on the answer to the first COMMIT is dropped and its connection broken.
    void arm() { m_armed = true; }
    bool answerLost() const { return m_lost; }

private:
    void listen()
    {
        m_listener->listen(QHostAddress::LocalHost);
        m_port = m_listener->serverPort();
        QObject::connect(m_listener, &QTcpServer::newConnection, m_listener, [this] {
            while (QTcpSocket *client = m_listener->nextPendingConnection())
                relay(client);
        });
    }

    void relay(QTcpSocket *client)
    {
        auto *server = new QTcpSocket(client);
        server->connectToHost(QHostAddress::LocalHost, m_serverPort);
        if (!server->waitForConnected(10000)) {
            client->abort();
            client->deleteLater();
            return;
        }
        auto commitSent = std::make_shared<bool>(false);
        const auto forward = [client, server, commitSent, this] {
            const QByteArray bytes = client->readAll();
            // The simple query protocol sends the statement text with its closing zero byte.
            if (m_armed && bytes.contains(QByteArray("COMMIT", 7)))
                *commitSent = true;
            server->write(bytes);
        };
        QObject::connect(client, &QTcpSocket::readyRead, client, forward);
        QObject::connect(server, &QTcpSocket::readyRead, client, [client, server, commitSent, this] {
            const QByteArray bytes = server->readAll();
            if (*commitSent && m_armed.exchange(false)) {
                m_lost = true;
                client->abort();
                server->abort();
                return;
            }
            client->write(bytes);
        });
        QObject::connect(client, &QTcpSocket::disconnected, client, [client, server] {
            server->disconnectFromHost();
            client->deleteLater();
        });
        QObject::connect(server, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        forward(); // what arrived before the relay was made
    }

    quint16 m_serverPort;
    QThread m_thread;
    QTcpServer *m_listener; // lives and dies in m_thread
    std::atomic<quint16> m_port{0};
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_lost{false};
};
} // namespace

void tst_serverfaults::init()
{
    m_server = std::make_unique<testStore::PrivateServer>();
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(8, 0, 5)));
}

void tst_serverfaults::cleanup()
{
    m_clock.reset();
    if (m_server) {
        m_server->thaw();
        m_server->resume();
    }
    m_folder.reset();
    m_server.reset();
}

void tst_serverfaults::serverDownAtStart_data()
{
    QTest::addColumn<bool>("retry");
    QTest::newRow("retry once the server is back") << true;
    QTest::newRow("quit") << false;
}

void tst_serverfaults::serverDownAtStart()
{
    QFETCH(bool, retry);
    QVERIFY(m_server->halt());
    ModalDriver driver;
    testStore::PrivateServer *server = m_server.get();
    driver.expect([&, server](QWidget *w) {
        QVERIFY(ModalDriver::textOf(w).contains("cannot be reached"));
        if (retry)
            QVERIFY(server->resume());
        QVERIFY(ModalDriver::press(w, retry ? "Retry" : "Quit"));
    });
    if (retry) {
        driver.expectMessage("New Quorvel File created successfully!", "OK");
        driver.expectMessage("Database updated to newest version.", "OK");
    }
    Quorvel app;
    QCOMPARE(app.open(), retry);
    QUORVEL_VERIFY_DRIVER(driver);
    if (retry)
        QCOMPARE(fixtures::scalar(m_path, "SELECT value FROM Settings WHERE setting='dbVersion'"), QString("2"));
    else
        QVERIFY(!app.quorvelDB.openOrCreate());
}

void tst_serverfaults::restartedServerIsReconnected()
{
    Terminal terminal(m_path);
    frmTimestamp &window = *terminal.window;

    // The window's connection dies with the server; the next command connects anew.
    QVERIFY(m_server->halt());
    QVERIFY(m_server->resume());
    ModalDriver driver;
    window.toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::rows(m_path, entries), QList<QStringList>({{"1", "2014-12-30 08:00:05", "<NULL>"}}));
    QVERIFY(window.toolClockOut->isEnabled());
}

void tst_serverfaults::listRebuiltAfterRestart()
{
    Terminal terminal(m_path);
    frmTimestamp &window = *terminal.window;
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (3, 'Stock')");
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, [desc], [break], projects) "
                           "VALUES (1, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 'Counted', 30, '3;')");

    // The rebuild's statements go out together; on the dead connection they are asked again,
    // one by one, on a new one.
    QVERIFY(m_server->halt());
    QVERIFY(m_server->resume());
    ModalDriver driver;
    window.initiateUser(1);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(window.lstTimeTracking->model()->rowCount(), 1);
    QCOMPARE(window.lstTimeTracking->model()->index(0, 4).data().toString(), QStringLiteral("Filed in: Stock. Counted"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Time Registration for Anna Berg"));
}

void tst_serverfaults::writeWhileServerIsDownIsReported()
{
    Terminal terminal(m_path);
    frmTimestamp &window = *terminal.window;

    QVERIFY(m_server->halt());
    {
        ModalDriver driver;
        driver.expectMessage("Database Error: 14", "OK");
        window.toolClockIn->trigger();
        QUORVEL_VERIFY_DRIVER(driver);
    }
    QVERIFY(window.toolClockIn->isEnabled());

    // Nothing half-written, and the same command works once the server is back.
    QVERIFY(m_server->resume());
    QCOMPARE(fixtures::rows(m_path, entries), QList<QStringList>());
    ModalDriver driver;
    window.toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::rows(m_path, entries), QList<QStringList>({{"1", "2014-12-30 08:00:05", "<NULL>"}}));
}

void tst_serverfaults::loginWhileServerIsDown_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("message");
    QTest::newRow("employee") << false << "The password could not be checked.";
    QTest::newRow("administrator") << true << "The administrator password could not be read.";
}

void tst_serverfaults::loginWhileServerIsDown()
{
    QFETCH(bool, admin);
    QFETCH(QString, message);
    fixtures::buildFromScript("current", m_path);
    fixtures::exec(m_path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ?)",
                   {cmnFunc::GenerateHash("Secret")});
    Quorvel app;
    QVERIFY(app.open());
    frmMain window(app.quorvelDB);
    window.show();
    window.lstEmployee->setCurrentItem(window.lstEmployee->topLevelItem(0));
    window.txtPassword->setText("Secret");

    QVERIFY(m_server->halt());
    ModalDriver driver;
    driver.expect([&](QWidget *box) {
        const QString text = ModalDriver::textOf(box);
        QVERIFY2(text.startsWith(message + "\nDatabase Error: 14") && text.contains("cannot be reached"),
                 qPrintable(text));
        QVERIFY(ModalDriver::press(box, "OK"));
    });
    if (admin)
        menuItem(window.menuBar(), "toolPrefs")->trigger();
    else
        window.btnLogin->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QTRY_VERIFY(!frmSettings::instance());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmTimestamp *>(w));

    // Nothing was counted against anyone.
    QVERIFY(m_server->resume());
    QCOMPARE(fixtures::scalar(m_path, "SELECT COUNT(*) FROM LoginFailures"), QString("0"));
}

void tst_serverfaults::hungServerIsReportedWithinSeconds()
{
    Terminal terminal(m_path);
    frmTimestamp &window = *terminal.window;

    // The server's processes stop with the window's connection open: nothing answers any more.
    const int rescueMs = 120000;
    QVERIFY(m_server->freeze(rescueMs));
    {
        ModalDriver driver;
        driver.expect([](QWidget *box) {
            const QString text = ModalDriver::textOf(box);
            QVERIFY2(text.contains("Database Error: 14") && text.contains("did not answer"), qPrintable(text));
            QVERIFY(ModalDriver::press(box, "OK"));
        });
        QElapsedTimer waited;
        waited.start();
        window.toolClockIn->trigger();
        // Far below the rescue, and far above the few seconds the terminal waits on a busy
        // machine: without a bound the wait lasts until the rescue.
        QVERIFY2(waited.elapsed() < rescueMs / 2, qPrintable(QString::number(waited.elapsed())));
        QUORVEL_VERIFY_DRIVER(driver);
    }
    QVERIFY(window.toolClockIn->isEnabled());
    QCOMPARE(window.lstTimeTracking->model()->rowCount(), 0);

    // Once the server answers again, the same command works.
    QVERIFY(m_server->thaw());
    ModalDriver driver;
    window.toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(fixtures::rows(m_path, entries), QList<QStringList>({{"1", "2014-12-30 08:00:05", "<NULL>"}}));
    QVERIFY(window.toolClockOut->isEnabled());
}

void tst_serverfaults::failedWriteKeepsTheList()
{
    Terminal terminal(m_path);
    frmTimestamp &window = *terminal.window;
    fixtures::exec(m_path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, [break]) "
                           "VALUES (1, '2014-12-29 08:00:00', '2014-12-29 16:30:00', 30)");
    window.initiateUser(1);
    QCOMPARE(window.lstTimeTracking->model()->rowCount(), 1);
    const QString totals = window.lblStatus->text();

    // The reconnect after the failed write is refused too; the last good list stays.
    QVERIFY(m_server->halt());
    ModalDriver driver;
    driver.expectMessage("cannot be reached", "OK");
    window.toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(window.lstTimeTracking->model()->rowCount(), 1);
    QCOMPARE(window.lblStatus->text(), totals);
    QCOMPARE(window.windowTitle(), QStringLiteral("Time Registration for Anna Berg"));
    QVERIFY(window.toolClockIn->isEnabled());
}

void tst_serverfaults::unansweredCommitIsToldAndReread()
{
    Terminal terminal(m_path);
    frmTimestamp &window = *terminal.window;
    StoreAddress address = terminal.db.server();
    CommitAnswerLost network(quint16(address.port));
    address.port = network.port();
    terminal.db.setServer(address);
    window.initiateUser(1);
    QCOMPARE(window.windowTitle(), QStringLiteral("Time Registration for Anna Berg"));

    network.arm();
    ModalDriver driver;
    driver.expect([](QWidget *w) {
        const QString text = ModalDriver::textOf(w);
        QVERIFY2(text.startsWith("Database Error: 14\n"), qPrintable(text));
        QVERIFY2(text.contains("may or may not have been saved"), qPrintable(text));
        QVERIFY2(!text.contains("Nothing was saved"), qPrintable(text));
        QVERIFY(ModalDriver::press(w, "OK"));
    });
    window.toolClockIn->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(network.answerLost());

    // It was stored after all, and the list, read again, shows it.
    QCOMPARE(fixtures::rows(m_path, entries), QList<QStringList>({{"1", "2014-12-30 08:00:05", "<NULL>"}}));
    QCOMPARE(window.lstTimeTracking->model()->rowCount(), 1);
    QVERIFY(window.toolClockOut->isEnabled());
}

QTEST_MAIN(tst_serverfaults)
#include "tst_serverfaults.moc"
