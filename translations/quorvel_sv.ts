<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AbsencesDialog</name>
    <message>
        <source>Absences of %1</source>
        <translation>Frånvaro för %1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Absence</source>
        <translation>Frånvaro</translation>
    </message>
    <message>
        <source>Half day</source>
        <translation>Halvdag</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>Through</source>
        <translation>Till och med</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Days the contract asks no work of are left out.</source>
        <translation>Dagar då avtalet inte kräver något arbete räknas inte med.</translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>Type your old password:</source>
        <translation>Skriv ditt gamla lösenord:</translation>
    </message>
    <message>
        <source>Type your new password:</source>
        <translation>Skriv ditt nya lösenord:</translation>
    </message>
    <message>
        <source>Retype your new password to confirm:</source>
        <translation>Skriv det nya lösenordet igen för att bekräfta:</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Fel lösenord.</translation>
    </message>
    <message>
        <source>The typed password did not match the old password.</source>
        <translation>Lösenordet du skrev stämmer inte med det gamla lösenordet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The passwords are not identical.</source>
        <translation>Lösenorden är inte likadana.</translation>
    </message>
    <message>
        <source>The new passwords did not match.</source>
        <translation>De nya lösenorden stämmer inte överens.</translation>
    </message>
    <message>
        <source>Password changed!</source>
        <translation>Lösenordet är ändrat!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new time period?</source>
        <translation>Vill du verkligen börja en ny period?</translation>
    </message>
    <message>
        <source>Doing this will remove all current entries in the table. Make sure you have printed the time sheet first.</source>
        <translation>Då tas alla nuvarande stämplingar i tabellen bort. Se till att du har skrivit ut tidrapporten först.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Working time of %1</source>
        <translation>Arbetstid för %1</translation>
    </message>
    <message>
        <source>Target hours</source>
        <translation>Schematid</translation>
    </message>
    <message>
        <source>Valid from</source>
        <translation>Gäller från</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>40 h, Monday to Friday</source>
        <translation>40 h, måndag till fredag</translation>
    </message>
    <message>
        <source>Add contract</source>
        <translation>Lägg till avtal</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>A new contract starts on its own day; the days before it keep the contract they had.</source>
        <translation>Ett nytt avtal börjar gälla på sin egen dag; dagarna före behåller det avtal de hade.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tidskonto</translation>
    </message>
    <message>
        <source>The account starts on</source>
        <translation>Tidskontot börjar</translation>
    </message>
    <message>
        <source>Without a day of its own the account starts with the first contract.</source>
        <translation>Utan en egen startdag börjar tidskontot med det första avtalet.</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> timmar</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Ingående saldo</translation>
    </message>
    <message>
        <source>Vacation days per year</source>
        <translation>Semesterdagar per år</translation>
    </message>
</context>
<context>
    <name>BackupsTab</name>
    <message>
        <source>Made</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Säkerhetskopiera nu</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Återställ...</translation>
    </message>
    <message>
        <source>The data lies on the database server %1. Copies of it are made there, with the server&apos;s own backup tools; Quorvel keeps none of its own.</source>
        <translation>Data finns på databasservern %1. Kopior görs där, med serverns egna verktyg för säkerhetskopiering; Quorvel sparar inga egna.</translation>
    </message>
    <message>
        <source>Copies of the data file are made before a new period, before an employee is deleted and before the file is upgraded. The newest %1 are kept in &quot;%2&quot;.</source>
        <translation>Kopior av datafilen görs före en ny period, innan en anställd tas bort och innan filen uppgraderas. De %1 senaste sparas i &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The backup could not be made.</source>
        <translation>Säkerhetskopian kunde inte skapas.</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Meddelande: %1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close every time registration window first.</source>
        <translation>Stäng alla tidregistreringsfönster först.</translation>
    </message>
    <message>
        <source>A backup can only be restored while no time registration window is open.</source>
        <translation>En säkerhetskopia kan bara återställas när inget tidregistreringsfönster är öppet.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore the backup of %1?</source>
        <translation>Återställa säkerhetskopian från %1?</translation>
    </message>
    <message>
        <source>All data now in the file is replaced by the backup &quot;%1&quot;. A backup of the current data is made first.</source>
        <translation>Alla data som nu finns i filen ersätts av säkerhetskopian &quot;%1&quot;. Först görs en säkerhetskopia av nuvarande data.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The backup of %1 was restored.</source>
        <translation>Säkerhetskopian från %1 är återställd.</translation>
    </message>
    <message>
        <source>The data as it was before is kept as the backup &quot;%1&quot;.</source>
        <translation>Data som de var innan sparas som säkerhetskopian &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is no longer there.</source>
        <translation>Säkerhetskopian &quot;%1&quot; finns inte längre.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged or no Quorvel data file.</source>
        <translation>Säkerhetskopian &quot;%1&quot; är skadad eller ingen datafil för Quorvel.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Ingenting ändrades.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; has the layout of another Quorvel version.</source>
        <translation>Säkerhetskopian &quot;%1&quot; har formatet från en annan version av Quorvel.</translation>
    </message>
    <message>
        <source>Nothing was changed. To use it, close Quorvel and copy it over the data file by hand; Quorvel brings an older file up to date when it starts.</source>
        <translation>Ingenting ändrades. Om du vill använda den stänger du Quorvel och kopierar den över datafilen för hand; Quorvel uppdaterar en äldre fil när programmet startar.</translation>
    </message>
    <message>
        <source>Nothing was changed: the backup of the current data could not be made.</source>
        <translation>Ingenting ändrades: säkerhetskopian av nuvarande data kunde inte skapas.</translation>
    </message>
    <message>
        <source>The backup could not be put in place; the data file is unchanged.</source>
        <translation>Säkerhetskopian kunde inte läggas på plats; datafilen är oförändrad.</translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <source>The database server did not answer within %1 seconds.</source>
        <translation>Databasservern svarade inte inom %1 sekunder.</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>Employee:</source>
        <translation>Anställd:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>När</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Vad</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Stämpling</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (borttagen)</translation>
    </message>
    <message>
        <source>No employees.</source>
        <translation>Inga anställda.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Historiken kunde inte läsas.</translation>
    </message>
    <message>
        <source>No changes recorded.</source>
        <translation>Inga ändringar registrerade.</translation>
    </message>
    <message>
        <source>1 change.</source>
        <translation>1 ändring.</translation>
    </message>
    <message>
        <source>%1 changes, newest first.</source>
        <translation>%1 ändringar, senaste först.</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>Administrator</source>
        <translation>Administratör</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Anställd</translation>
    </message>
    <message>
        <source>Clocked out</source>
        <translation>Utstämplad</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Redigerad</translation>
    </message>
    <message>
        <source>Deleted by a new period</source>
        <translation>Borttagen av en ny period</translation>
    </message>
    <message>
        <source>Deleted with the employee</source>
        <translation>Borttagen med den anställda</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>project %1</source>
        <translation>projekt %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inget</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öppen</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Ut: %1</translation>
    </message>
    <message>
        <source>Break: %1</source>
        <translation>Rast: %1</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Kommentar: %1</translation>
    </message>
    <message>
        <source>Projects: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>In: %1</translation>
    </message>
