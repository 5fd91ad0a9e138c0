<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AbsencesDialog</name>
    <message>
        <source>Absences of %1</source>
        <translation>Poissaolot: %1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>Absence</source>
        <translation>Poissaolo</translation>
    </message>
    <message>
        <source>Half day</source>
        <translation>Puoli päivää</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Alkupäivä</translation>
    </message>
    <message>
        <source>Through</source>
        <translation>Loppupäivä</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Laji</translation>
    </message>
    <message>
        <source>Days the contract asks no work of are left out.</source>
        <translation>Päivät, joille sopimus ei määrää työtä, jätetään pois.</translation>
    </message>
</context>
<context>
    <name>AccountCommands</name>
    <message>
        <source>Type your old password:</source>
        <translation>Kirjoita vanha salasanasi:</translation>
    </message>
    <message>
        <source>Type your new password:</source>
        <translation>Kirjoita uusi salasanasi:</translation>
    </message>
    <message>
        <source>Retype your new password to confirm:</source>
        <translation>Vahvista kirjoittamalla uusi salasana uudelleen:</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Väärä salasana.</translation>
    </message>
    <message>
        <source>The typed password did not match the old password.</source>
        <translation>Kirjoitettu salasana ei vastannut vanhaa salasanaa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The passwords are not identical.</source>
        <translation>Salasanat eivät ole samat.</translation>
    </message>
    <message>
        <source>The new passwords did not match.</source>
        <translation>Uudet salasanat eivät täsmänneet.</translation>
    </message>
    <message>
        <source>Password changed!</source>
        <translation>Salasana vaihdettu!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new time period?</source>
        <translation>Haluatko varmasti aloittaa uuden jakson?</translation>
    </message>
    <message>
        <source>Doing this will remove all current entries in the table. Make sure you have printed the time sheet first.</source>
        <translation>Tämä poistaa taulukosta kaikki nykyiset kirjaukset. Varmista, että olet ensin tulostanut tuntilistan.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Working time of %1</source>
        <translation>Työaika: %1</translation>
    </message>
    <message>
        <source>Target hours</source>
        <translation>Tavoitetunnit</translation>
    </message>
    <message>
        <source>Valid from</source>
        <translation>Voimassa alkaen</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Viikko</translation>
    </message>
    <message>
        <source>40 h, Monday to Friday</source>
        <translation>40 h, ma–pe</translation>
    </message>
    <message>
        <source>Add contract</source>
        <translation>Lisää sopimus</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>A new contract starts on its own day; the days before it keep the contract they had.</source>
        <translation>Uusi sopimus alkaa omana päivänään; sitä edeltävät päivät säilyttävät aiemman sopimuksensa.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Työaikatili</translation>
    </message>
    <message>
        <source>The account starts on</source>
        <translation>Tilin alkupäivä</translation>
    </message>
    <message>
        <source>Without a day of its own the account starts with the first contract.</source>
        <translation>Ilman omaa alkupäivää tili alkaa ensimmäisestä sopimuksesta.</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Alkusaldo</translation>
    </message>
    <message>
        <source>Vacation days per year</source>
        <translation>Lomapäiviä vuodessa</translation>
    </message>
</context>
<context>
    <name>BackupsTab</name>
    <message>
        <source>Made</source>
        <translation>Tehty</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Varmuuskopioi nyt</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Palauta...</translation>
    </message>
    <message>
        <source>The data lies on the database server %1. Copies of it are made there, with the server&apos;s own backup tools; Quorvel keeps none of its own.</source>
        <translation>Tiedot ovat tietokantapalvelimella %1. Niistä otetaan kopiot siellä palvelimen omilla varmuuskopiotyökaluilla; Quorvel ei tee omia kopioita.</translation>
    </message>
    <message>
        <source>Copies of the data file are made before a new period, before an employee is deleted and before the file is upgraded. The newest %1 are kept in &quot;%2&quot;.</source>
        <translation>Datatiedostosta tehdään kopio ennen uutta jaksoa, ennen työntekijän poistamista ja ennen tiedoston päivittämistä. Uusimmat %1 kopiota säilytetään kansiossa &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The backup could not be made.</source>
        <translation>Varmuuskopiota ei voitu tehdä.</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Ilmoitus: %1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close every time registration window first.</source>
        <translation>Sulje ensin kaikki kirjausikkunat.</translation>
    </message>
    <message>
        <source>A backup can only be restored while no time registration window is open.</source>
        <translation>Varmuuskopion voi palauttaa vain, kun yksikään kirjausikkuna ei ole auki.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Restore the backup of %1?</source>
        <translation>Palautetaanko varmuuskopio, joka on tehty %1?</translation>
    </message>
    <message>
        <source>All data now in the file is replaced by the backup &quot;%1&quot;. A backup of the current data is made first.</source>
        <translation>Kaikki tiedostossa nyt olevat tiedot korvataan varmuuskopiolla &quot;%1&quot;. Nykyisistä tiedoista tehdään ensin varmuuskopio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The backup of %1 was restored.</source>
        <translation>Varmuuskopio, joka on tehty %1, palautettiin.</translation>
    </message>
    <message>
        <source>The data as it was before is kept as the backup &quot;%1&quot;.</source>
        <translation>Aiemmat tiedot säilytetään varmuuskopiona &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is no longer there.</source>
        <translation>Varmuuskopiota &quot;%1&quot; ei enää ole.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged or no Quorvel data file.</source>
        <translation>Varmuuskopio &quot;%1&quot; on vioittunut, tai se ei ole Quorvelin datatiedosto.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Mitään ei muutettu.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; has the layout of another Quorvel version.</source>
        <translation>Varmuuskopio &quot;%1&quot; on toisen Quorvel-version rakennetta.</translation>
    </message>
    <message>
        <source>Nothing was changed. To use it, close Quorvel and copy it over the data file by hand; Quorvel brings an older file up to date when it starts.</source>
        <translation>Mitään ei muutettu. Jos haluat käyttää sitä, sulje Quorvel ja kopioi se käsin datatiedoston päälle; Quorvel päivittää vanhemman tiedoston käynnistyessään.</translation>
    </message>
    <message>
        <source>Nothing was changed: the backup of the current data could not be made.</source>
        <translation>Mitään ei muutettu: nykyisistä tiedoista ei voitu tehdä varmuuskopiota.</translation>
    </message>
    <message>
        <source>The backup could not be put in place; the data file is unchanged.</source>
        <translation>Varmuuskopiota ei voitu palauttaa paikalleen; datatiedosto on ennallaan.</translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <source>The database server did not answer within %1 seconds.</source>
        <translation>Tietokantapalvelin ei vastannut %1 sekunnin kuluessa.</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>Employee:</source>
        <translation>Työntekijä:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Milloin</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Mitä</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Kirjaus</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (poistettu)</translation>
    </message>
    <message>
        <source>No employees.</source>
        <translation>Ei työntekijöitä.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Historiaa ei voitu lukea.</translation>
    </message>
    <message>
        <source>No changes recorded.</source>
        <translation>Muutoksia ei ole kirjattu.</translation>
    </message>
    <message>
        <source>1 change.</source>
        <translation>1 muutos.</translation>
    </message>
    <message>
        <source>%1 changes, newest first.</source>
        <translation>%1 muutosta, uusin ensin.</translation>
    </message>
</context>
<context>
    <name>HistoryWords</name>
    <message>
        <source>Administrator</source>
        <translation>Pääkäyttäjä</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Työntekijä</translation>
    </message>
    <message>
        <source>Clocked out</source>
        <translation>Leimattu ulos</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Muokattu</translation>
    </message>
    <message>
        <source>Deleted by a new period</source>
        <translation>Poistettu uuden jakson alkaessa</translation>
    </message>
    <message>
        <source>Deleted with the employee</source>
        <translation>Poistettu työntekijän mukana</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Muutettu</translation>
    </message>
    <message>
        <source>project %1</source>
        <translation>projekti %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>open</source>
        <translation>avoin</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Lähtö: %1</translation>
    </message>
    <message>
        <source>Break: %1</source>
        <translation>Tauko: %1</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Kommentti: %1</translation>
    </message>
    <message>
        <source>Projects: %1</source>
        <translation>Projektit: %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Tulo: %1</translation>
    </message>
</context>
<context>
    <name>HolidaysTab</name>
    <message>
        <source>Copy last year&apos;s dates</source>
        <translation>Kopioi viime vuoden päivät</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Vuosi:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Pyhäpäivä</translation>
    </message>
    <message>
        <source>Name of the holiday</source>
        <translation>Pyhäpäivän nimi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>You must input a name.</source>
        <translation>Nimi on annettava.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Poistetaanko?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Poistetaanko varmasti %1?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>%1 has no dates that %2 does not have already.</source>
        <translation>Vuodella %1 ei ole päiviä, joita vuodella %2 ei jo olisi.</translation>
    </message>
    <message>
        <source>Dates copied from %1: %2. Holidays whose date changes every year, such as Easter, need their new date.</source>
        <translation>Päiviä kopioitu vuodelta %1: %2. Vuosittain vaihtuville pyhäpäiville, kuten pääsiäiselle, on annettava uusi päivämäärä.</translation>
    </message>
    <message>
        <source>The holidays could not be saved.</source>
        <translation>Pyhäpäiviä ei voitu tallentaa.</translation>
    </message>
