/*
 * Fills one Statements value with the server's statements and hands the same copy to every caller.
 * make sets the members once; postgresqlStatements builds the copy on first use, and statementsFor
 * returns it for the PostgreSQL dialect. Callers fill the %n marks and bind each ? in turn, so the
 * order of the marks is the order each binding comment names.
 */
#include "statements.h"

// The same layout and behaviour as the data file's statements, in the server's dialect:
// identifiers keep their case in double quotes, moments stay the same texts, ids are
// 64-bit sequences, and text is ordered and compared byte by byte as in the data file. Where
// the data file gives rows in the order they were made, these ask for it.
namespace {

QString text(const char *sql)
{
    return QString::fromLatin1(sql);
}

Statements make()
{
    Statements s;
    // BIGSERIAL gives the 64-bit id column its own sequence, which sequenceValue and sequenceSet
    // later find by the column's name.
    s.createEmployees = text("CREATE TABLE \"Employees\" (\"id\" BIGSERIAL PRIMARY KEY NOT NULL, "
                             "\"fullname\" TEXT NOT NULL, \"password\" TEXT NOT NULL, \"ssn\" TEXT NULL)");
    s.createTimeTracking = text("CREATE TABLE \"TimeTracking\" (\"id\" BIGSERIAL NOT NULL PRIMARY KEY, "
                                "\"emp_id\" BIGINT NOT NULL, \"clock_in\" TEXT NOT NULL, "
                                "\"clock_out\" TEXT NULL, \"desc\" TEXT NULL)");
    s.createSettings = text("CREATE TABLE \"Settings\" (\"setting\" TEXT NOT NULL PRIMARY KEY, \"value\" TEXT NULL)");
    // %1 sits inside quotes as a literal; the hash is base64 letters, so it holds no quote.
    s.insertAdminPassword = text("INSERT INTO \"Settings\" (setting, value) VALUES ('password', '%1')");
    // The first revision: the dbVersion row and the break column, plus the defaults of three
    // settings as texts.
    s.rev1 = {
        text("INSERT INTO \"Settings\" (setting, value) VALUES ('dbVersion', '1')"),
        text("ALTER TABLE \"TimeTracking\" ADD \"break\" INTEGER NULL"),
        text("INSERT INTO \"Settings\" (setting, value) VALUES ('canEditTime', 'y')"),
        text("INSERT INTO \"Settings\" (setting, value) VALUES ('defaultBreakTime', '30')"),
        text("INSERT INTO \"Settings\" (setting, value) VALUES ('rounding', '2')"),
    };
    // The second revision adds projects and raises dbVersion to 2, the layout revision this
    // program writes.
    s.rev2 = {
        text("CREATE TABLE \"Projects\" (\"id\" BIGSERIAL PRIMARY KEY NOT NULL, "
             "\"name\" TEXT NOT NULL, \"desc\" TEXT NULL)"),
        text("ALTER TABLE \"TimeTracking\" ADD \"projects\" TEXT NULL"),
        text("UPDATE \"Settings\" SET value='2' WHERE setting='dbVersion'"),
    };
    // IF NOT EXISTS lets these later steps run on a store that already has them.
    s.createEmpIdIndex = text("CREATE INDEX IF NOT EXISTS \"TimeTracking_emp_id\" ON \"TimeTracking\" (\"emp_id\")");
    s.createHistory = {
        text("CREATE TABLE IF NOT EXISTS \"EntryHistory\" (\"id\" BIGSERIAL PRIMARY KEY NOT NULL, "
             "\"entry_id\" BIGINT NOT NULL, \"emp_id\" BIGINT NOT NULL, \"emp_name\" TEXT NULL, "
             "\"changed_at\" TEXT NOT NULL, \"changed_by\" TEXT NOT NULL, \"action\" TEXT NOT NULL, "
             "\"old_clock_in\" TEXT NULL, \"old_clock_out\" TEXT NULL, \"old_break\" INTEGER NULL, "
             "\"old_desc\" TEXT NULL, \"old_projects\" TEXT NULL, "
             "\"new_clock_in\" TEXT NULL, \"new_clock_out\" TEXT NULL, \"new_break\" INTEGER NULL, "
             "\"new_desc\" TEXT NULL, \"new_projects\" TEXT NULL)"),
        text("CREATE INDEX IF NOT EXISTS \"EntryHistory_emp_id\" ON \"EntryHistory\" (\"emp_id\")"),
    };
    s.createLoginFailures = text("CREATE TABLE IF NOT EXISTS \"LoginFailures\" (\"door\" TEXT NOT NULL PRIMARY KEY, "
                                 "\"failures\" INTEGER NOT NULL, \"locked_until\" BIGINT NULL)");
    s.selectDbVersion = text("SELECT value FROM \"Settings\" WHERE setting = 'dbVersion'");
    // Table names keep their case, so %1 must be spelled as created, e.g. TimeTracking.
    s.tableColumns = text("SELECT column_name AS name FROM information_schema.columns "
                          "WHERE table_schema = current_schema() AND table_name = '%1'");

    // Two statements in one text; plain numbers are read as milliseconds by both settings.
    s.sessionSetup = text("SET lock_timeout = %1; SET statement_timeout = %2");
    // A transaction-level advisory lock: a second terminal waits here until the first one's
    // transaction ends, and the lock needs no release of its own.
    s.layoutLock = text("SELECT pg_advisory_xact_lock(71201)");

    s.begin = text("BEGIN");
    s.commit = text("COMMIT");
    s.rollback = text("ROLLBACK");
    // %2 and %3 come from the caller as column names quoted with columnQuote and one mark per
    // column.
    s.insertRecord = text("INSERT INTO \"%1\" (%2) VALUES (%3)");
    // A double quote, so a column name keeps its case and may be a reserved word such as desc.
    s.columnQuote = text("\"");

    s.employeesAll = text("SELECT fullname, id, ssn FROM \"Employees\" ORDER BY id");
    // Ordered by the open entry's id, so people come in the order their open entries were made.
    s.employeesClockedIn = text(
        "SELECT \"Employees\".id, \"Employees\".fullname, \"Employees\".ssn FROM \"Employees\", \"TimeTracking\" "
        "WHERE \"TimeTracking\".emp_id = \"Employees\".id AND \"TimeTracking\".clock_out IS NULL ORDER BY \"TimeTracking\".id");
    // The quoted '%1' is a literal the server turns into the id's type, so quoted and bare ids
    // match alike.
    s.employeeById = text("SELECT * FROM \"Employees\" WHERE id='%1'");
    s.employeeUpdate = text("UPDATE \"Employees\" SET fullname=?, ssn=? WHERE id='%1'");
    s.employeeDelete = text("DELETE FROM \"Employees\" WHERE id='%1'");
    s.employeeEntriesDelete = text("DELETE FROM \"TimeTracking\" WHERE emp_id='%1'");
    // COLLATE "C" sorts names byte by byte, whatever the database's own collation is.
    s.employeeNames = text("SELECT fullname, id FROM \"Employees\" ORDER BY fullname COLLATE \"C\"");
    s.loginPassword = text("SELECT password FROM \"Employees\" WHERE id='%1'");
    s.employeeName = text("SELECT fullname FROM \"Employees\" WHERE id='%1'");
    s.sheetEmployee = text("SELECT fullname, ssn FROM \"Employees\" WHERE id='%1'");
    s.employeesById = text("SELECT id, fullname, ssn FROM \"Employees\" ORDER BY id");
    s.employeePassword = text("SELECT password FROM \"Employees\" WHERE id=%1");
    s.employeePasswordUpdate = text("UPDATE \"Employees\" SET password=? WHERE id=%1");
    s.newPeriodDelete = text("DELETE FROM \"TimeTracking\" WHERE emp_id=%1");
    // Under the server's row versions the look in the clock-in statement can miss another
    // terminal's insert that is not committed yet; the employee's row serialises the two.
    s.lockEmployee = text("SELECT id FROM \"Employees\" WHERE id=? FOR UPDATE");
    // An employee counts as clocked in when the newest entry's clock_out is NULL or empty; with no
    // entries the subquery is NULL, which never equals '', so they are left out.
    s.clockedInIds = text("SELECT id FROM \"Employees\" WHERE (SELECT COALESCE(clock_out, '') FROM \"TimeTracking\" "
                          "WHERE emp_id = \"Employees\".id ORDER BY id DESC LIMIT 1) = '' ORDER BY id");

    s.adminPassword = text("SELECT value FROM \"Settings\" WHERE setting='password'");
    s.adminPasswordUpdate = text("UPDATE \"Settings\" SET value=? WHERE setting='password'");
    s.canEditTime = text("SELECT value FROM \"Settings\" WHERE setting = 'canEditTime'");
    s.defaultBreakTime = text("SELECT value FROM \"Settings\" WHERE setting = 'defaultBreakTime'");
    s.rounding = text("SELECT value FROM \"Settings\" WHERE setting = 'rounding'");
    s.entryCanEditTime = text("SELECT value FROM \"Settings\" WHERE setting='canEditTime'");
    s.entryDefaultBreakTime = text("SELECT value FROM \"Settings\" WHERE setting='defaultBreakTime'");
    s.settingUpdate = text("UPDATE \"Settings\" SET value='%1' WHERE setting='%2'");
    s.officeSetting = text("SELECT value FROM \"Settings\" WHERE setting=?");
    // Inserts or overwrites on the setting's key, so one statement writes a new or an existing
    // row.
    s.officeSettingStore = text("INSERT INTO \"Settings\" (setting, value) VALUES (?, ?) "
                                "ON CONFLICT (setting) DO UPDATE SET value = EXCLUDED.value");

    s.projectsAll = text("SELECT * FROM \"Projects\" ORDER BY id");
    s.projectById = text("SELECT * FROM \"Projects\" WHERE id='%1'");
    s.projectUpdate = text("UPDATE \"Projects\" SET name=?, \"desc\"=? WHERE id='%1'");
    s.projectDelete = text("DELETE FROM \"Projects\" WHERE id='%1'");
    s.projectName = text("SELECT name FROM \"Projects\" WHERE id=%1");
    s.projectNames = text("SELECT id, name FROM \"Projects\" ORDER BY id");
    s.projectsById = text("SELECT id, name FROM \"Projects\" ORDER BY id");

    // SELECT * gives the columns in the order they were added: the first five, then break, then
    // projects.
    s.entryList = text("SELECT * FROM \"TimeTracking\" WHERE emp_id='%1' ORDER BY id");
    s.entryToClose = text("SELECT clock_in, clock_out FROM \"TimeTracking\" WHERE id=%1");
    s.entryForEdit = text("SELECT \"desc\", clock_in, clock_out, \"break\", projects FROM \"TimeTracking\" WHERE id=%1");
    // Makes the entry only when the employee's newest entry is closed: with its clock_out NULL or
    // empty, NOT EXISTS is false and zero rows are inserted. The casts give the bound values a
    // type, which the select list alone does not.
    s.clockIn = text("INSERT INTO \"TimeTracking\" (emp_id, clock_in) SELECT CAST(? AS BIGINT), CAST(? AS TEXT) "
                     "WHERE NOT EXISTS (SELECT 1 FROM \"TimeTracking\" WHERE id=(SELECT MAX(id) FROM \"TimeTracking\" "
                     "WHERE emp_id=CAST(? AS BIGINT)) AND (clock_out IS NULL OR clock_out=''))");
    // Appended to clockOut as its last condition; a closed entry is one with a non-empty
    // clock_out.
    s.stillOpen = text(" AND (clock_out IS NULL OR clock_out='')");
    // Changes nothing when the entry was already closed, e.g. by another terminal, which shows as
    // zero affected rows.
    s.clockOut = text("UPDATE \"TimeTracking\" SET clock_out=?, \"break\"=?, \"desc\"=?, projects=? WHERE id=%1")
        + s.stillOpen;
    // FOR UPDATE holds the row until the transaction ends, so another terminal's change to it
    // waits.
    s.lockEntry = text("SELECT id FROM \"TimeTracking\" WHERE id=%1 FOR UPDATE");
    // Every column is compared as text with NULL read as empty, so the five bound texts can be
    // matched. E.g. a NULL break matches '' and a break of 30 matches '30'.
    s.entryUpdate = text("UPDATE \"TimeTracking\" SET \"desc\"=?, clock_in=?, clock_out=?, \"break\"=?, projects=? "
                         "WHERE id=%1 AND COALESCE(CAST(\"desc\" AS TEXT),'')=? AND COALESCE(CAST(clock_in AS TEXT),'')=? "
                         "AND COALESCE(CAST(clock_out AS TEXT),'')=? AND COALESCE(CAST(\"break\" AS TEXT),'')=? "
                         "AND COALESCE(CAST(projects AS TEXT),'')=?");
    // The employee's entry with the highest id, or no row when there is none.
    s.newestEntry = text("SELECT id, clock_in, clock_out FROM \"TimeTracking\" WHERE id="
                         "(SELECT MAX(id) FROM \"TimeTracking\" WHERE emp_id=?)");
    // The stored form has a fixed width, so byte order under COLLATE "C" is time order, and day
    // starts bound a half-open range: the first day's start included, the next day's start
    // excluded.
    s.payrollEntries = text("SELECT emp_id, clock_in, clock_out, \"break\", projects, \"desc\" FROM \"TimeTracking\" "
                            "WHERE clock_in COLLATE \"C\" >= ? AND clock_in COLLATE \"C\" < ? "
                            "ORDER BY emp_id, clock_in COLLATE \"C\", id");

    // One row when the table exists in the current schema, none when not; the name is matched with
    // its case.
    s.historyKept = text("SELECT 1 AS kept FROM information_schema.tables "
                         "WHERE table_schema = current_schema() AND table_name = 'EntryHistory'");
    // Ends with WHERE: the caller adds the condition on t, so one statement notes one or many
    // entries, copying their present values as the old ones.
    s.historyRecord = text(
        "INSERT INTO \"EntryHistory\" (entry_id, emp_id, emp_name, changed_at, changed_by, action, "
        "old_clock_in, old_clock_out, old_break, old_desc, old_projects) "
        "SELECT t.id, t.emp_id, (SELECT fullname FROM \"Employees\" WHERE id=t.emp_id), "
        "CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), "
        "t.clock_in, t.clock_out, t.\"break\", t.\"desc\", t.projects FROM \"TimeTracking\" t WHERE ");
    // currval gives this session's last id from the history's sequence, so it must follow the
    // insert on the same connection; other terminals' inserts do not change it.
    s.historyLastId = text("SELECT currval(pg_get_serial_sequence('\"EntryHistory\"', 'id')) AS id");
    // Copies the entry's values after the change into the new_ columns of the record made before
    // it.
    s.historyFinish = text("UPDATE \"EntryHistory\" SET (new_clock_in, new_clock_out, new_break, new_desc, "
                           "new_projects) = (SELECT clock_in, clock_out, \"break\", \"desc\", projects "
                           "FROM \"TimeTracking\" WHERE id=%1) WHERE id=%2");
    // Deletes the record when nothing changed: NULL and empty count as equal, and a NULL break
    // counts as 0, so an old NULL break and a new 0 are the same.
    s.historyDropUnchanged = text(
        "DELETE FROM \"EntryHistory\" WHERE id=%1 AND old_clock_in IS NOT DISTINCT FROM new_clock_in "
        "AND COALESCE(old_clock_out,'')=COALESCE(new_clock_out,'') AND COALESCE(old_break,0)=COALESCE(new_break,0) "
        "AND COALESCE(old_desc,'')=COALESCE(new_desc,'') AND COALESCE(old_projects,'')=COALESCE(new_projects,'')");
    s.historyOfEmployee = text("SELECT * FROM \"EntryHistory\" WHERE emp_id=? ORDER BY id DESC");
    s.historyPeople = text("SELECT id, fullname FROM \"Employees\" ORDER BY id");
    // DISTINCT ON keeps the first row of each emp_id in the given order, so id DESC gives the name
    // noted last for each employee no longer in Employees.
    s.historyGone = text("SELECT DISTINCT ON (emp_id) emp_id, emp_name FROM \"EntryHistory\" "
                         "WHERE emp_id NOT IN (SELECT id FROM \"Employees\") ORDER BY emp_id, id DESC");

    s.loginFailuresKept = text("SELECT 1 AS kept FROM information_schema.tables "
                               "WHERE table_schema = current_schema() AND table_name = 'LoginFailures'");
    s.loginFailuresOf = text("SELECT failures, locked_until FROM \"LoginFailures\" WHERE door=CAST(? AS TEXT)");
    // The row's lock holds a second terminal's count until this one's transaction ends.
    s.loginFailureCount = text("INSERT INTO \"LoginFailures\" (door, failures) VALUES (CAST(? AS TEXT), 1) "
                               "ON CONFLICT (door) DO UPDATE SET failures = \"LoginFailures\".failures + 1");
    // Changes nothing when the door has no row.
    s.loginFailureLock = text("UPDATE \"LoginFailures\" SET locked_until=CAST(? AS BIGINT) WHERE door=CAST(? AS TEXT)");
    s.loginFailuresClear = text("DELETE FROM \"LoginFailures\" WHERE door=CAST(? AS TEXT)");
    // A notification sent inside a transaction reaches listeners only at commit, and none is sent
    // on rollback.
    s.announceChange = text("NOTIFY quorvel_changes");
    s.changeChannel = text("quorvel_changes");

    s.storeTables = text("SELECT table_name AS name FROM information_schema.tables "
                         "WHERE table_schema = current_schema()");
    s.copyColumn = text("\"%1\"");
    s.copyRows = text("SELECT %2 FROM \"%1\"");
    s.copyAnyRow = text("SELECT 1 FROM \"%1\" LIMIT 1");
    s.copyInsert = text("INSERT INTO \"%1\" (%2) VALUES %3");
    s.settingsClear = text("DELETE FROM \"Settings\"");
    // REPEATABLE READ keeps the snapshot taken at the first statement, so rows copied from several
    // tables belong together; READ ONLY refuses writes.
    s.beginRead = text("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    // NULL for a sequence never used, otherwise the highest id handed out, even when those rows
    // were later deleted.
    s.sequenceValue = text("SELECT pg_sequence_last_value(CAST(pg_get_serial_sequence('\"%1\"', 'id') AS regclass)) AS seq");
    // A sequence never used starts again at 1; otherwise the next id follows the one given.
    s.sequenceSet = text("SELECT setval(seq, GREATEST(last, 1), last > 0) FROM (SELECT "
                         "pg_get_serial_sequence('\"%1\"', 'id') AS seq, CAST(? AS BIGINT) AS last) AS given");

    // The bounds are compared byte by byte, the first day's start included and the second
    // excluded.
    s.reportEntries = text("SELECT emp_id, clock_in, clock_out, \"break\", projects FROM \"TimeTracking\" "
                           "WHERE clock_in COLLATE \"C\" >= '%1' AND clock_in COLLATE \"C\" < '%2'");
    s.reportEmployeeEntries = text("SELECT emp_id, clock_in, clock_out, \"break\", projects FROM \"TimeTracking\" "
                                   "WHERE emp_id=%1 ORDER BY id");

    // Working-time account.
    s.createWorktime = {
        text("CREATE TABLE IF NOT EXISTS \"WorkAccounts\" (\"id\" BIGSERIAL PRIMARY KEY NOT NULL, "
             "\"emp_id\" BIGINT NOT NULL UNIQUE, \"start_day\" TEXT NOT NULL, "
             "\"opening_minutes\" INTEGER NOT NULL, \"vacation_days\" INTEGER NOT NULL)"),
        text("CREATE TABLE IF NOT EXISTS \"WorkContracts\" (\"id\" BIGSERIAL PRIMARY KEY NOT NULL, "
             "\"emp_id\" BIGINT NOT NULL, \"valid_from\" TEXT NOT NULL, \"mon\" INTEGER NOT NULL, "
             "\"tue\" INTEGER NOT NULL, \"wed\" INTEGER NOT NULL, \"thu\" INTEGER NOT NULL, \"fri\" INTEGER NOT NULL, "
             "\"sat\" INTEGER NOT NULL, \"sun\" INTEGER NOT NULL, UNIQUE (\"emp_id\", \"valid_from\"))"),
        text("CREATE TABLE IF NOT EXISTS \"Holidays\" (\"id\" BIGSERIAL PRIMARY KEY NOT NULL, "
             "\"day\" TEXT NOT NULL UNIQUE, \"name\" TEXT NOT NULL)"),
        text("CREATE TABLE IF NOT EXISTS \"Absences\" (\"id\" BIGSERIAL PRIMARY KEY NOT NULL, "
             "\"emp_id\" BIGINT NOT NULL, \"day\" TEXT NOT NULL, \"kind\" TEXT NOT NULL, \"half\" INTEGER NOT NULL, "
             "UNIQUE (\"emp_id\", \"day\"))"),
        text("CREATE TABLE IF NOT EXISTS \"KeptWorkDays\" (\"id\" BIGSERIAL PRIMARY KEY NOT NULL, "
             "\"emp_id\" BIGINT NOT NULL, \"day\" TEXT NOT NULL, \"seconds\" BIGINT NOT NULL)"),
        text("CREATE INDEX IF NOT EXISTS \"KeptWorkDays_emp_id\" ON \"KeptWorkDays\" (\"emp_id\")"),
    };
    s.worktimeKept = text("SELECT 1 AS kept FROM information_schema.tables "
                          "WHERE table_schema = current_schema() AND table_name = 'KeptWorkDays'");
    s.worktimeAccountOf = text("SELECT start_day, opening_minutes, vacation_days FROM \"WorkAccounts\" WHERE emp_id=%1");
    // emp_id is UNIQUE in WorkAccounts, so this writes the employee's one account row, new or
    // replaced.
    s.worktimeAccountStore = text("INSERT INTO \"WorkAccounts\" (emp_id, start_day, opening_minutes, vacation_days) "
                                  "VALUES (CAST(? AS BIGINT), CAST(? AS TEXT), CAST(? AS INTEGER), CAST(? AS INTEGER)) "
                                  "ON CONFLICT (emp_id) DO UPDATE SET start_day=EXCLUDED.start_day, "
                                  "opening_minutes=EXCLUDED.opening_minutes, vacation_days=EXCLUDED.vacation_days");
    s.worktimeAccountDelete = text("DELETE FROM \"WorkAccounts\" WHERE emp_id=CAST(? AS BIGINT)");
    // valid_from is a yyyy-MM-dd text, so byte order is date order and contracts come oldest
    // first.
    s.worktimeContractsOf = text("SELECT valid_from, mon, tue, wed, thu, fri, sat, sun FROM \"WorkContracts\" "
                                 "WHERE emp_id=%1 ORDER BY valid_from COLLATE \"C\"");
    // Keyed on employee and start day: storing a contract for an existing valid_from replaces its
    // seven day minutes.
    s.worktimeContractStore = text("INSERT INTO \"WorkContracts\" (emp_id, valid_from, mon, tue, wed, thu, fri, sat, sun) "
                                   "VALUES (CAST(? AS BIGINT), CAST(? AS TEXT), CAST(? AS INTEGER), CAST(? AS INTEGER), "
                                   "CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), "
                                   "CAST(? AS INTEGER)) ON CONFLICT (emp_id, valid_from) DO UPDATE SET "
                                   "mon=EXCLUDED.mon, tue=EXCLUDED.tue, wed=EXCLUDED.wed, thu=EXCLUDED.thu, "
                                   "fri=EXCLUDED.fri, sat=EXCLUDED.sat, sun=EXCLUDED.sun");
    s.worktimeContractDelete = text("DELETE FROM \"WorkContracts\" WHERE emp_id=CAST(? AS BIGINT) AND valid_from=CAST(? AS TEXT)");
    s.worktimeContractEmployees = text("SELECT DISTINCT emp_id FROM \"WorkContracts\" ORDER BY emp_id");
    s.worktimeHolidays = text("SELECT day, name FROM \"Holidays\" ORDER BY day COLLATE \"C\"");
    s.worktimeHolidayStore = text("INSERT INTO \"Holidays\" (day, name) VALUES (CAST(? AS TEXT), CAST(? AS TEXT)) "
                                  "ON CONFLICT (day) DO UPDATE SET name=EXCLUDED.name");
    s.worktimeHolidayDelete = text("DELETE FROM \"Holidays\" WHERE day=CAST(? AS TEXT)");
    s.worktimeAbsencesOf = text("SELECT day, kind, half FROM \"Absences\" WHERE emp_id=%1 ORDER BY day COLLATE \"C\"");
    // One absence per employee and day; storing again replaces kind and half.
    s.worktimeAbsenceStore = text("INSERT INTO \"Absences\" (emp_id, day, kind, half) VALUES (CAST(? AS BIGINT), "
                                  "CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS INTEGER)) "
                                  "ON CONFLICT (emp_id, day) DO UPDATE SET kind=EXCLUDED.kind, half=EXCLUDED.half");
    s.worktimeAbsenceDelete = text("DELETE FROM \"Absences\" WHERE emp_id=CAST(? AS BIGINT) AND day=CAST(? AS TEXT)");
    // KeptWorkDays allows several rows per employee and day, so the seconds are summed, e.g. rows
    // of 3600 and 1800 for one day read as 5400.
    s.worktimeKeptOf = text("SELECT day, SUM(seconds) AS seconds FROM \"KeptWorkDays\" WHERE emp_id=%1 "
                            "GROUP BY day ORDER BY day COLLATE \"C\"");
    s.worktimeKeptAdd = text("INSERT INTO \"KeptWorkDays\" (emp_id, day, seconds) "
                             "VALUES (CAST(? AS BIGINT), CAST(? AS TEXT), CAST(? AS BIGINT))");
    s.worktimeKeptEntriesOf = text("SELECT entry_id, old_clock_in, old_clock_out, old_break FROM \"EntryHistory\" "
                                   "WHERE emp_id=%1 AND action='newPeriod' ORDER BY entry_id");
    // quickCheck, backupInto, holdWrites, releaseWrites, sequenceClear and changeCounter are never
    // set, so they stay empty texts: the store checks itself, has its own backups, needs only
    // sequenceSet and has no change counter.
    return s;
}

} // namespace

const Statements &postgresqlStatements()
{
    static const Statements statements = make();
    return statements;
}
