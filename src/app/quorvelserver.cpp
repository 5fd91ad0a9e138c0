#include "quorvel.h"

#include "data/dbfault.h"
#include "ui/messages.h"

#include <QStringList>

namespace {

enum class Layout { Missing, Own, Foreign, Unknown };

// Which of this program's tables the database holds: none, all with their first columns, or
// something else that must stay untouched.
Layout layoutOf(DbConnection &db, QString *problem)
{
    static const QList<QPair<QString, QStringList>> tables = {
        {QStringLiteral("Employees"), {QStringLiteral("id"), QStringLiteral("fullname"), QStringLiteral("password"), QStringLiteral("ssn")}},
        {QStringLiteral("TimeTracking"), {QStringLiteral("id"), QStringLiteral("emp_id"), QStringLiteral("clock_in"), QStringLiteral("clock_out"), QStringLiteral("desc")}},
        {QStringLiteral("Settings"), {QStringLiteral("setting"), QStringLiteral("value")}},
    };
    int present = 0;
    for (const auto &[table, columns] : tables) {
        auto result = db.select(db.statements().tableColumns.arg(table));
        if (!result)
            return Layout::Unknown;
        QStringList found;
        for (; !result->eof(); result->moveNext())
            found << result->column(QStringLiteral("name"));
        if (found.isEmpty()) {
            *problem = QStringLiteral("no such table: ") + table;
            continue;
        }
        ++present;
        for (const QString &column : columns) {
            if (!found.contains(column)) {
                *problem = QStringLiteral("no such column: %1.%2").arg(table, column);
                return Layout::Foreign;
            }
        }
    }
    if (present == 0)
        return Layout::Missing;
    return present == int(tables.size()) ? Layout::Own : Layout::Foreign;
}

} // namespace

bool Quorvel::openServer(const StoreAddress &address)
{
    quorvelDB.setServer(address);
    if (!address.error.isEmpty()) {
        quorvelDB.refuse();
        ui::messageBox(address.error + QStringLiteral("\n\n") + tr("Quorvel cannot start without its data."));
        return false;
    }
    for (;;) {
        if (openServerOnce() == Step::Done)
            return true;
        const DbError error = quorvelDB.error();
        if (!askServerRetryOrQuit(error.message)) {
            quorvelDB.refuse();
            return false;
        }
    }
}

Quorvel::Step Quorvel::openServerOnce()
{
    m_newFile = false;
    if (!quorvelDB.openOrCreate())
        return Step::Busy;
    QString problem;
    switch (layoutOf(quorvelDB, &problem)) {
    case Layout::Unknown:
        return Step::Busy;
    case Layout::Foreign:
        quorvelDB.refuse();
        ui::messageBox(tr("The database \"%1\" does not hold Quorvel's tables and was left unchanged.\n\n"
                          "The server reports: %2\n\nQuorvel starts without data. Point Quorvel at an "
                          "empty database or at one of its own.")
                           .arg(quorvelDB.server().display(), problem));
        return Step::Done;
    case Layout::Missing:
        if (!createServerLayout())
            return Step::Done;
        break;
    case Layout::Own:
        break;
    }
    if (updateDB() == Step::Busy)
        return Step::Busy;
    return Step::Done;
}

bool Quorvel::createServerLayout()
{
    const Statements &sql = quorvelDB.statements();
    bool created = false;
    quorvelDB.transaction([&] {
        // Another terminal may be making the same layout at this moment.
        quorvelDB.select(sql.layoutLock);
        QString problem;
        if (quorvelDB.error().isSet || layoutOf(quorvelDB, &problem) != Layout::Missing)
            return !quorvelDB.error().isSet;
        for (const QString &statement : sql::initialLayout(sql)) {
            quorvelDB.execute(statement);
            if (quorvelDB.error().isSet)
                return false;
        }
        created = true;
        return true;
    });
    if (quorvelDB.error().isSet) {
        reportCreationError(quorvelDB.error());
        return false;
    }
    m_newFile = created;
    if (created)
        ui::messageBox(tr("New Quorvel File created successfully!"));
    return true;
}

bool Quorvel::askServerRetryOrQuit(const QString &problem)
{
    const QString retry = tr("Retry");
    QString explanation = tr("Make sure the server is running and this computer can reach it, then "
                             "choose Retry, or choose Quit.");
    if (!problem.trimmed().isEmpty())
        explanation = tr("The server reports: %1").arg(problem.trimmed()) + QStringLiteral("\n\n") + explanation;
    return ui::messageDialog(nullptr, QMessageBox::Warning,
                             tr("The database server %1 cannot be reached.").arg(quorvelDB.server().display()),
                             explanation, {retry, tr("Quit")})
        == retry;
}