</context>
<context>
    <name>IdleGuard</name>
    <message>
        <source>This window closes in 1 second because no one is using it. Move the mouse or press a key to keep it open.</source>
        <translation>Tämä ikkuna sulkeutuu 1 sekunnin kuluttua, koska kukaan ei käytä sitä. Pidä ikkuna auki liikuttamalla hiirtä tai painamalla näppäintä.</translation>
    </message>
    <message>
        <source>This window closes in %1 seconds because no one is using it. Move the mouse or press a key to keep it open.</source>
        <translation>Tämä ikkuna sulkeutuu %1 sekunnin kuluttua, koska kukaan ei käytä sitä. Pidä ikkuna auki liikuttamalla hiirtä tai painamalla näppäintä.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Valitse kaikki</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ikkuna</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Sulje ikkuna</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Asetukset...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Tietoja Quorvelista</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Quorvel &amp;Quick Start...</source>
        <translation>Quorvel-pika&amp;opas...</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>Tarkista &amp;päivitykset...</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>T&amp;oiminnot</translation>
    </message>
    <message>
        <source>Clock &amp;In</source>
        <translation>Leimaa &amp;sisään</translation>
    </message>
    <message>
        <source>Clock &amp;Out</source>
        <translation>Leimaa &amp;ulos</translation>
    </message>
    <message>
        <source>Create timesheet</source>
        <translation>Luo tuntilista</translation>
    </message>
    <message>
        <source>Export list as CSV...</source>
        <translation>Vie lista CSV-tiedostona...</translation>
    </message>
    <message>
        <source>Show my report...</source>
        <translation>Näytä oma raportti...</translation>
    </message>
    <message>
        <source>Monthly statement...</source>
        <translation>Kuukausiote...</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Vaihda salasana</translation>
    </message>
    <message>
        <source>New Period</source>
        <translation>Uusi jakso</translation>
    </message>
</context>
<context>
    <name>OfficePage</name>
    <message>
        <source>Shared computer</source>
        <translation>Yhteiskäyttö</translation>
    </message>
    <message>
        <source>Payroll export</source>
        <translation>Palkka-aineisto</translation>
    </message>
    <message>
        <source>Edit history</source>
        <translation>Muutoshistoria</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Varmuuskopiot</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raportit</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Pyhäpäivät</translation>
    </message>
</context>
<context>
    <name>OfficeSettingsTab</name>
    <message>
        <source> hours</source>
        <translation> h</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> min</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ei koskaan</translation>
    </message>
    <message>
        <source>Point out entries whose break is shorter than the law asks</source>
        <translation>Merkitse kirjaukset, joiden tauko on lakisääteistä lyhyempi</translation>
    </message>
    <message>
        <source>Worked more than</source>
        <translation>Työaika yli</translation>
    </message>
    <message>
        <source>Shortest break</source>
        <translation>Lyhin tauko</translation>
    </message>
    <message>
        <source>Point out at login an entry open longer than</source>
        <translation>Huomauta kirjautuessa kirjauksesta, joka on ollut auki yli</translation>
    </message>
    <message>
        <source>Close an untouched time registration window after</source>
        <translation>Sulje käyttämätön kirjausikkuna, kun on kulunut</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>Asetusta ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Järjestelmän kieli</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Kieli:</translation>
    </message>
</context>
<context>
    <name>PayrollExportTab</name>
    <message>
        <source>Saves every employee&apos;s entries whose clock-in falls between the two dates, both included, as a CSV file, and each employee&apos;s totals in a second file beside it whose name ends in &quot;-summary&quot;.</source>
        <translation>Tallentaa CSV-tiedostoon kaikkien työntekijöiden kirjaukset, joiden sisäänleimaus osuu näiden päivämäärien väliin (molemmat mukaan lukien), sekä kunkin työntekijän summat sen viereen toiseen tiedostoon, jonka nimi päättyy &quot;-summary&quot;.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Vie...</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Alku:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Loppu:</translation>
    </message>
    <message>
        <source>The start date lies after the end date.</source>
        <translation>Alkupäivä on loppupäivän jälkeen.</translation>
    </message>
    <message>
        <source>Choose a start date on or before the end date.</source>
        <translation>Valitse alkupäivä, joka on sama kuin loppupäivä tai sitä aiempi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the payroll export.</source>
        <translation>Valitse, mihin palkka-aineisto tallennetaan.</translation>
    </message>
    <message>
        <source>The payroll export was not saved.</source>
        <translation>Palkka-aineistoa ei tallennettu.</translation>
    </message>
    <message>
        <source>The payroll export is saved.</source>
        <translation>Palkka-aineisto on tallennettu.</translation>
    </message>
    <message>
        <source>Entries: %1
Totals: %2</source>
        <translation>Kirjaukset: %1
Summat: %2</translation>
    </message>
</context>
<context>
    <name>ProjectsGroup</name>
    <message>
        <source>Manage projects</source>
        <translation>Projektien hallinta</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektin nimi</translation>
    </message>
    <message>
        <source>Project description</source>
        <translation>Projektin kuvaus</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>You must at least specify a name for the project.</source>
        <translation>Projektille on annettava vähintään nimi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Poistetaanko?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Poistetaanko varmasti &quot;%1&quot;?</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
</context>
<context>
    <name>Quorvel</name>
    <message>
        <source>Waiting for the data file &quot;%1&quot;:
another program is using it.</source>
        <translation>Odotetaan datatiedostoa &quot;%1&quot;:
toinen ohjelma käyttää sitä.</translation>
    </message>
    <message>
        <source>Quorvel could not remove what an interrupted backup, restore or first start left behind:

%1

These files hold nothing you need. Delete them while Quorvel is closed to free their space.</source>
        <translation>Quorvel ei voinut poistaa keskeytyneen varmuuskopioinnin, palautuksen tai ensimmäisen käynnistyksen jälkiä:

%1

Näissä tiedostoissa ei ole mitään tarpeellista. Vapauta niiden viemä tila poistamalla ne, kun Quorvel on suljettu.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Another program is using the data file &quot;%1&quot;.</source>
        <translation>Toinen ohjelma käyttää datatiedostoa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Close the other program (or the other copy of Quorvel) and choose Retry, or choose Quit.</source>
        <translation>Sulje toinen ohjelma (tai Quorvelin toinen kopio) ja valitse Yritä uudelleen, tai valitse Lopeta.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Quorvel data file and was left unchanged.

SQLite reports: %2 (%3)

Quorvel starts without data. Move the file away to start with a new one.</source>
        <translation>Tiedosto &quot;%1&quot; ei ole Quorvelin datatiedosto, eikä sitä muutettu.

SQLite ilmoittaa: %2 (%3)

Quorvel käynnistyy ilman tietoja. Jos haluat aloittaa uudella tiedostolla, siirrä tiedosto muualle.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is damaged. Quorvel shows what can still be read and saves nothing to the file.

Restore a backup on the Backups tab of the settings&apos; Office page, or keep a copy of the file and have it repaired.</source>
        <translation>Datatiedosto &quot;%1&quot; on vioittunut. Quorvel näyttää sen, mikä vielä voidaan lukea, eikä tallenna tiedostoon mitään.

Palauta varmuuskopio asetusten Toimisto-sivun Varmuuskopiot-välilehdellä, tai ota tiedostosta kopio ja korjauta se.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be read.

%2

SQLite reports: %3 (%4)</source>
        <translation>Datatiedostoa &quot;%1&quot; ei voi lukea.

%2

SQLite ilmoittaa: %3 (%4)</translation>
    </message>
    <message>
        <source>The reason is not known.</source>
        <translation>Syy ei ole tiedossa.</translation>
    </message>
    <message>
        <source>The data file could not be upgraded to the newest version.</source>
        <translation>Datatiedostoa ei voitu päivittää uusimpaan versioon.</translation>
    </message>
    <message>
        <source>Start Quorvel again to try once more. If it fails again, restore the backup made before the upgrade on the Backups tab of the settings&apos; Office page.</source>
        <translation>Yritä vielä kerran käynnistämällä Quorvel uudelleen. Jos se epäonnistuu taas, palauta ennen päivitystä tehty varmuuskopio asetusten Toimisto-sivun Varmuuskopiot-välilehdellä.</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Ilmoitus: %1 (%2)</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be created: the folder &quot;%2&quot; cannot be made or written to.

Quorvel starts without data and saves nothing. Make sure the folder can be created and written to, then start Quorvel again.</source>
        <translation>Datatiedostoa &quot;%1&quot; ei voi luoda: kansiota &quot;%2&quot; ei voi luoda, tai siihen ei voi kirjoittaa.

