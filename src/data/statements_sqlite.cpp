/*
 * Builds, once, the SQLite text of every statement the data layer runs, and hands it out as one
 * shared Statements value. Placeholders come in two forms: positional ? values that the caller
 * binds, and %1, %2 markers that the caller fills in before running. The schema grows in steps:
 * the base tables, then the rev1 and rev2 lists up to dbVersion 2, then an index, entry history,
 * login failures and working-time tables. The later steps use IF NOT EXISTS, so running them again
 * on a file that already has them changes nothing. Probe queries read sqlite_master to learn
 * whether one of these optional tables is present.
 */
#include "statements.h"

namespace {

// Latin-1 maps each byte to one character, so the ASCII statements below come through unchanged.
QString text(const char *sql)
{
    return QString::fromLatin1(sql);
}

// Fills each field once. Order matters only where one field is built from another: clockOut
// appends stillOpen, so stillOpen must be assigned first.
Statements make()
{
    Statements s;
    s.createEmployees = text("CREATE TABLE [Employees] ([id] INTEGER  PRIMARY KEY AUTOINCREMENT NOT NULL, "
                             "[fullname] TEXT  NOT NULL, [password] TEXT  NOT NULL, [ssn] INTEGER  NULL)");
    s.createTimeTracking = text("CREATE TABLE [TimeTracking] ([id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                "[emp_id] INTEGER  NOT NULL, [clock_in] TIMESTAMP  NOT NULL, "
                                "[clock_out] TIMESTAMP  NULL, [desc] TEXT  NULL)");
    s.createSettings = text("CREATE TABLE [Settings] ([setting] TEXT  NOT NULL PRIMARY KEY, [value] TEXT  NULL)");
    s.insertAdminPassword = text("INSERT INTO 'Settings' (setting, value) VALUES ('password', '%1')");
    // Takes a file with no version row to dbVersion 1. It records the version, adds the break
    // column and seeds three default settings.
    s.rev1 = {
        text("INSERT INTO 'Settings' (setting, value) VALUES ('dbVersion', '1')"),
        text("ALTER TABLE 'TimeTracking' ADD 'break' INTEGER NULL"),
        text("INSERT INTO 'Settings' (setting, value) VALUES ('canEditTime', 'y')"),
        text("INSERT INTO 'Settings' (setting, value) VALUES ('defaultBreakTime', '30')"),
        text("INSERT INTO 'Settings' (setting, value) VALUES ('rounding', '2')"),
    };
    // Ends with an UPDATE of the dbVersion row, not an INSERT. It therefore needs rev1's row to
    // exist already, or the version stays unrecorded.
    s.rev2 = {
        text("CREATE TABLE [Projects] ([id] INTEGER  PRIMARY KEY AUTOINCREMENT NOT NULL, "
             "[name] TEXT NOT NULL, [desc] TEXT NULL)"),
        text("ALTER TABLE 'TimeTracking' ADD 'projects' TEXT NULL"),
        text("UPDATE 'Settings' SET value='2' WHERE setting='dbVersion'"),
    };
    // Every file at the current revision gets it: the entry list is read by employee. Older
    // copies of the program read and write such a file as before.
    s.createEmpIdIndex = text("CREATE INDEX IF NOT EXISTS [TimeTracking_emp_id] ON [TimeTracking] ([emp_id])");
    // Every file at the current revision keeps a record of later changes to its entries. Older
    // copies of the program check only the tables above, so they open such a file as before.
    s.createHistory = {
        text("CREATE TABLE IF NOT EXISTS [EntryHistory] ([id] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
             "[entry_id] INTEGER NOT NULL, [emp_id] INTEGER NOT NULL, [emp_name] TEXT NULL, "
             "[changed_at] TIMESTAMP NOT NULL, [changed_by] TEXT NOT NULL, [action] TEXT NOT NULL, "
             "[old_clock_in] TIMESTAMP NULL, [old_clock_out] TIMESTAMP NULL, [old_break] INTEGER NULL, "
             "[old_desc] TEXT NULL, [old_projects] TEXT NULL, "
             "[new_clock_in] TIMESTAMP NULL, [new_clock_out] TIMESTAMP NULL, [new_break] INTEGER NULL, "
             "[new_desc] TEXT NULL, [new_projects] TEXT NULL)"),
        text("CREATE INDEX IF NOT EXISTS [EntryHistory_emp_id] ON [EntryHistory] ([emp_id])"),
    };
    // Made like the history: older copies of the program do not look at it.
    s.createLoginFailures = text("CREATE TABLE IF NOT EXISTS [LoginFailures] ([door] TEXT NOT NULL PRIMARY KEY, "
                                 "[failures] INTEGER NOT NULL, [locked_until] INTEGER NULL)");
    // Returns no row on a file where rev1 never ran.
    s.selectDbVersion = text("SELECT value FROM 'Settings' WHERE setting = 'dbVersion'");
    s.tableColumns = text("PRAGMA table_info('%1')");
    s.quickCheck = text("PRAGMA quick_check");
    // Writes a compacted copy of the whole database to the file name bound to ?. SQLite refuses if
    // that file already holds data.
    s.backupInto = text("VACUUM INTO ?");
    // While on, this connection rejects every write until releaseWrites turns it off.
    s.holdWrites = text("PRAGMA query_only = ON");
    s.releaseWrites = text("PRAGMA query_only = OFF");

    // IMMEDIATE takes the write lock at once. Another connection therefore cannot start writing
    // between this transaction's reads and its writes.
    s.begin = text("BEGIN IMMEDIATE");
    s.commit = text("COMMIT");
    s.rollback = text("ROLLBACK");
    // %1 is the table, %2 the column list and %3 the matching value list.
    s.insertRecord = text("INSERT INTO '%1' (%2) VALUES (%3)");

    s.employeesAll = text("SELECT fullname, id, ssn FROM 'Employees'");
    // A plain join, so an employee with two open entries appears twice.
    s.employeesClockedIn = text(
        "SELECT Employees.id, Employees.fullname, Employees.ssn FROM 'Employees', 'TimeTracking' "
        "WHERE TimeTracking.emp_id = Employees.id AND TimeTracking.clock_out IS NULL");
    // The quoted '%1' still matches the integer id. The column's INTEGER affinity turns text such
    // as '5' into 5 before comparing, so the quoted and unquoted forms in this file behave alike
    // for numeric ids.
    s.employeeById = text("SELECT * FROM 'Employees' WHERE id='%1'");
    s.employeeUpdate = text("UPDATE 'Employees' SET fullname=?, ssn=? WHERE id='%1'");
    s.employeeDelete = text("DELETE FROM 'Employees' WHERE id='%1'");
    s.employeeEntriesDelete = text("DELETE FROM 'TimeTracking' WHERE emp_id='%1'");
    s.employeeNames = text("SELECT fullname, id FROM 'Employees' ORDER BY fullname");
    s.loginPassword = text("SELECT password FROM 'Employees' WHERE id='%1'");
    s.employeeName = text("SELECT fullname FROM 'Employees' WHERE id='%1'");
    s.sheetEmployee = text("SELECT fullname, ssn FROM 'Employees' WHERE id='%1'");
    s.employeesById = text("SELECT id, fullname, ssn FROM 'Employees' ORDER BY id");
    s.employeePassword = text("SELECT password FROM 'Employees' WHERE id=%1");
    s.employeePasswordUpdate = text("UPDATE 'Employees' SET password=? WHERE id=%1");
    // Removes every entry of one employee, open or closed.
    s.newPeriodDelete = text("DELETE FROM 'TimeTracking' WHERE emp_id=%1");
    s.lockEmployee = text("SELECT id FROM 'Employees' WHERE id=?");
    // One look per employee at the newest entry, through the emp_id index, instead of
    // grouping the whole table: the start window asks at start and at every activation.
    s.clockedInIds = text("SELECT id FROM 'Employees' WHERE (SELECT COALESCE(clock_out, '') FROM 'TimeTracking' "
                          "WHERE emp_id = Employees.id ORDER BY id DESC LIMIT 1) = ''");

    s.adminPassword = text("SELECT value FROM 'Settings' WHERE setting='password'");
    s.adminPasswordUpdate = text("UPDATE 'Settings' SET value=? WHERE setting='password'");
    s.canEditTime = text("SELECT value FROM 'Settings' WHERE setting = 'canEditTime'");
    s.defaultBreakTime = text("SELECT value FROM 'Settings' WHERE setting = 'defaultBreakTime'");
    s.rounding = text("SELECT value FROM 'Settings' WHERE setting = 'rounding'");
    s.entryCanEditTime = text("SELECT value FROM 'Settings' WHERE setting='canEditTime'");
    s.entryDefaultBreakTime = text("SELECT value FROM 'Settings' WHERE setting='defaultBreakTime'");
    // Only changes a setting row that already exists. officeSettingStore below also creates a
    // missing one.
    s.settingUpdate = text("UPDATE 'Settings' SET value='%1' WHERE setting='%2'");
    s.officeSetting = text("SELECT value FROM 'Settings' WHERE setting=?");
    // INSERT OR REPLACE swaps in a new row when the setting key, the primary key, is already
    // present.
    s.officeSettingStore = text("INSERT OR REPLACE INTO 'Settings' (setting, value) VALUES (?, ?)");

    s.projectsAll = text("SELECT * FROM 'Projects'");
    s.projectById = text("SELECT * FROM 'Projects' WHERE id='%1'");
    s.projectUpdate = text("UPDATE 'Projects' SET name=?, desc=? WHERE id='%1'");
    s.projectDelete = text("DELETE FROM 'Projects' WHERE id='%1'");
    // Yields no row for an unknown id.
    s.projectName = text("SELECT name FROM 'Projects' WHERE id=%1");
    s.projectNames = text("SELECT id, name FROM 'Projects'");
    s.projectsById = text("SELECT id, name FROM 'Projects' ORDER BY id");

    s.entryList = text("SELECT * FROM 'TimeTracking' WHERE emp_id='%1'");
    s.entryToClose = text("SELECT clock_in, clock_out FROM 'TimeTracking' WHERE id=%1");
    // The columns come in a fixed order, the same order entryUpdate binds and compares them.
    s.entryForEdit = text("SELECT desc, clock_in, clock_out, break, projects FROM 'TimeTracking' WHERE id=%1");
    // One statement, so a second copy cannot slip in between the look and the insert.
    s.clockIn = text("INSERT INTO 'TimeTracking' (emp_id, clock_in) SELECT ?, ? WHERE NOT EXISTS "
                     "(SELECT 1 FROM 'TimeTracking' WHERE id=(SELECT MAX(id) FROM 'TimeTracking' "
                     "WHERE emp_id=?) AND (clock_out IS NULL OR clock_out=''))");
    // Starts with a space and AND so it can be appended to a WHERE clause. Both NULL and the empty
    // text count as open, as in clockIn.
    s.stillOpen = text(" AND (clock_out IS NULL OR clock_out='')");
    // With stillOpen appended, an entry that is already closed is not touched. A second clock-out
    // on the same entry changes 0 rows, which the caller can see.
    s.clockOut = text("UPDATE 'TimeTracking' SET clock_out=?, break=?, desc=?, projects=? WHERE id=%1") + s.stillOpen;
    // NULL reads as the empty text, as the editor is given it.
    s.entryUpdate = text("UPDATE 'TimeTracking' SET desc=?, clock_in=?, clock_out=?, break=?, projects=? WHERE id=%1 "
                         "AND ifnull(CAST([desc] AS TEXT),'')=? AND ifnull(CAST(clock_in AS TEXT),'')=? "
                         "AND ifnull(CAST(clock_out AS TEXT),'')=? AND ifnull(CAST([break] AS TEXT),'')=? "
                         "AND ifnull(CAST(projects AS TEXT),'')=?");
    // Picks the entry with the highest id of the employee. With no entries the inner MAX is NULL,
    // so no row comes back.
    s.newestEntry = text("SELECT id, clock_in, clock_out FROM 'TimeTracking' WHERE id="
                         "(SELECT MAX(id) FROM 'TimeTracking' WHERE emp_id=?)");
    // The range is half-open: an entry at exactly the upper bound falls into the next period.
    // clock_in compares as text, so the bounds must use the same text form. The final id makes
    // ties in clock_in come out in a fixed order.
    s.payrollEntries = text("SELECT emp_id, clock_in, clock_out, break, projects, desc FROM 'TimeTracking' "
                            "WHERE clock_in >= ? AND clock_in < ? ORDER BY emp_id, clock_in, id");

    // One row if the history table exists, none otherwise.
    s.historyKept = text("SELECT 1 AS kept FROM sqlite_master WHERE type='table' AND name='EntryHistory'");
    // The old values of the entries the condition picks, with the employee's name of the moment.
    s.historyRecord = text(
        "INSERT INTO 'EntryHistory' (entry_id, emp_id, emp_name, changed_at, changed_by, action, "
        "old_clock_in, old_clock_out, old_break, old_desc, old_projects) "
        "SELECT t.id, t.emp_id, (SELECT fullname FROM 'Employees' WHERE id=t.emp_id), ?, ?, ?, "
        "t.clock_in, t.clock_out, t.[break], t.[desc], t.projects FROM 'TimeTracking' t WHERE ");
    // last_insert_rowid belongs to the connection. After a historyRecord insert that copied
    // several entries, it gives the id of the last row written.
    s.historyLastId = text("SELECT last_insert_rowid() AS id");
    // %1 is the entry id and %2 the history row. The row-value SET copies the entry as it stands
    // after the change. If the entry is gone, the subquery has no row and all new_ columns become
    // NULL.
    s.historyFinish = text("UPDATE 'EntryHistory' SET (new_clock_in, new_clock_out, new_break, new_desc, "
                           "new_projects) = (SELECT clock_in, clock_out, [break], [desc], projects "
                           "FROM 'TimeTracking' WHERE id=%1) WHERE id=%2");
    // NULL and the empty text (or a break of 0) read the same everywhere, so they count as equal.
    s.historyDropUnchanged = text(
        "DELETE FROM 'EntryHistory' WHERE id=%1 AND old_clock_in IS new_clock_in "
        "AND ifnull(old_clock_out,'')=ifnull(new_clock_out,'') AND ifnull(old_break,0)=ifnull(new_break,0) "
        "AND ifnull(old_desc,'')=ifnull(new_desc,'') AND ifnull(old_projects,'')=ifnull(new_projects,'')");
    // Newest change first, since ids only grow.
    s.historyOfEmployee = text("SELECT * FROM 'EntryHistory' WHERE emp_id=? ORDER BY id DESC");
    // Current names by id. historyGone supplies the names of employees who have been removed.
    s.historyPeople = text("SELECT id, fullname FROM 'Employees'");
    // The name of the latest record, for an employee no longer in the file.
    s.historyGone = text("SELECT emp_id, emp_name, MAX(id) FROM 'EntryHistory' "
                         "WHERE emp_id NOT IN (SELECT id FROM 'Employees') GROUP BY emp_id");

    s.loginFailuresKept = text("SELECT 1 AS kept FROM sqlite_master WHERE type='table' AND name='LoginFailures'");
    // No row means no failures are recorded for that door.
    s.loginFailuresOf = text("SELECT failures, locked_until FROM 'LoginFailures' WHERE door=?");
    // The first failure inserts a count of 1 and each later one adds 1; the third failure leaves
    // 3.
    s.loginFailureCount = text("INSERT INTO 'LoginFailures' (door, failures) VALUES (?, 1) "
                               "ON CONFLICT (door) DO UPDATE SET failures = failures + 1");
    // Only updates, so the count row from loginFailureCount must already exist.
    s.loginFailureLock = text("UPDATE 'LoginFailures' SET locked_until=? WHERE door=?");
    // Removing the row means the next failure starts again at 1 with no lock.
    s.loginFailuresClear = text("DELETE FROM 'LoginFailures' WHERE door=?");
    // data_version changes when another connection commits, not when this one does. Comparing two
    // readings shows outside changes.
    s.changeCounter = text("PRAGMA data_version");

    // ^ escapes the underscore, so only names starting with the literal sqlite_ are left out.
    // Without the escape, _ would match any character.
    s.storeTables = text("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite^_%' ESCAPE '^'");
    s.copyColumn = text("[%1]");
    // %1 is the table and %2 a column list built from copyColumn items.
    s.copyRows = text("SELECT %2 FROM [%1]");
    // One row if the table holds any data, none if it is empty.
    s.copyAnyRow = text("SELECT 1 FROM [%1] LIMIT 1");
    // %3 may hold several parenthesised value groups, inserting many rows in one statement.
    s.copyInsert = text("INSERT INTO [%1] (%2) VALUES %3");
    s.settingsClear = text("DELETE FROM [Settings]");
    // Plain BEGIN is deferred: no lock is taken until the first read, and the reads that follow
    // see one snapshot until COMMIT.
    s.beginRead = text("BEGIN");
    // MAX always returns one row, with NULL seq when the table has no counter yet.
    s.sequenceValue = text("SELECT MAX(seq) AS seq FROM sqlite_sequence WHERE name='%1'");
    // Clearing first and then inserting with sequenceSet leaves exactly one counter row. The next
    // AUTOINCREMENT id is then greater than the stored seq.
    s.sequenceClear = text("DELETE FROM sqlite_sequence WHERE name='%1'");
    s.sequenceSet = text("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', ?)");

    // Same half-open range as payrollEntries, but the bounds are placed in the text instead of
    // being bound.
    s.reportEntries = text("SELECT emp_id, clock_in, clock_out, break, projects FROM 'TimeTracking' "
                           "WHERE clock_in >= '%1' AND clock_in < '%2'");
    // Ordered by id, which follows the order in which entries were created.
    s.reportEmployeeEntries = text("SELECT emp_id, clock_in, clock_out, break, projects FROM 'TimeTracking' "
                                   "WHERE emp_id='%1' ORDER BY id");

    // Working-time account.
    s.createWorktime = {
        text("CREATE TABLE IF NOT EXISTS [WorkAccounts] ([id] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
             "[emp_id] INTEGER NOT NULL UNIQUE, [start_day] TEXT NOT NULL, "
             "[opening_minutes] INTEGER NOT NULL, [vacation_days] INTEGER NOT NULL)"),
        text("CREATE TABLE IF NOT EXISTS [WorkContracts] ([id] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
             "[emp_id] INTEGER NOT NULL, [valid_from] TEXT NOT NULL, [mon] INTEGER NOT NULL, "
             "[tue] INTEGER NOT NULL, [wed] INTEGER NOT NULL, [thu] INTEGER NOT NULL, [fri] INTEGER NOT NULL, "
             "[sat] INTEGER NOT NULL, [sun] INTEGER NOT NULL, UNIQUE ([emp_id], [valid_from]))"),
        text("CREATE TABLE IF NOT EXISTS [Holidays] ([id] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
             "[day] TEXT NOT NULL UNIQUE, [name] TEXT NOT NULL)"),
        text("CREATE TABLE IF NOT EXISTS [Absences] ([id] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
             "[emp_id] INTEGER NOT NULL, [day] TEXT NOT NULL, [kind] TEXT NOT NULL, [half] INTEGER NOT NULL, "
             "UNIQUE ([emp_id], [day]))"),
        text("CREATE TABLE IF NOT EXISTS [KeptWorkDays] ([id] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
             "[emp_id] INTEGER NOT NULL, [day] TEXT NOT NULL, [seconds] INTEGER NOT NULL)"),
        text("CREATE INDEX IF NOT EXISTS [KeptWorkDays_emp_id] ON [KeptWorkDays] ([emp_id])"),
    };
    // Probes for KeptWorkDays, the last table the working-time list creates.
    s.worktimeKept = text("SELECT 1 AS kept FROM sqlite_master WHERE type='table' AND name='KeptWorkDays'");
    s.worktimeAccountOf = text("SELECT start_day, opening_minutes, vacation_days FROM 'WorkAccounts' WHERE emp_id=%1");
    // Upsert on the UNIQUE emp_id: excluded names the row that was offered, so a second store
    // overwrites the first account.
    s.worktimeAccountStore = text("INSERT INTO 'WorkAccounts' (emp_id, start_day, opening_minutes, vacation_days) "
                                  "VALUES (?, ?, ?, ?) ON CONFLICT (emp_id) DO UPDATE SET "
                                  "start_day=excluded.start_day, opening_minutes=excluded.opening_minutes, "
                                  "vacation_days=excluded.vacation_days");
    s.worktimeAccountDelete = text("DELETE FROM 'WorkAccounts' WHERE emp_id=?");
    // Ordered by valid_from as text, oldest contract first.
    s.worktimeContractsOf = text("SELECT valid_from, mon, tue, wed, thu, fri, sat, sun FROM 'WorkContracts' "
                                 "WHERE emp_id=%1 ORDER BY valid_from");
    // The conflict target is the (emp_id, valid_from) pair, so storing the same start day again
    // replaces that contract's weekday values.
    s.worktimeContractStore = text("INSERT INTO 'WorkContracts' (emp_id, valid_from, mon, tue, wed, thu, fri, sat, sun) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (emp_id, valid_from) DO UPDATE SET "
                                   "mon=excluded.mon, tue=excluded.tue, wed=excluded.wed, thu=excluded.thu, "
                                   "fri=excluded.fri, sat=excluded.sat, sun=excluded.sun");
    s.worktimeContractDelete = text("DELETE FROM 'WorkContracts' WHERE emp_id=? AND valid_from=?");
    // One row per employee that has at least one contract.
    s.worktimeContractEmployees = text("SELECT DISTINCT emp_id FROM 'WorkContracts' ORDER BY emp_id");
    s.worktimeHolidays = text("SELECT day, name FROM 'Holidays' ORDER BY day");
    // Storing an existing day only renames that holiday.
    s.worktimeHolidayStore = text("INSERT INTO 'Holidays' (day, name) VALUES (?, ?) "
                                  "ON CONFLICT (day) DO UPDATE SET name=excluded.name");
    s.worktimeHolidayDelete = text("DELETE FROM 'Holidays' WHERE day=?");
    s.worktimeAbsencesOf = text("SELECT day, kind, half FROM 'Absences' WHERE emp_id=%1 ORDER BY day");
    // One absence per employee and day; storing again replaces its kind and half.
    s.worktimeAbsenceStore = text("INSERT INTO 'Absences' (emp_id, day, kind, half) VALUES (?, ?, ?, ?) "
                                  "ON CONFLICT (emp_id, day) DO UPDATE SET kind=excluded.kind, half=excluded.half");
    s.worktimeAbsenceDelete = text("DELETE FROM 'Absences' WHERE emp_id=? AND day=?");
    // Several rows for one day are added up: 3600 and 1800 seconds on the same day give one row of
    // 5400.
    s.worktimeKeptOf = text("SELECT day, SUM(seconds) AS seconds FROM 'KeptWorkDays' WHERE emp_id=%1 "
                            "GROUP BY day ORDER BY day");
    s.worktimeKeptAdd = text("INSERT INTO 'KeptWorkDays' (emp_id, day, seconds) VALUES (?, ?, ?)");
    // Reads the entry values that history kept under the action 'newPeriod', ordered by the entry
    // they came from.
    s.worktimeKeptEntriesOf = text("SELECT entry_id, old_clock_in, old_clock_out, old_break FROM 'EntryHistory' "
                                   "WHERE emp_id=%1 AND action='newPeriod' ORDER BY entry_id");
    return s;
}

} // namespace

// The function-local static is built on the first call, and C++ makes that setup happen once even
// with threads. Every call returns the same object for the rest of the run.
const Statements &sqliteStatements()
{
    static const Statements statements = make();
    return statements;
}
