<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbsencesDialog</name>
    <message>
        <source>Absences of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days the contract asks no work of are left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>Type your old password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your new password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype your new password to confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typed password did not match the old password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords are not identical.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new passwords did not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to start a new time period?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doing this will remove all current entries in the table. Make sure you have printed the time sheet first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Working time of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 h, Monday to Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new contract starts on its own day; the days before it keep the contract they had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account starts on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a day of its own the account starts with the first contract.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation days per year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupsTab</name>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data lies on the database server %1. Copies of it are made there, with the server&apos;s own backup tools; Quorvel keeps none of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies of the data file are made before a new period, before an employee is deleted and before the file is upgraded. The newest %1 are kept in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close every time registration window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup can only be restored while no time registration window is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the backup of %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All data now in the file is replaced by the backup &quot;%1&quot;. A backup of the current data is made first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of %1 was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data as it was before is kept as the backup &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged or no Quorvel data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; has the layout of another Quorvel version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed. To use it, close Quorvel and copy it over the data file by hand; Quorvel brings an older file up to date when it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed: the backup of the current data could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be put in place; the data file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <source>The database server did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>Employee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No employees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No changes recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changes, newest first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clocked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted by a new period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted with the employee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HolidaysTab</name>
    <message>
        <source>Copy last year&apos;s dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must input a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no dates that %2 does not have already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates copied from %1: %2. Holidays whose date changes every year, such as Easter, need their new date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The holidays could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IdleGuard</name>
    <message>
        <source>This window closes in 1 second because no one is using it. Move the mouse or press a key to keep it open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window closes in %1 seconds because no one is using it. Move the mouse or press a key to keep it open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel &amp;Quick Start...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export list as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show my report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly statement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficePage</name>
    <message>
        <source>Shared computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payroll export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficeSettingsTab</name>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point out entries whose break is shorter than the law asks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worked more than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point out at login an entry open longer than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close an untouched time registration window after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayrollExportTab</name>
    <message>
        <source>Saves every employee&apos;s entries whose clock-in falls between the two dates, both included, as a CSV file, and each employee&apos;s totals in a second file beside it whose name ends in &quot;-summary&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date lies after the end date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a start date on or before the end date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save the payroll export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payroll export was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payroll export is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries: %1
Totals: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectsGroup</name>
    <message>
        <source>Manage projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must at least specify a name for the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quorvel</name>
    <message>
        <source>Waiting for the data file &quot;%1&quot;:
another program is using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel could not remove what an interrupted backup, restore or first start left behind:

%1

These files hold nothing you need. Delete them while Quorvel is closed to free their space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the data file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the other program (or the other copy of Quorvel) and choose Retry, or choose Quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Quorvel data file and was left unchanged.

SQLite reports: %2 (%3)

Quorvel starts without data. Move the file away to start with a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is damaged. Quorvel shows what can still be read and saves nothing to the file.

Restore a backup on the Backups tab of the settings&apos; Office page, or keep a copy of the file and have it repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be read.

%2

SQLite reports: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reason is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file could not be upgraded to the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Quorvel again to try once more. If it fails again, restore the backup made before the upgrade on the Backups tab of the settings&apos; Office page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be created: the folder &quot;%2&quot; cannot be made or written to.

Quorvel starts without data and saves nothing. Make sure the folder can be created and written to, then start Quorvel again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Quorvel File created successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database updated to newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel cannot start without its data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds tables of another application: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server reports: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; does not hold Quorvel&apos;s tables and was left unchanged.

%2