Quorvel käynnistyy ilman tietoja eikä tallenna mitään. Varmista, että kansion voi luoda ja siihen voi kirjoittaa, ja käynnistä Quorvel sitten uudelleen.</translation>
    </message>
    <message>
        <source>New Quorvel File created successfully!</source>
        <translation>Uusi Quorvel-tiedosto on luotu!</translation>
    </message>
    <message>
        <source>Database updated to newest version.</source>
        <translation>Tietokanta on päivitetty uusimpaan versioon.</translation>
    </message>
    <message>
        <source>Quorvel cannot start without its data.</source>
        <translation>Quorvel ei voi käynnistyä ilman tietojaan.</translation>
    </message>
    <message>
        <source>It holds tables of another application: %1.</source>
        <translation>Siinä on toisen sovelluksen tauluja: %1.</translation>
    </message>
    <message>
        <source>The server reports: %1</source>
        <translation>Palvelin ilmoittaa: %1</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; does not hold Quorvel&apos;s tables and was left unchanged.

%2

Quorvel starts without data. Point Quorvel at an empty database or at one of its own.</source>
        <translation>Tietokannassa &quot;%1&quot; ei ole Quorvelin tauluja, eikä sitä muutettu.

%2

Quorvel käynnistyy ilman tietoja. Ohjaa Quorvel tyhjään tietokantaan tai sen omaan tietokantaan.</translation>
    </message>
    <message>
        <source>Make sure the server is running and this computer can reach it, then choose Retry, or choose Quit.</source>
        <translation>Varmista, että palvelin on käynnissä ja että tältä tietokoneelta saadaan siihen yhteys. Valitse sitten Yritä uudelleen, tai valitse Lopeta.</translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached.</source>
        <translation>Tietokantapalvelimeen %1 ei saada yhteyttä.</translation>
    </message>
    <message>
        <source>Error creating file: %1</source>
        <translation>Virhe tiedoston luonnissa: %1</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Shows where the hours went: per project, employee, week or day, as a table and a bar chart, to look at, print or bill.</source>
        <translation>Näyttää, mihin tunnit kuluivat: projekteittain, työntekijöittäin, viikoittain tai päivittäin, taulukkona ja pylväskaaviona tarkasteltavaksi, tulostettavaksi tai laskutettavaksi.</translation>
    </message>
    <message>
        <source>Show report...</source>
        <translation>Näytä raportti...</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General settings</source>
        <translation>Yleiset asetukset</translation>
    </message>
    <message>
        <source>Select how to round hours:</source>
        <translation>Tuntien pyöristys:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Default break lenght:</source>
        <translation>Oletustauon pituus:</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>minuuttia.</translation>
    </message>
    <message>
        <source>User Edit</source>
        <translation>Käyttäjien muokkaus</translation>
    </message>
    <message>
        <source>Change admin password</source>
        <translation>Vaihda pääkäyttäjän salasana</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Tunti</translation>
    </message>
    <message>
        <source>Half hour</source>
        <translation>Puoli tuntia</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Vartti</translation>
    </message>
    <message>
        <source>Fifth of an hour</source>
        <translation>12 min</translation>
    </message>
    <message>
        <source>Tenth of an hour</source>
        <translation>6 min</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>Asetusta ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Allows the users to edit the in and
out time after they have clocked out.</source>
        <translation>Käyttäjät voivat muokata sisään- ja
ulosleimausaikoja ulosleimauksen jälkeen.</translation>
    </message>
</context>
<context>
    <name>SettingsToolbar</name>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Toimisto</translation>
    </message>
</context>
<context>
    <name>StatementDialog</name>
    <message>
        <source>Print...</source>
        <translation>Tulosta...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Tallenna PDF:nä...</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Kuukausi:</translation>
    </message>
</context>
<context>
    <name>StoreAddress</name>
    <message>
        <source>The database address &quot;%1&quot; is not of the form postgresql://user@host:port/database.</source>
        <translation>Tietokannan osoite &quot;%1&quot; ei ole muotoa postgresql://user@host:port/database.</translation>
    </message>
    <message>
        <source>The database address must not hold a password. Keep it in the file ~/.pgpass or in the variable PGPASSWORD instead.</source>
        <translation>Tietokannan osoitteessa ei saa olla salasanaa. Pidä salasana sen sijaan tiedostossa ~/.pgpass tai muuttujassa PGPASSWORD.</translation>
    </message>
    <message>
        <source>The certificate path in the database address may not hold blanks, quotes, backslashes or semicolons.</source>
        <translation>Tietokannan osoitteen varmennepolussa ei saa olla välilyöntejä, lainausmerkkejä, kenoviivoja eikä puolipisteitä.</translation>
    </message>
    <message>
        <source>The database address &quot;%1&quot; names no server or no database.</source>
        <translation>Tietokannan osoitteesta &quot;%1&quot; puuttuu palvelin tai tietokanta.</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be read.</source>
        <translation>Asetustiedostoa &quot;%1&quot; ei voi lukea.</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names no database address. It needs the line address=postgresql://user@host:port/database under [database].</source>
        <translation>Asetustiedostossa &quot;%1&quot; ei ole tietokannan osoitetta. Siihen tarvitaan osion [database] alle rivi address=postgresql://user@host:port/database.</translation>
    </message>
    <message>
        <source>In the configuration file &quot;%1&quot;: %2</source>
        <translation>Asetustiedostossa &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TimeEntriesModel</name>
    <message>
        <source>In</source>
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Lähtö</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Tunnit</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Nro</translation>
    </message>
    <message>
        <source>Projects and comments</source>
        <translation>Projektit ja kommentit</translation>
    </message>
</context>
<context>
    <name>TimesheetOutput</name>
    <message>
        <source>The time sheet is currently empty.</source>
        <translation>Tuntilista on tyhjä.</translation>
    </message>
    <message>
        <source>Cannot continue before you have something to print or save.</source>
        <translation>Et voi jatkaa, ennen kuin on jotain tulostettavaa tai tallennettavaa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot print or save when you are clocked in.</source>
        <translation>Tulostaminen ja tallentaminen eivät onnistu, kun olet leimannut sisään.</translation>
    </message>
    <message>
        <source>You have not clocked out yet. You have to clock out before you continue.</source>
        <translation>Et ole vielä leimannut ulos. Leimaa ulos ennen kuin jatkat.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tulosta...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Tallenna...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Tallenna PDF:nä...</translation>
    </message>
    <message>
        <source>Do you want to print or save the time sheet?</source>
        <translation>Haluatko tulostaa vai tallentaa tuntilistan?</translation>
    </message>
    <message>
        <source>It is recommended that you do both. Always save or print a local copy for yourself.</source>
        <translation>Molempien tekeminen on suositeltavaa. Tallenna tai tulosta aina itsellesi oma kopio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation>Tapahtui virhe!</translation>
    </message>
    <message>
        <source>Your file were not exported.</source>
        <translation>Tiedostoa ei viety.</translation>
    </message>
    <message>
        <source>The time sheet could not be prepared for printing.</source>
        <translation>Tuntilistaa ei voitu valmistella tulostusta varten.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Tiedoston &quot;%1&quot; kirjoittaminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>Choose where to save your timesheet.</source>
        <translation>Valitse, mihin tuntilista tallennetaan.</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-tiedosto (*.html)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-tiedosto (*.pdf)</translation>
    </message>
    <message>
        <source>Timesheet.html</source>
        <extracomment>The file name offered when saving a time sheet.</extracomment>
        <translation>Tuntilista.html</translation>
    </message>
    <message>
        <source>Timesheet.pdf</source>
        <extracomment>The file name offered when saving a time sheet as PDF.</extracomment>
        <translation>Tuntilista.pdf</translation>
    </message>
</context>
<context>
    <name>TimestampToolbar</name>
    <message>
        <source>Timesheet</source>
        <translation>Tuntilista</translation>
    </message>
    <message>
        <source>Create a time card for printing</source>
        <translation>Luo tulostettava tuntilista</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Sulje ikkuna</translation>
    </message>
    <message>
        <source>Start new period</source>
        <translation>Aloita uusi jakso</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Vaihda salasana</translation>
    </message>
    <message>
        <source>Export list as CSV...</source>
        <translation>Vie lista CSV-tiedostona...</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Loading users...</source>
        <translation>Ladataan käyttäjiä...</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Nro</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Koko nimi</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Henkilötunnus</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Koko nimi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Show active users</source>
        <translation>Näytä paikalla olevat</translation>
    </message>
    <message>
        <source>Show timetable</source>
        <translation>Näytä kirjaukset</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>You must input a name.</source>
        <translation>Nimi on annettava.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Poistetaanko?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Show all users</source>
        <translation>Näytä kaikki käyttäjät</translation>
    </message>
    <message numerus="yes">
        <source>Showing all users (%n users)</source>
        <translation>
            <numerusform>Näytetään kaikki käyttäjät (%n käyttäjä)</numerusform>
            <numerusform>Näytetään kaikki käyttäjät (%n käyttäjää)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing users currently clocked in (%n users)</source>
        <translation>
            <numerusform>Näytetään paikalla olevat käyttäjät (%n käyttäjä)</numerusform>
            <numerusform>Näytetään paikalla olevat käyttäjät (%n käyttäjää)</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Poistetaanko varmasti %1?</translation>
    </message>