</context>
<context>
    <name>HolidaysTab</name>
    <message>
        <source>Copy last year&apos;s dates</source>
        <translation>Kopiera förra årets datum</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>År:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Helgdag</translation>
    </message>
    <message>
        <source>Name of the holiday</source>
        <translation>Helgdagens namn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>You must input a name.</source>
        <translation>Du måste ange ett namn.</translation>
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
        <translation>Ta bort?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Vill du verkligen ta bort %1?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>%1 has no dates that %2 does not have already.</source>
        <translation>%1 har inga datum som inte redan finns i %2.</translation>
    </message>
    <message>
        <source>Dates copied from %1: %2. Holidays whose date changes every year, such as Easter, need their new date.</source>
        <translation>Datum kopierade från %1: %2. Helgdagar vars datum ändras varje år, som påsk, behöver sitt nya datum.</translation>
    </message>
    <message>
        <source>The holidays could not be saved.</source>
        <translation>Helgdagarna kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>IdleGuard</name>
    <message>
        <source>This window closes in 1 second because no one is using it. Move the mouse or press a key to keep it open.</source>
        <translation>Fönstret stängs om 1 sekund eftersom ingen använder det. Flytta musen eller tryck på en tangent för att hålla det öppet.</translation>
    </message>
    <message>
        <source>This window closes in %1 seconds because no one is using it. Move the mouse or press a key to keep it open.</source>
        <translation>Fönstret stängs om %1 sekunder eftersom ingen använder det. Flytta musen eller tryck på en tangent för att hålla det öppet.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markera &amp;allt</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Stäng fönster</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Om Quorvel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Quorvel &amp;Quick Start...</source>
        <translation>&amp;Snabbguide för Quorvel...</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>Sök efter &amp;uppdateringar...</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Å&amp;tgärder</translation>
    </message>
    <message>
        <source>Clock &amp;In</source>
        <translation>Stämpla &amp;in</translation>
    </message>
    <message>
        <source>Clock &amp;Out</source>
        <translation>Stämpla &amp;ut</translation>
    </message>
    <message>
        <source>Create timesheet</source>
        <translation>Skapa tidrapport</translation>
    </message>
    <message>
        <source>Export list as CSV...</source>
        <translation>Exportera listan som CSV...</translation>
    </message>
    <message>
        <source>Show my report...</source>
        <translation>Visa min rapport...</translation>
    </message>
    <message>
        <source>Monthly statement...</source>
        <translation>Månadsöversikt...</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>New Period</source>
        <translation>Ny period</translation>
    </message>
</context>
<context>
    <name>OfficePage</name>
    <message>
        <source>Shared computer</source>
        <translation>Delad dator</translation>
    </message>
    <message>
        <source>Payroll export</source>
        <translation>Löneexport</translation>
    </message>
    <message>
        <source>Edit history</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Säkerhetskopior</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporter</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Helgdagar</translation>
    </message>
</context>
<context>
    <name>OfficeSettingsTab</name>
    <message>
        <source> hours</source>
        <translation> timmar</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuter</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldrig</translation>
    </message>
    <message>
        <source>Point out entries whose break is shorter than the law asks</source>
        <translation>Markera stämplingar med kortare rast än lagen kräver</translation>
    </message>
    <message>
        <source>Worked more than</source>
        <translation>Arbetat mer än</translation>
    </message>
    <message>
        <source>Shortest break</source>
        <translation>Kortaste rast</translation>
    </message>
    <message>
        <source>Point out at login an entry open longer than</source>
        <translation>Påminn vid inloggning om en stämpling öppen längre än</translation>
    </message>
    <message>
        <source>Close an untouched time registration window after</source>
        <translation>Stäng ett orört tidregistreringsfönster efter</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>Inställningen kunde inte sparas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemets språk</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
</context>
<context>
    <name>PayrollExportTab</name>
    <message>
        <source>Saves every employee&apos;s entries whose clock-in falls between the two dates, both included, as a CSV file, and each employee&apos;s totals in a second file beside it whose name ends in &quot;-summary&quot;.</source>
        <translation>Sparar alla anställdas stämplingar med instämpling mellan de två datumen, båda inräknade, som en CSV-fil, och varje anställds summor i en andra fil bredvid, vars namn slutar på &quot;-summary&quot;.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportera...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>The start date lies after the end date.</source>
        <translation>Startdatumet ligger efter slutdatumet.</translation>
    </message>
    <message>
        <source>Choose a start date on or before the end date.</source>
        <translation>Välj ett startdatum som är samma dag som eller före slutdatumet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the payroll export.</source>
        <translation>Välj var löneexporten ska sparas.</translation>
    </message>
    <message>
        <source>The payroll export was not saved.</source>
        <translation>Löneexporten sparades inte.</translation>
    </message>
    <message>
        <source>The payroll export is saved.</source>
        <translation>Löneexporten är sparad.</translation>
    </message>
    <message>
        <source>Entries: %1
Totals: %2</source>
        <translation>Stämplingar: %1
Summor: %2</translation>
    </message>
</context>
<context>
    <name>ProjectsGroup</name>
    <message>
        <source>Manage projects</source>
        <translation>Hantera projekt</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektnamn</translation>
    </message>
    <message>
        <source>Project description</source>
        <translation>Projektbeskrivning</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>You must at least specify a name for the project.</source>
        <translation>Du måste åtminstone ange ett namn på projektet.</translation>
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
        <translation>Ta bort?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Vill du verkligen ta bort &quot;%1&quot;?</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
</context>
<context>
    <name>Quorvel</name>
    <message>
        <source>Waiting for the data file &quot;%1&quot;:
another program is using it.</source>
        <translation>Väntar på datafilen &quot;%1&quot;:
ett annat program använder den.</translation>
    </message>
    <message>
        <source>Quorvel could not remove what an interrupted backup, restore or first start left behind:

%1

These files hold nothing you need. Delete them while Quorvel is closed to free their space.</source>
        <translation>Quorvel kunde inte ta bort det som en avbruten säkerhetskopiering, återställning eller första start lämnade kvar:

%1

Filerna innehåller inget du behöver. Ta bort dem medan Quorvel är stängt för att frigöra utrymmet.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Another program is using the data file &quot;%1&quot;.</source>
        <translation>Ett annat program använder datafilen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Close the other program (or the other copy of Quorvel) and choose Retry, or choose Quit.</source>
        <translation>Stäng det andra programmet (eller den andra instansen av Quorvel) och välj Försök igen, eller välj Avsluta.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Quorvel data file and was left unchanged.

SQLite reports: %2 (%3)

Quorvel starts without data. Move the file away to start with a new one.</source>
        <translation>Filen &quot;%1&quot; är ingen datafil för Quorvel och lämnades oförändrad.

SQLite meddelar: %2 (%3)

Quorvel startar utan data. Flytta bort filen för att börja med en ny.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is damaged. Quorvel shows what can still be read and saves nothing to the file.

Restore a backup on the Backups tab of the settings&apos; Office page, or keep a copy of the file and have it repaired.</source>
        <translation>Datafilen &quot;%1&quot; är skadad. Quorvel visar det som fortfarande går att läsa och sparar ingenting i filen.

Återställ en säkerhetskopia på fliken Säkerhetskopior på inställningarnas sida Kontor, eller spara en kopia av filen och låt reparera den.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be read.

%2

SQLite reports: %3 (%4)</source>
        <translation>Datafilen &quot;%1&quot; kan inte läsas.

%2

SQLite meddelar: %3 (%4)</translation>
    </message>
    <message>
        <source>The reason is not known.</source>
        <translation>Orsaken är okänd.</translation>
    </message>
    <message>
        <source>The data file could not be upgraded to the newest version.</source>
        <translation>Datafilen kunde inte uppgraderas till den senaste versionen.</translation>
    </message>
    <message>
        <source>Start Quorvel again to try once more. If it fails again, restore the backup made before the upgrade on the Backups tab of the settings&apos; Office page.</source>
        <translation>Starta Quorvel igen för att göra ett nytt försök. Om det misslyckas igen återställer du säkerhetskopian från före uppgraderingen på fliken Säkerhetskopior på inställningarnas sida Kontor.</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Meddelande: %1 (%2)</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be created: the folder &quot;%2&quot; cannot be made or written to.

Quorvel starts without data and saves nothing. Make sure the folder can be created and written to, then start Quorvel again.</source>
        <translation>Datafilen &quot;%1&quot; kan inte skapas: mappen &quot;%2&quot; kan inte skapas eller skrivas till.

Quorvel startar utan data och sparar ingenting. Se till att mappen kan skapas och skrivas till och starta sedan Quorvel igen.</translation>
    </message>
    <message>
        <source>New Quorvel File created successfully!</source>
        <translation>En ny datafil för Quorvel har skapats!</translation>
    </message>
    <message>
        <source>Database updated to newest version.</source>
        <translation>Databasen har uppdaterats till den senaste versionen.</translation>
    </message>
    <message>
        <source>Quorvel cannot start without its data.</source>
        <translation>Quorvel kan inte starta utan sina data.</translation>
    </message>
    <message>
        <source>It holds tables of another application: %1.</source>
        <translation>Den innehåller tabeller från ett annat program: %1.</translation>
    </message>
    <message>
        <source>The server reports: %1</source>
        <translation>Servern meddelar: %1</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; does not hold Quorvel&apos;s tables and was left unchanged.

