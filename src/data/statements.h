#pragma once

#include <QString>
#include <QStringList>

// The two kinds of store the program speaks to.
enum class Dialect { SQLite, PostgreSQL };

// Every statement the program sends, one catalogue per dialect. The SQLite ones are the
// data file's own, word for word: older files and other tools rely on the layout they make.
// %1 and %2 stand for program-made ids and fixed words only; typed text is always bound (?).
struct Statements {
    // Layout, made and upgraded by the open step.
    QString createEmployees;
    QString createTimeTracking;
    QString createSettings;
    QString insertAdminPassword; // %1: the password's hash (base64 letters only)
    QStringList rev1;
    QStringList rev2;
    QString createEmpIdIndex;
    QStringList createHistory;
    QString createLoginFailures;
    QString selectDbVersion;
    // The columns of table %1, in a column called "name".
    QString tableColumns;
    // Empty where the store checks itself.
    QString quickCheck;
    // A consistent copy of the whole file to the path bound; empty where the store has its own
    // backups.
    QString backupInto;
    // Refuse and allow writes on this connection, while the check is still to come.
    QString holdWrites;
    QString releaseWrites;
    // Run on every new connection; %1: how long a lock is waited for, %2: how long one
    // statement may run, both in milliseconds.
    QString sessionSetup;

    // Taken inside the transaction that makes or upgrades the layout, so terminals starting
    // together do it once; empty where beginning the transaction locks already.
    QString layoutLock;

    // Transactions: the write lock is taken at the start.
    QString begin;
    QString commit;
    QString rollback;
    // %1 table, %2 column names, %3 marks.
    QString insertRecord;
    // Quotes a column name inside insertRecord.
    QString columnQuote;

    // Employees.
    QString employeesAll;
    QString employeesClockedIn;
    QString employeeById;        // %1 id
    QString employeeUpdate;      // %1 id; binds fullname, ssn
    QString employeeDelete;      // %1 id
    QString employeeEntriesDelete; // %1 id
    QString employeeNames;       // the start window's list
    QString loginPassword;       // %1 id
    QString employeeName;        // %1 id
    QString sheetEmployee;       // %1 id
    QString employeesById;       // the payroll export
    QString employeePassword;    // %1 id
    QString employeePasswordUpdate; // %1 id; binds the hash
    QString newPeriodDelete;     // %1 id
    // Run first in a write's transaction: finds the employee's row and holds it to the end, so
    // no other terminal deletes the employee or clocks them in twice meanwhile (the data
    // file's write lock, taken when the transaction begins, holds it there). Binds the id.
    QString lockEmployee;
    QString clockedInIds;

    // Settings.
    QString adminPassword;
    QString adminPasswordUpdate; // binds the hash
    QString canEditTime;
    QString defaultBreakTime;
    QString rounding;
    QString entryCanEditTime;
    QString entryDefaultBreakTime;
    QString settingUpdate;       // %1 value, %2 setting: both program-made
    QString officeSetting;       // binds the setting
    QString officeSettingStore;  // binds setting, value

    // Projects.
    QString projectsAll;
    QString projectById;         // %1 id
    QString projectUpdate;       // %1 id; binds name, desc
    QString projectDelete;       // %1 id
    QString projectName;         // %1 id
    QString projectNames;
    QString projectsById;        // the entry editor's list

    // Entries.
    QString entryList;           // %1 employee id
    QString entryToClose;        // %1 id
    QString entryForEdit;        // %1 id
    QString clockIn;             // binds emp_id, clock_in, emp_id
    QString clockOut;            // %1 id; binds clock_out, break, desc, projects
    QString stillOpen;           // the condition clockOut ends with
    // Held for the rest of a transaction, so the entry's history is noted from the values
    // the change replaces; empty where beginning the transaction locks already. %1 id.
    QString lockEntry;
    // %1 id; binds desc, clock_in, clock_out, break, projects, then the same five as the
    // editor was given them: it changes nothing when the entry was changed meanwhile.
    QString entryUpdate;
    QString newestEntry;         // binds emp_id
    QString payrollEntries;      // binds the first day's start and the day after the last