</context>
<context>
    <name>WorktimeMenu</name>
    <message>
        <source>Working time...</source>
        <translation>Työaika...</translation>
    </message>
    <message>
        <source>Absences...</source>
        <translation>Poissaolot...</translation>
    </message>
    <message>
        <source>Monthly statement...</source>
        <translation>Kuukausiote...</translation>
    </message>
    <message>
        <source>Monthly statements of all employees...</source>
        <translation>Kaikkien työntekijöiden kuukausiotteet...</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tili</translation>
    </message>
    <message>
        <source>Working time, absences and statements</source>
        <translation>Työaika, poissaolot ja kuukausiotteet</translation>
    </message>
    <message>
        <source>Monthly statement of %1</source>
        <translation>Kuukausiote: %1</translation>
    </message>
    <message>
        <source>Monthly statements of all employees</source>
        <translation>Kaikkien työntekijöiden kuukausiotteet</translation>
    </message>
</context>
<context>
    <name>aboutText</name>
    <message>
        <source>Icons by Oxygen Icons.</source>
        <translation>Kuvakkeet: Oxygen Icons.</translation>
    </message>
    <message>
        <source>Using technology by SQLite.</source>
        <translation>Käyttää SQLite-tekniikkaa.</translation>
    </message>
    <message>
        <source>Time tracking software for macOS.</source>
        <translation>Työajanseurantaohjelma macOS:lle.</translation>
    </message>
    <message>
        <source>Time tracking software for Linux.</source>
        <translation>Työajanseurantaohjelma Linuxille.</translation>
    </message>
    <message>
        <source>Time tracking software for Windows.</source>
        <translation>Työajanseurantaohjelma Windowsille.</translation>
    </message>
    <message>
        <source>Time tracking software.</source>
        <translation>Työajanseurantaohjelma.</translation>
    </message>
    <message>
        <source>Version %1%2.</source>
        <extracomment>%1 is the version number, %2 the release stage in parentheses or nothing.</extracomment>
        <translation>Versio %1%2.</translation>
    </message>
    <message>
        <source>Database version: %1</source>
        <translation>Tietokannan versio: %1</translation>
    </message>
    <message>
        <source>Written by the Quorvel developers.</source>
        <translation>Tekijät: Quorvelin kehittäjät.</translation>
    </message>
    <message>
        <source>Free time tracking for small workplaces.</source>
        <translation>Vapaa työajanseuranta pienille työpaikoille.</translation>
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
        <translation>Loma</translation>
    </message>
    <message>
        <source>Sick</source>
        <translation>Sairaus</translation>
    </message>
    <message>
        <source>Other paid leave</source>
        <translation>Muu palkallinen vapaa</translation>
    </message>
    <message>
        <source>Unpaid leave</source>
        <translation>Palkaton vapaa</translation>
    </message>
    <message>
        <source>%1 (half day)</source>
        <translation>%1 (puoli päivää)</translation>
    </message>
</context>
<context>
    <name>adminPasswordPrompt</name>
    <message>
        <source>Type your old password:</source>
        <translation>Kirjoita vanha salasanasi:</translation>
    </message>
    <message>
        <source>Type your new password:</source>
        <translation>Kirjoita uusi salasanasi:</translation>
    </message>
    <message>
        <source>Retype your new password to confirm:</source>
        <translation>Vahvista kirjoittamalla uusi salasana uudelleen:</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Väärä salasana.</translation>
    </message>
    <message>
        <source>The typed password did not match the old password.</source>
        <translation>Kirjoitettu salasana ei vastannut vanhaa salasanaa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The administrator password is missing from the data file.</source>
        <translation>Pääkäyttäjän salasana puuttuu datatiedostosta.</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>Salasanaa ei vaihdettu.</translation>
    </message>
    <message>
        <source>The administrator password could not be read.</source>
        <translation>Pääkäyttäjän salasanaa ei voitu lukea.</translation>
    </message>
    <message>
        <source>The passwords are not identical.</source>
        <translation>Salasanat eivät ole samat.</translation>
    </message>
    <message>
        <source>The new passwords did not match.</source>
        <translation>Uudet salasanat eivät täsmänneet.</translation>
    </message>
    <message>
        <source>Password changed!</source>
        <translation>Salasana vaihdettu!</translation>
    </message>
    <message>
        <source>The admin password is still the one every new data file starts with. Please choose a new one:</source>
        <translation>Pääkäyttäjän salasana on yhä sama, jolla jokainen uusi datatiedosto alkaa. Valitse uusi salasana:</translation>
    </message>
</context>
<context>
    <name>backups</name>
    <message>
        <source>no free name for the copy</source>
        <translation>kopiolle ei ole vapaata nimeä</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>kansiota ei voi luoda</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Levy on täynnä. Vapauta tilaa ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Quorvel cannot create or write the backup folder &quot;%1&quot;. Check the folder&apos;s permissions and free space.</source>
        <translation>Quorvel ei voi luoda varmuuskopiokansiota &quot;%1&quot; tai kirjoittaa siihen. Tarkista kansion käyttöoikeudet ja vapaa tila.</translation>
    </message>
    <message>
        <source>Another program is using the data file. Try again in a moment.</source>
        <translation>Toinen ohjelma käyttää datatiedostoa. Yritä hetken kuluttua uudelleen.</translation>
    </message>
    <message>
        <source>The disk could not read or write. Try again; if it fails again, check the disk.</source>
        <translation>Levyn lukeminen tai kirjoittaminen epäonnistui. Yritä uudelleen; jos se epäonnistuu taas, tarkista levy.</translation>
    </message>
    <message>
        <source>The data file is damaged, so no sound copy of it can be made.</source>
        <translation>Datatiedosto on vioittunut, joten siitä ei voi tehdä eheää kopiota.</translation>
    </message>
    <message>
        <source>The copy could not be written to &quot;%1&quot;.</source>
        <translation>Kopiota ei voitu kirjoittaa kohteeseen &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>breakRules</name>
    <message>
        <source>The break is shorter than the rule: more than %1 h of work need a break of at least %2 min.</source>
        <translation>Tauko on sääntöä lyhyempi: kun työaika on yli %1 h, tauon on oltava vähintään %2 min.</translation>
    </message>
</context>
<context>
    <name>changeDialog</name>
    <message>
        <source>Change settings</source>
        <translation>Muokkaa kirjausta</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projektit:</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Tauko:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out:</source>
        <translation>Lähtö:</translation>
    </message>
    <message>
        <source>The clock-out is before the clock-in!</source>
        <translation>Ulosleimaus on ennen sisäänleimausta!</translation>
    </message>
    <message>
        <source>You clocked in on %1 at %2. A shift that ended after midnight ends on the next day: choose that day as well as the time.</source>
        <translation>Leimasit sisään %1 klo %2. Keskiyön jälkeen päättynyt vuoro päättyy seuraavana päivänä: valitse kellonajan lisäksi myös se päivä.</translation>
    </message>
    <message>
        <source>The clock-out is later than now!</source>
        <translation>Ulosleimausaika on tulevaisuudessa!</translation>
    </message>
    <message>
        <source>Choose the day and time you left, at the latest now.</source>
        <translation>Valitse lähtöpäivä ja -aika; myöhäisin sallittu on nykyhetki.</translation>
    </message>
    <message>
        <source>Break out of range!</source>
        <translation>Tauko ei ole sallituissa rajoissa!</translation>
    </message>
    <message>
        <source>The break should be a whole number of minutes from 0 to %1 (%2 hours).</source>
        <translation>Tauon on oltava kokonainen minuuttimäärä väliltä 0–%1 (%2 h).</translation>
    </message>
    <message>
        <source>Time format error!</source>
        <translation>Ajan muoto on virheellinen!</translation>
    </message>
    <message>
        <source>The time should be formatted like this: HH:MM</source>
        <translation>Anna aika tässä muodossa: HH:MM</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Tulo: %1</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Lähtö: %1</translation>
    </message>
</context>
<context>
    <name>commandLine</name>
    <message>
        <source>Usage: quorvel --copy-data FROM TO
FROM and TO are each a data file&apos;s path or an address postgresql://user@host:port/database (the password is taken from ~/.pgpass or PGPASSWORD). TO must be a new file or an empty database.
</source>
        <translation>Käyttö: quorvel --copy-data FROM TO
FROM ja TO ovat kumpikin datatiedoston polku tai osoite postgresql://user@host:port/database (salasana otetaan tiedostosta ~/.pgpass tai muuttujasta PGPASSWORD). Kohteen TO on oltava uusi tiedosto tai tyhjä tietokanta.
</translation>
    </message>
    <message>
        <source>Nothing was copied. %1
</source>
        <translation>Mitään ei kopioitu. %1
</translation>
    </message>
    <message>
        <source>Copied %1 to %2.
</source>
        <translation>%1 kopioitiin kohteeseen %2.
</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>riviä</translation>
    </message>
    <message>
        <source>not in the source; made empty</source>
        <translation>ei lähteessä; luotu tyhjänä</translation>
    </message>
    <message>
        <source>Verified: the row count and checksum of every table are the same in both.
</source>
        <translation>Tarkistettu: jokaisen taulun rivimäärä ja tarkistussumma ovat samat molemmissa.