%2

Quorvel starts without data. Point Quorvel at an empty database or at one of its own.</source>
        <translation>Databasen &quot;%1&quot; innehåller inte Quorvels tabeller och lämnades oförändrad.

%2

Quorvel startar utan data. Ange en tom databas eller en av Quorvels egna.</translation>
    </message>
    <message>
        <source>Make sure the server is running and this computer can reach it, then choose Retry, or choose Quit.</source>
        <translation>Se till att servern är igång och att den här datorn når den, och välj sedan Försök igen, eller välj Avsluta.</translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached.</source>
        <translation>Databasservern %1 går inte att nå.</translation>
    </message>
    <message>
        <source>Error creating file: %1</source>
        <translation>Fel när filen skapades: %1</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Shows where the hours went: per project, employee, week or day, as a table and a bar chart, to look at, print or bill.</source>
        <translation>Visar vart timmarna gick: per projekt, anställd, vecka eller dag, som tabell och stapeldiagram, att titta på, skriva ut eller fakturera.</translation>
    </message>
    <message>
        <source>Show report...</source>
        <translation>Visa rapport...</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Select how to round hours:</source>
        <translation>Välj hur timmar avrundas:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Närmaste</translation>
    </message>
    <message>
        <source>Default break lenght:</source>
        <translation>Förvald rast:</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>minuter.</translation>
    </message>
    <message>
        <source>User Edit</source>
        <translation>Användarändring</translation>
    </message>
    <message>
        <source>Change admin password</source>
        <translation>Byt admin-lösenord</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Timme</translation>
    </message>
    <message>
        <source>Half hour</source>
        <translation>Halvtimme</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Kvart</translation>
    </message>
    <message>
        <source>Fifth of an hour</source>
        <translation>Femtedels timme</translation>
    </message>
    <message>
        <source>Tenth of an hour</source>
        <translation>Tiondels timme</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>Inställningen kunde inte sparas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Allows the users to edit the in and
out time after they have clocked out.</source>
        <translation>Låter användarna ändra in- och
uttid efter att de har stämplat ut.</translation>
    </message>
</context>
<context>
    <name>SettingsToolbar</name>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kontor</translation>
    </message>
</context>
<context>
    <name>StatementDialog</name>
    <message>
        <source>Print...</source>
        <translation>Skriv ut...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Spara som PDF...</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Månad:</translation>
    </message>
</context>
<context>
    <name>StoreAddress</name>
    <message>
        <source>The database address &quot;%1&quot; is not of the form postgresql://user@host:port/database.</source>
        <translation>Databasadressen &quot;%1&quot; har inte formen postgresql://user@host:port/database.</translation>
    </message>
    <message>
        <source>The database address must not hold a password. Keep it in the file ~/.pgpass or in the variable PGPASSWORD instead.</source>
        <translation>Databasadressen får inte innehålla något lösenord. Lägg det i stället i filen ~/.pgpass eller i variabeln PGPASSWORD.</translation>
    </message>
    <message>
        <source>The certificate path in the database address may not hold blanks, quotes, backslashes or semicolons.</source>
        <translation>Certifikatets sökväg i databasadressen får inte innehålla mellanslag, citattecken, omvända snedstreck eller semikolon.</translation>
    </message>
    <message>
        <source>The database address &quot;%1&quot; names no server or no database.</source>
        <translation>Databasadressen &quot;%1&quot; anger ingen server eller ingen databas.</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be read.</source>
        <translation>Konfigurationsfilen &quot;%1&quot; kan inte läsas.</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names no database address. It needs the line address=postgresql://user@host:port/database under [database].</source>
        <translation>Konfigurationsfilen &quot;%1&quot; anger ingen databasadress. Den behöver raden address=postgresql://user@host:port/database under [database].</translation>
    </message>
    <message>
        <source>In the configuration file &quot;%1&quot;: %2</source>
        <translation>I konfigurationsfilen &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TimeEntriesModel</name>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ut</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Rast</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Projects and comments</source>
        <translation>Projekt och kommentarer</translation>
    </message>
</context>
<context>
    <name>TimesheetOutput</name>
    <message>
        <source>The time sheet is currently empty.</source>
        <translation>Tidrapporten är tom.</translation>
    </message>
    <message>
        <source>Cannot continue before you have something to print or save.</source>
        <translation>Det går inte att fortsätta förrän det finns något att skriva ut eller spara.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot print or save when you are clocked in.</source>
        <translation>Det går inte att skriva ut eller spara när du är instämplad.</translation>
    </message>
    <message>
        <source>You have not clocked out yet. You have to clock out before you continue.</source>
        <translation>Du har inte stämplat ut än. Du måste stämpla ut innan du fortsätter.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Skriv ut...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Spara som PDF...</translation>
    </message>
    <message>
        <source>Do you want to print or save the time sheet?</source>
        <translation>Vill du skriva ut eller spara tidrapporten?</translation>
    </message>
    <message>
        <source>It is recommended that you do both. Always save or print a local copy for yourself.</source>
        <translation>Gör gärna båda. Spara eller skriv alltid ut en egen kopia.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation>Ett fel uppstod!</translation>
    </message>
    <message>
        <source>Your file were not exported.</source>
        <translation>Filen exporterades inte.</translation>
    </message>
    <message>
        <source>The time sheet could not be prepared for printing.</source>
        <translation>Tidrapporten kunde inte förberedas för utskrift.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Det gick inte att skriva &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Choose where to save your timesheet.</source>
        <translation>Välj var tidrapporten ska sparas.</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Timesheet.html</source>
        <extracomment>The file name offered when saving a time sheet.</extracomment>
        <translation>Tidrapport.html</translation>
    </message>
    <message>
        <source>Timesheet.pdf</source>
        <extracomment>The file name offered when saving a time sheet as PDF.</extracomment>
        <translation>Tidrapport.pdf</translation>
    </message>
</context>
<context>
    <name>TimestampToolbar</name>
    <message>
        <source>Timesheet</source>
        <translation>Tidrapport</translation>
    </message>
    <message>
        <source>Create a time card for printing</source>
        <translation>Skapa en tidrapport för utskrift</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Stäng fönstret</translation>
    </message>
    <message>
        <source>Start new period</source>
        <translation>Börja ny period</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Export list as CSV...</source>
        <translation>Exportera listan som CSV...</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Loading users...</source>
        <translation>Läser in användare...</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Fullständigt namn</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Personnummer</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Fullständigt namn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Show active users</source>
        <translation>Visa instämplade</translation>
    </message>
    <message>
        <source>Show timetable</source>
        <translation>Visa tidlista</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>You must input a name.</source>
        <translation>Du måste ange ett namn.</translation>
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
        <translation>Ta bort?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Show all users</source>
        <translation>Visa alla användare</translation>
    </message>
    <message numerus="yes">
        <source>Showing all users (%n users)</source>
        <translation>
            <numerusform>Visar alla användare (%n användare)</numerusform>
            <numerusform>Visar alla användare (%n användare)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing users currently clocked in (%n users)</source>
        <translation>
            <numerusform>Visar instämplade användare (%n användare)</numerusform>
            <numerusform>Visar instämplade användare (%n användare)</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Vill du verkligen ta bort %1?</translation>
    </message>
</context>
<context>
    <name>WorktimeMenu</name>
    <message>
        <source>Working time...</source>
        <translation>Arbetstid...</translation>
    </message>
    <message>
        <source>Absences...</source>
        <translation>Frånvaro...</translation>
    </message>
    <message>
        <source>Monthly statement...</source>
        <translation>Månadsöversikt...</translation>
    </message>
    <message>
        <source>Monthly statements of all employees...</source>
        <translation>Månadsöversikter för alla anställda...</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Working time, absences and statements</source>
        <translation>Arbetstid, frånvaro och månadsöversikter</translation>
    </message>
    <message>
        <source>Monthly statement of %1</source>
        <translation>Månadsöversikt för %1</translation>
    </message>
    <message>
        <source>Monthly statements of all employees</source>
        <translation>Månadsöversikter för alla anställda</translation>
    </message>
