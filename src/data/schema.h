#pragma once

#include <QString>

// The data file's statements, sent exactly as written: older files and other tools rely on
// the layout they produce.
namespace schema {

inline const QString fileName = QStringLiteral("quorvel.qvf");

inline const QString createEmployees = QStringLiteral(
    "CREATE TABLE [Employees] ([id] INTEGER  PRIMARY KEY AUTOINCREMENT NOT NULL, "
    "[fullname] TEXT  NOT NULL, [password] TEXT  NOT NULL, [ssn] INTEGER  NULL)");
inline const QString createTimeTracking = QStringLiteral(
    "CREATE TABLE [TimeTracking] ([id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "[emp_id] INTEGER  NOT NULL, [clock_in] TIMESTAMP  NOT NULL, [clock_out] TIMESTAMP  NULL, "
    "[desc] TEXT  NULL)");
inline const QString createSettings = QStringLiteral(
    "CREATE TABLE [Settings] ([setting] TEXT  NOT NULL PRIMARY KEY, [value] TEXT  NULL)");
// Followed by the administrator password hash and "')".
inline const QString insertAdminPasswordPrefix = QStringLiteral(
    "INSERT INTO 'Settings' (setting, value) VALUES ('password', '");

inline const QString rev1Statements[] = {
    QStringLiteral("INSERT INTO 'Settings' (setting, value) VALUES ('dbVersion', '1')"),
    QStringLiteral("ALTER TABLE 'TimeTracking' ADD 'break' INTEGER NULL"),
    QStringLiteral("INSERT INTO 'Settings' (setting, value) VALUES ('canEditTime', 'y')"),
    QStringLiteral("INSERT INTO 'Settings' (setting, value) VALUES ('defaultBreakTime', '30')"),
    QStringLiteral("INSERT INTO 'Settings' (setting, value) VALUES ('rounding', '2')"),
};

inline const QString rev2Statements[] = {
    QStringLiteral("CREATE TABLE [Projects] ([id] INTEGER  PRIMARY KEY AUTOINCREMENT NOT NULL, "
                   "[name] TEXT NOT NULL, [desc] TEXT NULL)"),
    QStringLiteral("ALTER TABLE 'TimeTracking' ADD 'projects' TEXT NULL"),
    QStringLiteral("UPDATE 'Settings' SET value='2' WHERE setting='dbVersion'"),
};

// Every file at the current revision gets it: the entry list is read by employee. Older
// copies of the program read and write such a file as before.
inline const QString createEmpIdIndex = QStringLiteral(
    "CREATE INDEX IF NOT EXISTS [TimeTracking_emp_id] ON [TimeTracking] ([emp_id])");
// Every file at the current revision keeps a record of later changes to its entries. Older
// copies of the program check only the tables above, so they open such a file as before.
inline const QString historyStatements[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS [EntryHistory] ([id] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                   "[entry_id] INTEGER NOT NULL, [emp_id] INTEGER NOT NULL, [emp_name] TEXT NULL, "
                   "[changed_at] TIMESTAMP NOT NULL, [changed_by] TEXT NOT NULL, [action] TEXT NOT NULL, "
                   "[old_clock_in] TIMESTAMP NULL, [old_clock_out] TIMESTAMP NULL, [old_break] INTEGER NULL, "
                   "[old_desc] TEXT NULL, [old_projects] TEXT NULL, "
                   "[new_clock_in] TIMESTAMP NULL, [new_clock_out] TIMESTAMP NULL, [new_break] INTEGER NULL, "
                   "[new_desc] TEXT NULL, [new_projects] TEXT NULL)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS [EntryHistory_emp_id] ON [EntryHistory] ([emp_id])"),
};
inline const QString currentRevision = QStringLiteral("2");

inline const QString selectDbVersion =
    QStringLiteral("SELECT value FROM 'Settings' WHERE setting = 'dbVersion'");

} // namespace schema
