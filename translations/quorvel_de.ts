<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbsencesDialog</name>
    <message>
        <source>Absences of %1</source>
        <translation>Abwesenheiten von %1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Absence</source>
        <translation>Abwesenheit</translation>
    </message>
    <message>
        <source>Half day</source>
        <translation>Halber Tag</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Through</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Days the contract asks no work of are left out.</source>
        <translation>Tage, an denen laut Vertrag nicht gearbeitet wird, werden übersprungen.</translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>Type your old password:</source>
        <translation>Geben Sie Ihr altes Passwort ein:</translation>
    </message>
    <message>
        <source>Type your new password:</source>
        <translation>Geben Sie Ihr neues Passwort ein:</translation>
    </message>
    <message>
        <source>Retype your new password to confirm:</source>
        <translation>Wiederholen Sie Ihr neues Passwort:</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>The typed password did not match the old password.</source>
        <translation>Das eingegebene Passwort stimmt nicht mit dem alten Passwort überein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The passwords are not identical.</source>
        <translation>Die Passwörter sind nicht gleich.</translation>
    </message>
    <message>
        <source>The new passwords did not match.</source>
        <translation>Die beiden neuen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Password changed!</source>
        <translation>Passwort geändert!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new time period?</source>
        <translation>Möchten Sie wirklich einen neuen Zeitraum beginnen?</translation>
    </message>
    <message>
        <source>Doing this will remove all current entries in the table. Make sure you have printed the time sheet first.</source>
        <translation>Dabei werden alle Einträge in der Liste gelöscht. Drucken Sie vorher unbedingt Ihren Stundenzettel aus.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Working time of %1</source>
        <translation>Arbeitszeit von %1</translation>
    </message>
    <message>
        <source>Target hours</source>
        <translation>Sollstunden</translation>
    </message>
    <message>
        <source>Valid from</source>
        <translation>Gültig ab</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>40 h, Monday to Friday</source>
        <translation>40 Std., Montag bis Freitag</translation>
    </message>
    <message>
        <source>Add contract</source>
        <translation>Vertrag hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>A new contract starts on its own day; the days before it keep the contract they had.</source>
        <translation>Ein neuer Vertrag gilt ab seinem eigenen Tag; für die Tage davor gilt weiter der bisherige Vertrag.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>The account starts on</source>
        <translation>Das Konto beginnt am</translation>
    </message>
    <message>
        <source>Without a day of its own the account starts with the first contract.</source>
        <translation>Ohne eigenes Datum beginnt das Konto mit dem ersten Vertrag.</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Anfangssaldo</translation>
    </message>
    <message>
        <source>Vacation days per year</source>
        <translation>Urlaubstage pro Jahr</translation>
    </message>
</context>
<context>
    <name>BackupsTab</name>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>The data lies on the database server %1. Copies of it are made there, with the server&apos;s own backup tools; Quorvel keeps none of its own.</source>
        <translation>Die Daten liegen auf dem Datenbankserver %1. Sicherungen werden dort mit den Werkzeugen des Servers erstellt; Quorvel legt selbst keine an.</translation>
    </message>
    <message>
        <source>Copies of the data file are made before a new period, before an employee is deleted and before the file is upgraded. The newest %1 are kept in &quot;%2&quot;.</source>
        <translation>Sicherungen der Datendatei entstehen vor einem neuen Zeitraum, vor dem Löschen eines Mitarbeiters und vor einer Aktualisierung der Datei. Die neuesten %1 werden in „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The backup could not be made.</source>
        <translation>Die Sicherung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Meldung: %1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close every time registration window first.</source>
        <translation>Schließen Sie zuerst alle Zeiterfassungsfenster.</translation>
    </message>
    <message>
        <source>A backup can only be restored while no time registration window is open.</source>
        <translation>Eine Sicherung kann nur wiederhergestellt werden, solange kein Zeiterfassungsfenster geöffnet ist.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the backup of %1?</source>
        <translation>Sicherung vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>All data now in the file is replaced by the backup &quot;%1&quot;. A backup of the current data is made first.</source>
        <translation>Alle Daten in der Datei werden durch die Sicherung „%1“ ersetzt. Vorher wird eine Sicherung der aktuellen Daten erstellt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The backup of %1 was restored.</source>
        <translation>Die Sicherung vom %1 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The data as it was before is kept as the backup &quot;%1&quot;.</source>
        <translation>Der bisherige Datenstand bleibt als Sicherung „%1“ erhalten.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is no longer there.</source>
        <translation>Die Sicherung „%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged or no Quorvel data file.</source>
        <translation>Die Sicherung „%1“ ist beschädigt oder keine Quorvel-Datendatei.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; has the layout of another Quorvel version.</source>
        <translation>Die Sicherung „%1“ hat den Aufbau einer anderen Quorvel-Version.</translation>
    </message>
    <message>
        <source>Nothing was changed. To use it, close Quorvel and copy it over the data file by hand; Quorvel brings an older file up to date when it starts.</source>
        <translation>Es wurde nichts geändert. Um sie zu verwenden, beenden Sie Quorvel und kopieren Sie sie von Hand über die Datendatei; eine ältere Datei bringt Quorvel beim Start auf den neuesten Stand.</translation>
    </message>
    <message>
        <source>Nothing was changed: the backup of the current data could not be made.</source>
        <translation>Es wurde nichts geändert: Die Sicherung der aktuellen Daten konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The backup could not be put in place; the data file is unchanged.</source>
        <translation>Die Sicherung konnte nicht eingespielt werden; die Datendatei ist unverändert.</translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <source>The database server did not answer within %1 seconds.</source>
        <translation>Der Datenbankserver hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>Employee:</source>
        <translation>Mitarbeiter:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (gelöscht)</translation>
    </message>
    <message>
        <source>No employees.</source>
        <translation>Keine Mitarbeiter.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Der Änderungsverlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No changes recorded.</source>
        <translation>Keine Änderungen verzeichnet.</translation>
    </message>
    <message>
        <source>1 change.</source>
        <translation>1 Änderung.</translation>
    </message>
    <message>
        <source>%1 changes, newest first.</source>
        <translation>%1 Änderungen, neueste zuerst.</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Clocked out</source>
        <translation>Gehen gebucht</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>Deleted by a new period</source>
        <translation>Gelöscht durch neuen Zeitraum</translation>
    </message>
    <message>
        <source>Deleted with the employee</source>
        <translation>Mit dem Mitarbeiter gelöscht</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>project %1</source>
        <translation>Projekt %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Gehen: %1</translation>
    </message>
    <message>
        <source>Break: %1</source>
        <translation>Pause: %1</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Kommentar: %1</translation>
    </message>
    <message>
        <source>Projects: %1</source>
        <translation>Projekte: %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Kommen: %1</translation>
    </message>
</context>
<context>
    <name>HolidaysTab</name>
    <message>
        <source>Copy last year&apos;s dates</source>
        <translation>Termine des Vorjahres übernehmen</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Name of the holiday</source>
        <translation>Name des Feiertags</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>You must input a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 has no dates that %2 does not have already.</source>
        <translation>%1 hat keine Termine, die %2 nicht schon hat.</translation>
    </message>
    <message>
        <source>Dates copied from %1: %2. Holidays whose date changes every year, such as Easter, need their new date.</source>
        <translation>Aus %1 übernommene Termine: %2. Feiertage mit jährlich wechselndem Datum, etwa Ostern, brauchen ihr neues Datum.</translation>
    </message>
    <message>
        <source>The holidays could not be saved.</source>
        <translation>Die Feiertage konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>IdleGuard</name>
    <message>
        <source>This window closes in 1 second because no one is using it. Move the mouse or press a key to keep it open.</source>
        <translation>Dieses Fenster wird nicht benutzt und schließt sich in 1 Sekunde. Bewegen Sie die Maus oder drücken Sie eine Taste, damit es offen bleibt.</translation>
    </message>
    <message>
        <source>This window closes in %1 seconds because no one is using it. Move the mouse or press a key to keep it open.</source>
        <translation>Dieses Fenster wird nicht benutzt und schließt sich in %1 Sekunden. Bewegen Sie die Maus oder drücken Sie eine Taste, damit es offen bleibt.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quorvel &amp;Quick Start...</source>
        <translation>Quorvel-&amp;Kurzanleitung...</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>Clock &amp;In</source>
        <translation>&amp;Kommen</translation>
    </message>
    <message>
        <source>Clock &amp;Out</source>
        <translation>&amp;Gehen</translation>
    </message>
    <message>
        <source>Create timesheet</source>
        <translation>Stundenzettel erstellen</translation>
    </message>
    <message>
        <source>Export list as CSV...</source>
        <translation>Liste als CSV exportieren...</translation>
    </message>
    <message>
        <source>Show my report...</source>
        <translation>Meine Auswertung...</translation>
    </message>
    <message>
        <source>Monthly statement...</source>
        <translation>Monatsnachweis...</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>New Period</source>
        <translation>Neuer Zeitraum</translation>
    </message>