</context>
<context>
    <name>aboutText</name>
    <message>
        <source>Icons by Oxygen Icons.</source>
        <translation>Ikoner från Oxygen Icons.</translation>
    </message>
    <message>
        <source>Using technology by SQLite.</source>
        <translation>Använder teknik från SQLite.</translation>
    </message>
    <message>
        <source>Time tracking software for macOS.</source>
        <translation>Tidrapporteringsprogram för macOS.</translation>
    </message>
    <message>
        <source>Time tracking software for Linux.</source>
        <translation>Tidrapporteringsprogram för Linux.</translation>
    </message>
    <message>
        <source>Time tracking software for Windows.</source>
        <translation>Tidrapporteringsprogram för Windows.</translation>
    </message>
    <message>
        <source>Time tracking software.</source>
        <translation>Tidrapporteringsprogram.</translation>
    </message>
    <message>
        <source>Version %1%2.</source>
        <extracomment>%1 is the version number, %2 the release stage in parentheses or nothing.</extracomment>
        <translation>Version %1%2.</translation>
    </message>
    <message>
        <source>Database version: %1</source>
        <translation>Databasversion: %1</translation>
    </message>
    <message>
        <source>Written by the Quorvel developers.</source>
        <translation>Skrivet av Quorvels utvecklare.</translation>
    </message>
    <message>
        <source>Free time tracking for small workplaces.</source>
        <translation>Fri tidrapportering för små arbetsplatser.</translation>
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
        <translation>Semester</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Sjuk</translation>
    </message>
    <message>
        <source>Other paid leave</source>
        <translation>Annan betald ledighet</translation>
    </message>
    <message>
        <source>Unpaid leave</source>
        <translation>Obetald ledighet</translation>
    </message>
    <message>
        <source>%1 (half day)</source>
        <translation>%1 (halvdag)</translation>
    </message>
</context>
<context>
    <name>adminPasswordPrompt</name>
    <message>
        <source>Type your old password:</source>
        <translation>Skriv ditt gamla lösenord:</translation>
    </message>
    <message>
        <source>Type your new password:</source>
        <translation>Skriv ditt nya lösenord:</translation>
    </message>
    <message>
        <source>Retype your new password to confirm:</source>
        <translation>Skriv det nya lösenordet igen för att bekräfta:</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Fel lösenord.</translation>
    </message>
    <message>
        <source>The typed password did not match the old password.</source>
        <translation>Lösenordet du skrev stämmer inte med det gamla lösenordet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The administrator password is missing from the data file.</source>
        <translation>Administratörslösenordet saknas i datafilen.</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>Lösenordet ändrades inte.</translation>
    </message>
    <message>
        <source>The administrator password could not be read.</source>
        <translation>Administratörslösenordet kunde inte läsas.</translation>
    </message>
    <message>
        <source>The passwords are not identical.</source>
        <translation>Lösenorden är inte likadana.</translation>
    </message>
    <message>
        <source>The new passwords did not match.</source>
        <translation>De nya lösenorden stämmer inte överens.</translation>
    </message>
    <message>
        <source>Password changed!</source>
        <translation>Lösenordet är ändrat!</translation>
    </message>
    <message>
        <source>The admin password is still the one every new data file starts with. Please choose a new one:</source>
        <translation>Administratörslösenordet är fortfarande det som varje ny datafil börjar med. Välj ett nytt:</translation>
    </message>
</context>
<context>
    <name>backups</name>
    <message>
        <source>no free name for the copy</source>
        <translation>inget ledigt namn för kopian</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>mappen kan inte skapas</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Disken är full. Frigör utrymme och försök igen.</translation>
    </message>
    <message>
        <source>Quorvel cannot create or write the backup folder &quot;%1&quot;. Check the folder&apos;s permissions and free space.</source>
        <translation>Quorvel kan inte skapa eller skriva till mappen för säkerhetskopior &quot;%1&quot;. Kontrollera mappens behörigheter och lediga utrymme.</translation>
    </message>
    <message>
        <source>Another program is using the data file. Try again in a moment.</source>
        <translation>Ett annat program använder datafilen. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>The disk could not read or write. Try again; if it fails again, check the disk.</source>
        <translation>Disken kunde inte läsa eller skriva. Försök igen; om det misslyckas igen, kontrollera disken.</translation>
    </message>
    <message>
        <source>The data file is damaged, so no sound copy of it can be made.</source>
        <translation>Datafilen är skadad, så ingen felfri kopia av den kan göras.</translation>
    </message>
    <message>
        <source>The copy could not be written to &quot;%1&quot;.</source>
        <translation>Kopian kunde inte skrivas till &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>breakRules</name>
    <message>
        <source>The break is shorter than the rule: more than %1 h of work need a break of at least %2 min.</source>
        <translation>Rasten är kortare än regeln: mer än %1 h arbete kräver en rast på minst %2 min.</translation>
    </message>
</context>
<context>
    <name>changeDialog</name>
    <message>
        <source>Change settings</source>
        <translation>Ändra stämpling</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Rast:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out:</source>
        <translation>Ut:</translation>
    </message>
    <message>
        <source>The clock-out is before the clock-in!</source>
        <translation>Utstämplingen är före instämplingen!</translation>
    </message>
    <message>
        <source>You clocked in on %1 at %2. A shift that ended after midnight ends on the next day: choose that day as well as the time.</source>
        <translation>Du stämplade in %1 kl. %2. Ett pass som slutade efter midnatt slutar nästa dag: välj den dagen och tiden.</translation>
    </message>
    <message>
        <source>The clock-out is later than now!</source>
        <translation>Utstämplingen är senare än nu!</translation>
    </message>
    <message>
        <source>Choose the day and time you left, at the latest now.</source>
        <translation>Välj dag och tid då du gick, senast nu.</translation>
    </message>
    <message>
        <source>Break out of range!</source>
        <translation>Ogiltig rastlängd!</translation>
    </message>
    <message>
        <source>The break should be a whole number of minutes from 0 to %1 (%2 hours).</source>
        <translation>Rasten ska vara ett helt antal minuter från 0 till %1 (%2 timmar).</translation>
    </message>
    <message>
        <source>Time format error!</source>
        <translation>Fel tidsformat!</translation>
    </message>
    <message>
        <source>The time should be formatted like this: HH:MM</source>
        <translation>Tiden ska skrivas så här: HH:MM</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>In: %1</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Ut: %1</translation>
    </message>
</context>
<context>
    <name>commandLine</name>
    <message>
        <source>Usage: quorvel --copy-data FROM TO
FROM and TO are each a data file&apos;s path or an address postgresql://user@host:port/database (the password is taken from ~/.pgpass or PGPASSWORD). TO must be a new file or an empty database.
</source>
        <translation>Användning: quorvel --copy-data FRÅN TILL
FRÅN och TILL är var och en en datafils sökväg eller en adress postgresql://user@host:port/database (lösenordet hämtas från ~/.pgpass eller PGPASSWORD). TILL måste vara en ny fil eller en tom databas.
</translation>
    </message>
    <message>
        <source>Nothing was copied. %1
</source>
        <translation>Ingenting kopierades. %1
</translation>
    </message>
    <message>
        <source>Copied %1 to %2.
</source>
        <translation>Kopierade %1 till %2.
</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rader</translation>
    </message>
    <message>
        <source>not in the source; made empty</source>
        <translation>finns inte i källan; skapad tom</translation>
    </message>
    <message>
        <source>Verified: the row count and checksum of every table are the same in both.
</source>
        <translation>Kontrollerat: antal rader och kontrollsumma för varje tabell är desamma i båda.
</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Okänt argument: %1</translation>
    </message>