</translation>
    </message>
    <message>
        <source>Unknown argument: %1</source>
        <translation>Tuntematon argumentti: %1</translation>
    </message>
</context>
<context>
    <name>commandLine::Options</name>
    <message>
        <source>Shows this help and quits.</source>
        <translation>Näyttää tämän ohjeen ja lopettaa.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and quits.</source>
        <translation>Näyttää ohjelman version ja lopettaa.</translation>
    </message>
    <message>
        <source>Copies every table from FROM to TO and verifies the copy; opens no window. FROM and TO are each a data file&apos;s path or an address postgresql://user@host:port/database. TO must be a new file or an empty database. Exit status: 0 for a verified copy, 1 when nothing was copied, 2 for wrong arguments.</source>
        <translation>Kopioi kaikki taulut kohteesta FROM kohteeseen TO ja tarkistaa kopion; ei avaa ikkunaa. FROM ja TO ovat kumpikin datatiedoston polku tai osoite postgresql://user@host:port/database. Kohteen TO on oltava uusi tiedosto tai tyhjä tietokanta. Paluuarvo: 0, kun kopio on tarkistettu, 1, kun mitään ei kopioitu, 2, kun argumentit ovat virheelliset.</translation>
    </message>
    <message>
        <source>A time clock for small workplaces.</source>
        <translation>Työajanseuranta pienille työpaikoille.</translation>
    </message>
    <message>
        <source>Usage: quorvel [options]
       quorvel --copy-data FROM TO</source>
        <translation>Käyttö: quorvel [valitsimet]
        quorvel --copy-data FROM TO</translation>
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
        <translation>Ympäristömuuttujat:
  QUORVEL_DATABASE           Toimiston palvelin, postgresql://user@host:port/database;
                             ohittaa tiedoston ~/.config/quorvel/quorvel.conf. Salasana
                             otetaan tiedostosta ~/.pgpass tai muuttujasta PGPASSWORD.
  QUORVEL_SELFCHECK=1        Tarkistaa asennuksen: etsii ohjelman tarvitsemat tiedostot,
                             nimeää puuttuvat ja lopettaa (paluuarvo 0 tai 1).
  QUORVEL_UPDATE_URL         Päivityspalvelun osoite sisäänrakennetun sijaan.
  QUORVEL_UPDATE_CREDENTIAL  Päivityspalvelun tunnistetiedot, käyttäjä:salasana.
  QUORVEL_UPDATE_TIMEOUT_MS  Kuinka kauan päivitystarkistus odottaa, millisekunteina.
</translation>
    </message>
</context>
<context>
    <name>copyData</name>
    <message>
        <source>The data file &quot;%1&quot; does not exist or is empty.</source>
        <translation>Datatiedostoa &quot;%1&quot; ei ole, tai se on tyhjä.</translation>
    </message>
    <message>
        <source>%1 does not hold Quorvel&apos;s data: %2</source>
        <translation>%1 ei sisällä Quorvelin tietoja: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and must be repaired first: %2</source>
        <translation>%1 on vioittunut, ja se on ensin korjattava: %2</translation>
    </message>
    <message>
        <source>Another program is writing to %1; try again when it has finished.</source>
        <translation>%1 on toisen ohjelman kirjoitettavana; yritä uudelleen, kun se on valmis.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ei ole luettavissa: %2</translation>
    </message>
    <message>
        <source>%1 has Quorvel&apos;s first layout, which names no revision; only revision &quot;%2&quot; is copied. Open it with this version of Quorvel first, which brings it up to date, then copy it.</source>
        <translation>%1 on Quorvelin ensimmäistä rakennetta, jossa ei ole rakenneversiota; vain rakenneversio &quot;%2&quot; kopioidaan. Avaa se ensin tällä Quorvel-versiolla, joka päivittää sen, ja kopioi se sitten.</translation>
    </message>
    <message>
        <source>%1 has the older layout revision &quot;1&quot;; only revision &quot;%2&quot; is copied. Open it with this version of Quorvel first, which brings it up to date, then copy it.</source>
        <translation>%1 on vanhempaa rakenneversiota &quot;1&quot;; vain rakenneversio &quot;%2&quot; kopioidaan. Avaa se ensin tällä Quorvel-versiolla, joka päivittää sen, ja kopioi se sitten.</translation>
    </message>
    <message>
        <source>%1 has the layout revision &quot;%2&quot;, which this version of Quorvel does not know: it was written by a newer version of Quorvel or by another program. Only revision &quot;%3&quot; is copied; copy it with the program that wrote it.</source>
        <translation>%1 on rakenneversiota &quot;%2&quot;, jota tämä Quorvel-versio ei tunne: sen on kirjoittanut uudempi Quorvel-versio tai jokin muu ohjelma. Vain rakenneversio &quot;%3&quot; kopioidaan; kopioi se ohjelmalla, joka sen kirjoitti.</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>taulu %1 puuttuu</translation>
    </message>
    <message>
        <source>%1 cannot be copied: %2</source>
        <translation>%1 ei ole kopioitavissa: %2</translation>
    </message>
    <message>
        <source>%1 is not empty</source>
        <translation>%1 ei ole tyhjä</translation>
    </message>
    <message>
        <source>it holds tables of another layout</source>
        <translation>siinä on toisen rakenteen tauluja</translation>
    </message>
    <message>
        <source>it holds the table %1</source>
        <translation>siinä on taulu %1</translation>
    </message>
    <message>
        <source>the table %1 holds rows</source>
        <translation>taulussa %1 on rivejä</translation>
    </message>
    <message>
        <source>the table %1 holds %2 rows instead of %3</source>
        <translation>taulun %1 rivimäärä on %2 eikä %3</translation>
    </message>
    <message>
        <source>the table %1, row %2, column %3 reads back differently from what was written</source>
        <translation>taulu %1, rivi %2, sarake %3: luettu arvo eroaa kirjoitetusta</translation>
    </message>
    <message>
        <source>the checksums of the table %1 differ</source>
        <translation>taulun %1 tarkistussummat eroavat</translation>
    </message>
    <message>
        <source>the next id of the table %1 was not set</source>
        <translation>taulun %1 seuraavaa tunnistetta ei asetettu</translation>
    </message>
    <message>
        <source>the table %1 could not be written: %2</source>
        <translation>taulua %1 ei voitu kirjoittaa: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 ei ole tavoitettavissa: %2</translation>
    </message>
    <message>
        <source>No file can be made in the folder &quot;%1&quot;.</source>
        <translation>Kansioon &quot;%1&quot; ei voi luoda tiedostoa.</translation>
    </message>
    <message>
        <source>%1 appeared meanwhile and was left as it is.</source>
        <translation>%1 ilmestyi sillä välin, ja se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>A data file&apos;s path is empty.</source>
        <translation>Datatiedoston polku on tyhjä.</translation>
    </message>
    <message>
        <source>The source and the target are the same.</source>
        <translation>Lähde ja kohde ovat samat.</translation>
    </message>
    <message>
        <source>%1 already exists. Copy only to a new file or an empty database.</source>
        <translation>%1 on jo olemassa. Kopioi vain uuteen tiedostoon tai tyhjään tietokantaan.</translation>
    </message>
</context>
<context>
    <name>copyData::Store</name>
    <message>
        <source>the database %1</source>
        <translation>tietokanta %1</translation>
    </message>
    <message>
        <source>the data file &quot;%1&quot;</source>
        <translation>datatiedosto &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>copyTables</name>
    <message>
        <source>binary data</source>
        <translation>binääridataa</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>taulussa %1 ei ole saraketta %2</translation>
    </message>
    <message>
        <source>the table %1 has columns Quorvel does not know: %2</source>
        <translation>taulussa %1 on sarakkeita, joita Quorvel ei tunne: %2</translation>
    </message>
    <message>
        <source>The table %1, row %2, column %3 holds %4, %5</source>
        <translation>Taulun %1 rivin %2 sarakkeessa %3 on %4, %5</translation>
    </message>
    <message>
        <source>which is not a whole number the server can store there.</source>
        <translation>joka ei ole kokonaisluku, jonka palvelin voi tallentaa siihen.</translation>
    </message>
    <message>
        <source>which the server can store only as text.</source>
        <translation>jonka palvelin voi tallentaa vain tekstinä.</translation>
    </message>
    <message>
        <source>a text with a zero character, which the server refuses.</source>
        <translation>eli teksti, jossa on nollamerkki, jota palvelin ei hyväksy.</translation>
    </message>
