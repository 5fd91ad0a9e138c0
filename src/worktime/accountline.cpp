#include "accountline.h"

#include "balance.h"
#include "worktimestore.h"

#include "data/appclock.h"
#include "ui/fonts.h"
#include "ui/named.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QHeaderView>
#include <QMainWindow>
#include <QStatusBar>
#include <QTreeWidget>

namespace accountLine {
namespace {

// A read that failed for want of the account's tables (a store of a revision this program
// does not know) leaves no error behind for the window's own checks: asking whether the
// tables exist succeeds then. A store that cannot be read at all keeps its error, and an
// error from before the read stays as it was.
void settleMissingTables(DbConnection &db, bool wasClear)
{
    if (wasClear && db.error().isSet)
        worktimeStore::isKept(db);
}

} // namespace

QLabel *label(QMainWindow *window)
{
    return window->findChild<QLabel *>(QStringLiteral("lblAccount"));
}

void update(QMainWindow *window, DbConnection &db, qint64 employeeId, const QVector<TimeEntry> &entries,
            int roundingSteps)
{
    // The entries are summed only for an employee with a contract; a store without the
    // account's tables reads as no contract.
    const bool wasClear = !db.error().isSet;
    std::optional<worktime::AccountData> data = worktimeStore::load(db, employeeId, {});
    QLabel *line = label(window);
    if (!data)
        settleMissingTables(db, wasClear);
    if (!data || !worktime::hasAccount(*data)) {
        if (line)
            window->statusBar()->hide();
        return;
    }
    worktime::WorkedDays worked = worktimeStore::workedDays(entries, roundingSteps);
    // Days kept from earlier periods are few; the listed days are taken whole when there are none.
    if (data->worked.isEmpty()) {
        data->worked = std::move(worked);
    } else {
        for (auto it = worked.cbegin(); it != worked.cend(); ++it)
            data->worked[it.key()] += it.value();
    }
    if (!line) {
        // A bar of its own below the window's controls, made only when needed.
        line = ui::named(new QLabel(window), "lblAccount");
        ui::setFontPoints(line, ui::smallFontPoints);
        // Its text starts where the totals above it start.
        line->setIndent(18);
        window->statusBar()->setSizeGripEnabled(false);
        window->statusBar()->addWidget(line, 1);
    }
    line->setText(worktime::summaryLine(worktime::summary(*data, appClock::now().date())));
    window->statusBar()->show();
}

void balanceColumn(QTreeWidget *list, DbConnection &db)
{
    constexpr int fullNameWidth = 300; // the page's own width for the name
    constexpr int balanceWidth = 80;
    constexpr int column = 3;
    const bool wasClear = !db.error().isSet;
    const auto withContract = worktimeStore::employeesWithContract(db);
    if (!withContract)
        settleMissingTables(db, wasClear);
    if (!withContract || withContract->isEmpty()) {
        if (list->columnCount() != column) {
            list->setColumnCount(column);
            list->setColumnWidth(1, fullNameWidth);
        }
        return;
    }
    if (list->columnCount() != column + 1) {
        list->setColumnCount(column + 1);
        list->headerItem()->setText(column, QCoreApplication::translate("accountLine", "Balance"));
        // The name gives up what the balance needs, so the list still shows every column at once.
        list->setColumnWidth(1, fullNameWidth - balanceWidth - 30);
        list->setColumnWidth(column - 1, 170);
        list->setColumnWidth(column, balanceWidth);
    }
    const QDate today = appClock::now().date();
    // Each employee once, also where the list shows one twice.
    QHash<qint64, QString> texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list->topLevelItem(i);
        const qint64 id = row->text(0).toLongLong();
        if (!withContract->contains(id))
            continue;
        auto text = texts.constFind(id);
        if (text == texts.cend()) {
            const auto data = worktimeStore::load(db, id);
            text = texts.insert(id, data && worktime::hasAccount(*data)
                                        ? worktime::signedHoursText(worktime::summary(*data, today).balance)
                                        : QString());
        }
        row->setText(column, *text);
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace accountLine