</context>
<context>
    <name>commandLine::Options</name>
    <message>
        <source>Shows this help and quits.</source>
        <translation>Visar den här hjälpen och avslutar.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and quits.</source>
        <translation>Visar programmets version och avslutar.</translation>
    </message>
    <message>
        <source>Copies every table from FROM to TO and verifies the copy; opens no window. FROM and TO are each a data file&apos;s path or an address postgresql://user@host:port/database. TO must be a new file or an empty database. Exit status: 0 for a verified copy, 1 when nothing was copied, 2 for wrong arguments.</source>
        <translation>Kopierar alla tabeller från FRÅN till TILL och kontrollerar kopian; öppnar inget fönster. FRÅN och TILL är var och en en datafils sökväg eller en adress postgresql://user@host:port/database. TILL måste vara en ny fil eller en tom databas. Slutstatus: 0 för en kontrollerad kopia, 1 när ingenting kopierades, 2 för felaktiga argument.</translation>
    </message>
    <message>
        <source>A time clock for small workplaces.</source>
        <translation>En stämpelklocka för små arbetsplatser.</translation>
    </message>
    <message>
        <source>Usage: quorvel [options]
       quorvel --copy-data FROM TO</source>
        <translation>Användning: quorvel [flaggor]
            quorvel --copy-data FRÅN TILL</translation>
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
        <translation>Miljövariabler:
  QUORVEL_DATABASE           Kontorets server, postgresql://user@host:port/database;
                             gäller före ~/.config/quorvel/quorvel.conf. Lösenordet
                             hämtas från ~/.pgpass eller PGPASSWORD, aldrig från adressen.
  QUORVEL_SELFCHECK=1        Kontrollerar installationen: letar efter alla filer programmet
                             behöver, namnger de som saknas och avslutar (status 0 eller 1).
  QUORVEL_UPDATE_URL         Adressen till uppdateringstjänsten, i stället för den inbyggda.
  QUORVEL_UPDATE_CREDENTIAL  Uppdateringstjänstens inloggning, användare:lösenord.
  QUORVEL_UPDATE_TIMEOUT_MS  Hur länge uppdateringskontrollen väntar, i millisekunder.
</translation>
    </message>
</context>
<context>
    <name>copyData</name>
    <message>
        <source>The data file &quot;%1&quot; does not exist or is empty.</source>
        <translation>Datafilen &quot;%1&quot; finns inte eller är tom.</translation>
    </message>
    <message>
        <source>%1 does not hold Quorvel&apos;s data: %2</source>
        <translation>%1 innehåller inte Quorvels data: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and must be repaired first: %2</source>
        <translation>%1 är skadad och måste repareras först: %2</translation>
    </message>
    <message>
        <source>Another program is writing to %1; try again when it has finished.</source>
        <translation>Ett annat program skriver till %1; försök igen när det är klart.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>%1 has Quorvel&apos;s first layout, which names no revision; only revision &quot;%2&quot; is copied. Open it with this version of Quorvel first, which brings it up to date, then copy it.</source>
        <translation>%1 har Quorvels första format, som inte anger någon revision; bara revision &quot;%2&quot; kopieras. Öppna den först med den här versionen av Quorvel, som uppdaterar den, och kopiera den sedan.</translation>
    </message>
    <message>
        <source>%1 has the older layout revision &quot;1&quot;; only revision &quot;%2&quot; is copied. Open it with this version of Quorvel first, which brings it up to date, then copy it.</source>
        <translation>%1 har den äldre formatrevisionen &quot;1&quot;; bara revision &quot;%2&quot; kopieras. Öppna den först med den här versionen av Quorvel, som uppdaterar den, och kopiera den sedan.</translation>
    </message>
    <message>
        <source>%1 has the layout revision &quot;%2&quot;, which this version of Quorvel does not know: it was written by a newer version of Quorvel or by another program. Only revision &quot;%3&quot; is copied; copy it with the program that wrote it.</source>
        <translation>%1 har formatrevisionen &quot;%2&quot;, som den här versionen av Quorvel inte känner till: den skrevs av en nyare version av Quorvel eller av ett annat program. Bara revision &quot;%3&quot; kopieras; kopiera den med programmet som skrev den.</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>tabellen %1 saknas</translation>
    </message>
    <message>
        <source>%1 cannot be copied: %2</source>
        <translation>%1 kan inte kopieras: %2</translation>
    </message>
    <message>
        <source>%1 is not empty</source>
        <translation>%1 är inte tom</translation>
    </message>
    <message>
        <source>it holds tables of another layout</source>
        <translation>den innehåller tabeller med ett annat format</translation>
    </message>
    <message>
        <source>it holds the table %1</source>
        <translation>den innehåller tabellen %1</translation>
    </message>
    <message>
        <source>the table %1 holds rows</source>
        <translation>tabellen %1 innehåller rader</translation>
    </message>
    <message>
        <source>the table %1 holds %2 rows instead of %3</source>
        <translation>tabellen %1 innehåller %2 rader i stället för %3</translation>
    </message>
    <message>
        <source>the table %1, row %2, column %3 reads back differently from what was written</source>
        <translation>tabellen %1, rad %2, kolumn %3 läses tillbaka annorlunda än det som skrevs</translation>
    </message>
    <message>
        <source>the checksums of the table %1 differ</source>
        <translation>kontrollsummorna för tabellen %1 skiljer sig</translation>
    </message>
    <message>
        <source>the next id of the table %1 was not set</source>
        <translation>nästa id för tabellen %1 sattes inte</translation>
    </message>
    <message>
        <source>the table %1 could not be written: %2</source>
        <translation>tabellen %1 kunde inte skrivas: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 går inte att nå: %2</translation>
    </message>
    <message>
        <source>No file can be made in the folder &quot;%1&quot;.</source>
        <translation>Ingen fil kan skapas i mappen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 appeared meanwhile and was left as it is.</source>
        <translation>%1 dök upp under tiden och lämnades som den är.</translation>
    </message>
    <message>
        <source>A data file&apos;s path is empty.</source>
        <translation>En datafils sökväg är tom.</translation>
    </message>
    <message>
        <source>The source and the target are the same.</source>
        <translation>Källan och målet är desamma.</translation>
    </message>
    <message>
        <source>%1 already exists. Copy only to a new file or an empty database.</source>
        <translation>%1 finns redan. Kopiera bara till en ny fil eller en tom databas.</translation>
    </message>
</context>
<context>
    <name>copyData::Store</name>
    <message>
        <source>the database %1</source>
        <translation>databasen %1</translation>
    </message>
    <message>
        <source>the data file &quot;%1&quot;</source>
        <translation>datafilen &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>copyTables</name>
    <message>
        <source>binary data</source>
        <translation>binära data</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>tabellen %1 har ingen kolumn %2</translation>
    </message>
    <message>
        <source>the table %1 has columns Quorvel does not know: %2</source>
        <translation>tabellen %1 har kolumner som Quorvel inte känner till: %2</translation>
    </message>
    <message>
        <source>The table %1, row %2, column %3 holds %4, %5</source>
        <translation>Tabellen %1, rad %2, kolumn %3 innehåller %4, %5</translation>
    </message>
    <message>
        <source>which is not a whole number the server can store there.</source>
        <translation>vilket inte är ett heltal som servern kan lagra där.</translation>
    </message>
    <message>
        <source>which the server can store only as text.</source>
        <translation>vilket servern bara kan lagra som text.</translation>
    </message>
    <message>
        <source>a text with a zero character, which the server refuses.</source>
        <translation>en text med ett nolltecken, vilket servern inte godtar.</translation>
    </message>