</context>
<context>
    <name>OfficePage</name>
    <message>
        <source>Shared computer</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Payroll export</source>
        <translation>Lohnexport</translation>
    </message>
    <message>
        <source>Edit history</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Auswertungen</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
</context>
<context>
    <name>OfficeSettingsTab</name>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Point out entries whose break is shorter than the law asks</source>
        <translation>Einträge kennzeichnen, deren Pause kürzer als gesetzlich vorgeschrieben ist</translation>
    </message>
    <message>
        <source>Worked more than</source>
        <translation>Arbeitszeit über</translation>
    </message>
    <message>
        <source>Shortest break</source>
        <translation>Mindestpause</translation>
    </message>
    <message>
        <source>Point out at login an entry open longer than</source>
        <translation>Bei der Anmeldung auf offene Einträge hinweisen nach</translation>
    </message>
    <message>
        <source>Close an untouched time registration window after</source>
        <translation>Unbenutztes Zeiterfassungsfenster schließen nach</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>Die Einstellung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
</context>
<context>
    <name>PayrollExportTab</name>
    <message>
        <source>Saves every employee&apos;s entries whose clock-in falls between the two dates, both included, as a CSV file, and each employee&apos;s totals in a second file beside it whose name ends in &quot;-summary&quot;.</source>
        <translation>Speichert die Einträge aller Mitarbeiter, deren Kommen zwischen den beiden Daten liegt (beide eingeschlossen), als CSV-Datei, und die Summen jedes Mitarbeiters in einer zweiten Datei daneben, deren Name auf „-summary“ endet.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>The start date lies after the end date.</source>
        <translation>Das Anfangsdatum liegt nach dem Enddatum.</translation>
    </message>
    <message>
        <source>Choose a start date on or before the end date.</source>
        <translation>Wählen Sie ein Anfangsdatum am oder vor dem Enddatum.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the payroll export.</source>
        <translation>Wählen Sie, wo der Lohnexport gespeichert werden soll.</translation>
    </message>
    <message>
        <source>The payroll export was not saved.</source>
        <translation>Der Lohnexport wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The payroll export is saved.</source>
        <translation>Der Lohnexport ist gespeichert.</translation>
    </message>
    <message>
        <source>Entries: %1
Totals: %2</source>
        <translation>Einträge: %1
Summen: %2</translation>
    </message>
</context>
<context>
    <name>ProjectsGroup</name>
    <message>
        <source>Manage projects</source>
        <translation>Projekte verwalten</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Project description</source>
        <translation>Projektbeschreibung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>You must at least specify a name for the project.</source>
        <translation>Geben Sie mindestens einen Namen für das Projekt an.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>Quorvel</name>
    <message>
        <source>Waiting for the data file &quot;%1&quot;:
another program is using it.</source>
        <translation>Warten auf die Datendatei „%1“:
Ein anderes Programm verwendet sie.</translation>
    </message>
    <message>
        <source>Quorvel could not remove what an interrupted backup, restore or first start left behind:

%1

These files hold nothing you need. Delete them while Quorvel is closed to free their space.</source>
        <translation>Quorvel konnte Reste einer abgebrochenen Sicherung, Wiederherstellung oder eines ersten Starts nicht entfernen:

%1

Diese Dateien enthalten nichts, was Sie brauchen. Löschen Sie sie, während Quorvel beendet ist, um den Platz freizugeben.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Another program is using the data file &quot;%1&quot;.</source>
        <translation>Ein anderes Programm verwendet die Datendatei „%1“.</translation>
    </message>
    <message>
        <source>Close the other program (or the other copy of Quorvel) and choose Retry, or choose Quit.</source>
        <translation>Schließen Sie das andere Programm (oder das andere Quorvel) und wählen Sie „Wiederholen“, oder wählen Sie „Beenden“.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Quorvel data file and was left unchanged.

SQLite reports: %2 (%3)

Quorvel starts without data. Move the file away to start with a new one.</source>
        <translation>Die Datei „%1“ ist keine Quorvel-Datendatei und wurde nicht verändert.

SQLite meldet: %2 (%3)

Quorvel startet ohne Daten. Verschieben Sie die Datei, um mit einer neuen zu beginnen.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is damaged. Quorvel shows what can still be read and saves nothing to the file.

Restore a backup on the Backups tab of the settings&apos; Office page, or keep a copy of the file and have it repaired.</source>
        <translation>Die Datendatei „%1“ ist beschädigt. Quorvel zeigt, was noch lesbar ist, und speichert nichts in der Datei.

Stellen Sie eine Sicherung wieder her (Einstellungen, Seite „Büro“, Registerkarte „Sicherungen“), oder bewahren Sie eine Kopie der Datei auf und lassen Sie sie reparieren.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be read.

%2

SQLite reports: %3 (%4)</source>
        <translation>Die Datendatei „%1“ kann nicht gelesen werden.

%2

SQLite meldet: %3 (%4)</translation>
    </message>
    <message>
        <source>The reason is not known.</source>
        <translation>Der Grund ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The data file could not be upgraded to the newest version.</source>
        <translation>Die Datendatei konnte nicht auf die neueste Version aktualisiert werden.</translation>
    </message>
    <message>
        <source>Start Quorvel again to try once more. If it fails again, restore the backup made before the upgrade on the Backups tab of the settings&apos; Office page.</source>
        <translation>Starten Sie Quorvel erneut, um es noch einmal zu versuchen. Schlägt es wieder fehl, stellen Sie die vor der Aktualisierung erstellte Sicherung wieder her (Einstellungen, Seite „Büro“, Registerkarte „Sicherungen“).</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Meldung: %1 (%2)</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be created: the folder &quot;%2&quot; cannot be made or written to.

Quorvel starts without data and saves nothing. Make sure the folder can be created and written to, then start Quorvel again.</source>
        <translation>Die Datendatei „%1“ kann nicht angelegt werden: Der Ordner „%2“ kann nicht angelegt oder beschrieben werden.

Quorvel startet ohne Daten und speichert nichts. Sorgen Sie dafür, dass der Ordner angelegt und beschrieben werden kann, und starten Sie Quorvel dann erneut.</translation>
    </message>
    <message>
        <source>New Quorvel File created successfully!</source>
        <translation>Neue Quorvel-Datei erfolgreich angelegt!</translation>
    </message>
    <message>
        <source>Database updated to newest version.</source>
        <translation>Datenbank auf die neueste Version aktualisiert.</translation>
    </message>
    <message>
        <source>Quorvel cannot start without its data.</source>
        <translation>Quorvel kann ohne seine Daten nicht starten.</translation>
    </message>
    <message>
        <source>It holds tables of another application: %1.</source>
        <translation>Sie enthält Tabellen einer anderen Anwendung: %1.</translation>
    </message>
    <message>
        <source>The server reports: %1</source>
        <translation>Der Server meldet: %1</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; does not hold Quorvel&apos;s tables and was left unchanged.

%2

Quorvel starts without data. Point Quorvel at an empty database or at one of its own.</source>
        <translation>Die Datenbank „%1“ enthält keine Quorvel-Tabellen und wurde nicht verändert.

%2