Quorvel starts without data. Point Quorvel at an empty database or at one of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the server is running and this computer can reach it, then choose Retry, or choose Quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Shows where the hours went: per project, employee, week or day, as a table and a bar chart, to look at, print or bill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show report...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how to round hours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default break lenght:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change admin password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows the users to edit the in and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out time after they have clocked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth of an hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenth of an hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsToolbar</name>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatementDialog</name>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreAddress</name>
    <message>
        <source>The database address &quot;%1&quot; is not of the form postgresql://user@host:port/database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database address must not hold a password. Keep it in the file ~/.pgpass or in the variable PGPASSWORD instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate path in the database address may not hold blanks, quotes, backslashes or semicolons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database address &quot;%1&quot; names no server or no database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names no database address. It needs the line address=postgresql://user@host:port/database under [database].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the configuration file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeEntriesModel</name>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects and comments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimesheetOutput</name>
    <message>
        <source>The time sheet is currently empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot continue before you have something to print or save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print or save when you are clocked in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not clocked out yet. You have to clock out before you continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to print or save the time sheet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is recommended that you do both. Always save or print a local copy for yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your file were not exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time sheet could not be prepared for printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save your timesheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimestampToolbar</name>
    <message>
        <source>Timesheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a time card for printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start new period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export list as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Loading users...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show active users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show timetable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing all users (%1 users)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing users currently clocked in (%1 users)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must input a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all users</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorktimeMenu</name>
    <message>
        <source>Working time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly statement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly statements of all employees...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working time, absences and statements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly statement of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly statements of all employees</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutText</name>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons by Oxygen Icons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using technology by SQLite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time tracking software for macOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time tracking software for Linux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time tracking software for Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time tracking software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accountLine</name>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accountWords</name>
    <message>
        <source>Vacation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other paid leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpaid leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (half day)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>adminPasswordPrompt</name>
    <message>
        <source>Type your old password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your new password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype your new password to confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typed password did not match the old password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator password is missing from the data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator password could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords are not identical.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new passwords did not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The admin password is still the one every new data file starts with. Please choose a new one:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>backups</name>
    <message>
        <source>no free name for the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel cannot create or write the backup folder &quot;%1&quot;. Check the folder&apos;s permissions and free space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the data file. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk could not read or write. Try again; if it fails again, check the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file is damaged, so no sound copy of it can be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be written to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>breakRules</name>
    <message>
        <source>The break is shorter than the rule: more than %1 h of work need a break of at least %2 min.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>changeDialog</name>
    <message>
        <source>Change settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock-out is before the clock-in!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You clocked in on %1 at %2. A shift that ended after midnight ends on the next day: choose that day as well as the time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock-out is later than now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the day and time you left, at the latest now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The break should be a whole number of minutes from 0 to %1 (%2 hours).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time should be formatted like this: HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commandLine</name>
    <message>
        <source>Usage: quorvel --copy-data FROM TO
FROM and TO are each a data file&apos;s path or an address postgresql://user@host:port/database (the password is taken from ~/.pgpass or PGPASSWORD). TO must be a new file or an empty database.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was copied. %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 to %2.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the source; made empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: the row count and checksum of every table are the same in both.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commandLine::Options</name>
    <message>
        <source>Shows this help and quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies every table from FROM to TO and verifies the copy; opens no window. FROM and TO are each a data file&apos;s path or an address postgresql://user@host:port/database. TO must be a new file or an empty database. Exit status: 0 for a verified copy, 1 when nothing was copied, 2 for wrong arguments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A time clock for small workplaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quorvel [options]
       quorvel --copy-data FROM TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment:
  QUORVEL_DATABASE           The office&apos;s server, postgresql://user@host:port/database;
                             wins over ~/.config/quorvel/quorvel.conf. The password is
                             taken from ~/.pgpass or PGPASSWORD, never from the address.
  QUORVEL_SELFCHECK=1        Checks the installation: looks for every file the program
                             needs, names the missing ones and quits (status 0 or 1).
  QUORVEL_UPDATE_URL         Address of the update service, instead of the built-in one.
  QUORVEL_UPDATE_CREDENTIAL  The update service&apos;s credential, user:password.
  QUORVEL_UPDATE_TIMEOUT_MS  How long the update check waits, in milliseconds.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>copyData</name>
    <message>
        <source>The data file &quot;%1&quot; does not exist or is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not hold Quorvel&apos;s data: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged and must be repaired first: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is writing to %1; try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has Quorvel&apos;s first layout, which names no revision; only revision &quot;%2&quot; is copied. Open it with this version of Quorvel first, which brings it up to date, then copy it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the older layout revision &quot;1&quot;; only revision &quot;%2&quot; is copied. Open it with this version of Quorvel first, which brings it up to date, then copy it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the layout revision &quot;%2&quot;, which this version of Quorvel does not know: it was written by a newer version of Quorvel or by another program. Only revision &quot;%3&quot; is copied; copy it with the program that wrote it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be copied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds tables of another layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 holds rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 holds %2 rows instead of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1, row %2, column %3 reads back differently from what was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the checksums of the table %1 differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the next id of the table %1 was not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file can be made in the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 appeared meanwhile and was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A data file&apos;s path is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source and the target are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Copy only to a new file or an empty database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>copyData::Store</name>
    <message>
        <source>the database %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>copyTables</name>
    <message>
        <source>binary data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 has columns Quorvel does not know: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1, row %2, column %3 holds %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is not a whole number the server can store there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which the server can store only as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text with a zero character, which the server refuses.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dbFault</name>
    <message>
        <source>Another terminal is changing the same data. Nothing was saved; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server reports damaged data. Nothing was saved. Tell whoever looks after the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server&apos;s disk is full. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server accepts no changes at the moment, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server cannot be reached, or refused Quorvel. Nothing was saved. Check the network and the server, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server could not read or write its disk. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server broke while the change was being saved, so it may or may not have been saved. The list is read again from the server to show what is stored; check it before you try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the data file. Nothing was saved; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file is damaged. Nothing was saved. Keep a copy of the file and have it repaired or restored from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full. Nothing was saved. Free some space and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file can only be read, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel is not allowed to open or change the data file. Check the file&apos;s permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk could not read or write the data file. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file was replaced by a restore from a backup, made in another window or another copy of Quorvel. Nothing was saved; the window now shows the restored data, so check it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>forgottenPrompt</name>
    <message>
        <source>Set clock-out time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been clocked in since %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you forget to clock out? You can set the time you left now, or leave the entry open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the time you clocked out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry was already clocked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was clocked out in another window or on another computer while the editor was open, so the time you set was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (PostgreSQL: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web page could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please visit %1 in your web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Development)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Beta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Release)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No employees yet.

