/*
 * Opens the data store on a PostgreSQL server instead of the local file. openServer repeats
 * openServerOnce, offering Retry or Quit with the server's error whenever it reports Busy.
 * openServerOnce makes the layout in a database that holds none of the program's tables, refuses
 * one that holds another application's tables, and hands its own kind of database to the shared
 * updateDB. m_newFile is set only when this run made the layout.
 */
#include "quorvel.h"

#include "data/datafile.h"
#include "ui/messages.h"

bool Quorvel::openServer(const StoreAddress &address)
{
    quorvelDB.setServer(address);
    // A configuration error stops at once: the connection is refused and no retry is offered.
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

// Busy here stands for any connection or query failure, which openServer turns into a retry offer.
// Done means either success or a refusal already explained.
Quorvel::Step Quorvel::openServerOnce()
{
    m_newFile = false;
    if (!quorvelDB.openOrCreate())
        return Step::Busy;
    // nullopt when the query failed; true when the database holds none of the program's tables.
    const std::optional<bool> unused = dataFile::holdsNoOwnTable(quorvelDB);
    if (!unused)
        return Step::Busy;
    if (*unused) {
        QStringList others;
        if (!createServerLayout(&others))
            return Step::Done;
        if (!others.isEmpty()) {
            refuseForeignDatabase(
                tr("It holds tables of another application: %1.").arg(others.join(QLatin1String(", "))));
            return Step::Done;
        }
    } else {
        // An existing layout is only checked for ownership here; any verdict besides Own or
        // Foreign is retried.
        const dataFile::Inspection layout = dataFile::inspectLayout(quorvelDB);
        if (layout.verdict == dataFile::Inspection::Foreign) {
            refuseForeignDatabase(tr("The server reports: %1").arg(layout.error.message));
            return Step::Done;
        }
        if (layout.verdict != dataFile::Inspection::Own)
            return Step::Busy;
    }
    return updateDB();
}

void Quorvel::refuseForeignDatabase(const QString &reason)
{
    quorvelDB.refuse();
    ui::messageBox(tr("The database \"%1\" does not hold Quorvel's tables and was left unchanged.\n\n"
                      "%2\n\nQuorvel starts without data. Point Quorvel at an "
                      "empty database or at one of its own.")
                       .arg(quorvelDB.server().display(), reason));
}

// The lambda returns false to abandon the transaction. For example, if another terminal made the
// layout meanwhile, unused is false, so the lambda returns true with created still false. No
// message appears and m_newFile stays false.
bool Quorvel::createServerLayout(QStringList *others)
{
    const Statements &sql = quorvelDB.statements();
    bool created = false;
    quorvelDB.transaction([&] {
        // Another terminal may be making the same layout at this moment.
        quorvelDB.select(sql.layoutLock);
        if (quorvelDB.error().isSet)
            return false;
        const std::optional<bool> unused = dataFile::holdsNoOwnTable(quorvelDB);
        if (!unused || !*unused)
            return unused.has_value();
        // Another application's database, as another program's file, is not taken over.
        auto tables = quorvelDB.select(sql.storeTables);
        if (!tables)
            return false;
        // Collects the name column of every row that storeTables returns.
        for (; !tables->eof(); tables->moveNext())
            *others << tables->column(QStringLiteral("name"));
        if (!others->isEmpty())
            return false;
        for (const QString &statement : sql::initialLayout(sql)) {
            quorvelDB.execute(statement);
            if (quorvelDB.error().isSet)
                return false;
        }
        created = true;
        return true;
    });
    // Foreign tables leave no error set, so the function returns true and the caller refuses the
    // database, naming them.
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
    // The server's message is put in front of the advice only when it is not blank after trimming.
    if (!problem.trimmed().isEmpty())
        explanation = tr("The server reports: %1").arg(problem.trimmed()) + QStringLiteral("\n\n") + explanation;
    return ui::messageDialog(nullptr, QMessageBox::Warning,
                             tr("The database server %1 cannot be reached.").arg(quorvelDB.server().display()),
                             explanation, {retry, tr("Quit")})
        == retry;
}
