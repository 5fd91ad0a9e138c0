/*
 * Builds the data for the time sheet tests through fixtures. build makes a store with the current
 * schema and adds two employees and two projects; addEntry and addSampleEntries add TimeTracking
 * rows; load reads them back the way the window does. golden reads an expected document and gives
 * it the platform's line breaks.
 */
#include "sheetdata.h"

#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "timesheet/timesheetdocument.h"

#include "support/fixtures.h"

#include <QFile>
#include <QTest>

namespace sheetdata {

void build(const QString &path)
{
    fixtures::buildFromScript(QStringLiteral("current"), path);
    // Employee 2 gets a NULL ssn, which is the case of an employee without a number.
    fixtures::exec(path, QStringLiteral("INSERT INTO Employees (id, fullname, password, ssn) VALUES "
                                        "(1, 'Anna & <Berg>', '', 123), (2, 'Bo', '', NULL)"));
    fixtures::exec(path, QStringLiteral("INSERT INTO Projects (id, name) VALUES (1, 'Alpha'), (2, 'Beta')"));
}

void addEntry(const QString &path, const QString &in, const QVariant &out,
              const QVariant &breakMinutes, const QVariant &desc, const QVariant &projects, int employee)
{
    // Values go in as ? binds, so the quotes and markup in comments need no escaping in the
    // statement text.
    fixtures::exec(path,
                   QStringLiteral("INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc, projects) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {employee, in, out, breakMinutes, desc, projects});
}

void addSampleEntries(const QString &path)
{
    // From 8:00 to 16:10 with a 30 minute break. "1;2;" lists project ids, each followed by a
    // semicolon.
    addEntry(path, QStringLiteral("2014-12-29 08:00:00"), QStringLiteral("2014-12-29 16:10:00"), 30,
             QStringLiteral("Counted stock. Sorted \"A\" & 'B'"), QStringLiteral("1;2;"));
    addEntry(path, QStringLiteral("2014-12-30 08:00:00"), QStringLiteral("2014-12-30 12:15:00"), {},
             QStringLiteral("</td></tr><script>alert(1)</script><br />"));
    // A missing clock_out leaves this entry open.
    addEntry(path, QStringLiteral("2014-12-31 09:00:00"), {}, {}, QStringLiteral("Still here"),
             QStringLiteral("2;"));
}

void load(DbConnection &db, int employee, ShowMode mode, TimeEntriesModel &model)
{
    // If a check fails, QVERIFY only returns from this function, and the model is left as it was.
    QVERIFY(db.openOrCreate());
    const TimeRegistration reg = timeEntries::load(db, employee, mode);
    QVERIFY(reg.entries.has_value());
    model.setEntries(*reg.entries, reg.texts, reg.roundingSteps);
}

QString golden(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("golden/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing golden file ") + name;
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1); // an editor's final newline; the document has none
    // Golden files keep plain \n; each one becomes the document's own line ending.
    return text.replace(QStringLiteral("\n"), timesheet::endOfLine());
}

} // namespace sheetdata