To begin, an administrator chooses %1, types the administrator password and adds the employees on the Users page. Their names then appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time tracking software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clocked in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the correct password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPrintPrev</name>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the time sheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print preview cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time sheet was not printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be used. Choose a printer with &quot;Printer setup...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export table as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart as PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours per project and week, over every entry of your list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report for %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1 to %2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours per project and week, over every entry of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries whose clock-in falls from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator password could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type the admin password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator password is missing from the data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody can be admitted to the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTimestamp</name>
    <message>
        <source>Time Registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting current time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rojects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Registration for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total hours: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      |      Total break hours: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      |      Total working days: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already clocked in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were clocked in from another window or another computer. The list now shows your current entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a comment and break?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry was already clocked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was clocked out in another window or on another computer while the editor was open, so your break and comment were not saved. The list now shows the entry as stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot edit this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item is not clocked out yet. Clock out before you edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings for this item:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry was changed elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was changed in another window or on another computer while the editor was open, so your changes were not saved. The list now shows the entry as stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This employee was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved. This window closes now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects and comments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>inputDialog</name>
    <message>
        <source>nameDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lockoutText</name>
    <message>
        <source>Too many wrong passwords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can try again in 1 second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can try again in %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can try again in 1 minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can try again in %1 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>monthStatement</name>
    <message>
        <source>Monthly statement %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contract: the days have no target hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance at the start of the month: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence or holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credited: %1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance at the end of the month: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(!) The break is below the break rule: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and signature of the employee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and signature of the supervisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly statement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quickStart</name>
    <message>
        <source>The quick-start guide is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel cannot find &quot;%1&quot;. Please install Quorvel again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quick-start guide could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer opens &quot;%1&quot;. Install a program that reads rich-text (RTF) documents and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use Quorvel.rtf</source>
        <extracomment>The file name of the translated quick-start guide, which ships beside the English one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reportExport</name>
    <message>
        <source>The PDF file could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Id: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project and employee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee and week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project and week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee and day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours are each finished entry&apos;s net hours as the time registration window shows them, rounded to 1/%1 hour, counted on the day of its clock-in. An entry filed in several projects is split equally among those that still exist; an entry in no project, or only in deleted projects, counts under &quot;No project&quot;. Figures are shown to the hundredth; totals are added before that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Entries still open are not counted (%n this time).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::Counter</name>
    <message>
        <source>No project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted employee (Id: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timesheet</name>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was not exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time sheet could not be laid out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save the statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement could not be prepared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your file were not exported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Nothing was changed: the backup that comes first could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows only the entries that could still be read, and nothing is saved. Restore a backup on the Backups tab of the settings&apos; Office page, or have the file repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Error: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>worktime</name>
    <message>
        <source>Balance: %1 · Today so far: %2 h · Vacation left: 1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1 · Today so far: %2 h · Vacation left: %3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1 · Vacation left: 1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1 · Vacation left: %2 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
