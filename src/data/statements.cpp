/*
 * Picks a dialect's statement catalogue and lists the statements that build an empty store, with
 * this build's administrator password hashed into the Settings insert.
 */
#include "statements.h"

#include "cmnfunc.h"

#include "config.h"

const Statements &sqliteStatements();
const Statements &postgresqlStatements();

const Statements &statementsFor(Dialect dialect)
{
    return dialect == Dialect::PostgreSQL ? postgresqlStatements() : sqliteStatements();
}

namespace sql {

QStringList initialLayout(const Statements &statements)
{
    const QString hash = cmnFunc::GenerateHash(QString::fromUtf8(buildConfig::initialAdminPassword));
    return {statements.createEmployees, statements.createTimeTracking, statements.createSettings,
            statements.insertAdminPassword.arg(hash)};
}

QStringList currentLayout(const Statements &statements)
{
    // The initial layout comes first, then the revisions in order, so the dbVersion row the first
    // revision makes is then raised by the second.
    return initialLayout(statements) + statements.rev1 + statements.rev2
        + QStringList{statements.createEmpIdIndex} + statements.createHistory
        + QStringList{statements.createLoginFailures} + statements.createWorktime;
}

} // namespace sql