</context>
<context>
    <name>dbFault</name>
    <message>
        <source>Another terminal is changing the same data. Nothing was saved; try again in a moment.</source>
        <translation>Toinen pääte muuttaa samoja tietoja. Mitään ei tallennettu; yritä hetken kuluttua uudelleen.</translation>
    </message>
    <message>
        <source>The database server reports damaged data. Nothing was saved. Tell whoever looks after the server.</source>
        <translation>Tietokantapalvelin ilmoittaa vioittuneista tiedoista. Mitään ei tallennettu. Ilmoita asiasta palvelimen ylläpitäjälle.</translation>
    </message>
    <message>
        <source>The database server&apos;s disk is full. Nothing was saved.</source>
        <translation>Tietokantapalvelimen levy on täynnä. Mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>The database server accepts no changes at the moment, so nothing was saved.</source>
        <translation>Tietokantapalvelin ei juuri nyt hyväksy muutoksia, joten mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>The database server cannot be reached, or refused Quorvel. Nothing was saved. Check the network and the server, then try again.</source>
        <translation>Tietokantapalvelimeen ei saada yhteyttä, tai se torjui Quorvelin. Mitään ei tallennettu. Tarkista verkko ja palvelin ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The database server could not read or write its disk. Nothing was saved.</source>
        <translation>Tietokantapalvelin ei pystynyt lukemaan levyään tai kirjoittamaan sille. Mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>The connection to the database server broke while the change was being saved, so it may or may not have been saved. The list is read again from the server to show what is stored; check it before you try again.</source>
        <translation>Yhteys tietokantapalvelimeen katkesi muutosta tallennettaessa, joten muutos on voinut tallentua tai jäädä tallentumatta. Lista luetaan palvelimelta uudelleen, jotta näet, mitä on tallennettu; tarkista se ennen kuin yrität uudelleen.</translation>
    </message>
    <message>
        <source>Another program is using the data file. Nothing was saved; try again in a moment.</source>
        <translation>Toinen ohjelma käyttää datatiedostoa. Mitään ei tallennettu; yritä hetken kuluttua uudelleen.</translation>
    </message>
    <message>
        <source>The data file is damaged. Nothing was saved. Keep a copy of the file and have it repaired or restored from a backup.</source>
        <translation>Datatiedosto on vioittunut. Mitään ei tallennettu. Ota tiedostosta kopio ja korjauta se tai palauta se varmuuskopiosta.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was saved. Free some space and try again.</source>
        <translation>Levy on täynnä. Mitään ei tallennettu. Vapauta tilaa ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The data file can only be read, so nothing was saved.</source>
        <translation>Datatiedostoa voi vain lukea, joten mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>Quorvel is not allowed to open or change the data file. Check the file&apos;s permissions.</source>
        <translation>Quorvelilla ei ole oikeutta avata tai muuttaa datatiedostoa. Tarkista tiedoston käyttöoikeudet.</translation>
    </message>
    <message>
        <source>The disk could not read or write the data file. Nothing was saved.</source>
        <translation>Datatiedoston lukeminen tai kirjoittaminen levylle epäonnistui. Mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>The data file was replaced by a restore from a backup, made in another window or another copy of Quorvel. Nothing was saved; the window now shows the restored data, so check it and try again.</source>
        <translation>Datatiedosto korvattiin palauttamalla varmuuskopio toisessa ikkunassa tai Quorvelin toisessa kopiossa. Mitään ei tallennettu; ikkuna näyttää nyt palautetut tiedot, joten tarkista ne ja yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>forgottenPrompt</name>
    <message>
        <source>Set clock-out time</source>
        <translation>Aseta ulosleimausaika</translation>
    </message>
    <message>
        <source>You have been clocked in since %1.</source>
        <translation>Leimasit sisään %1.</translation>
    </message>
    <message>
        <source>Did you forget to clock out? You can set the time you left now, or leave the entry open.</source>
        <translation>Unohditko leimata ulos? Voit asettaa lähtöaikasi nyt tai jättää kirjauksen avoimeksi.</translation>
    </message>
    <message>
        <source>Leave open</source>
        <translation>Jätä avoimeksi</translation>
    </message>
    <message>
        <source>Set the time you clocked out:</source>
        <translation>Aseta ulosleimausaika:</translation>
    </message>
    <message>
        <source>This entry was already clocked out.</source>
        <translation>Tämä kirjaus on jo leimattu ulos.</translation>
    </message>
    <message>
        <source>It was clocked out in another window or on another computer while the editor was open, so the time you set was not saved.</source>
        <translation>Se leimattiin ulos toisessa ikkunassa tai toisella tietokoneella muokkausikkunan ollessa auki, joten asettamaasi aikaa ei tallennettu.</translation>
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
        <translation>Tietoja Quorvelista</translation>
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
        <translation>Sulje</translation>
    </message>
    <message>
        <source>The web page could not be opened.</source>
        <translation>Verkkosivua ei voitu avata.</translation>
    </message>
    <message>
        <source>Please visit %1 in your web browser.</source>
        <translation>Avaa %1 verkkoselaimessasi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> (Development)</source>
        <translation> (kehitysversio)</translation>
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
        <translation> (julkaisu)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>No employees yet.

To begin, an administrator chooses %1, types the administrator password and adds the employees on the Users page. Their names then appear here.</source>
        <translation>Työntekijöitä ei ole vielä.

Aluksi pääkäyttäjä valitsee kohdan %1, kirjoittaa pääkäyttäjän salasanan ja lisää työntekijät Käyttäjät-sivulla. Heidän nimensä näkyvät sitten tässä.</translation>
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
        <translation>Tervetuloa </translation>
    </message>
    <message>
        <source>The time tracking software</source>
        <translation>Työajanseuranta</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Työntekijä</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Kirjaudu</translation>
    </message>
    <message>
        <source>clocked in</source>
        <translation>paikalla</translation>
    </message>
    <message>
        <source>The password could not be checked.</source>
        <translation>Salasanaa ei voitu tarkistaa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the correct password.</source>
        <translation>Anna oikea salasana.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Väärä salasana.</translation>
    </message>