Quorvel startet ohne Daten. Verweisen Sie Quorvel auf eine leere Datenbank oder auf eine eigene.</translation>
    </message>
    <message>
        <source>Make sure the server is running and this computer can reach it, then choose Retry, or choose Quit.</source>
        <translation>Stellen Sie sicher, dass der Server läuft und dieser Computer ihn erreicht, und wählen Sie dann „Wiederholen“, oder wählen Sie „Beenden“.</translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached.</source>
        <translation>Der Datenbankserver %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Error creating file: %1</source>
        <translation>Fehler beim Anlegen der Datei: %1</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Shows where the hours went: per project, employee, week or day, as a table and a bar chart, to look at, print or bill.</source>
        <translation>Zeigt, wofür die Stunden verwendet wurden: nach Projekt, Mitarbeiter, Woche oder Tag, als Tabelle und Balkendiagramm – zum Ansehen, Drucken oder Abrechnen.</translation>
    </message>
    <message>
        <source>Show report...</source>
        <translation>Auswertung anzeigen...</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Select how to round hours:</source>
        <translation>Stunden runden:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>auf die</translation>
    </message>
    <message>
        <source>Default break lenght:</source>
        <translation>Standardpause:</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>Minuten.</translation>
    </message>
    <message>
        <source>User Edit</source>
        <translation>Bearbeiten durch Mitarbeiter</translation>
    </message>
    <message>
        <source>Change admin password</source>
        <translation>Admin-Passwort ändern</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>volle Stunde</translation>
    </message>
    <message>
        <source>Half hour</source>
        <translation>halbe Stunde</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Viertelstunde</translation>
    </message>
    <message>
        <source>Fifth of an hour</source>
        <translation>Fünftelstunde</translation>
    </message>
    <message>
        <source>Tenth of an hour</source>
        <translation>Zehntelstunde</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>Die Einstellung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Allows the users to edit the in and
out time after they have clocked out.</source>
        <translation>Mitarbeiter dürfen Kommen und Gehen
nach der Gehen-Buchung ändern.</translation>
    </message>
</context>
<context>
    <name>SettingsToolbar</name>
    <message>
        <source>Users</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
</context>
<context>
    <name>StatementDialog</name>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
</context>
<context>
    <name>StoreAddress</name>
    <message>
        <source>The database address &quot;%1&quot; is not of the form postgresql://user@host:port/database.</source>
        <translation>Die Datenbankadresse „%1“ hat nicht die Form postgresql://benutzer@host:port/datenbank.</translation>
    </message>
    <message>
        <source>The database address must not hold a password. Keep it in the file ~/.pgpass or in the variable PGPASSWORD instead.</source>
        <translation>Die Datenbankadresse darf kein Passwort enthalten. Legen Sie es stattdessen in der Datei ~/.pgpass oder in der Variablen PGPASSWORD ab.</translation>
    </message>
    <message>
        <source>The certificate path in the database address may not hold blanks, quotes, backslashes or semicolons.</source>
        <translation>Der Zertifikatspfad in der Datenbankadresse darf keine Leerzeichen, Anführungszeichen, Backslashes oder Semikolons enthalten.</translation>
    </message>
    <message>
        <source>The database address &quot;%1&quot; names no server or no database.</source>
        <translation>Die Datenbankadresse „%1“ nennt keinen Server oder keine Datenbank.</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be read.</source>
        <translation>Die Konfigurationsdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names no database address. It needs the line address=postgresql://user@host:port/database under [database].</source>
        <translation>Die Konfigurationsdatei „%1“ nennt keine Datenbankadresse. Sie braucht unter [database] die Zeile address=postgresql://benutzer@host:port/datenbank.</translation>
    </message>
    <message>
        <source>In the configuration file &quot;%1&quot;: %2</source>
        <translation>In der Konfigurationsdatei „%1“: %2</translation>
    </message>
</context>
<context>
    <name>TimeEntriesModel</name>
    <message>
        <source>In</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Projects and comments</source>
        <translation>Projekte und Kommentare</translation>
    </message>
</context>
<context>
    <name>TimesheetOutput</name>
    <message>
        <source>The time sheet is currently empty.</source>
        <translation>Der Stundenzettel ist zurzeit leer.</translation>
    </message>
    <message>
        <source>Cannot continue before you have something to print or save.</source>
        <translation>Es geht erst weiter, wenn es etwas zu drucken oder zu speichern gibt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot print or save when you are clocked in.</source>
        <translation>Drucken oder Speichern ist nicht möglich, solange Sie anwesend sind.</translation>
    </message>
    <message>
        <source>You have not clocked out yet. You have to clock out before you continue.</source>
        <translation>Sie haben noch nicht „Gehen“ gebucht. Buchen Sie zuerst „Gehen“.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Do you want to print or save the time sheet?</source>
        <translation>Möchten Sie den Stundenzettel drucken oder speichern?</translation>
    </message>
    <message>
        <source>It is recommended that you do both. Always save or print a local copy for yourself.</source>
        <translation>Am besten tun Sie beides. Speichern oder drucken Sie immer auch eine Kopie für sich selbst.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation>Ein Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>Your file were not exported.</source>
        <translation>Ihre Datei wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>The time sheet could not be prepared for printing.</source>
        <translation>Der Stundenzettel konnte nicht für den Druck vorbereitet werden.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Schreiben von „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Choose where to save your timesheet.</source>
        <translation>Wählen Sie, wo Ihr Stundenzettel gespeichert werden soll.</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-Datei (*.html)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Timesheet.html</source>
        <extracomment>The file name offered when saving a time sheet.</extracomment>
        <translation>Stundenzettel.html</translation>
    </message>
    <message>
        <source>Timesheet.pdf</source>
        <extracomment>The file name offered when saving a time sheet as PDF.</extracomment>
        <translation>Stundenzettel.pdf</translation>
    </message>