</context>
<context>
    <name>dbFault</name>
    <message>
        <source>Another terminal is changing the same data. Nothing was saved; try again in a moment.</source>
        <translation>En annan terminal ändrar samma data. Ingenting sparades; försök igen om en stund.</translation>
    </message>
    <message>
        <source>The database server reports damaged data. Nothing was saved. Tell whoever looks after the server.</source>
        <translation>Databasservern rapporterar skadade data. Ingenting sparades. Meddela den som sköter servern.</translation>
    </message>
    <message>
        <source>The database server&apos;s disk is full. Nothing was saved.</source>
        <translation>Databasserverns disk är full. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The database server accepts no changes at the moment, so nothing was saved.</source>
        <translation>Databasservern tar inte emot ändringar just nu, så ingenting sparades.</translation>
    </message>
    <message>
        <source>The database server cannot be reached, or refused Quorvel. Nothing was saved. Check the network and the server, then try again.</source>
        <translation>Databasservern går inte att nå eller nekade Quorvel. Ingenting sparades. Kontrollera nätverket och servern och försök sedan igen.</translation>
    </message>
    <message>
        <source>The database server could not read or write its disk. Nothing was saved.</source>
        <translation>Databasservern kunde inte läsa eller skriva sin disk. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The connection to the database server broke while the change was being saved, so it may or may not have been saved. The list is read again from the server to show what is stored; check it before you try again.</source>
        <translation>Anslutningen till databasservern bröts medan ändringen sparades, så den kan ha sparats eller inte. Listan läses in på nytt från servern för att visa vad som är lagrat; kontrollera den innan du försöker igen.</translation>
    </message>
    <message>
        <source>Another program is using the data file. Nothing was saved; try again in a moment.</source>
        <translation>Ett annat program använder datafilen. Ingenting sparades; försök igen om en stund.</translation>
    </message>
    <message>
        <source>The data file is damaged. Nothing was saved. Keep a copy of the file and have it repaired or restored from a backup.</source>
        <translation>Datafilen är skadad. Ingenting sparades. Spara en kopia av filen och låt reparera den eller återställa den från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was saved. Free some space and try again.</source>
        <translation>Disken är full. Ingenting sparades. Frigör utrymme och försök igen.</translation>
    </message>
    <message>
        <source>The data file can only be read, so nothing was saved.</source>
        <translation>Datafilen är skrivskyddad, så ingenting sparades.</translation>
    </message>
    <message>
        <source>Quorvel is not allowed to open or change the data file. Check the file&apos;s permissions.</source>
        <translation>Quorvel får inte öppna eller ändra datafilen. Kontrollera filens behörigheter.</translation>
    </message>
    <message>
        <source>The disk could not read or write the data file. Nothing was saved.</source>
        <translation>Disken kunde inte läsa eller skriva datafilen. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The data file was replaced by a restore from a backup, made in another window or another copy of Quorvel. Nothing was saved; the window now shows the restored data, so check it and try again.</source>
        <translation>Datafilen ersattes genom en återställning från en säkerhetskopia, gjord i ett annat fönster eller en annan instans av Quorvel. Ingenting sparades; fönstret visar nu återställda data, så kontrollera dem och försök igen.</translation>
    </message>
</context>
<context>
    <name>forgottenPrompt</name>
    <message>
        <source>Set clock-out time</source>
        <translation>Ange utstämplingstid</translation>
    </message>
    <message>
        <source>You have been clocked in since %1.</source>
        <translation>Du har varit instämplad sedan %1.</translation>
    </message>
    <message>
        <source>Did you forget to clock out? You can set the time you left now, or leave the entry open.</source>
        <translation>Glömde du att stämpla ut? Du kan nu ange när du gick, eller lämna stämplingen öppen.</translation>
    </message>
    <message>
        <source>Leave open</source>
        <translation>Lämna öppen</translation>
    </message>
    <message>
        <source>Set the time you clocked out:</source>
        <translation>Ange när du stämplade ut:</translation>
    </message>
    <message>
        <source>This entry was already clocked out.</source>
        <translation>Stämplingen är redan utstämplad.</translation>
    </message>
    <message>
        <source>It was clocked out in another window or on another computer while the editor was open, so the time you set was not saved.</source>
        <translation>Den stämplades ut i ett annat fönster eller på en annan dator medan redigeringen var öppen, så tiden du angav sparades inte.</translation>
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
        <translation>Om Quorvel</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The web page could not be opened.</source>
        <translation>Webbsidan kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Please visit %1 in your web browser.</source>
        <translation>Besök %1 i din webbläsare.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> (Development)</source>
        <translation> (utveckling)</translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation> (alfa)</translation>
    </message>
    <message>
        <source> (Beta)</source>
        <translation> (beta)</translation>
    </message>
    <message>
        <source> (Release)</source>
        <translation> (release)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>No employees yet.

To begin, an administrator chooses %1, types the administrator password and adds the employees on the Users page. Their names then appear here.</source>
        <translation>Inga anställda än.

För att börja väljer en administratör %1, skriver administratörslösenordet och lägger till de anställda på sidan Användare. Deras namn visas sedan här.</translation>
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
        <translation>Välkommen till </translation>
    </message>
    <message>
        <source>The time tracking software</source>
        <translation>Programmet för tidrapportering</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Anställd</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>clocked in</source>
        <translation>instämplad</translation>
    </message>
    <message>
        <source>The password could not be checked.</source>
        <translation>Lösenordet kunde inte kontrolleras.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the correct password.</source>
        <translation>Ange rätt lösenord.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Fel lösenord.</translation>
    </message>
</context>
<context>
    <name>frmPrintPrev</name>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>Skriv ut nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Printer setup...</source>
        <translation>Skrivarinställningar...</translation>
    </message>
    <message>
        <source>Loading the time sheet...</source>
        <translation>Läser in tidrapporten...</translation>
    </message>
    <message>
        <source>The print preview cannot be shown.</source>
        <translation>Förhandsgranskningen kan inte visas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The time sheet was not printed.</source>
        <translation>Tidrapporten skrevs inte ut.</translation>
    </message>
    <message>
        <source>The printer could not be used. Choose a printer with &quot;Printer setup...&quot;.</source>
        <translation>Skrivaren kunde inte användas. Välj en skrivare med &quot;Skrivarinställningar...&quot;.</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Denna vecka</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Förra veckan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denna månad</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Förra månaden</translation>
    </message>
    <message>
        <source>Chosen range</source>
        <translation>Valt intervall</translation>
    </message>
    <message>
        <source>Export table as CSV...</source>
        <translation>Exportera tabellen som CSV...</translation>
    </message>
    <message>
        <source>Save report as PDF...</source>
        <translation>Spara rapporten som PDF...</translation>
    </message>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Spara diagrammet som PNG...</translation>
    </message>
    <message>
        <source>Hours per project and week, over every entry of your list.</source>
        <translation>Timmar per projekt och vecka, för alla stämplingar i din lista.</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Period:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Från:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Till:</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>&amp;Gruppering:</translation>
    </message>
    <message>
        <source>Report for %1</source>
        <translation>Rapport för %1</translation>
    </message>
    <message>
        <source>Report for %1.%2</source>
        <translation>Rapport för %1.%2</translation>
    </message>
    <message>
        <source>Report %1 to %2.%3</source>
        <translation>Rapport %1 till %2.%3</translation>
    </message>
    <message>
        <source>The report was not saved.</source>
        <translation>Rapporten sparades inte.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Det gick inte att skriva &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the table.</source>
        <translation>Välj var tabellen ska sparas.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fil (*.csv)</translation>
    </message>
    <message>
        <source>Hours per project and week, over every entry of the list.</source>
        <translation>Timmar per projekt och vecka, för alla stämplingar i listan.</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Rapport: %1</translation>
    </message>
    <message>
        <source>Entries whose clock-in falls from %1 to %2.</source>
        <translation>Stämplingar med instämpling från %1 till %2.</translation>
    </message>
    <message>
        <source>Choose where to save the report.</source>
        <translation>Välj var rapporten ska sparas.</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Choose where to save the chart.</source>
        <translation>Välj var diagrammet ska sparas.</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-bild (*.png)</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Diagrammet kan inte visas: %1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>The administrator password could not be read.</source>
        <translation>Administratörslösenordet kunde inte läsas.</translation>
    </message>
    <message>
        <source>Please type the admin password.</source>
        <translation>Skriv administratörslösenordet.</translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation>Fel lösenord!</translation>
    </message>
    <message>
        <source>The administrator password is missing from the data file.</source>
        <translation>Administratörslösenordet saknas i datafilen.</translation>
    </message>
    <message>
        <source>Nobody can be admitted to the settings.</source>
        <translation>Ingen kan släppas in i inställningarna.</translation>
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
        <translation>Tidregistrering</translation>
    </message>
    <message>
        <source>Getting current time...</source>
        <translation>Hämtar aktuell tid...</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Visa:</translation>
    </message>
    <message>
        <source>P&amp;rojects</source>
        <translation>P&amp;rojekt</translation>
    </message>
    <message>
        <source>Co&amp;mments</source>
        <translation>Ko&amp;mmentarer</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Båda</translation>
    </message>
    <message>
        <source>Clock in</source>
        <translation>Stämpla in</translation>
    </message>
    <message>
        <source>Clock out</source>
        <translation>Stämpla ut</translation>
    </message>
    <message>
        <source>Monthly statement</source>
        <translation>Månadsöversikt</translation>
    </message>
    <message>
        <source>You are already clocked in.</source>
        <translation>Du är redan instämplad.</translation>
    </message>
    <message>
        <source>You were clocked in from another window or another computer. The list now shows your current entries.</source>
        <translation>Du stämplades in från ett annat fönster eller en annan dator. Listan visar nu dina aktuella stämplingar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a comment and break?</source>
        <translation>Lägga till kommentar och rast?</translation>
    </message>
    <message>
        <source>This entry was already clocked out.</source>
        <translation>Stämplingen är redan utstämplad.</translation>
    </message>
    <message>
        <source>It was clocked out in another window or on another computer while the editor was open, so your break and comment were not saved. The list now shows the entry as stored.</source>
        <translation>Den stämplades ut i ett annat fönster eller på en annan dator medan redigeringen var öppen, så din rast och kommentar sparades inte. Listan visar nu stämplingen som den är sparad.</translation>
    </message>
    <message>
        <source>Cannot edit this item.</source>
        <translation>Stämplingen kan inte ändras.</translation>
    </message>
    <message>
        <source>The item is not clocked out yet. Clock out before you edit.</source>
        <translation>Stämplingen är inte utstämplad än. Stämpla ut innan du ändrar den.</translation>
    </message>
    <message>
        <source>Settings for this item:</source>
        <translation>Inställningar för stämplingen:</translation>
    </message>
    <message>
        <source>This entry was changed elsewhere.</source>
        <translation>Stämplingen ändrades på annat håll.</translation>
    </message>
    <message>
        <source>It was changed in another window or on another computer while the editor was open, so your changes were not saved. The list now shows the entry as stored.</source>
        <translation>Den ändrades i ett annat fönster eller på en annan dator medan redigeringen var öppen, så dina ändringar sparades inte. Listan visar nu stämplingen som den är sparad.</translation>
    </message>
    <message>
        <source>This employee was deleted.</source>
        <translation>Den anställda har tagits bort.</translation>
    </message>
    <message>
        <source>Nothing was saved. This window closes now.</source>
        <translation>Ingenting sparades. Fönstret stängs nu.</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Projects and comments</source>
        <translation>Projekt och kommentarer</translation>
    </message>
    <message>
        <source>%1 - Id: %2</source>
        <translation>%1 - id: %2</translation>
    </message>
    <message>
        <source>Time Registration for %1</source>
        <translation>Tidregistrering för %1</translation>
    </message>
    <message>
        <source>Total hours: %1      |      Total break hours: %2      |      Total working days: %3</source>
        <translation>Timmar totalt: %1      |      Rasttimmar totalt: %2      |      Arbetsdagar totalt: %3</translation>
    </message>