</context>
<context>
    <name>frmPrintPrev</name>
    <message>
        <source>Print preview</source>
        <translation>Tulostuksen esikatselu</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>Tulosta nyt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Printer setup...</source>
        <translation>Tulostinasetukset...</translation>
    </message>
    <message>
        <source>Loading the time sheet...</source>
        <translation>Ladataan tuntilistaa...</translation>
    </message>
    <message>
        <source>The print preview cannot be shown.</source>
        <translation>Tulostuksen esikatselua ei voi näyttää.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The time sheet was not printed.</source>
        <translation>Tuntilistaa ei tulostettu.</translation>
    </message>
    <message>
        <source>The printer could not be used. Choose a printer with &quot;Printer setup...&quot;.</source>
        <translation>Tulostinta ei voitu käyttää. Valitse tulostin kohdasta &quot;Tulostinasetukset...&quot;.</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation>Raportti</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Tämä viikko</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Viime viikko</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Tämä kuukausi</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Viime kuukausi</translation>
    </message>
    <message>
        <source>Chosen range</source>
        <translation>Valittu aikaväli</translation>
    </message>
    <message>
        <source>Export table as CSV...</source>
        <translation>Vie taulukko CSV-tiedostona...</translation>
    </message>
    <message>
        <source>Save report as PDF...</source>
        <translation>Tallenna raportti PDF:nä...</translation>
    </message>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Tallenna kaavio PNG:nä...</translation>
    </message>
    <message>
        <source>Hours per project and week, over every entry of your list.</source>
        <translation>Tunnit projekteittain ja viikoittain, kaikista listasi kirjauksista.</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Jakso:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Alku:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Loppu:</translation>
    </message>
    <message>
        <source>&amp;Grouping:</source>
        <translation>&amp;Ryhmittely:</translation>
    </message>
    <message>
        <source>Report for %1</source>
        <translation>Raportti: %1</translation>
    </message>
    <message>
        <source>Report for %1.%2</source>
        <translation>Raportti %1.%2</translation>
    </message>
    <message>
        <source>Report %1 to %2.%3</source>
        <translation>Raportti %1 - %2.%3</translation>
    </message>
    <message>
        <source>The report was not saved.</source>
        <translation>Raporttia ei tallennettu.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Tiedoston &quot;%1&quot; kirjoittaminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the table.</source>
        <translation>Valitse, mihin taulukko tallennetaan.</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-tiedosto (*.csv)</translation>
    </message>
    <message>
        <source>Hours per project and week, over every entry of the list.</source>
        <translation>Tunnit projekteittain ja viikoittain, kaikista listan kirjauksista.</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Raportti: %1</translation>
    </message>
    <message>
        <source>Entries whose clock-in falls from %1 to %2.</source>
        <translation>Kirjaukset, joiden sisäänleimaus on aikaisintaan %1 ja viimeistään %2.</translation>
    </message>
    <message>
        <source>Choose where to save the report.</source>
        <translation>Valitse, mihin raportti tallennetaan.</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-tiedosto (*.pdf)</translation>
    </message>
    <message>
        <source>Choose where to save the chart.</source>
        <translation>Valitse, mihin kaavio tallennetaan.</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-kuva (*.png)</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Kaaviota ei voi näyttää: %1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>The administrator password could not be read.</source>
        <translation>Pääkäyttäjän salasanaa ei voitu lukea.</translation>
    </message>
    <message>
        <source>Please type the admin password.</source>
        <translation>Kirjoita pääkäyttäjän salasana.</translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation>Väärä salasana!</translation>
    </message>
    <message>
        <source>The administrator password is missing from the data file.</source>
        <translation>Pääkäyttäjän salasana puuttuu datatiedostosta.</translation>
    </message>
    <message>
        <source>Nobody can be admitted to the settings.</source>
        <translation>Asetuksiin ei voida päästää ketään.</translation>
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
        <translation>Työajan kirjaus</translation>
    </message>
    <message>
        <source>Getting current time...</source>
        <translation>Haetaan nykyistä aikaa...</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Näytä:</translation>
    </message>
    <message>
        <source>P&amp;rojects</source>
        <translation>P&amp;rojektit</translation>
    </message>
    <message>
        <source>Co&amp;mments</source>
        <translation>Komme&amp;ntit</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Kaikki</translation>
    </message>
    <message>
        <source>Clock in</source>
        <translation>Leimaa sisään</translation>
    </message>
    <message>
        <source>Clock out</source>
        <translation>Leimaa ulos</translation>
    </message>
    <message>
        <source>Monthly statement</source>
        <translation>Kuukausiote</translation>
    </message>
    <message>
        <source>You are already clocked in.</source>
        <translation>Olet jo leimannut sisään.</translation>
    </message>
    <message>
        <source>You were clocked in from another window or another computer. The list now shows your current entries.</source>
        <translation>Sinut leimattiin sisään toisesta ikkunasta tai toiselta tietokoneelta. Lista näyttää nyt nykyiset kirjauksesi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a comment and break?</source>
        <translation>Lisätäänkö kommentti ja tauko?</translation>
    </message>
    <message>
        <source>This entry was already clocked out.</source>
        <translation>Tämä kirjaus on jo leimattu ulos.</translation>
    </message>
    <message>
        <source>It was clocked out in another window or on another computer while the editor was open, so your break and comment were not saved. The list now shows the entry as stored.</source>
        <translation>Se leimattiin ulos toisessa ikkunassa tai toisella tietokoneella muokkausikkunan ollessa auki, joten taukoasi ja kommenttiasi ei tallennettu. Lista näyttää nyt kirjauksen sellaisena kuin se on tallennettu.</translation>
    </message>
    <message>
        <source>Cannot edit this item.</source>
        <translation>Tätä kirjausta ei voi muokata.</translation>
    </message>
    <message>
        <source>The item is not clocked out yet. Clock out before you edit.</source>
        <translation>Kirjausta ei ole vielä leimattu ulos. Leimaa ulos ennen muokkaamista.</translation>
    </message>
    <message>
        <source>Settings for this item:</source>
        <translation>Kirjauksen tiedot:</translation>
    </message>
    <message>
        <source>This entry was changed elsewhere.</source>
        <translation>Tätä kirjausta muutettiin muualla.</translation>
    </message>
    <message>
        <source>It was changed in another window or on another computer while the editor was open, so your changes were not saved. The list now shows the entry as stored.</source>
        <translation>Sitä muutettiin toisessa ikkunassa tai toisella tietokoneella muokkausikkunan ollessa auki, joten muutoksiasi ei tallennettu. Lista näyttää nyt kirjauksen sellaisena kuin se on tallennettu.</translation>
    </message>
    <message>
        <source>This employee was deleted.</source>
        <translation>Tämä työntekijä on poistettu.</translation>
    </message>
    <message>
        <source>Nothing was saved. This window closes now.</source>
        <translation>Mitään ei tallennettu. Tämä ikkuna sulkeutuu nyt.</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projektit</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentit</translation>
    </message>
    <message>
        <source>Projects and comments</source>
        <translation>Projektit ja kommentit</translation>
    </message>
    <message>
        <source>%1 - Id: %2</source>
        <translation>%1 - nro %2</translation>
    </message>
    <message>
        <source>Time Registration for %1</source>
        <translation>Työajan kirjaus: %1</translation>
    </message>
    <message>
        <source>Total hours: %1      |      Total break hours: %2      |      Total working days: %3</source>
        <translation>Tunnit yhteensä: %1      |      Tauot yhteensä: %2      |      Työpäiviä yhteensä: %3</translation>
    </message>
</context>
<context>
    <name>inputDialog</name>
    <message>
        <source>nameDialog</source>
        <translation>Tietojen syöttö</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Liian monta väärää salasanaa.</translation>
    </message>
    <message>
        <source>You can try again in 1 second.</source>
        <translation>Voit yrittää uudelleen 1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>You can try again in %1 seconds.</source>
        <translation>Voit yrittää uudelleen %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>You can try again in 1 minute.</source>
        <translation>Voit yrittää uudelleen 1 minuutin kuluttua.</translation>
    </message>
    <message>
        <source>You can try again in %1 minutes.</source>
        <translation>Voit yrittää uudelleen %1 minuutin kuluttua.</translation>
    </message>
</context>
<context>
    <name>monthStatement</name>
    <message>
        <source>Monthly statement %1</source>
        <translation>Kuukausiote %1</translation>
    </message>
    <message>
        <source>No contract: the days have no target hours.</source>
        <translation>Ei sopimusta: päivillä ei ole tavoitetunteja.</translation>
    </message>
    <message>
        <source>Balance at the start of the month: %1</source>
        <translation>Saldo kuukauden alussa: %1</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Lähtö</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Tunnit</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Tehty</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Tavoite</translation>
    </message>
    <message>
        <source>Absence or holiday</source>
        <translation>Poissaolo tai pyhäpäivä</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Erotus</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Yhteensä:</translation>
    </message>
    <message>
        <source>Credited: %1 h</source>
        <translation>Hyvitetty: %1 h</translation>
    </message>
    <message>
        <source>Balance at the end of the month: %1</source>
        <translation>Saldo kuukauden lopussa: %1</translation>
    </message>
    <message>
        <source>(!) The break is below the break rule: %1</source>
        <translation>(!) Tauko alittaa taukosäännön: %1</translation>
    </message>
    <message>
        <source>Date and signature of the employee</source>
        <translation>Päiväys ja työntekijän allekirjoitus</translation>
    </message>
    <message>
        <source>Date and signature of the supervisor</source>
        <translation>Päiväys ja esihenkilön allekirjoitus</translation>
    </message>
    <message>
        <source>Monthly statement</source>
        <translation>Kuukausiote</translation>
    </message>
    <message>
        <source>%1 - Id: %2</source>
        <translation>%1 - nro %2</translation>
    </message>
</context>
<context>
    <name>payrollExport</name>
    <message>
        <source>Employee id</source>
        <extracomment>Column headings of the payroll export&apos;s entries file.
----------
Column headings of the payroll export&apos;s summary file.</extracomment>
        <translation>Työntekijän nro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Social security number</source>
        <translation>Henkilötunnus</translation>
    </message>
    <message>
        <source>Clock-in</source>
        <translation>Sisäänleimaus</translation>
    </message>
    <message>
        <source>Clock-out</source>
        <translation>Ulosleimaus</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Tauko (min)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Tunnit</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projektit</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Break the rule asks</source>
        <extracomment>Heading of the column with the break minutes the office&apos;s break rule asks for.</extracomment>
        <translation>Sääntöjen mukainen tauko (min)</translation>
    </message>
    <message>
        <source>Total hours</source>
        <translation>Tunnit yhteensä</translation>
    </message>
    <message>
        <source>Total break hours</source>
        <translation>Tauot yhteensä (h)</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Työpäivät</translation>
    </message>
    <message>
        <source>Target hours</source>
        <translation>Tavoitetunnit</translation>
    </message>
    <message>
        <source>Credited hours</source>
        <translation>Hyvitetyt tunnit</translation>
    </message>
    <message>
        <source>Balance at the end</source>
        <translation>Loppusaldo</translation>
    </message>
</context>
<context>
    <name>projectParts</name>
    <message>
        <source>Filed in: </source>
        <extracomment>Starts the list of an entry&apos;s projects, &quot;Filed in: Project A, Project B. &quot;, followed by its comment. It must not hold a full stop followed by a space.</extracomment>
        <translation>Projektit: </translation>
    </message>
</context>
<context>
    <name>quickStart</name>
    <message>
        <source>The quick-start guide is missing.</source>
        <translation>Pikaopas puuttuu.</translation>
    </message>
    <message>
        <source>Quorvel cannot find &quot;%1&quot;. Please install Quorvel again.</source>
        <translation>Quorvel ei löydä tiedostoa &quot;%1&quot;. Asenna Quorvel uudelleen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The quick-start guide could not be opened.</source>
        <translation>Pikaopasta ei voitu avata.</translation>
    </message>
    <message>
        <source>No program on this computer opens &quot;%1&quot;. Install a program that reads rich-text (RTF) documents and try again.</source>
        <translation>Tällä tietokoneella ei ole ohjelmaa, joka avaa tiedoston &quot;%1&quot;. Asenna ohjelma, joka lukee RTF-asiakirjoja, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>How to use Quorvel.rtf</source>
        <extracomment>The file name of the translated quick-start guide, which ships beside the English one.</extracomment>
        <translation>Quorvelin pikaopas.rtf</translation>
    </message>