</context>
<context>
    <name>TimestampToolbar</name>
    <message>
        <source>Timesheet</source>
        <translation>Stundenzettel</translation>
    </message>
    <message>
        <source>Create a time card for printing</source>
        <translation>Einen Stundenzettel zum Drucken erstellen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
    </message>
    <message>
        <source>Start new period</source>
        <translation>Neuen Zeitraum beginnen</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Export list as CSV...</source>
        <translation>Liste als CSV exportieren...</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Loading users...</source>
        <translation>Mitarbeiter werden geladen...</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>SV-Nummer</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Show active users</source>
        <translation>Nur Anwesende zeigen</translation>
    </message>
    <message>
        <source>Show timetable</source>
        <translation>Zeiten anzeigen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>You must input a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Show all users</source>
        <translation>Alle zeigen</translation>
    </message>
    <message numerus="yes">
        <source>Showing all users (%n users)</source>
        <translation>
            <numerusform>Alle Mitarbeiter (%n)</numerusform>
            <numerusform>Alle Mitarbeiter (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing users currently clocked in (%n users)</source>
        <translation>
            <numerusform>Zurzeit anwesende Mitarbeiter (%n)</numerusform>
            <numerusform>Zurzeit anwesende Mitarbeiter (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>WorktimeMenu</name>
    <message>
        <source>Working time...</source>
        <translation>Arbeitszeit...</translation>
    </message>
    <message>
        <source>Absences...</source>
        <translation>Abwesenheiten...</translation>
    </message>
    <message>
        <source>Monthly statement...</source>
        <translation>Monatsnachweis...</translation>
    </message>
    <message>
        <source>Monthly statements of all employees...</source>
        <translation>Monatsnachweise aller Mitarbeiter...</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Working time, absences and statements</source>
        <translation>Arbeitszeit, Abwesenheiten und Nachweise</translation>
    </message>
    <message>
        <source>Monthly statement of %1</source>
        <translation>Monatsnachweis von %1</translation>
    </message>
    <message>
        <source>Monthly statements of all employees</source>
        <translation>Monatsnachweise aller Mitarbeiter</translation>
    </message>
</context>
<context>
    <name>aboutText</name>
    <message>
        <source>Icons by Oxygen Icons.</source>
        <translation>Symbole von Oxygen Icons.</translation>
    </message>
    <message>
        <source>Using technology by SQLite.</source>
        <translation>Verwendet Technik von SQLite.</translation>
    </message>
    <message>
        <source>Time tracking software for macOS.</source>
        <translation>Zeiterfassung für macOS.</translation>
    </message>
    <message>
        <source>Time tracking software for Linux.</source>
        <translation>Zeiterfassung für Linux.</translation>
    </message>
    <message>
        <source>Time tracking software for Windows.</source>
        <translation>Zeiterfassung für Windows.</translation>
    </message>
    <message>
        <source>Time tracking software.</source>
        <translation>Zeiterfassung.</translation>
    </message>
    <message>
        <source>Version %1%2.</source>
        <extracomment>%1 is the version number, %2 the release stage in parentheses or nothing.</extracomment>
        <translation>Version %1%2.</translation>
    </message>
    <message>
        <source>Database version: %1</source>
        <translation>Datenbankversion: %1</translation>
    </message>
    <message>
        <source>Written by the Quorvel developers.</source>
        <translation>Geschrieben von den Quorvel-Entwicklern.</translation>
    </message>
    <message>
        <source>Free time tracking for small workplaces.</source>
        <translation>Freie Zeiterfassung für kleine Betriebe.</translation>
    </message>
</context>
<context>
    <name>accountLine</name>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
</context>
<context>
    <name>accountWords</name>
    <message>
        <source>Vacation</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Krank</translation>
    </message>
    <message>
        <source>Other paid leave</source>
        <translation>Sonstige bezahlte Freistellung</translation>
    </message>
    <message>
        <source>Unpaid leave</source>
        <translation>Unbezahlter Urlaub</translation>
    </message>
    <message>
        <source>%1 (half day)</source>
        <translation>%1 (halber Tag)</translation>
    </message>
</context>
<context>
    <name>adminPasswordPrompt</name>
    <message>
        <source>Type your old password:</source>
        <translation>Geben Sie das alte Passwort ein:</translation>
    </message>
    <message>
        <source>Type your new password:</source>
        <translation>Geben Sie das neue Passwort ein:</translation>
    </message>
    <message>
        <source>Retype your new password to confirm:</source>
        <translation>Wiederholen Sie das neue Passwort:</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>The typed password did not match the old password.</source>
        <translation>Das eingegebene Passwort stimmt nicht mit dem alten Passwort überein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The administrator password is missing from the data file.</source>
        <translation>In der Datendatei fehlt das Administratorpasswort.</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The administrator password could not be read.</source>
        <translation>Das Administratorpasswort konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The passwords are not identical.</source>
        <translation>Die Passwörter sind nicht gleich.</translation>
    </message>
    <message>
        <source>The new passwords did not match.</source>
        <translation>Die beiden neuen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Password changed!</source>
        <translation>Passwort geändert!</translation>
    </message>
    <message>
        <source>The admin password is still the one every new data file starts with. Please choose a new one:</source>
        <translation>Das Admin-Passwort ist noch das Anfangspasswort jeder neuen Datendatei. Bitte wählen Sie ein neues:</translation>
    </message>
</context>
<context>
    <name>backups</name>
    <message>
        <source>no free name for the copy</source>
        <translation>kein freier Name für die Kopie</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Der Datenträger ist voll. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Quorvel cannot create or write the backup folder &quot;%1&quot;. Check the folder&apos;s permissions and free space.</source>
        <translation>Quorvel kann den Sicherungsordner „%1“ nicht anlegen oder beschreiben. Prüfen Sie die Berechtigungen des Ordners und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>Another program is using the data file. Try again in a moment.</source>
        <translation>Ein anderes Programm verwendet die Datendatei. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The disk could not read or write. Try again; if it fails again, check the disk.</source>
        <translation>Der Datenträger konnte nicht lesen oder schreiben. Versuchen Sie es erneut; schlägt es wieder fehl, prüfen Sie den Datenträger.</translation>
    </message>
    <message>
        <source>The data file is damaged, so no sound copy of it can be made.</source>
        <translation>Die Datendatei ist beschädigt, daher lässt sich keine einwandfreie Kopie erstellen.</translation>
    </message>
    <message>
        <source>The copy could not be written to &quot;%1&quot;.</source>
        <translation>Die Kopie konnte nicht nach „%1“ geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>breakRules</name>
    <message>
        <source>The break is shorter than the rule: more than %1 h of work need a break of at least %2 min.</source>
        <translation>Die Pause ist kürzer als vorgeschrieben: Mehr als %1 Std. Arbeit erfordern mindestens %2 Min. Pause.</translation>
    </message>
</context>
<context>
    <name>changeDialog</name>
    <message>
        <source>Change settings</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projekte:</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>The clock-out is before the clock-in!</source>
        <translation>„Gehen“ liegt vor „Kommen“!</translation>
    </message>
    <message>
        <source>You clocked in on %1 at %2. A shift that ended after midnight ends on the next day: choose that day as well as the time.</source>
        <translation>Sie haben am %1 um %2 „Kommen“ gebucht. Eine Schicht, die nach Mitternacht endete, endet am nächsten Tag: Wählen Sie diesen Tag und die Uhrzeit.</translation>
    </message>
    <message>
        <source>The clock-out is later than now!</source>
        <translation>„Gehen“ liegt in der Zukunft!</translation>
    </message>
    <message>
        <source>Choose the day and time you left, at the latest now.</source>
        <translation>Wählen Sie Tag und Uhrzeit, zu der Sie gegangen sind, höchstens jetzt.</translation>
    </message>
    <message>
        <source>Break out of range!</source>
        <translation>Pause außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>The break should be a whole number of minutes from 0 to %1 (%2 hours).</source>
        <translation>Die Pause muss eine ganze Zahl an Minuten von 0 bis %1 sein (%2 Stunden).</translation>
    </message>
    <message>
        <source>Time format error!</source>
        <translation>Falsches Zeitformat!</translation>
    </message>
    <message>
        <source>The time should be formatted like this: HH:MM</source>
        <translation>Geben Sie die Uhrzeit so ein: HH:MM</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Bis: %1</translation>
    </message>
</context>
<context>
    <name>commandLine</name>
    <message>
        <source>Usage: quorvel --copy-data FROM TO
FROM and TO are each a data file&apos;s path or an address postgresql://user@host:port/database (the password is taken from ~/.pgpass or PGPASSWORD). TO must be a new file or an empty database.
</source>
        <translation>Aufruf: quorvel --copy-data QUELLE ZIEL
QUELLE und ZIEL sind jeweils der Pfad einer Datendatei oder eine Adresse postgresql://benutzer@host:port/datenbank (das Passwort kommt aus ~/.pgpass oder PGPASSWORD). ZIEL muss eine neue Datei oder eine leere Datenbank sein.
</translation>
    </message>
    <message>
        <source>Nothing was copied. %1
</source>
        <translation>Es wurde nichts kopiert. %1
</translation>
    </message>
    <message>
        <source>Copied %1 to %2.
</source>
        <translation>%1 nach %2 kopiert.
</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>not in the source; made empty</source>
        <translation>nicht in der Quelle; leer angelegt</translation>
    </message>
    <message>
        <source>Verified: the row count and checksum of every table are the same in both.
</source>
        <translation>Geprüft: Zeilenzahl und Prüfsumme jeder Tabelle stimmen in beiden überein.
</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Unbekanntes Argument: %1</translation>
    </message>
</context>
<context>
    <name>commandLine::Options</name>
    <message>
        <source>Shows this help and quits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and quits.</source>
        <translation>Zeigt die Programmversion und beendet das Programm.</translation>
    </message>
    <message>
        <source>Copies every table from FROM to TO and verifies the copy; opens no window. FROM and TO are each a data file&apos;s path or an address postgresql://user@host:port/database. TO must be a new file or an empty database. Exit status: 0 for a verified copy, 1 when nothing was copied, 2 for wrong arguments.</source>
        <translation>Kopiert jede Tabelle von QUELLE nach ZIEL und prüft die Kopie; öffnet kein Fenster. QUELLE und ZIEL sind jeweils der Pfad einer Datendatei oder eine Adresse postgresql://benutzer@host:port/datenbank. ZIEL muss eine neue Datei oder eine leere Datenbank sein. Rückgabewert: 0 bei geprüfter Kopie, 1 wenn nichts kopiert wurde, 2 bei falschen Argumenten.</translation>
    </message>
    <message>
        <source>A time clock for small workplaces.</source>
        <translation>Eine Zeiterfassung für kleine Betriebe.</translation>
    </message>
    <message>
        <source>Usage: quorvel [options]
       quorvel --copy-data FROM TO</source>
        <translation>Aufruf: quorvel [Optionen]
        quorvel --copy-data QUELLE ZIEL</translation>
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
        <translation>Umgebung:
  QUORVEL_DATABASE           Der Server des Betriebs, postgresql://benutzer@host:port/datenbank;
                             hat Vorrang vor ~/.config/quorvel/quorvel.conf. Das Passwort
                             kommt aus ~/.pgpass oder PGPASSWORD, nie aus der Adresse.
  QUORVEL_SELFCHECK=1        Prüft die Installation: sucht jede Datei, die das Programm
                             braucht, nennt die fehlenden und endet (Status 0 oder 1).
  QUORVEL_UPDATE_URL         Adresse des Update-Dienstes statt der eingebauten.
  QUORVEL_UPDATE_CREDENTIAL  Zugangsdaten des Update-Dienstes, benutzer:passwort.
  QUORVEL_UPDATE_TIMEOUT_MS  Wie lange die Update-Prüfung wartet, in Millisekunden.
</translation>
    </message>
</context>
<context>
    <name>copyData</name>
    <message>
        <source>The data file &quot;%1&quot; does not exist or is empty.</source>
        <translation>Die Datendatei „%1“ existiert nicht oder ist leer.</translation>
    </message>
    <message>
        <source>%1 does not hold Quorvel&apos;s data: %2</source>
        <translation>%1 enthält keine Quorvel-Daten: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and must be repaired first: %2</source>
        <translation>%1 ist beschädigt und muss zuerst repariert werden: %2</translation>
    </message>
    <message>
        <source>Another program is writing to %1; try again when it has finished.</source>
        <translation>Ein anderes Programm schreibt in %1; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 has Quorvel&apos;s first layout, which names no revision; only revision &quot;%2&quot; is copied. Open it with this version of Quorvel first, which brings it up to date, then copy it.</source>
        <translation>%1 hat den ersten Aufbau von Quorvel, der keine Revision nennt; kopiert wird nur Revision „%2“. Öffnen Sie die Daten zuerst mit dieser Quorvel-Version, die sie auf den neuesten Stand bringt, und kopieren Sie sie dann.</translation>
    </message>
    <message>
        <source>%1 has the older layout revision &quot;1&quot;; only revision &quot;%2&quot; is copied. Open it with this version of Quorvel first, which brings it up to date, then copy it.</source>
        <translation>%1 hat die ältere Aufbau-Revision „1“; kopiert wird nur Revision „%2“. Öffnen Sie die Daten zuerst mit dieser Quorvel-Version, die sie auf den neuesten Stand bringt, und kopieren Sie sie dann.</translation>
    </message>
    <message>
        <source>%1 has the layout revision &quot;%2&quot;, which this version of Quorvel does not know: it was written by a newer version of Quorvel or by another program. Only revision &quot;%3&quot; is copied; copy it with the program that wrote it.</source>
        <translation>%1 hat die Aufbau-Revision „%2“, die diese Quorvel-Version nicht kennt: Sie stammt von einer neueren Quorvel-Version oder einem anderen Programm. Kopiert wird nur Revision „%3“; kopieren Sie die Daten mit dem Programm, das sie geschrieben hat.</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>die Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>%1 cannot be copied: %2</source>
        <translation>%1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>%1 is not empty</source>
        <translation>%1 ist nicht leer</translation>
    </message>
    <message>
        <source>it holds tables of another layout</source>
        <translation>sie enthält Tabellen eines anderen Aufbaus</translation>
    </message>
    <message>
        <source>it holds the table %1</source>
        <translation>sie enthält die Tabelle %1</translation>
    </message>
    <message>
        <source>the table %1 holds rows</source>
        <translation>die Tabelle %1 enthält Zeilen</translation>
    </message>
    <message>
        <source>the table %1 holds %2 rows instead of %3</source>
        <translation>die Tabelle %1 enthält %2 statt %3 Zeilen</translation>
    </message>
    <message>
        <source>the table %1, row %2, column %3 reads back differently from what was written</source>
        <translation>in der Tabelle %1 liest sich Zeile %2, Spalte %3 anders, als sie geschrieben wurde</translation>
    </message>
    <message>
        <source>the checksums of the table %1 differ</source>
        <translation>die Prüfsummen der Tabelle %1 weichen ab</translation>
    </message>
    <message>
        <source>the next id of the table %1 was not set</source>
        <translation>die nächste ID der Tabelle %1 wurde nicht gesetzt</translation>
    </message>
    <message>
        <source>the table %1 could not be written: %2</source>
        <translation>die Tabelle %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>No file can be made in the folder &quot;%1&quot;.</source>
        <translation>Im Ordner „%1“ kann keine Datei angelegt werden.</translation>
    </message>
    <message>
        <source>%1 appeared meanwhile and was left as it is.</source>
        <translation>%1 ist inzwischen entstanden und wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>A data file&apos;s path is empty.</source>
        <translation>Der Pfad einer Datendatei ist leer.</translation>
    </message>
    <message>
        <source>The source and the target are the same.</source>
        <translation>Quelle und Ziel sind identisch.</translation>
    </message>
    <message>
        <source>%1 already exists. Copy only to a new file or an empty database.</source>
        <translation>%1 existiert bereits. Kopieren Sie nur in eine neue Datei oder eine leere Datenbank.</translation>
    </message>
</context>
<context>
    <name>copyData::Store</name>
    <message>
        <source>the database %1</source>
        <translation>die Datenbank %1</translation>
    </message>
    <message>
        <source>the data file &quot;%1&quot;</source>
        <translation>die Datendatei „%1“</translation>
    </message>
</context>
<context>
    <name>copyTables</name>
    <message>
        <source>binary data</source>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>die Tabelle %1 hat keine Spalte %2</translation>
    </message>
    <message>
        <source>the table %1 has columns Quorvel does not know: %2</source>
        <translation>die Tabelle %1 hat Spalten, die Quorvel nicht kennt: %2</translation>
    </message>
    <message>
        <source>The table %1, row %2, column %3 holds %4, %5</source>
        <translation>Die Tabelle %1, Zeile %2, Spalte %3 enthält %4, %5</translation>
    </message>
    <message>
        <source>which is not a whole number the server can store there.</source>
        <translation>was keine ganze Zahl ist, die der Server dort speichern kann.</translation>
    </message>
    <message>
        <source>which the server can store only as text.</source>
        <translation>was der Server nur als Text speichern kann.</translation>
    </message>
    <message>
        <source>a text with a zero character, which the server refuses.</source>
        <translation>einen Text mit einem Nullzeichen, den der Server ablehnt.</translation>
    </message>
</context>
<context>
    <name>dbFault</name>
    <message>
        <source>Another terminal is changing the same data. Nothing was saved; try again in a moment.</source>
        <translation>Ein anderes Terminal ändert gerade dieselben Daten. Es wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The database server reports damaged data. Nothing was saved. Tell whoever looks after the server.</source>
        <translation>Der Datenbankserver meldet beschädigte Daten. Es wurde nichts gespeichert. Informieren Sie die für den Server zuständige Person.</translation>
    </message>
    <message>
        <source>The database server&apos;s disk is full. Nothing was saved.</source>
        <translation>Der Datenträger des Datenbankservers ist voll. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The database server accepts no changes at the moment, so nothing was saved.</source>
        <translation>Der Datenbankserver nimmt zurzeit keine Änderungen an, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The database server cannot be reached, or refused Quorvel. Nothing was saved. Check the network and the server, then try again.</source>
        <translation>Der Datenbankserver ist nicht erreichbar oder hat Quorvel abgewiesen. Es wurde nichts gespeichert. Prüfen Sie Netzwerk und Server und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The database server could not read or write its disk. Nothing was saved.</source>
        <translation>Der Datenbankserver konnte seinen Datenträger nicht lesen oder beschreiben. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The connection to the database server broke while the change was being saved, so it may or may not have been saved. The list is read again from the server to show what is stored; check it before you try again.</source>
        <translation>Die Verbindung zum Datenbankserver brach ab, während die Änderung gespeichert wurde; sie ist also vielleicht gespeichert, vielleicht nicht. Die Liste wird neu vom Server gelesen und zeigt, was gespeichert ist; prüfen Sie sie, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Another program is using the data file. Nothing was saved; try again in a moment.</source>
        <translation>Ein anderes Programm verwendet die Datendatei. Es wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The data file is damaged. Nothing was saved. Keep a copy of the file and have it repaired or restored from a backup.</source>
        <translation>Die Datendatei ist beschädigt. Es wurde nichts gespeichert. Bewahren Sie eine Kopie der Datei auf und lassen Sie sie reparieren oder aus einer Sicherung wiederherstellen.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was saved. Free some space and try again.</source>
        <translation>Der Datenträger ist voll. Es wurde nichts gespeichert. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The data file can only be read, so nothing was saved.</source>
        <translation>Die Datendatei ist schreibgeschützt, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Quorvel is not allowed to open or change the data file. Check the file&apos;s permissions.</source>
        <translation>Quorvel darf die Datendatei nicht öffnen oder ändern. Prüfen Sie die Berechtigungen der Datei.</translation>
    </message>
    <message>
        <source>The disk could not read or write the data file. Nothing was saved.</source>
        <translation>Der Datenträger konnte die Datendatei nicht lesen oder schreiben. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The data file was replaced by a restore from a backup, made in another window or another copy of Quorvel. Nothing was saved; the window now shows the restored data, so check it and try again.</source>
        <translation>Die Datendatei wurde in einem anderen Fenster oder einem anderen Quorvel durch eine Sicherung ersetzt. Es wurde nichts gespeichert; das Fenster zeigt jetzt die wiederhergestellten Daten. Prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>forgottenPrompt</name>
    <message>
        <source>Set clock-out time</source>
        <translation>Gehen-Zeit eintragen</translation>
    </message>
    <message>
        <source>You have been clocked in since %1.</source>
        <translation>Sie sind seit %1 anwesend.</translation>
    </message>
    <message>
        <source>Did you forget to clock out? You can set the time you left now, or leave the entry open.</source>
        <translation>Haben Sie vergessen, „Gehen“ zu buchen? Sie können jetzt eintragen, wann Sie gegangen sind, oder den Eintrag offen lassen.</translation>
    </message>
    <message>
        <source>Leave open</source>
        <translation>Offen lassen</translation>
    </message>
    <message>
        <source>Set the time you clocked out:</source>
        <translation>Tragen Sie ein, wann Sie gegangen sind:</translation>
    </message>
    <message>
        <source>This entry was already clocked out.</source>
        <translation>Für diesen Eintrag ist „Gehen“ bereits gebucht.</translation>
    </message>
    <message>
        <source>It was clocked out in another window or on another computer while the editor was open, so the time you set was not saved.</source>
        <translation>„Gehen“ wurde in einem anderen Fenster oder an einem anderen Computer gebucht, während der Dialog offen war; Ihre Zeit wurde daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source> (PostgreSQL: %1)</source>
        <translation> (PostgreSQL: %1)</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The web page could not be opened.</source>
        <translation>Die Webseite konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Please visit %1 in your web browser.</source>
        <translation>Bitte öffnen Sie %1 in Ihrem Webbrowser.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> (Development)</source>
        <translation> (Entwicklung)</translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation> (Alpha)</translation>
    </message>
    <message>
        <source> (Beta)</source>
        <translation> (Beta)</translation>
    </message>
    <message>
        <source> (Release)</source>
        <translation> (Release)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No employees yet.

To begin, an administrator chooses %1, types the administrator password and adds the employees on the Users page. Their names then appear here.</source>
        <translation>Noch keine Mitarbeiter.

Zu Beginn wählt ein Administrator %1, gibt das Administratorpasswort ein und legt die Mitarbeiter auf der Seite „Mitarbeiter“ an. Ihre Namen erscheinen dann hier.</translation>
    </message>
    <message>
        <source>Quorvel - %1</source>
        <translation>Quorvel - %1</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Welcome to </source>
        <translation>Willkommen bei </translation>
    </message>
    <message>
        <source>The time tracking software</source>
        <translation>Die Software zur Zeiterfassung</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>clocked in</source>
        <translation>anwesend</translation>
    </message>
    <message>
        <source>The password could not be checked.</source>
        <translation>Das Passwort konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the correct password.</source>
        <translation>Bitte geben Sie das richtige Passwort ein.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
</context>
<context>
    <name>frmPrintPrev</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>Jetzt drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printer setup...</source>
        <translation>Druckereinrichtung...</translation>
    </message>
    <message>
        <source>Loading the time sheet...</source>
        <translation>Stundenzettel wird geladen...</translation>
    </message>
    <message>
        <source>The print preview cannot be shown.</source>
        <translation>Die Druckvorschau kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The time sheet was not printed.</source>
        <translation>Der Stundenzettel wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer could not be used. Choose a printer with &quot;Printer setup...&quot;.</source>
        <translation>Der Drucker konnte nicht verwendet werden. Wählen Sie einen Drucker unter „Druckereinrichtung...“.</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Chosen range</source>
        <translation>Eigener Zeitraum</translation>
    </message>
    <message>
        <source>Export table as CSV...</source>
        <translation>Tabelle als CSV exportieren...</translation>
    </message>
    <message>
        <source>Save report as PDF...</source>
        <translation>Auswertung als PDF speichern...</translation>
    </message>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Diagramm als PNG speichern...</translation>
    </message>
    <message>
        <source>Hours per project and week, over every entry of your list.</source>
        <translation>Stunden je Projekt und Woche, über alle Einträge Ihrer Liste.</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>B&amp;is:</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>&amp;Gruppierung:</translation>
    </message>
    <message>
        <source>Report for %1</source>
        <translation>Auswertung für %1</translation>
    </message>
    <message>
        <source>Report for %1.%2</source>
        <translation>Auswertung für %1.%2</translation>
    </message>
    <message>
        <source>Report %1 to %2.%3</source>
        <translation>Auswertung %1 bis %2.%3</translation>
    </message>
    <message>
        <source>The report was not saved.</source>
        <translation>Die Auswertung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Schreiben von „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the table.</source>
        <translation>Wählen Sie, wo die Tabelle gespeichert werden soll.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Hours per project and week, over every entry of the list.</source>
        <translation>Stunden je Projekt und Woche, über alle Einträge der Liste.</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Auswertung: %1</translation>
    </message>
    <message>
        <source>Entries whose clock-in falls from %1 to %2.</source>
        <translation>Einträge mit Kommen vom %1 bis %2.</translation>
    </message>
    <message>
        <source>Choose where to save the report.</source>
        <translation>Wählen Sie, wo die Auswertung gespeichert werden soll.</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Choose where to save the chart.</source>
        <translation>Wählen Sie, wo das Diagramm gespeichert werden soll.</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The administrator password could not be read.</source>
        <translation>Das Administratorpasswort konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Please type the admin password.</source>
        <translation>Bitte geben Sie das Admin-Passwort ein.</translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>The administrator password is missing from the data file.</source>
        <translation>In der Datendatei fehlt das Administratorpasswort.</translation>
    </message>
    <message>
        <source>Nobody can be admitted to the settings.</source>
        <translation>Niemand kann die Einstellungen öffnen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmTimestamp</name>
    <message>
        <source>Time Registration</source>
        <translation>Zeiterfassung</translation>
    </message>
    <message>
        <source>Getting current time...</source>
        <translation>Aktuelle Uhrzeit wird ermittelt...</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Spalte:</translation>
    </message>
    <message>
        <source>P&amp;rojects</source>
        <translation>P&amp;rojekte</translation>
    </message>
    <message>
        <source>Co&amp;mments</source>
        <translation>&amp;Kommentare</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>B&amp;eide</translation>
    </message>
    <message>
        <source>Clock in</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Clock out</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Monthly statement</source>
        <translation>Monatsnachweis</translation>
    </message>
    <message>
        <source>You are already clocked in.</source>
        <translation>Sie sind bereits anwesend.</translation>
    </message>
    <message>
        <source>You were clocked in from another window or another computer. The list now shows your current entries.</source>
        <translation>„Kommen“ wurde für Sie bereits in einem anderen Fenster oder an einem anderen Computer gebucht. Die Liste zeigt jetzt Ihre aktuellen Einträge.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a comment and break?</source>
        <translation>Kommentar und Pause eintragen?</translation>
    </message>
    <message>
        <source>This entry was already clocked out.</source>
        <translation>Für diesen Eintrag ist „Gehen“ bereits gebucht.</translation>
    </message>
    <message>
        <source>It was clocked out in another window or on another computer while the editor was open, so your break and comment were not saved. The list now shows the entry as stored.</source>
        <translation>„Gehen“ wurde in einem anderen Fenster oder an einem anderen Computer gebucht, während der Dialog offen war; Ihre Pause und Ihr Kommentar wurden daher nicht gespeichert. Die Liste zeigt jetzt den gespeicherten Eintrag.</translation>
    </message>
    <message>
        <source>Cannot edit this item.</source>
        <translation>Dieser Eintrag kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>The item is not clocked out yet. Clock out before you edit.</source>
        <translation>Für den Eintrag ist noch kein „Gehen“ gebucht. Buchen Sie „Gehen“, bevor Sie ihn bearbeiten.</translation>
    </message>
    <message>
        <source>Settings for this item:</source>
        <translation>Angaben zu diesem Eintrag:</translation>
    </message>
    <message>
        <source>This entry was changed elsewhere.</source>
        <translation>Dieser Eintrag wurde an anderer Stelle geändert.</translation>
    </message>
    <message>
        <source>It was changed in another window or on another computer while the editor was open, so your changes were not saved. The list now shows the entry as stored.</source>
        <translation>Er wurde in einem anderen Fenster oder an einem anderen Computer geändert, während der Dialog offen war; Ihre Änderungen wurden daher nicht gespeichert. Die Liste zeigt jetzt den gespeicherten Eintrag.</translation>
    </message>
    <message>
        <source>This employee was deleted.</source>
        <translation>Dieser Mitarbeiter wurde gelöscht.</translation>
    </message>
    <message>
        <source>Nothing was saved. This window closes now.</source>
        <translation>Es wurde nichts gespeichert. Dieses Fenster wird jetzt geschlossen.</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Projects and comments</source>
        <translation>Projekte und Kommentare</translation>
    </message>
    <message>
        <source>%1 - Id: %2</source>
        <translation>%1 - ID: %2</translation>
    </message>
    <message>
        <source>Time Registration for %1</source>
        <translation>Zeiterfassung für %1</translation>
    </message>
    <message>
        <source>Total hours: %1      |      Total break hours: %2      |      Total working days: %3</source>
        <translation>Stunden gesamt: %1      |      Pausenstunden gesamt: %2      |      Arbeitstage gesamt: %3</translation>
    </message>
</context>
<context>
    <name>inputDialog</name>
    <message>
        <source>nameDialog</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>lockoutText</name>
    <message>
        <source>Too many wrong passwords.</source>
        <translation>Zu viele falsche Passwörter.</translation>
    </message>
    <message>
        <source>You can try again in 1 second.</source>
        <translation>Sie können es in 1 Sekunde erneut versuchen.</translation>
    </message>
    <message>
        <source>You can try again in %1 seconds.</source>
        <translation>Sie können es in %1 Sekunden erneut versuchen.</translation>
    </message>
    <message>
        <source>You can try again in 1 minute.</source>
        <translation>Sie können es in 1 Minute erneut versuchen.</translation>
    </message>
    <message>
        <source>You can try again in %1 minutes.</source>
        <translation>Sie können es in %1 Minuten erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>monthStatement</name>
    <message>
        <source>Monthly statement %1</source>
        <translation>Monatsnachweis %1</translation>
    </message>
    <message>
        <source>No contract: the days have no target hours.</source>
        <translation>Kein Vertrag: Die Tage haben keine Sollstunden.</translation>
    </message>
    <message>
        <source>Balance at the start of the month: %1</source>
        <translation>Saldo zu Monatsbeginn: %1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Absence or holiday</source>
        <translation>Abwesenheit oder Feiertag</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Credited: %1 h</source>
        <translation>Gutgeschrieben: %1 Std.</translation>
    </message>
    <message>
        <source>Balance at the end of the month: %1</source>
        <translation>Saldo zum Monatsende: %1</translation>
    </message>
    <message>
        <source>(!) The break is below the break rule: %1</source>
        <translation>(!) Die Pause unterschreitet die Pausenregel: %1</translation>
    </message>
    <message>
        <source>Date and signature of the employee</source>
        <translation>Datum und Unterschrift Mitarbeiter</translation>
    </message>
    <message>
        <source>Date and signature of the supervisor</source>
        <translation>Datum und Unterschrift Vorgesetzte(r)</translation>
    </message>
    <message>
        <source>Monthly statement</source>
        <translation>Monatsnachweis</translation>
    </message>
    <message>
        <source>%1 - Id: %2</source>
        <translation>%1 - ID: %2</translation>
    </message>
</context>
<context>
    <name>payrollExport</name>
    <message>
        <source>Employee id</source>
        <extracomment>Column headings of the payroll export&apos;s entries file.
----------
Column headings of the payroll export&apos;s summary file.</extracomment>
        <translation>Mitarbeiter-ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Social security number</source>
        <translation>Sozialversicherungsnummer</translation>
    </message>
    <message>
        <source>Clock-in</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Clock-out</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Pausenminuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Break the rule asks</source>
        <extracomment>Heading of the column with the break minutes the office&apos;s break rule asks for.</extracomment>
        <translation>Pause laut Pausenregel</translation>
    </message>
    <message>
        <source>Total hours</source>
        <translation>Stunden gesamt</translation>
    </message>
    <message>
        <source>Total break hours</source>
        <translation>Pausenstunden gesamt</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Target hours</source>
        <translation>Sollstunden</translation>
    </message>
    <message>
        <source>Credited hours</source>
        <translation>Gutgeschriebene Stunden</translation>
    </message>
    <message>
        <source>Balance at the end</source>
        <translation>Saldo am Ende</translation>
    </message>
</context>
<context>
    <name>projectParts</name>
    <message>
        <source>Filed in: </source>
        <extracomment>Starts the list of an entry&apos;s projects, &quot;Filed in: Project A, Project B. &quot;, followed by its comment. It must not hold a full stop followed by a space.</extracomment>
        <translation>Projekte: </translation>
    </message>
</context>
<context>
    <name>quickStart</name>
    <message>
        <source>The quick-start guide is missing.</source>
        <translation>Die Kurzanleitung fehlt.</translation>
    </message>
    <message>
        <source>Quorvel cannot find &quot;%1&quot;. Please install Quorvel again.</source>
        <translation>Quorvel findet „%1“ nicht. Bitte installieren Sie Quorvel erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The quick-start guide could not be opened.</source>
        <translation>Die Kurzanleitung konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No program on this computer opens &quot;%1&quot;. Install a program that reads rich-text (RTF) documents and try again.</source>
        <translation>Kein Programm auf diesem Computer öffnet „%1“. Installieren Sie ein Programm, das Rich-Text-Dokumente (RTF) liest, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>How to use Quorvel.rtf</source>
        <extracomment>The file name of the translated quick-start guide, which ships beside the English one.</extracomment>
        <translation>Quorvel Kurzanleitung.rtf</translation>
    </message>
</context>
<context>
    <name>reportExport</name>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>Die PDF-Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Das Bild konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>%1 (Id: %2)</source>
        <translation>%1 (ID: %2)</translation>
    </message>
    <message>
        <source>Project and employee</source>
        <translation>Projekt und Mitarbeiter</translation>
    </message>
    <message>
        <source>Employee and week</source>
        <translation>Mitarbeiter und Woche</translation>
    </message>
    <message>
        <source>Project and week</source>
        <translation>Projekt und Woche</translation>
    </message>
    <message>
        <source>Employee and day</source>
        <translation>Mitarbeiter und Tag</translation>
    </message>
    <message>
        <source>Hours are each finished entry&apos;s net hours as the time registration window shows them, rounded to 1/%1 hour, counted on the day of its clock-in. An entry filed in several projects is split equally among those that still exist; an entry in no project, or only in deleted projects, counts under &quot;No project&quot;. Figures are shown to the hundredth; totals are added before that.</source>
        <translation>Stunden sind die Nettostunden jedes abgeschlossenen Eintrags, wie das Zeiterfassungsfenster sie zeigt, gerundet auf 1/%1 Stunde und gezählt am Tag des Kommens. Ein Eintrag in mehreren Projekten wird zu gleichen Teilen auf die noch vorhandenen verteilt; ein Eintrag ohne Projekt oder nur in gelöschten Projekten zählt unter „Kein Projekt“. Die Zahlen werden auf Hundertstel gezeigt; Summen werden vorher gebildet.</translation>
    </message>
    <message numerus="yes">
        <source>Entries still open are not counted (%n this time).</source>
        <translation>
            <numerusform>Noch offene Einträge werden nicht gezählt (diesmal %n).</numerusform>
            <numerusform>Noch offene Einträge werden nicht gezählt (diesmal %n).</numerusform>
        </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>%1, %2: %3 hours</source>
        <translation>%1, %2: %3 Stunden</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>reports::Counter</name>
    <message>
        <source>No project</source>
        <translation>Kein Projekt</translation>
    </message>
    <message>
        <source>Deleted employee (Id: %1)</source>
        <translation>Gelöschter Mitarbeiter (ID: %1)</translation>
    </message>
    <message>
        <source>Week %1 (%2)</source>
        <translation>Woche %1 (%2)</translation>
    </message>
</context>
<context>
    <name>timesheet</name>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Die Liste ist leer.</translation>
    </message>
    <message>
        <source>There is nothing to export.</source>
        <translation>Es gibt nichts zu exportieren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the list.</source>
        <translation>Wählen Sie, wo die Liste gespeichert werden soll.</translation>
    </message>
    <message>
        <source>The list was not exported.</source>
        <translation>Die Liste wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Schreiben von „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The time sheet could not be laid out.</source>
        <translation>Der Stundenzettel konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Choose where to save the statement.</source>
        <translation>Wählen Sie, wo der Nachweis gespeichert werden soll.</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Statement.pdf</source>
        <translation>Monatsnachweis.pdf</translation>
    </message>
    <message>
        <source>The data folder could not be made.</source>
        <translation>Der Datenordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The statement could not be prepared.</source>
        <translation>Der Nachweis konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation>Ein Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>Your file were not exported.</source>
        <translation>Ihre Datei wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>Quorvel Time Sheet for %1</source>
        <translation>Quorvel-Stundenzettel für %1</translation>
    </message>
    <message>
        <source>Time sheet for %1 - Id: %2</source>
        <translation>Stundenzettel für %1 - ID: %2</translation>
    </message>
    <message>
        <source>SSN: %1</source>
        <extracomment>SSN: the employee&apos;s social security number.</extracomment>
        <translation>SV-Nr.: %1</translation>
    </message>
    <message>
        <source>Clocked in</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Clocked out</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Working days: %1</source>
        <translation>Arbeitstage: %1</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Nothing was changed: the backup that comes first could not be made.</source>
        <translation>Es wurde nichts geändert: Die vorherige Sicherung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Meldung: %1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The data file is damaged.</source>
        <translation>Die Datendatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The list shows only the entries that could still be read, and nothing is saved. Restore a backup on the Backups tab of the settings&apos; Office page, or have the file repaired.</source>
        <translation>Die Liste zeigt nur die Einträge, die noch lesbar sind, und es wird nichts gespeichert. Stellen Sie eine Sicherung wieder her (Einstellungen, Seite „Büro“, Registerkarte „Sicherungen“), oder lassen Sie die Datei reparieren.</translation>
    </message>
    <message>
        <source>Database Error: %1</source>
        <translation>Datenbankfehler: %1</translation>
    </message>
</context>
<context>
    <name>updateCheck</name>
    <message>
        <source>Error connecting to the update service.</source>
        <translation>Keine Verbindung zum Update-Dienst.</translation>
    </message>
    <message>
        <source>An error occurred when Quorvel tried to connect to the internet. Please try again later.</source>
        <translation>Beim Verbinden mit dem Internet ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This build has no update service.</source>
        <translation>Diese Ausgabe hat keinen Update-Dienst.</translation>
    </message>
    <message>
        <source>This copy of Quorvel was built without the address of an update service, so it cannot look for updates.</source>
        <translation>Diese Quorvel-Ausgabe wurde ohne die Adresse eines Update-Dienstes erstellt und kann daher nicht nach Updates suchen.</translation>
    </message>
    <message>
        <source>The update service&apos;s address is not secure.</source>
        <translation>Die Adresse des Update-Dienstes ist nicht sicher.</translation>
    </message>
    <message>
        <source>Quorvel asks its update service only over https, and &quot;%1&quot; is not such an address. Nothing was sent.</source>
        <translation>Quorvel fragt seinen Update-Dienst nur über https ab, und „%1“ ist keine solche Adresse. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Update available for %1</source>
        <translation>Update für %1 verfügbar</translation>
    </message>
    <message>
        <source>An update is available for your version of Quorvel.</source>
        <translation>Für Ihre Quorvel-Version ist ein Update verfügbar.</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Neuerungen:</translation>
    </message>
    <message>
        <source>The new version: %1</source>
        <translation>Neue Version: %1</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>Installierte Version: %1</translation>
    </message>
    <message>
        <source>Do you want to download the newest version?</source>
        <translation>Möchten Sie die neueste Version herunterladen?</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Herunterladen...</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Die Download-Seite konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Please visit %1 in your web browser.</source>
        <translation>Bitte öffnen Sie %1 in Ihrem Webbrowser.</translation>
    </message>
    <message>
        <source>No updates found.</source>
        <translation>Keine Updates gefunden.</translation>
    </message>
    <message>
        <source>No updates where found for Quorvel. Please check again later.</source>
        <translation>Für Quorvel wurden keine Updates gefunden. Bitte sehen Sie später wieder nach.</translation>
    </message>
    <message>
        <source>The update service sent an answer Quorvel cannot use.</source>
        <translation>Der Update-Dienst hat eine Antwort gesendet, die Quorvel nicht verwenden kann.</translation>
    </message>
    <message>
        <source>Its download address is not a web address. Please try again later.</source>
        <translation>Die darin genannte Download-Adresse ist keine Webadresse. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>worktime</name>
    <message>
        <source>Balance: %1 · Today so far: %2 h · Vacation left: 1 day</source>
        <translation>Saldo: %1 · Heute bisher: %2 Std. · Resturlaub: 1 Tag</translation>
    </message>
    <message>
        <source>Balance: %1 · Today so far: %2 h · Vacation left: %3 days</source>
        <translation>Saldo: %1 · Heute bisher: %2 Std. · Resturlaub: %3 Tage</translation>
    </message>
    <message>
        <source>Balance: %1 · Vacation left: 1 day</source>
        <translation>Saldo: %1 · Resturlaub: 1 Tag</translation>
    </message>
    <message>
        <source>Balance: %1 · Vacation left: %2 days</source>
        <translation>Saldo: %1 · Resturlaub: %2 Tage</translation>
    </message>
</context>
</TS>