</context>
<context>
    <name>inputDialog</name>
    <message>
        <source>nameDialog</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>För många felaktiga lösenord.</translation>
    </message>
    <message>
        <source>You can try again in 1 second.</source>
        <translation>Du kan försöka igen om 1 sekund.</translation>
    </message>
    <message>
        <source>You can try again in %1 seconds.</source>
        <translation>Du kan försöka igen om %1 sekunder.</translation>
    </message>
    <message>
        <source>You can try again in 1 minute.</source>
        <translation>Du kan försöka igen om 1 minut.</translation>
    </message>
    <message>
        <source>You can try again in %1 minutes.</source>
        <translation>Du kan försöka igen om %1 minuter.</translation>
    </message>
</context>
<context>
    <name>monthStatement</name>
    <message>
        <source>Monthly statement %1</source>
        <translation>Månadsöversikt %1</translation>
    </message>
    <message>
        <source>No contract: the days have no target hours.</source>
        <translation>Inget avtal: dagarna har ingen schematid.</translation>
    </message>
    <message>
        <source>Balance at the start of the month: %1</source>
        <translation>Saldo vid månadens början: %1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ut</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Rast</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Arbetat</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Absence or holiday</source>
        <translation>Frånvaro eller helgdag</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differens</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Credited: %1 h</source>
        <translation>Tillgodoräknat: %1 h</translation>
    </message>
    <message>
        <source>Balance at the end of the month: %1</source>
        <translation>Saldo vid månadens slut: %1</translation>
    </message>
    <message>
        <source>(!) The break is below the break rule: %1</source>
        <translation>(!) Rasten är kortare än rastregeln: %1</translation>
    </message>
    <message>
        <source>Date and signature of the employee</source>
        <translation>Datum och underskrift, anställd</translation>
    </message>
    <message>
        <source>Date and signature of the supervisor</source>
        <translation>Datum och underskrift, chef</translation>
    </message>
    <message>
        <source>Monthly statement</source>
        <translation>Månadsöversikt</translation>
    </message>
    <message>
        <source>%1 - Id: %2</source>
        <translation>%1 - id: %2</translation>
    </message>
</context>
<context>
    <name>payrollExport</name>
    <message>
        <source>Employee id</source>
        <extracomment>Column headings of the payroll export&apos;s entries file.
----------
Column headings of the payroll export&apos;s summary file.</extracomment>
        <translation>Anställnings-id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Social security number</source>
        <translation>Personnummer</translation>
    </message>
    <message>
        <source>Clock-in</source>
        <translation>Instämpling</translation>
    </message>
    <message>
        <source>Clock-out</source>
        <translation>Utstämpling</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Rastminuter</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Break the rule asks</source>
        <extracomment>Heading of the column with the break minutes the office&apos;s break rule asks for.</extracomment>
        <translation>Rast enligt rastregel</translation>
    </message>
    <message>
        <source>Total hours</source>
        <translation>Timmar totalt</translation>
    </message>
    <message>
        <source>Total break hours</source>
        <translation>Rasttimmar totalt</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Arbetsdagar</translation>
    </message>
    <message>
        <source>Target hours</source>
        <translation>Schematid</translation>
    </message>
    <message>
        <source>Credited hours</source>
        <translation>Tillgodoräknade timmar</translation>
    </message>
    <message>
        <source>Balance at the end</source>
        <translation>Saldo vid slutet</translation>
    </message>
</context>
<context>
    <name>projectParts</name>
    <message>
        <source>Filed in: </source>
        <extracomment>Starts the list of an entry&apos;s projects, &quot;Filed in: Project A, Project B. &quot;, followed by its comment. It must not hold a full stop followed by a space.</extracomment>
        <translation>Projekt: </translation>
    </message>
</context>
<context>
    <name>quickStart</name>
    <message>
        <source>The quick-start guide is missing.</source>
        <translation>Snabbguiden saknas.</translation>
    </message>
    <message>
        <source>Quorvel cannot find &quot;%1&quot;. Please install Quorvel again.</source>
        <translation>Quorvel hittar inte &quot;%1&quot;. Installera Quorvel igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The quick-start guide could not be opened.</source>
        <translation>Snabbguiden kunde inte öppnas.</translation>
    </message>
    <message>
        <source>No program on this computer opens &quot;%1&quot;. Install a program that reads rich-text (RTF) documents and try again.</source>
        <translation>Inget program på den här datorn öppnar &quot;%1&quot;. Installera ett program som läser RTF-dokument och försök igen.</translation>
    </message>
    <message>
        <source>How to use Quorvel.rtf</source>
        <extracomment>The file name of the translated quick-start guide, which ships beside the English one.</extracomment>
        <translation>Så använder du Quorvel.rtf</translation>
    </message>