</context>
<context>
    <name>reportExport</name>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>PDF-tiedoston kirjoittamista ei voitu aloittaa.</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Kuvaa ei voitu kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Project</source>
        <translation>Projekti</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Työntekijä</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Viikko</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>%1 (Id: %2)</source>
        <translation>%1 (nro %2)</translation>
    </message>
    <message>
        <source>Project and employee</source>
        <translation>Projekti ja työntekijä</translation>
    </message>
    <message>
        <source>Employee and week</source>
        <translation>Työntekijä ja viikko</translation>
    </message>
    <message>
        <source>Project and week</source>
        <translation>Projekti ja viikko</translation>
    </message>
    <message>
        <source>Employee and day</source>
        <translation>Työntekijä ja päivä</translation>
    </message>
    <message>
        <source>Hours are each finished entry&apos;s net hours as the time registration window shows them, rounded to 1/%1 hour, counted on the day of its clock-in. An entry filed in several projects is split equally among those that still exist; an entry in no project, or only in deleted projects, counts under &quot;No project&quot;. Figures are shown to the hundredth; totals are added before that.</source>
        <translation>Tunnit ovat kunkin päättyneen kirjauksen nettotunnit sellaisina kuin kirjausikkuna ne näyttää, pyöristettyinä 1/%1 tunnin tarkkuuteen ja laskettuina sisäänleimauksen päivälle. Usealle projektille kirjattu kirjaus jaetaan tasan niiden kesken, jotka ovat yhä olemassa; kirjaus, jolla ei ole projektia tai on vain poistettuja projekteja, lasketaan kohtaan &quot;Ei projektia&quot;. Luvut näytetään sadasosan tarkkuudella; summat lasketaan ennen sitä.</translation>
    </message>
    <message numerus="yes">
        <source>Entries still open are not counted (%n this time).</source>
        <translation>
            <numerusform>Avoimia kirjauksia ei lasketa (nyt %n kirjaus).</numerusform>
            <numerusform>Avoimia kirjauksia ei lasketa (nyt %n kirjausta).</numerusform>
        </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Yhteensä</translation>
    </message>
    <message>
        <source>%1, %2: %3 hours</source>
        <translation>%1, %2: %3 h</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Tunnit</translation>
    </message>
</context>
<context>
    <name>reports::Counter</name>
    <message>
        <source>No project</source>
        <translation>Ei projektia</translation>
    </message>
    <message>
        <source>Deleted employee (Id: %1)</source>
        <translation>Poistettu työntekijä (nro %1)</translation>
    </message>
    <message>
        <source>Week %1 (%2)</source>
        <translation>Viikko %1 (%2)</translation>
    </message>
</context>
<context>
    <name>timesheet</name>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-tiedosto (*.csv)</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Lista on tyhjä.</translation>
    </message>
    <message>
        <source>There is nothing to export.</source>
        <translation>Vietävää ei ole.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose where to save the list.</source>
        <translation>Valitse, mihin lista tallennetaan.</translation>
    </message>
    <message>
        <source>The list was not exported.</source>
        <translation>Listaa ei viety.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2</source>
        <translation>Tiedoston &quot;%1&quot; kirjoittaminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>PDF-tiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>The time sheet could not be laid out.</source>
        <translation>Tuntilistan asettelu epäonnistui.</translation>
    </message>
    <message>
        <source>Choose where to save the statement.</source>
        <translation>Valitse, mihin kuukausiote tallennetaan.</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-tiedosto (*.pdf)</translation>
    </message>
    <message>
        <source>Statement.pdf</source>
        <translation>Kuukausiote.pdf</translation>
    </message>
    <message>
        <source>The data folder could not be made.</source>
        <translation>Datakansiota ei voitu luoda.</translation>
    </message>
    <message>
        <source>The statement could not be prepared.</source>
        <translation>Kuukausiotetta ei voitu valmistella.</translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation>Tapahtui virhe!</translation>
    </message>
    <message>
        <source>Your file were not exported.</source>
        <translation>Tiedostoa ei viety.</translation>
    </message>
    <message>
        <source>Quorvel Time Sheet for %1</source>
        <translation>Quorvel-tuntilista: %1</translation>
    </message>
    <message>
        <source>Time sheet for %1 - Id: %2</source>
        <translation>Tuntilista: %1 - nro %2</translation>
    </message>
    <message>
        <source>SSN: %1</source>
        <extracomment>SSN: the employee&apos;s social security number.</extracomment>
        <translation>Henkilötunnus: %1</translation>
    </message>
    <message>
        <source>Clocked in</source>
        <translation>Sisäänleimaus</translation>
    </message>
    <message>
        <source>Clocked out</source>
        <translation>Ulosleimaus</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Tunnit</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentit</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Yhteensä:</translation>
    </message>
    <message>
        <source>Working days: %1</source>
        <translation>Työpäiviä: %1</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Nothing was changed: the backup that comes first could not be made.</source>
        <translation>Mitään ei muutettu: ensin tehtävää varmuuskopiota ei voitu tehdä.</translation>
    </message>
    <message>
        <source>Reported: %1 (%2)</source>
        <translation>Ilmoitus: %1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The data file is damaged.</source>
        <translation>Datatiedosto on vioittunut.</translation>
    </message>
    <message>
        <source>The list shows only the entries that could still be read, and nothing is saved. Restore a backup on the Backups tab of the settings&apos; Office page, or have the file repaired.</source>
        <translation>Lista näyttää vain ne kirjaukset, jotka vielä voitiin lukea, eikä mitään tallenneta. Palauta varmuuskopio asetusten Toimisto-sivun Varmuuskopiot-välilehdellä, tai korjauta tiedosto.</translation>
    </message>
    <message>
        <source>Database Error: %1</source>
        <translation>Tietokantavirhe: %1</translation>
    </message>
</context>
<context>
    <name>updateCheck</name>
    <message>
        <source>Error connecting to the update service.</source>
        <translation>Yhteys päivityspalveluun epäonnistui.</translation>
    </message>
    <message>
        <source>An error occurred when Quorvel tried to connect to the internet. Please try again later.</source>
        <translation>Quorvelin yrittäessä muodostaa yhteyttä internetiin tapahtui virhe. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This build has no update service.</source>
        <translation>Tässä versiossa ei ole päivityspalvelua.</translation>
    </message>
    <message>
        <source>This copy of Quorvel was built without the address of an update service, so it cannot look for updates.</source>
        <translation>Tämä Quorvel on käännetty ilman päivityspalvelun osoitetta, joten se ei voi etsiä päivityksiä.</translation>
    </message>
    <message>
        <source>The update service&apos;s address is not secure.</source>
        <translation>Päivityspalvelun osoite ei ole suojattu.</translation>
    </message>
    <message>
        <source>Quorvel asks its update service only over https, and &quot;%1&quot; is not such an address. Nothing was sent.</source>
        <translation>Quorvel ottaa yhteyttä päivityspalveluunsa vain https-yhteydellä, eikä &quot;%1&quot; ole sellainen osoite. Mitään ei lähetetty.</translation>
    </message>
    <message>
        <source>Update available for %1</source>
        <translation>Päivitys saatavilla: %1</translation>
    </message>
    <message>
        <source>An update is available for your version of Quorvel.</source>
        <translation>Käyttämääsi Quorvel-versioon on saatavilla päivitys.</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Uutta:</translation>
    </message>
    <message>
        <source>The new version: %1</source>
        <translation>Uusi versio: %1</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>Asennettu versio: %1</translation>
    </message>
    <message>
        <source>Do you want to download the newest version?</source>
        <translation>Haluatko ladata uusimman version?</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Lataa...</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Lataussivua ei voitu avata.</translation>
    </message>
    <message>
        <source>Please visit %1 in your web browser.</source>
        <translation>Avaa %1 verkkoselaimessasi.</translation>
    </message>
    <message>
        <source>No updates found.</source>
        <translation>Päivityksiä ei löytynyt.</translation>
    </message>
    <message>
        <source>No updates where found for Quorvel. Please check again later.</source>
        <translation>Quorvelille ei löytynyt päivityksiä. Tarkista myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>The update service sent an answer Quorvel cannot use.</source>
        <translation>Päivityspalvelu lähetti vastauksen, jota Quorvel ei voi käyttää.</translation>
    </message>
    <message>
        <source>Its download address is not a web address. Please try again later.</source>
        <translation>Sen latausosoite ei ole verkko-osoite. Yritä myöhemmin uudelleen.</translation>
    </message>
</context>
<context>
    <name>worktime</name>
    <message>
        <source>Balance: %1 · Today so far: %2 h · Vacation left: 1 day</source>
        <translation>Saldo: %1 · Tänään tähän asti: %2 h · Lomaa jäljellä: 1 päivä</translation>
    </message>
    <message>
        <source>Balance: %1 · Today so far: %2 h · Vacation left: %3 days</source>
        <translation>Saldo: %1 · Tänään tähän asti: %2 h · Lomaa jäljellä: %3 päivää</translation>
    </message>
    <message>
        <source>Balance: %1 · Vacation left: 1 day</source>
        <translation>Saldo: %1 · Lomaa jäljellä: 1 päivä</translation>
    </message>
    <message>
        <source>Balance: %1 · Vacation left: %2 days</source>
        <translation>Saldo: %1 · Lomaa jäljellä: %2 päivää</translation>
    </message>
</context>
</TS>