    // Edit history.
    QString historyKept;
    QString historyRecord;       // followed by a condition on t; binds changed_at, changed_by, action
    QString historyLastId;
    QString historyFinish;       // %1 entry id, %2 record id
    QString historyDropUnchanged; // %1 record id
    QString historyOfEmployee;   // binds emp_id
    QString historyPeople;
    QString historyGone;

    // Wrong passwords in a row, per door (an employee's login or the administrator's), so a
    // lock outlasts a restart and holds on every terminal. locked_until: milliseconds since
    // the epoch (UTC). All bind the door.
    QString loginFailuresKept;
    QString loginFailuresOf;
    QString loginFailureCount;   // adds one, making the row when missing
    QString loginFailureLock;    // binds locked_until, door
    QString loginFailuresClear;
    // Telling other terminals that something changed: sent inside the change's transaction,
    // so it reaches them with the commit; empty where the store has no such messages.
    QString announceChange;
    QString changeChannel;
    // A number that changes whenever another connection commits; empty where there is none.
    QString changeCounter;

    // Copying every table between stores (copydata.cpp); %1 is always a table of the
    // program's own list.
    QString storeTables;     // the name of every table, in a column called "name"
    QString copyColumn;      // %1 a column name, quoted
    QString copyRows;        // %1 table, %2 quoted columns
    QString copyAnyRow;      // %1 table
    QString copyInsert;      // %1 table, %2 quoted columns, %3 one "(?, ...)" per row
    QString settingsClear;
    QString beginRead;       // one unchanging view of the store until the rollback
    QString sequenceValue;   // %1 table; the highest id handed out (none: NULL), as "seq"
    QString sequenceClear;   // %1 table; empty where sequenceSet alone is enough
    QString sequenceSet;     // %1 table; binds the highest id handed out (0: none yet)

    // Reports: the few columns an entry is counted by, in no particular order (the program
    // adds them up by group). Of every employee's entries whose clock-in lies from %1 to
    // before %2 (a day's start each, made by the program), or of one employee's entries (%1 id).
    QString reportEntries;
    QString reportEmployeeEntries;

    // Working-time account: contracts, holidays, absences, and the worked time of entries a
    // new period deleted. Made like the history; older copies of the program do not look at
    // them. Dates are "yyyy-MM-dd" texts; %1 is always a program-made employee id.
    QStringList createWorktime;
    QString worktimeKept;           // one row when the tables exist
    QString worktimeAccountOf;      // %1
    QString worktimeAccountStore;   // binds emp_id, start_day, opening_minutes, vacation_days
    QString worktimeAccountDelete;  // binds emp_id
    QString worktimeContractsOf;    // %1; ascending valid_from
    QString worktimeContractStore;  // binds emp_id, valid_from, mon..sun minutes
    QString worktimeContractDelete; // binds emp_id, valid_from
    QString worktimeContractEmployees; // the ids of every employee with a contract
    QString worktimeHolidays;       // every holiday, ascending day
    QString worktimeHolidayStore;   // binds day, name
    QString worktimeHolidayDelete;  // binds day
    QString worktimeAbsencesOf;     // %1; ascending day
    QString worktimeAbsenceStore;   // binds emp_id, day, kind, half
    QString worktimeAbsenceDelete;  // binds emp_id, day
    QString worktimeKeptOf;         // %1; seconds per day, ascending day
    QString worktimeKeptAdd;        // binds emp_id, day, seconds
    // The entries new periods deleted, as the edit history keeps them; %1; ascending entry id.
    QString worktimeKeptEntriesOf;
};

const Statements &statementsFor(Dialect dialect);

namespace sql {
// What makes an empty store: the first layout and the administrator password of this build.
QStringList initialLayout(const Statements &statements);
// What makes an empty store at the current revision, with its index, edit history and
// login failures.
QStringList currentLayout(const Statements &statements);
}
