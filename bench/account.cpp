/*
 * Builds two data files holding the same 10,000 clock entries of one employee, one of them also
 * holding a working-time account (settings, two contracts, holidays and vacation absences), and
 * compares a list window's rebuild on each. measureAccountRebuild writes both files into a
 * temporary folder and opens a Window on each. It then alternates rebuilds between the two windows
 * over several rounds, keeping each side's least time per round, and separately times the
 * account's load and summary. The medians give the timing figure with its floor. A second figure
 * comes from countAccountRebuild, which counts the instructions of the same two rebuilds under
 * valgrind.
 */
#include "account.h"

#include "instructions.h"
#include "listwindow.h"

#include "clock/timeentriesmodel.h"
#include "data/appclock.h"
#include "data/statements.h"
#include "worktime/worktimestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace bench {
namespace {

// Weekdays only, so 2500 days times 4 entries gives the 10,000 rows named in both figures' titles.
constexpr int workdays = 2500;
constexpr int entriesPerDay = 4;

// Five years of four entries a working day from Monday 4 January 2021; with an account, a
// contract change, a holiday a month and a vacation week a quarter.
QString generate(const QString &path, bool withAccount)
{
    // Any failure to open or within the transaction comes back as the connection's error message,
    // so the empty text means success.
    DbConnection db;
    db.setDatabaseFile(path);
    if (!db.openOrCreate())
        return db.error().message;
    const Statements &sql = db.statements();
    const bool ok = db.transaction([&] {
        for (const QString &statement : sql::currentLayout(sql)) {
            db.execute(statement);
            if (db.error().isSet)
                return false;
        }
        // Every row written below refers to emp_id 1, which is this first employee in a freshly
        // created table.
        db.execute(QStringLiteral("INSERT INTO Employees (fullname, password) VALUES ('Anna Berg', '')"));
        QDate day(2021, 1, 4);
        for (int d = 0; d < workdays; ++d, day = day.addDays(1)) {
            // Saturday and Sunday have dayOfWeek 6 and 7, so they are skipped and d counts working
            // days only.
            while (day.dayOfWeek() > 5)
                day = day.addDays(1);
            const QString date = day.toString(Qt::ISODate);
            for (int e = 0; e < entriesPerDay; ++e) {
                // Entries e = 0..3 clock in at 07, 10, 13 and 16 o'clock and clock out at 09:10,
                // 12:10, 15:10 and 18:10, which gives four 2:10 spans a day; only the second entry
                // carries a 30 break.
                const QString in = QStringLiteral("%1 %2:00:00").arg(date).arg(7 + 3 * e, 2, 10, QChar(u'0'));
                const QString out = QStringLiteral("%1 %2:10:00").arg(date).arg(9 + 3 * e, 2, 10, QChar(u'0'));
                db.execute(QStringLiteral("INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) "
                                          "VALUES (1, ?, ?, ?)"),
                           {in, out, e == 1 ? 30 : 0});
                if (db.error().isSet)
                    return false;
            }
        }
        // The plain file ends here with the identical entries, so any difference between the two
        // files comes from the account rows alone.
        if (!withAccount)
            return true;
        // The chain stops at the first store that fails. The second contract, from 1 July 2023,
        // lowers Monday to Thursday and lowers Friday further.
        bool stored = worktimeStore::storeSettings(db, 1, {QDate(2021, 1, 4), 120, 28})
            && worktimeStore::storeContract(db, 1, {QDate(2021, 1, 4), {480, 480, 480, 480, 480, 0, 0}})
            && worktimeStore::storeContract(db, 1, {QDate(2023, 7, 1), {420, 420, 420, 420, 300, 0, 0}});
        // One holiday on the 11th of every month from January 2021 through December 2030, which is
        // 120 rows; the loop ends early once a store fails.
        for (QDate month(2021, 1, 1); stored && month.year() < 2031; month = month.addMonths(1))
            stored = worktimeStore::storeHoliday(db, {month.addDays(10), QStringLiteral("Holiday")});
        // Five consecutive calendar days, weekends included, from the 1st of February, May, August
        // and November of each year up to 2030.
        for (QDate quarter(2021, 2, 1); stored && quarter.year() < 2031; quarter = quarter.addMonths(3)) {
            for (int i = 0; stored && i < 5; ++i)
                stored = worktimeStore::storeAbsence(db, 1, {quarter.addDays(i), worktime::AbsenceKind::Vacation, false});
        }
        return stored;
    });
    return ok ? QString() : db.error().message;
}

// One rebuild of each file counted under callgrind, each in a process of its own.
Figure countAccountRebuild(const QString &plainFile, const QString &accountFile)
{
    // The instruction count leaves out the machine's load, so this figure backs up the timed one.
    // The names match so that the two read side by side.
    Figure figure;
    figure.name = QStringLiteral("Instructions (callgrind), list rebuild with the working-time account, "
                                 "1 employee's %1 entries")
                      .arg(workdays * entriesPerDay);
    figure.unit = QStringLiteral("M instr");
    figure.floorName = QStringLiteral("the same rebuild without a contract");
    // The account's rebuild may cost at most 1.2 times the plain rebuild's instructions.
    figure.bar = 1.2;
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    // Without valgrind the figure stays pending rather than broken, because there is nothing to
    // count with.
    if (valgrind.isEmpty()) {
        figure.pending = QStringLiteral("valgrind is not installed");
        return figure;
    }
    const benchData::Shape shape{1, workdays * entriesPerDay};
    QString failure;
    const auto plain = countWork(valgrind, QStringLiteral("rebuild"), plainFile, shape, &failure);
    // The account file is counted only after the plain count succeeds. Either failure leaves its
    // text in failure and marks the figure broken.
    const auto account = plain ? countWork(valgrind, QStringLiteral("rebuild"), accountFile, shape, &failure)
                               : std::nullopt;
    if (!account) {
        figure.pending = failure;
        figure.broken = true;
        return figure;
    }
    // Raw instruction counts are shown in millions, for example 84,000,000 becomes 84.00.
    figure.value = double(*account) / 1e6;
    figure.floor = double(*plain) / 1e6;
    return figure;
}

} // namespace

