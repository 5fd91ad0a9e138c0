// A second copy of the program for tests that need two processes on one data file. It runs
// the real open step and the real time registration window, answering their dialogs itself.
//
//   quorvel_testhelper create <n>              open step; killed at SQLite's n-th statement
//   quorvel_testhelper clockin <file> <id> <moment>
//   quorvel_testhelper clockout <file> <id> <moment> <comment>
//   quorvel_testhelper edit <file> <id> <row> <break>
//                                              opens the entry in that row of the list in the
//                                              editor and saves it with another break
//   quorvel_testhelper race <file> <id> <moment> <in|out> <comment>
//                                              as clockin or clockout, but prints "ready" once
//                                              the window stands and waits for a line on stdin
//
// <file> may also be the address of a PostgreSQL database (postgresql://...).
//   quorvel_testhelper clockloop <file> <id> <moment> <seed>
//                                              clocks in and out until killed (see below)
//
// Exit code 0 when every dialog was the expected one, 1 otherwise.
#include "app/quorvel.h"
#include "clock/frmtimestamp.h"
#include "data/copydata.h"
#include "dialogs/changedialog.h"

#include "support/fixedclock.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QRandomGenerator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
int statementsLeft = 0;

int countStatement(unsigned, void *, void *, void *)
{
    if (--statementsLeft == 0)
        std::raise(SIGKILL);
    return 0;
}

int watchConnection(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, countStatement, nullptr);
    return SQLITE_OK;
}

int finish(const ModalDriver &driver)
{
    if (!driver.failures().isEmpty() || !driver.allHandled()) {
        std::fprintf(stderr, "%s\n", qPrintable(driver.failures().join(QStringLiteral("; "))));
        return 1;
    }
    return 0;
}

int create(const QStringList &args)
{
    statementsLeft = args.value(2).toInt();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    ModalDriver driver;
    driver.expectMessage(QStringLiteral("New Quorvel File created successfully!"), QStringLiteral("OK"));
    driver.expectMessage(QStringLiteral("Database updated to newest version."), QStringLiteral("OK"));
    Quorvel app;
    app.open();
    app.close();
    return finish(driver);
}

void useStore(DbConnection &db, const QString &store)
{
    copyData::Store::parse(store).pointAt(db);
}

int clock(const QStringList &args)
{
    const bool race = args.value(1) == QLatin1String("race");
    DbConnection db;
    useStore(db, args.value(2));
    FixedClock clock(QDateTime::fromString(args.value(4), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    frmTimestamp window(db);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(args.value(3).toInt());
    ModalDriver driver;
    if (race) {
        // Both copies stand ready before either writes; the test releases them together.
        std::printf("ready\n");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 1;
    }
    if (args.value(1) == QLatin1String("clockin") || (race && args.value(5) == QLatin1String("in"))) {
        // The copy that comes second is told it is already clocked in.
        if (race)
            driver.expect([](QWidget *w) { w->close(); });
        window.toolClockIn->trigger();
        return race ? 0 : finish(driver);
    }
    const QString comment = args.value(race ? 6 : 5);
    driver.expect([comment](QWidget *w) {
        auto *editor = qobject_cast<changeDialog *>(w);
        if (!editor) {
            w->close();
            return;
        }
        editor->txtInput->setPlainText(comment);
        editor->btnOK->click();
    });
    // The copy that comes second learns that the entry was closed meanwhile.
    if (race)
        driver.expect([](QWidget *w) { w->close(); });
    window.toolClockOut->trigger();
    return race ? 0 : finish(driver);
}
int edit(const QStringList &args)
{
    DbConnection db;
    useStore(db, args.value(2));
    frmTimestamp window(db);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(args.value(3).toInt());
    ModalDriver driver;
    bool editorShown = false;
    const QString pause = args.value(5);
    driver.expect([&editorShown, pause](QWidget *w) {
        auto *editor = qobject_cast<changeDialog *>(w);
        if (!editor) {
            w->close();
            return;
        }
        editorShown = true;
        editor->cboBreak->setCurrentText(pause);
        editor->btnOK->click();
    });
    window.lstTimeTracking->selectRow(args.value(4).toInt());
    QTest::keyClick(window.lstTimeTracking, Qt::Key_Return);
    return editorShown ? finish(driver) : 1;
}

// Clocks employee <id> in and out, a minute apart, until killed, printing "in <moment>" or
// "out <moment>" (flushed) once each write has returned and the window shows it. The seed
// picks how it dies: an even seed at a random statement, an odd one after a random number of
// microseconds on a timer of its own, wherever the program then is (inside SQLite included).
int clockLoop(const QStringList &args)
{
    const quint32 seed = args.value(5).toUInt();
    QRandomGenerator random(seed);
    const bool atStatement = seed % 2 == 0;
    if (atStatement) {
        statementsLeft = random.bounded(1, 100);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    }
    DbConnection db;
    useStore(db, args.value(2));
    FixedClock clock(QDateTime::fromString(args.value(4), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    frmTimestamp window(db);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const int id = args.value(3).toInt();
    window.initiateUser(id);
    if (!atStatement) {
        // Armed once the window stands, so that the moment falls among the writes.
        const int delayUs = random.bounded(0, 100000);
        std::thread([delayUs] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            std::raise(SIGKILL);
        }).detach();
    }
    ModalDriver driver(60000);
    for (;;) {
        clock.advance(60);
        const QString moment = clock.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const bool in = window.toolClockIn->isEnabled();
        if (in) {
            window.toolClockIn->trigger();
        } else {
            driver.expect([](QWidget *w) {
                if (auto *editor = qobject_cast<changeDialog *>(w))
                    editor->btnOK->click();
                else
                    w->close();
            });
            window.toolClockOut->trigger();
        }
        // The command state flips only when the write was read back from the file.
        if (window.toolClockIn->isEnabled() == in || !driver.failures().isEmpty()) {
            std::fprintf(stderr, "clock %s at %s did not take effect\n", in ? "in" : "out", qPrintable(moment));
            finish(driver);
            return 1;
        }
        std::printf("%s %s\n", in ? "in" : "out", qPrintable(moment));
        std::fflush(stdout);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1String("create"))
        return create(args);
    if (args.value(1) == QLatin1String("clockin") || args.value(1) == QLatin1String("clockout")
        || args.value(1) == QLatin1String("race"))
        return clock(args);
    if (args.value(1) == QLatin1String("edit"))
        return edit(args);
    if (args.value(1) == QLatin1String("clockloop"))
        return clockLoop(args);
    return 2;
}