</context>
<context>
    <name>reportExport</name>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>PDF-filen kunde inte skapas.</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Bilden kunde inte skrivas.</translation>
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
        <translation>Anställd</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>%1 (Id: %2)</source>
        <translation>%1 (id: %2)</translation>
    </message>
    <message>
        <source>Project and employee</source>
        <translation>Projekt och anställd</translation>
    </message>
    <message>
        <source>Employee and week</source>
        <translation>Anställd och vecka</translation>
    </message>
    <message>
        <source>Project and week</source>
        <translation>Projekt och vecka</translation>
    </message>
    <message>
        <source>Employee and day</source>
        <translation>Anställd och dag</translation>
    </message>
    <message>
        <source>Hours are each finished entry&apos;s net hours as the time registration window shows them, rounded to 1/%1 hour, counted on the day of its clock-in. An entry filed in several projects is split equally among those that still exist; an entry in no project, or only in deleted projects, counts under &quot;No project&quot;. Figures are shown to the hundredth; totals are added before that.</source>
        <translation>Timmarna är varje avslutad stämplings nettotimmar som tidregistreringsfönstret visar dem, avrundade till 1/%1 timme och räknade på instämplingsdagen. En stämpling på flera projekt delas lika mellan dem som fortfarande finns; en stämpling utan projekt, eller bara på borttagna projekt, räknas under &quot;Inget projekt&quot;. Värdena visas med två decimaler; summorna räknas innan dess.</translation>
    </message>
    <message numerus="yes">
        <source>Entries still open are not counted (%n this time).</source>
        <translation>
            <numerusform>Öppna stämplingar räknas inte (%n den här gången).</numerusform>
            <numerusform>Öppna stämplingar räknas inte (%n den här gången).</numerusform>
        </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>%1, %2: %3 hours</source>
        <translation>%1, %2: %3 timmar</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
</context>
<context>
    <name>reports::Counter</name>
    <message>
        <source>No project</source>
        <translation>Inget projekt</translation>
    </message>
    <message>
        <source>Deleted employee (Id: %1)</source>
        <translation>Borttagen anställd (id: %1)</translation>
    </message>
    <message>
        <source>Week %1 (%2)</source>
        <translation>Vecka %1 (%2)</translation>
    </message>
</context>
<context>
    <name>timesheet</name>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fil (*.csv)</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Listan är tom.</translation>
    </message>
    <message>
        <source>There is nothing to export.</source>
        <translation>Det finns inget att exportera.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the list.</source>
        <translation>Välj var listan ska sparas.</translation>
    </message>
    <message>
        <source>The list was not exported.</source>
        <translation>Listan exporterades inte.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Det gick inte att skriva &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>PDF-filen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>The time sheet could not be laid out.</source>
        <translation>Tidrapportens layout kunde inte skapas.</translation>
    </message>
    <message>
        <source>Choose where to save the statement.</source>
        <translation>Välj var månadsöversikten ska sparas.</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Statement.pdf</source>
        <translation>Månadsöversikt.pdf</translation>
    </message>
    <message>
        <source>The data folder could not be made.</source>
        <translation>Datamappen kunde inte skapas.</translation>
    </message>
    <message>
        <source>The statement could not be prepared.</source>
        <translation>Månadsöversikten kunde inte förberedas.</translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation>Ett fel uppstod!</translation>
    </message>
    <message>
        <source>Your file were not exported.</source>
        <translation>Filen exporterades inte.</translation>
    </message>
    <message>
        <source>Quorvel Time Sheet for %1</source>
        <translation>Quorvel - tidrapport för %1</translation>
    </message>
    <message>
        <source>Time sheet for %1 - Id: %2</source>
        <translation>Tidrapport för %1 - id: %2</translation>
    </message>
    <message>
        <source>SSN: %1</source>
        <extracomment>SSN: the employee&apos;s social security number.</extracomment>
        <translation>Personnr: %1</translation>
    </message>
    <message>
        <source>Clocked in</source>
        <translation>Instämplad</translation>
    </message>
    <message>
        <source>Clocked out</source>
        <translation>Utstämplad</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Rast</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Working days: %1</source>
        <translation>Arbetsdagar: %1</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Nothing was changed: the backup that comes first could not be made.</source>
        <translation>Ingenting ändrades: säkerhetskopian som görs först kunde inte skapas.</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Meddelande: %1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The data file is damaged.</source>
        <translation>Datafilen är skadad.</translation>
    </message>
    <message>
        <source>The list shows only the entries that could still be read, and nothing is saved. Restore a backup on the Backups tab of the settings&apos; Office page, or have the file repaired.</source>
        <translation>Listan visar bara de stämplingar som fortfarande gick att läsa, och ingenting sparas. Återställ en säkerhetskopia på fliken Säkerhetskopior på inställningarnas sida Kontor, eller låt reparera filen.</translation>
    </message>
    <message>
        <source>Database Error: %1</source>
        <translation>Databasfel: %1</translation>
    </message>
</context>
<context>
    <name>updateCheck</name>
    <message>
        <source>Error connecting to the update service.</source>
        <translation>Det gick inte att ansluta till uppdateringstjänsten.</translation>
    </message>
    <message>
        <source>An error occurred when Quorvel tried to connect to the internet. Please try again later.</source>
        <translation>Ett fel uppstod när Quorvel försökte ansluta till internet. Försök igen senare.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This build has no update service.</source>
        <translation>Den här versionen har ingen uppdateringstjänst.</translation>
    </message>
    <message>
        <source>This copy of Quorvel was built without the address of an update service, so it cannot look for updates.</source>
        <translation>Det här exemplaret av Quorvel byggdes utan adress till en uppdateringstjänst och kan därför inte söka efter uppdateringar.</translation>
    </message>
    <message>
        <source>The update service&apos;s address is not secure.</source>
        <translation>Uppdateringstjänstens adress är inte säker.</translation>
    </message>
    <message>
        <source>Quorvel asks its update service only over https, and &quot;%1&quot; is not such an address. Nothing was sent.</source>
        <translation>Quorvel frågar sin uppdateringstjänst bara via https, och &quot;%1&quot; är ingen sådan adress. Ingenting skickades.</translation>
    </message>
    <message>
        <source>Update available for %1</source>
        <translation>Uppdatering tillgänglig för %1</translation>
    </message>
    <message>
        <source>An update is available for your version of Quorvel.</source>
        <translation>Det finns en uppdatering för din version av Quorvel.</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Nyheter:</translation>
    </message>
    <message>
        <source>The new version: %1</source>
        <translation>Ny version: %1</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>Installerad version: %1</translation>
    </message>
    <message>
        <source>Do you want to download the newest version?</source>
        <translation>Vill du ladda ned den senaste versionen?</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Ladda ned...</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Nedladdningssidan kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Please visit %1 in your web browser.</source>
        <translation>Besök %1 i din webbläsare.</translation>
    </message>
    <message>
        <source>No updates found.</source>
        <translation>Inga uppdateringar hittades.</translation>
    </message>
    <message>
        <source>No updates where found for Quorvel. Please check again later.</source>
        <translation>Inga uppdateringar hittades för Quorvel. Sök igen senare.</translation>
    </message>
    <message>
        <source>The update service sent an answer Quorvel cannot use.</source>
        <translation>Uppdateringstjänsten skickade ett svar som Quorvel inte kan använda.</translation>
    </message>
    <message>
        <source>Its download address is not a web address. Please try again later.</source>
        <translation>Dess nedladdningsadress är ingen webbadress. Försök igen senare.</translation>
    </message>
</context>
<context>
    <name>worktime</name>
    <message>
        <source>Balance: %1 · Today so far: %2 h · Vacation left: 1 day</source>
        <translation>Saldo: %1 · Hittills i dag: %2 h · Semester kvar: 1 dag</translation>
    </message>
    <message>
        <source>Balance: %1 · Today so far: %2 h · Vacation left: %3 days</source>
        <translation>Saldo: %1 · Hittills i dag: %2 h · Semester kvar: %3 dagar</translation>
    </message>
    <message>
        <source>Balance: %1 · Vacation left: 1 day</source>
        <translation>Saldo: %1 · Semester kvar: 1 dag</translation>
    </message>
    <message>
        <source>Balance: %1 · Vacation left: %2 days</source>
        <translation>Saldo: %1 · Semester kvar: %2 dagar</translation>
    </message>
</context>
</TS>