// Returns the timing figure first and the instruction figure second. If generating a file fails,
// only the broken timing figure is returned.
QList<Figure> measureAccountRebuild(int rounds)
{
    Figure figure;
    figure.name = QStringLiteral("List rebuild with the working-time account (initiateUser, offscreen), "
                                 "1 employee's %1 entries on %2 working days")
                      .arg(workdays * entriesPerDay)
                      .arg(workdays);
    figure.unit = QStringLiteral("ms");
    figure.floorName = QStringLiteral("the same rebuild of the same entries without a contract");
    figure.bar = 1.2;

    // The temporary folder and both files are removed when this function returns, after the
    // callgrind runs have used them.
    QTemporaryDir dir;
    const QString plainFile = dir.path() + QStringLiteral("/plain.qvf");
    const QString accountFile = dir.path() + QStringLiteral("/account.qvf");
    // The plain file is written first, then the account file. A failure in either ends the
    // measurement before any window opens.
    for (const auto &[file, withAccount] : {std::pair{plainFile, false}, std::pair{accountFile, true}}) {
        const QString error = generate(file, withAccount);
        if (!error.isEmpty()) {
            figure.pending = QStringLiteral("generating the data failed: ") + error;
            figure.broken = true;
            return {figure};
        }
    }
    Window plain(plainFile);
    Window account(accountFile);
    // The listed entries, for timing the account's own work apart from the window.
    QVector<TimeEntry> listed;
    // The entries are read once from the account window's model, so every round sums the same
    // rows.
    for (int row = 0; row < account.window->entries()->rowCount(); ++row)
        listed << account.window->entries()->entry(row);
    const QDate today = appClock::now().date();
    QList<double> withAccount, without, accountWork, ratios;
    constexpr int warmUp = 2;
    constexpr int triesPerRound = 3;
    for (int i = 0; i < warmUp + rounds; ++i) {
        // Interleaved, in turns, with the paints each leaves behind let happen before the next,
        // so load from other processes and late paints fall on both sides alike. Each side's
        // figure of the round is the least of a few rebuilds: other processes only ever add time.
        double p = -1, a = -1;
        for (int turn = 0; turn < 2 * triesPerRound; ++turn) {
            // The side that rebuilds first alternates by round. In round 0 the plain side takes
            // turns 0, 2 and 4; in round 1 the account side takes them.
            const bool plainTurn = (turn % 2 == 0) == (i % 2 == 0);
            const double t = plainTurn ? plain.rebuild(1) : account.rebuild(1);
            double &least = plainTurn ? p : a;
            // A negative time marks a failed rebuild. The side is reset to -1 and the round ends,
            // and the check below reports it.
            if (t < 0) {
                least = -1;
                break;
            }
            // The first valid time replaces the -1 start value; later times keep the minimum.
            least = least < 0 ? t : qMin(least, t);
            // Lets the paints queued by this rebuild run before the other side's turn.
            QCoreApplication::processEvents();
        }
        QElapsedTimer timer;
        timer.start();
        // Times the account's own path (load, summary and its text line) without the window, for
        // the figure's detail.
        auto data = worktimeStore::load(account.db, 1, worktimeStore::workedDays(listed, 2));
        const QString line = data ? worktime::summaryLine(worktime::summary(*data, today)) : QString();
        const double w = msSince(timer);
        // Checked in warm-up rounds too, so a file without an account, or a window that never
        // painted, fails at once.
        if (p < 0 || a < 0 || !data || !worktime::hasAccount(*data)) {
            figure.pending = QStringLiteral("the list was never painted, or the account not read");
            figure.broken = true;
            return {figure};
        }
        // The first two rounds only warm caches and are not recorded.
        if (i < warmUp)
            continue;
        without << p;
        withAccount << a;
        accountWork << w;
        // Per-round ratio, for example 14.4 / 12.0 gives 1.2.
        ratios << a / p;
    }
    figure.value = median(withAccount);
    figure.floor = median(without);
    figure.details = {{QStringLiteral("the account alone: its rows read, the listed entries summed per day, the "
                                      "balance and the line"),
                       median(accountWork), {}}};
    // A round's rebuilds ran interleaved, so its own ratio shares the load of its moment.
    std::sort(ratios.begin(), ratios.end());
    // Each arg fills the lowest remaining placeholder, so the calls in order fill %1 to %5 and the
    // last fills %6 with triesPerRound.
    figure.note = QStringLiteral("%1 rounds of the least of %6 rebuilds each; %2 rows listed; "
                                 "the rounds' own ratios: median %3x, from %4x to %5x")
                      .arg(rounds)
                      .arg(account.window->entries()->rowCount())
                      .arg(median(ratios), 0, 'f', 2)
                      .arg(ratios.first(), 0, 'f', 2)
                      .arg(ratios.last(), 0, 'f', 2)
                      .arg(triesPerRound);
    // The callgrind count runs only after all timing rounds, so valgrind's processes do not load
    // the timed ones.
    return {figure, countAccountRebuild(plainFile, accountFile)};
}

} // namespace bench
