<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Talvex</source>
        <translation>Over Talvex</translation>
    </message>
    <message>
        <source>Talvek Version 1.0 (talvex.example.com)</source>
        <translation>Talvek Versie 1.0 (talvex.example.com)</translation>
    </message>
    <message>
        <source>Satellite list editor for signal meters</source>
        <translation>Editor voor satellietlijsten van signaalmeters</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCheckListWindow</name>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Applies the fixes of the selected findings, as one step for Undo.</source>
        <translation>Past de correcties van de gekozen bevindingen toe, als één stap voor Ongedaan maken.</translation>
    </message>
    <message>
        <source>Check List — checking...</source>
        <translation>Lijst controleren — bezig...</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 fout</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fouten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 waarschuwing</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n waarschuwing</numerusform>
            <numerusform>%n waarschuwingen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 opmerking</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n opmerking</numerusform>
            <numerusform>%n opmerkingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Check List — %1</source>
        <extracomment>%1 lists how many errors, warnings and notes the check found, as &quot;2 errors, 1 warning&quot;.</extracomment>
        <translation>Lijst controleren — %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>geen bevindingen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Geen bevindingen</translation>
    </message>
    <message>
        <source>%1 and %2 checked against what the meter can do: the LNBs and their 22K, power, switches and ports, and the transponders.</source>
        <extracomment>%1 how many satellites, %2 how many transponders, as &quot;4 satellites&quot;, &quot;120 transponders&quot;.</extracomment>
        <translation>%1 en %2 gecontroleerd op wat de meter kan: de LNB&apos;s en hun 22K, voeding, schakelaars en poorten, en de transponders.</translation>
    </message>
    <message>
        <source>Elevations checked from the job site %1.</source>
        <extracomment>%1 the job site&apos;s name, or its coordinates where it has none.</extracomment>
        <translation>Elevaties gecontroleerd vanaf de werkplek %1.</translation>
    </message>
</context>
<context>
    <name>CComparisonWindow</name>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alles kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>Rapport op&amp;slaan...</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Het rapport kon niet worden opgeslagen in %1:
%2</translation>
    </message>
</context>
<context>
    <name>CDelayedProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CDownloadWindow</name>
    <message>
        <source>data of an unknown date</source>
        <translation>gegevens van onbekende datum</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date of the data, as &quot;15 December 2026&quot;.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>data of %1, from today</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>gegevens van %1, van vandaag</translation>
    </message>
    <message>
        <source>data of %1, 1 day old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>gegevens van %1, 1 dag oud</translation>
    </message>
    <message numerus="yes">
        <source>data of %1, %n days old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;; %n a number of days.</extracomment>
        <translation>
            <numerusform>gegevens van %1, %n dag oud</numerusform>
            <numerusform>gegevens van %1, %n dagen oud</numerusform>
        </translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>gedownload op %1</translation>
    </message>
    <message>
        <source>, confirmed unchanged %1</source>
        <extracomment>Follows &quot;downloaded 16/12/2026 10:00&quot;; %1 is a date and time.</extracomment>
        <translation>, ongewijzigd bevestigd op %1</translation>
    </message>
    <message>
        <source>Download Current Transponder Data</source>
        <translation>Actuele transponderdata downloaden</translation>
    </message>
    <message>
        <source>Another address (https://)</source>
        <translation>Ander adres (https://)</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Downloaden</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Bron:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>Copy:</source>
        <translation>Kopie:</translation>
    </message>
    <message>
        <source>No download: %1.</source>
        <extracomment>%1 says what a source may be.</extracomment>
        <translation>Geen download: %1.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>The source could not be remembered: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>De bron kon niet worden onthouden: %1</translation>
    </message>
    <message>
        <source>Downloading from %1...</source>
        <translation>Downloaden van %1...</translation>
    </message>
    <message>
        <source>The copy (%1) stays.</source>
        <translation>De kopie (%1) blijft.</translation>
    </message>
    <message>
        <source>There is no copy yet.</source>
        <translation>Er is nog geen kopie.</translation>
    </message>
    <message>
        <source>The downloaded satellites.xml was held back: %1.

Published files have lost whole satellites before. Keep it anyway?</source>
        <extracomment>%1 says what the downloaded file holds against the copy.</extracomment>
        <translation>De gedownloade satellites.xml is tegengehouden: %1.

Gepubliceerde bestanden zijn eerder hele satellieten kwijtgeraakt. Toch bewaren?</translation>
    </message>
    <message>
        <source>The file could not be kept: %1. %2</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Het bestand kon niet worden bewaard: %1. %2</translation>
    </message>
    <message>
        <source>Not kept: %1. %2</source>
        <translation>Niet bewaard: %1. %2</translation>
    </message>
    <message>
        <source>The source asked Talvex not to download again before %1. Download anyway?</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>De bron heeft Talvex gevraagd niet opnieuw te downloaden vóór %1. Toch downloaden?</translation>
    </message>
    <message>
        <source>The source asked to wait until %1. %2</source>
        <extracomment>%1 is a date and time, %2 says whether a copy stays.</extracomment>
        <translation>De bron vraagt te wachten tot %1. %2</translation>
    </message>
    <message>
        <source>Downloaded: %1, %2.</source>
        <extracomment>%1 is a count, as &quot;208 satellites&quot;; %2 the date and age of the data.</extracomment>
        <translation>Gedownload: %1, %2.</translation>
    </message>
    <message>
        <source>Unchanged: the copy is current (%1).</source>
        <extracomment>%1 is the copy&apos;s date and age, as &quot;data of 15 December 2026, 1 day old&quot;.</extracomment>
        <translation>Ongewijzigd: de kopie is actueel (%1).</translation>
    </message>
    <message>
        <source>Could not reach the source: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>De bron was niet bereikbaar: %1. %2</translation>
    </message>
    <message>
        <source>Refused: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Geweigerd: %1. %2</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <extracomment>%1 says whether a copy stays.</extracomment>
        <translation>Geannuleerd. %1</translation>
    </message>
</context>
<context>
    <name>CFindingsModel</name>
    <message>
        <source>Satellite %1 &quot;%2&quot;, %3</source>
        <extracomment>A satellite&apos;s row: its number, its name and its position.</extracomment>
        <translation>Satelliet %1 &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>Transponder %1: %2</source>
        <extracomment>%1 the transponder&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Transponder %1: %2</translation>
    </message>
    <message>
        <source>Error: the meter cannot do this.</source>
        <translation>Fout: de meter kan dit niet.</translation>
    </message>
    <message>
        <source>Warning: most likely a mistake.</source>
        <translation>Waarschuwing: hoogstwaarschijnlijk een vergissing.</translation>
    </message>
    <message>
        <source>Note: worth knowing.</source>
        <translation>Opmerking: goed om te weten.</translation>
    </message>
    <message>
        <source>The whole list</source>
        <extracomment>The row of the findings about the list as a whole, not one satellite.</extracomment>
        <translation>De hele lijst</translation>
    </message>
</context>
<context>
    <name>CJobSiteDlg</name>
    <message>
        <source>Job Site</source>
        <translation>Werklocatie</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Latitude, longitude:</source>
        <translation>&amp;Breedte, lengte:</translation>
    </message>
    <message>
        <source>As 51.5074, -0.1278, as 51.5074N 0.1278W, or in degrees, minutes and seconds as map apps copy them.</source>
        <translation>Als 51.5074, -0.1278, als 51.5074N 0.1278W of in graden, minuten en seconden, zoals kaart-apps ze kopiëren.</translation>
    </message>
    <message>
        <source>Magnetic &amp;declination:</source>
        <translation>Magnetische &amp;declinatie:</translation>
    </message>
    <message>
        <source>List every &amp;transponder on the job sheet</source>
        <translation>Elke &amp;transponder op het werkblad vermelden</translation>
    </message>
    <message>
        <source>Degrees east, as 1.5 or 1.5E (west: -1.5 or 1.5W); leave it empty for the World Magnetic Model&apos;s.</source>
        <translation>Graden oost, als 1.5 of 1.5E (west: -1.5 of 1.5W); laat leeg voor die van het World Magnetic Model.</translation>
    </message>
    <message>
        <source>The World Magnetic Model gives the declination once the latitude and longitude read.</source>
        <translation>Het World Magnetic Model geeft de declinatie zodra breedte en lengte te lezen zijn.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°; the typed value is used.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 op %2: %3°; de getypte waarde geldt.</translation>
    </message>
    <message>
        <source>Near a magnetic pole a compass does not point north: no magnetic azimuths unless a declination is typed.</source>
        <translation>Dicht bij een magnetische pool wijst een kompas niet naar het noorden: geen magnetische azimuts tenzij een declinatie is getypt.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty; the model is out of date for that day.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 op %2: %3°, gebruikt zolang dit veld leeg is; het model is verouderd voor die dag.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 op %2: %3°, gebruikt zolang dit veld leeg is.</translation>
    </message>
</context>
<context>
    <name>CLookAnglesWindow</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevatie</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Magnetic azimuth</source>
        <translation>Magnetisch azimut</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>LNB-rotatie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Look Angles: %1, %2</source>
        <extracomment>%1 is the current satellite&apos;s name, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>Richthoeken: %1, %2</translation>
    </message>
    <message>
        <source>Look Angles</source>
        <translation>Richthoeken</translation>
    </message>
</context>
<context>
    <name>CMeterDataDlg</name>
    <message>
        <source>Read file error!</source>
        <translation>Fout bij het lezen van het bestand!</translation>
    </message>
    <message>
        <source>the list on screen</source>
        <translation>de lijst op het scherm</translation>
    </message>
    <message>
        <source>the list on screen (%1)</source>
        <translation>de lijst op het scherm (%1)</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Vergelijken met %1</translation>
    </message>
    <message>
        <source>The rows on the clipboard could not be read: %1</source>
        <translation>De rijen op het klembord konden niet worden gelezen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n satellites more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Niets geplakt: met %n satelliet erbij worden het er %1, %3 meer dan de %2 satellieten die een lijst kan bevatten.</numerusform>
            <numerusform>Niets geplakt: met %n satellieten erbij worden het er %1, %3 meer dan de %2 satellieten die een lijst kan bevatten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n transponders more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Niets geplakt: met %n transponder erbij worden het er %1, %3 meer dan de %2 transponders die een satelliet kan bevatten.</numerusform>
            <numerusform>Niets geplakt: met %n transponders erbij worden het er %1, %3 meer dan de %2 transponders die een satelliet kan bevatten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can not empty!</source>
        <translation>Mag niet leeg zijn!</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Invoegen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Sorteren op frequentie</translation>
    </message>
    <message>
        <source>Remove D&amp;uplicates</source>
        <translation>&amp;Dubbele verwijderen</translation>
    </message>
    <message>
        <source>The satellites.xml last imported, &apos;%1&apos;, could not be read (%2), so every transponder is written as DVB-S with automatic modulation and FEC.</source>
        <translation>Het laatst geïmporteerde satellites.xml, &apos;%1&apos;, kon niet worden gelezen (%2); daarom wordt elke transponder geschreven als DVB-S met automatische modulatie en FEC.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written%2; nothing was exported.</source>
        <translation>Het bestand &apos;%1&apos; kon niet worden geschreven%2; er is niets geëxporteerd.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read: %2</source>
        <translation>Het bestand &apos;%1&apos; kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no satellites.</source>
        <translation>Het bestand &apos;%1&apos; bevat geen satellieten.</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n satellites already; no more fit.</source>
        <translation>
            <numerusform>De lijst bevat al %n satelliet; er passen er geen meer bij.</numerusform>
            <numerusform>De lijst bevat al %n satellieten; er passen er geen meer bij.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorted by frequency: %1 of %n transponders changed places.</source>
        <translation>
            <numerusform>Gesorteerd op frequentie: %1 van %n transponder van plaats veranderd.</numerusform>
            <numerusform>Gesorteerd op frequentie: %1 van %n transponders van plaats veranderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>(never saved)</source>
        <translation>(nooit opgeslagen)</translation>
    </message>
    <message>
        <source>? satellites</source>
        <translation>? satellieten</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 satelliet</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n satelliet</numerusform>
            <numerusform>%n satellieten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, changed %3</source>
        <extracomment>A list with unsaved changes: its file name, how many satellites, when it changed.</extracomment>
        <translation>%1, %2, gewijzigd %3</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos;could not be opened!</source>
        <translation>Het bestand &apos;%1&apos; kon niet worden geopend!</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wordt geopend...</translation>
    </message>
    <message>
        <source>Write file error!</source>
        <translation>Fout bij het schrijven van het bestand!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>1. Right-click to insert or delete the satellite/TP</source>
        <translation>1. Rechtsklik om de satelliet/TP in te voegen of te verwijderen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>2. Move up: F5, Move down:  F6</source>
        <translation>2. Omhoog: F5, omlaag: F6</translation>
    </message>
    <message>
        <source>&amp;About Talvex...</source>
        <translation>&amp;Over Talvex...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nieuw venster</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>&amp;Vergelijken met bestand...</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of the change time (Qt&apos;s date format: dd day, MM month, yyyy year).</extracomment>
        <translation>dd-MM-yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No unsaved list is left to reopen: another Talvex window has taken it or discarded it.</source>
        <translation>Er is geen niet-opgeslagen lijst meer om te heropenen: een ander Talvex-venster heeft die overgenomen of verworpen.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window, and no other unsaved list is left to reopen.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>De niet-opgeslagen lijst &apos;%1&apos; is geopend in een ander Talvex-venster, en er is geen andere niet-opgeslagen lijst meer om te heropenen.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>De niet-opgeslagen lijst &apos;%1&apos; is geopend in een ander Talvex-venster.</translation>
    </message>
    <message>
        <source>The text on the clipboard holds no satellites: %1.</source>
        <extracomment>%1 says why, as &quot;line 3 is not a row of the table ...&quot;.</extracomment>
        <translation>De tekst op het klembord bevat geen satellieten: %1.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 satellite more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>Niets geplakt: met 1 satelliet erbij worden het er %1, %3 meer dan de %2 satellieten die een lijst kan bevatten.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 transponder more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>Niets geplakt: met 1 transponder erbij worden het er %1, %3 meer dan de %2 transponders die een satelliet kan bevatten.</translation>
    </message>
    <message>
        <source>1 remains</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: one transponder is left.</extracomment>
        <translation>1 over</translation>
    </message>
    <message numerus="yes">
        <source>%n remain</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: %n transponders are left.</extracomment>
        <translation>
            <numerusform>%n over</numerusform>
            <numerusform>%n over</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed 1 duplicate transponder; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>1 dubbele transponder verwijderd; %1.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate transponders; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>
            <numerusform>%n dubbele transponder verwijderd; %1.</numerusform>
            <numerusform>%n dubbele transponders verwijderd; %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparing with %1...</source>
        <translation>Vergelijken met %1...</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the satellite header at byte offset %3 needs %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its header starts, %4 and %5 bytes</extracomment>
        <translation>%1: beschadigd bij blok %2: de satellietkop op byte %3 heeft %4 bytes nodig, er zijn er nog %5</translation>
    </message>
    <message>
        <source>&amp;Update Transponders from satellites.xml...</source>
        <translation>Transponders &amp;bijwerken uit satellites.xml...</translation>
    </message>
    <message>
        <source>&amp;Add Satellites from satellites.xml...</source>
        <translation>Satellieten &amp;toevoegen uit satellites.xml...</translation>
    </message>
    <message>
        <source>&amp;Export to satellites.xml...</source>
        <translation>&amp;Exporteren naar satellites.xml...</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Reopen Unsaved List</source>
        <translation>Niet-opgeslagen lijst &amp;heropenen</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the transponder records at byte offset %3 need %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its records start, %4 and %5 bytes</extracomment>
        <translation>%1: beschadigd bij blok %2: de transponderrecords op byte %3 hebben %4 bytes nodig, er zijn er nog %5</translation>
    </message>
    <message>
        <source>&amp;Sort Satellites by Arc</source>
        <translation>Satellieten &amp;sorteren op boog</translation>
    </message>
    <message>
        <source>job sheet</source>
        <extracomment>The name the export offers when the list has no file yet.</extracomment>
        <translation>werkblad</translation>
    </message>
    <message>
        <source>A job sheet is written as a PDF (.pdf) or a CSV (.csv) file, not as &quot;%1&quot;.</source>
        <extracomment>%1 is the file name the person gave.</extracomment>
        <translation>Een werkblad wordt geschreven als PDF- (.pdf) of CSV-bestand (.csv), niet als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The job sheet could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Het werkblad kon niet naar &quot;%1&quot; worden geschreven: %2</translation>
    </message>
    <message>
        <source>Job &amp;Site...</source>
        <translation>&amp;Werklocatie...</translation>
    </message>
    <message>
        <source>Look An&amp;gles...</source>
        <translation>&amp;Richthoeken...</translation>
    </message>
    <message>
        <source>&amp;Print Job Sheet...</source>
        <translation>Werkblad af&amp;drukken...</translation>
    </message>
    <message>
        <source>E&amp;xport Job Sheet...</source>
        <translation>Werkblad e&amp;xporteren...</translation>
    </message>
    <message>
        <source>&amp;Download Current Transponder Data...</source>
        <translation>&amp;Actuele transponderdata downloaden...</translation>
    </message>
    <message>
        <source>The copy downloaded from %1 could not be read: %2</source>
        <extracomment>%1 is the source&apos;s name, %2 the reader&apos;s reason.</extracomment>
        <translation>De van %1 gedownloade kopie kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Chec&amp;k List...</source>
        <translation>&amp;Lijst controleren...</translation>
    </message>
</context>
<context>
    <name>CSatellitePickerDlg</name>
    <message>
        <source>Add Satellites from satellites.xml</source>
        <translation>Satellieten toevoegen uit satellites.xml</translation>
    </message>
    <message>
        <source>Filter by position or name, such as 19.2E or Astra</source>
        <translation>Filter op positie of naam, bijvoorbeeld 19.2E of Astra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>1 more satellite fits in the list</source>
        <translation>Er past nog 1 satelliet in de lijst</translation>
    </message>
    <message numerus="yes">
        <source>%n more satellites fit in the list</source>
        <translation>
            <numerusform>Er past nog %n satelliet in de lijst</numerusform>
            <numerusform>Er passen nog %n satellieten in de lijst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n hidden by the filter)</source>
        <translation>
            <numerusform> (%n verborgen door het filter)</numerusform>
            <numerusform> (%n verborgen door het filter)</numerusform>
        </translation>
    </message>
    <message>
        <source>it makes no satellite</source>
        <translation>dat levert geen satelliet op</translation>
    </message>
    <message>
        <source>it makes 1 satellite</source>
        <translation>dat levert 1 satelliet op</translation>
    </message>
    <message numerus="yes">
        <source>it makes %n satellites</source>
        <translation>
            <numerusform>dat levert %n satelliet op</numerusform>
            <numerusform>dat levert %n satellieten op</numerusform>
        </translation>
    </message>
    <message>
        <source>they make no satellite</source>
        <translation>samen leveren ze geen satelliet op</translation>
    </message>
    <message>
        <source>they make 1 satellite</source>
        <translation>samen leveren ze 1 satelliet op</translation>
    </message>
    <message numerus="yes">
        <source>they make %n satellites</source>
        <translation>
            <numerusform>samen leveren ze %n satelliet op</numerusform>
            <numerusform>samen leveren ze %n satellieten op</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry picked in all%1; %2. %3.</source>
        <extracomment>%1: how many the filter hides, %2: how many satellites the picks make, %3: the room left.</extracomment>
        <translation>In totaal 1 item gekozen%1; %2. %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries picked in all%1; %2. %3.</source>
        <translation>
            <numerusform>In totaal %n item gekozen%1; %2. %3.</numerusform>
            <numerusform>In totaal %n items gekozen%1; %2. %3.</numerusform>
        </translation>
    </message>
    <message>
        <source> Pick fewer to add them.</source>
        <translation> Kies er minder om ze toe te voegen.</translation>
    </message>
</context>
<context>
    <name>CSkyView</name>
    <message>
        <source>No job site yet: right-click the list window&apos;s background and choose Job Site... to see the sky from it.</source>
        <translation>Nog geen werklocatie: klik met de rechtermuisknop op de achtergrond van het lijstvenster en kies Werklocatie... om de hemel vanaf daar te zien.</translation>
    </message>
</context>
<context>
    <name>CUnsavedCopiesDlg</name>
    <message>
        <source>Reopen Unsaved List</source>
        <translation>Niet-opgeslagen lijst heropenen</translation>
    </message>
    <message>
        <source>Lists with unsaved changes, the latest first:</source>
        <translation>Lijsten met niet-opgeslagen wijzigingen, de nieuwste eerst:</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Heropenen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>Ver&amp;werpen</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>Meter data File (*.SAT)</source>
        <translation>Meterbestand (*.SAT)</translation>
    </message>
    <message>
        <source>satellites.xml (*.xml)</source>
        <translation>satellites.xml (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Vergelijken met bestand</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Job Sheet</source>
        <translation>Werkblad exporteren</translation>
    </message>
    <message>
        <source>Print Job Sheet</source>
        <translation>Werkblad afdrukken</translation>
    </message>
    <message>
        <source>Take the satellites.xml downloaded from %1?</source>
        <translation>De van %1 gedownloade satellites.xml gebruiken?</translation>
    </message>
    <message>
        <source>&amp;Downloaded Copy</source>
        <translation>&amp;Gedownloade kopie</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Ander bestand...</translation>
    </message>
</context>
<context>
    <name>CellCheck</name>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from 0 to %3</source>
        <extracomment>%1 names a cell (as &quot;loLow&quot;), %2 is its text, %3 the largest number it holds.</extracomment>
        <translation>%1 &quot;%2&quot; is geen geheel getal van 0 tot %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is longer than the %3 characters the file holds</source>
        <extracomment>%1 names a cell (as &quot;name&quot;), %2 is its text, %3 how many characters the file holds.</extracomment>
        <translation>%1 &quot;%2&quot; is langer dan de %3 tekens die het bestand bevat</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is saved as a value that reads back as &quot;%3&quot;</source>
        <extracomment>%1 names a cell (as &quot;lnbType&quot;), %2 is its text, %3 the text it shows once saved and opened again.</extracomment>
        <translation>%1 &quot;%2&quot; wordt opgeslagen als een waarde die teruggelezen wordt als &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; matches no option: Save writes code %3</source>
        <extracomment>%1 names a cell (as &quot;tone&quot;), %2 is its text, %3 the code Save writes for it.</extracomment>
        <translation>%1 &quot;%2&quot; komt met geen enkele optie overeen: Opslaan schrijft code %3</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 transponder</source>
        <translation>1 transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 satelliet</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n satelliet</numerusform>
            <numerusform>%n satellieten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Dir</source>
        <translation>Richt.</translation>
    </message>
    <message>
        <source>LNB type</source>
        <translation>LNB-type</translation>
    </message>
    <message>
        <source>LO.LOW</source>
        <translation>LO.LAAG</translation>
    </message>
    <message>
        <source>LO.HIGH</source>
        <translation>LO.HOOG</translation>
    </message>
    <message>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Switch Type</source>
        <translation>Switchtype</translation>
    </message>
    <message>
        <source>Switch Input</source>
        <translation>Switchpoort</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>SR</translation>
    </message>
</context>
<context>
    <name>JobSheet</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>TPs</source>
        <translation>TPs</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Elev.</translation>
    </message>
    <message>
        <source>Azim.</source>
        <translation>Azim.</translation>
    </message>
    <message>
        <source>Magn. az.</source>
        <translation>Magn. az.</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Rotatie</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>onder de horizon</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>No job site: no look angles.</source>
        <translation>Geen werklocatie: geen richthoeken.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the site&apos;s name, %2 its latitude and longitude.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(geen bestand)</translation>
    </message>
    <message>
        <source>Job sheet: %1</source>
        <extracomment>%1 is the list&apos;s file name.</extracomment>
        <translation>Werkblad: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>%1 is this page&apos;s number, %2 how many pages the sheet has.</extracomment>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevatie</translation>
    </message>
    <message>
        <source>, near a magnetic pole: no compass azimuths</source>
        <extracomment>Follows the site&apos;s name and coordinates.</extracomment>
        <translation>, dicht bij een magnetische pool: geen kompasazimuts</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2, which is out of date for %3</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year, %3 the job&apos;s date.</extracomment>
        <translation>, magnetische declinatie %1° uit het World Magnetic Model %2, verouderd voor %3</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year.</extracomment>
        <translation>, magnetische declinatie %1° uit het World Magnetic Model %2</translation>
    </message>
    <message>
        <source>, magnetic declination %1°, typed</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive.</extracomment>
        <translation>, magnetische declinatie %1°, getypt</translation>
    </message>
</context>
<context>
    <name>JobSite</name>
    <message>
        <source>The latitude and longitude are missing.</source>
        <translation>Breedte en lengte ontbreken.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than one comma: write the latitude, a comma, and the longitude, with points for decimals.</source>
        <translation>&quot;%1&quot; heeft meer dan één komma: schrijf de breedte, een komma en de lengte, met punten voor decimalen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude and a longitude, as 51.5074, -0.1278 or 51.5074N 0.1278W.</source>
        <translation>&quot;%1&quot; is geen breedte en lengte, zoals 51.5074, -0.1278 of 51.5074N 0.1278W.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Declination</source>
        <translation>Declinatie</translation>
    </message>
    <message>
        <source>%1: nothing is typed.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;.</extracomment>
        <translation>%1: niets ingevuld.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a number of degrees, as 51.5074, 51.5074N or 51°30&apos;26.6&quot;N.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: geen aantal graden, zoals 51.5074, 51.5074N of 51°30&apos;26.6&quot;N.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: two hemisphere letters.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: twee halfrondletters.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: N or S only.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: alleen N of S.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: E or W only.</source>
        <translation>%1 &quot;%2&quot;: alleen E of W.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: a sign and a hemisphere letter both.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: teken en halfrondletter tegelijk.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: decimals only in its last part.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: decimalen alleen in het laatste deel.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: minutes and seconds go up to 59.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: minuten en seconden gaan tot 59.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: past %3°.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed; %3 the largest number of degrees it may have.</extracomment>
        <translation>%1 &quot;%2&quot;: voorbij %3°.</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>%1 MHz needs LO HIGH %2, but 22K is %3</source>
        <translation>%1 MHz heeft LO HIGH %2 nodig, maar 22K staat op %3</translation>
    </message>
    <message>
        <source>%1 MHz needs LO LOW %2, but 22K is %3</source>
        <translation>%1 MHz heeft LO LOW %2 nodig, maar 22K staat op %3</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 and %3 MHz with LO LOW %4 and LO HIGH %5, outside the tuner&apos;s %6 to %7 MHz</source>
        <translation>%1 MHz wordt %2 en %3 MHz met LO LOW %4 en LO HIGH %5, buiten de %6 tot %7 MHz van de tuner</translation>
    </message>
    <message>
        <source>%1 MHz cannot be received: the LNB has no LO frequency</source>
        <translation>%1 MHz is niet te ontvangen: de LNB heeft geen LO-frequentie</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 MHz with LO %3, outside the tuner&apos;s %4 to %5 MHz</source>
        <translation>%1 MHz wordt %2 MHz met LO %3, buiten de %4 tot %5 MHz van de tuner</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing below %1 MHz is received</source>
        <translation>22K staat op %2 bij een Universal-LNB: onder %1 MHz wordt niets ontvangen</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing from %1 MHz up is received</source>
        <translation>22K staat op %2 bij een Universal-LNB: vanaf %1 MHz wordt niets ontvangen</translation>
    </message>
    <message>
        <source>LNB power %1 selects %2 only, but 1 transponder is %3</source>
        <translation>LNB-voeding %1 kiest alleen %2, maar 1 transponder is %3</translation>
    </message>
    <message numerus="yes">
        <source>LNB power %1 selects %2 only, but %n transponders are %3</source>
        <translation>
            <numerusform>LNB-voeding %1 kiest alleen %2, maar %n transponder is %3</numerusform>
            <numerusform>LNB-voeding %1 kiest alleen %2, maar %n transponders zijn %3</numerusform>
        </translation>
    </message>
    <message>
        <source>LNB power is OFF: the LNB needs power from elsewhere</source>
        <translation>LNB-voeding staat op OFF: de LNB moet elders stroom krijgen</translation>
    </message>
    <message>
        <source>symbol rate is 0 kS/s: nothing can be tuned</source>
        <translation>symboolsnelheid is 0 kS/s: niets af te stemmen</translation>
    </message>
    <message>
        <source>frequency is 0 MHz: nothing can be tuned</source>
        <translation>frequentie is 0 MHz: niets af te stemmen</translation>
    </message>
    <message>
        <source>frequency and symbol rate are 0: nothing can be tuned</source>
        <translation>frequentie en symboolsnelheid zijn 0: niets af te stemmen</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is outside %2 to %3 kS/s</source>
        <translation>symboolsnelheid %1 kS/s ligt buiten %2 tot %3 kS/s</translation>
    </message>
    <message>
        <source>%1 %4 %2 repeats transponder %3</source>
        <translation>%1 %4 %2 herhaalt transponder %3</translation>
    </message>
    <message>
        <source>%1 %5 %2 is %3 MHz from transponder %4</source>
        <translation>%1 %5 %2 ligt %3 MHz van transponder %4</translation>
    </message>
    <message>
        <source>no transponders</source>
        <translation>geen transponders</translation>
    </message>
    <message>
        <source>the same position %2 and LNB type %3, with no switch, as satellite %1</source>
        <translation>dezelfde positie %2 en LNB-type %3, zonder schakelaar, als satelliet %1</translation>
    </message>
    <message>
        <source>the same position %2, LNB type %3 and switch %4 %5 as satellite %1</source>
        <translation>dezelfde positie %2, LNB-type %3 en schakelaar %4 %5 als satelliet %1</translation>
    </message>
    <message>
        <source>%2 %3 is taken by satellite %1 at %4; this one is at %5</source>
        <translation>%2 %3 is bezet door satelliet %1 op %4; deze staat op %5</translation>
    </message>
    <message>
        <source>switch type %1 with port None</source>
        <translation>schakelaartype %1 met poort None</translation>
    </message>
    <message>
        <source>%1 on DiSEqC1.0: Save writes the port as None, as DiSEqC 1.0 has Port 1 to Port 4</source>
        <translation>%1 op DiSEqC1.0: Opslaan schrijft de poort als None, want DiSEqC 1.0 heeft Port 1 tot Port 4</translation>
    </message>
    <message>
        <source>user band %2 at %3 MHz, but satellite %1 has it at %4 MHz</source>
        <translation>gebruikersband %2 op %3 MHz, maar satelliet %1 heeft hem op %4 MHz</translation>
    </message>
    <message>
        <source>22K shows %1, a code outside its table</source>
        <translation>22K toont %1, een code buiten de tabel</translation>
    </message>
    <message>
        <source>Power shows %1, a code outside its table</source>
        <translation>Power toont %1, een code buiten de tabel</translation>
    </message>
    <message>
        <source>the DiSEqC 1.0 port shows %1, a code outside its table</source>
        <translation>de DiSEqC 1.0-poort toont %1, een code buiten de tabel</translation>
    </message>
    <message>
        <source>the DiSEqC 1.1 port shows %1, a code outside its table</source>
        <translation>de DiSEqC 1.1-poort toont %1, een code buiten de tabel</translation>
    </message>
    <message>
        <source>the user band slot shows %1, outside its table</source>
        <translation>het gebruikersbandslot toont %1, buiten de tabel</translation>
    </message>
    <message>
        <source>the user band frequency shows %1, outside its table</source>
        <translation>de gebruikersbandfrequentie toont %1, buiten de tabel</translation>
    </message>
    <message>
        <source>position %1 is above 180.0</source>
        <translation>positie %1 ligt boven 180.0</translation>
    </message>
    <message>
        <source>below the horizon from %1: elevation %2°</source>
        <translation>onder de horizon vanaf %1: elevatie %2°</translation>
    </message>
    <message>
        <source>elevation %2° from %3, under %1°</source>
        <translation>elevatie %2° vanaf %3, onder %1°</translation>
    </message>
    <message>
        <source>the list has no satellites: the meter has nothing to tune to</source>
        <translation>de lijst heeft geen satellieten: de meter heeft niets om op af te stemmen</translation>
    </message>
</context>
<context>
    <name>ListComparison</name>
    <message>
        <source>(byte %1)</source>
        <extracomment>A polarity the file holds as a byte other than H or V.</extracomment>
        <translation>(byte %1)</translation>
    </message>
    <message>
        <source>moved and changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>verplaatst en gewijzigd: %1 %2</translation>
    </message>
    <message>
        <source>moved: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>verplaatst: %1 %2</translation>
    </message>
    <message>
        <source>changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list, %2 its name and position.</extracomment>
        <translation>gewijzigd: %1 %2</translation>
    </message>
    <message>
        <source>removed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, %2 its name and position.</extracomment>
        <translation>verwijderd: %1 %2</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list after, %2 its name and position.</extracomment>
        <translation>toegevoegd: %1 %2</translation>
    </message>
    <message>
        <source>transponder removed: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>transponder verwijderd: %1</translation>
    </message>
    <message>
        <source>transponder added: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>transponder toegevoegd: %1</translation>
    </message>
    <message>
        <source>transponders in another order</source>
        <translation>transponders in een andere volgorde</translation>
    </message>
    <message>
        <source>The lists are the same: 1 satellite.</source>
        <translation>De lijsten zijn gelijk: 1 satelliet.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are the same: %n satellites.</source>
        <translation>
            <numerusform>De lijsten zijn gelijk: %n satelliet.</numerusform>
            <numerusform>De lijsten zijn gelijk: %n satellieten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Satellites: %1 the same, %2 changed, %3 moved, %4 added, %5 removed.</source>
        <extracomment>How many satellites are the same, changed, moved, added and removed. A language whose words agree with a number may write it as &quot;label: number&quot; pairs.</extracomment>
        <translation>Satellieten: %1 gelijk, %2 gewijzigd, %3 verplaatst, %4 toegevoegd, %5 verwijderd.</translation>
    </message>
</context>
<context>
    <name>MeterFileLoad</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>het is geen gewoon bestand maar een pipe, een apparaat of een socket</translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; is too large to open: a list may hold up to %n satellites in at most %2 MB.</source>
        <extracomment>%1 is the file&apos;s path, %2 the largest file size in megabytes.</extracomment>
        <translation>
            <numerusform>Het bestand &apos;%1&apos; is te groot om te openen: een lijst mag ten hoogste %n satelliet bevatten in maximaal %2 MB.</numerusform>
            <numerusform>Het bestand &apos;%1&apos; is te groot om te openen: een lijst mag ten hoogste %n satellieten bevatten in maximaal %2 MB.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Receivable</name>
    <message numerus="yes">
        <source>%n outside what the LNB receives</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n buiten het bereik van de LNB</numerusform>
            <numerusform>%n buiten het bereik van de LNB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n the same as another in MHz, polarity and kS/s</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n gelijk aan een andere in MHz, polarisatie en kS/s</numerusform>
            <numerusform>%n gelijk aan een andere in MHz, polarisatie en kS/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past the limit of %1 a satellite</source>
        <extracomment>%n transponders skipped for this reason; %1 is how many a satellite may hold.</extracomment>
        <translation>
            <numerusform>%n boven de limiet van %1 per satelliet</numerusform>
            <numerusform>%n boven de limiet van %1 per satelliet</numerusform>
        </translation>
    </message>
    <message>
        <source>none skipped</source>
        <extracomment>No transponder was skipped.</extracomment>
        <translation>geen overgeslagen</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: %1</source>
        <extracomment>%n transponders skipped; %1 lists the reasons, as &quot;2 outside what the LNB receives&quot;.</extracomment>
        <translation>
            <numerusform>%n overgeslagen: %1</numerusform>
            <numerusform>%n overgeslagen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unchanged, the file has no satellite at %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>%1: ongewijzigd, het bestand heeft geen satelliet op %2.</translation>
    </message>
    <message>
        <source>%1: unchanged, its LNB (%2) receives not the one transponder at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>%1: ongewijzigd, de LNB (%2) ontvangt de enige transponder op %3 niet.</translation>
    </message>
    <message numerus="yes">
        <source>%1: unchanged, its LNB (%2) receives none of the %n transponders at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>
            <numerusform>%1: ongewijzigd, de LNB (%2) ontvangt de %n transponder op %3 niet.</numerusform>
            <numerusform>%1: ongewijzigd, de LNB (%2) ontvangt geen van de %n transponders op %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 transponder came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1: 1 transponder overgenomen, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n transponder overgenomen, %2.</numerusform>
            <numerusform>%1: %n transponders overgenomen, %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>the entry has no transponders</source>
        <translation>het item heeft geen transponders</translation>
    </message>
    <message>
        <source>no LNB that the meter can be set to brings its transponders into the tuner&apos;s %1 to %2 MHz</source>
        <translation>geen LNB die op de meter kan worden ingesteld, brengt de transponders binnen het tunerbereik van %1 tot %2 MHz</translation>
    </message>
    <message>
        <source>%1 (%2, %3): added with 1 transponder, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1 (%2, %3): toegevoegd met 1 transponder, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %3): added with %n transponders, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1 (%2, %3): toegevoegd met %n transponder, %4.</numerusform>
            <numerusform>%1 (%2, %3): toegevoegd met %n transponders, %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): not added, %3.</source>
        <extracomment>%1 is the entry&apos;s name in the file, %2 its position, %3 why it was not added.</extracomment>
        <translation>&quot;%1&quot; (%2): niet toegevoegd, %3.</translation>
    </message>
    <message>
        <source>Its name was &quot;%1&quot;.</source>
        <extracomment>%1 is the entry&apos;s name in the file, before it was made fit for the meter.</extracomment>
        <translation>De oorspronkelijke naam was &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Made from the entries %1, which share its position and LNB.</source>
        <extracomment>%1 lists the entries&apos; names in the file, each in quotes.</extracomment>
        <translation>Samengesteld uit de items %1, die dezelfde positie en LNB hebben.</translation>
    </message>
</context>
<context>
    <name>SatJson</name>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in the pasted text a JSON error is; Qt&apos;s description of it follows.</extracomment>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: ontbreekt</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: moet een tekenreeks zijn</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2]&quot;.</extracomment>
        <translation>%1: moet een object zijn</translation>
    </message>
    <message>
        <source>%1: must be an array</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders&quot;.</extracomment>
        <translation>%1: moet een array zijn</translation>
    </message>
    <message>
        <source>%1: more than %2</source>
        <extracomment>%1 is a place in the JSON text that holds transponders, as &quot;satellites[2].transponders&quot;; %2 is how many it may hold.</extracomment>
        <translation>%1: meer dan %2</translation>
    </message>
    <message>
        <source>%1: must be a whole number from 0 to %2</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders[5].frequency&quot;.</extracomment>
        <translation>%1: moet een geheel getal van 0 tot en met %2 zijn</translation>
    </message>
    <message>
        <source>%1: holds a character the file cannot store</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: bevat een teken dat het bestand niet kan opslaan</translation>
    </message>
    <message>
        <source>%1: missing, or not an array</source>
        <extracomment>%1 is &quot;satellites&quot;, the key in the JSON text that holds the list.</extracomment>
        <translation>%1: ontbreekt of is geen array</translation>
    </message>
</context>
<context>
    <name>SatXmlExport</name>
    <message>
        <source>%1: 1 transponder left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>%1: 1 transponder weggelaten, met een frequentie of symboolsnelheid van 0.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>
            <numerusform>%1: %n transponder weggelaten, met een frequentie of symboolsnelheid van 0.</numerusform>
            <numerusform>%1: %n transponders weggelaten, met een frequentie of symboolsnelheid van 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>1 transponder afgestemd zoals in %1;</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>
            <numerusform>%n transponder afgestemd zoals in %1;</numerusform>
            <numerusform>%n transponders afgestemd zoals in %1;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no match there written as DVB-S with automatic modulation and FEC.</source>
        <extracomment>%n transponders; follows &quot;N transponders tuned as in FILE;&quot;.</extracomment>
        <translation>
            <numerusform>%n zonder overeenkomst daarin geschreven als DVB-S met automatische modulatie en FEC.</numerusform>
            <numerusform>%n zonder overeenkomst daarin geschreven als DVB-S met automatische modulatie en FEC.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>1 transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>1 satelliet met %1 geëxporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>%n satelliet met %1 geëxporteerd.</numerusform>
            <numerusform>%n satellieten met %1 geëxporteerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: written as &quot;%2&quot; with position=&quot;%3&quot;, as it shares its position with another satellite and receivers keep one entry a position.</source>
        <extracomment>%1 is the satellite&apos;s name and position, %2 the name it is written under, %3 its position attribute in tenths of a degree. position=&quot;%3&quot; is written as the file holds it.</extracomment>
        <translation>%1: geschreven als &quot;%2&quot; met position=&quot;%3&quot;, omdat een andere satelliet dezelfde positie heeft en receivers één item per positie bewaren.</translation>
    </message>
</context>
<context>
    <name>SatXmlFetch</name>
    <message>
        <source>a source is OpenPLi, OE-Alliance or an address that starts with https://</source>
        <translation>een bron is OpenPLi, OE-Alliance of een adres dat met https:// begint</translation>
    </message>
    <message>
        <source>an address with a user name or password is not taken, as it would have to be stored</source>
        <translation>een adres met een gebruikersnaam of wachtwoord wordt niet aangenomen, omdat het bewaard zou moeten worden</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>de map %1 kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>the folder %1 is held by another Talvex for too long</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>de map %1 wordt te lang door een andere Talvex vastgehouden</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a satellites.xml: %1</source>
        <extracomment>%1 is the reader&apos;s line, column and reason.</extracomment>
        <translation>het is geen satellites.xml: %1</translation>
    </message>
    <message>
        <source>it holds %1 and %2, more than the %3 and %4 a satellites.xml may hold</source>
        <extracomment>%1 to %4 are counts, as &quot;2,100 satellites&quot;: of the file, then the most it may hold.</extracomment>
        <translation>het bevat %1 en %2, meer dan de %3 en %4 die een satellites.xml mag bevatten</translation>
    </message>
    <message>
        <source>it holds no satellite with transponders</source>
        <translation>het bevat geen satelliet met transponders</translation>
    </message>
    <message>
        <source>it holds %1 and %2, fewer than 90 % of the %3 and %4 of the copy</source>
        <extracomment>%1 to %4 are counts, as &quot;104 satellites&quot;: of the downloaded file, then of the copy it would replace.</extracomment>
        <translation>het bevat %1 en %2, minder dan 90 % van de %3 en %4 van de kopie</translation>
    </message>
    <message>
        <source>the copy could not be written: %1</source>
        <extracomment>%1 is the reason the system gives.</extracomment>
        <translation>de kopie kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>nothing came for %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;30 seconds&quot;.</extracomment>
        <translation>er kwam %1 lang niets</translation>
    </message>
    <message>
        <source>it had not ended after %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;300 seconds&quot;.</extracomment>
        <translation>het was na %1 niet klaar</translation>
    </message>
    <message>
        <source>only https:// addresses are asked</source>
        <translation>alleen https://-adressen worden bevraagd</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>%1 is a size in bytes, %2 the most a satellites.xml may hold in megabytes.</extracomment>
        <translation>de server kondigt %1 bytes aan, meer dan de %2 MB die een satellites.xml mag bevatten</translation>
    </message>
    <message>
        <source>the server sends it on to %1, which is not https://</source>
        <extracomment>%1 is an address the server sent the download on to.</extracomment>
        <translation>de server stuurt door naar %1, dat geen https:// is</translation>
    </message>
    <message>
        <source>the server sends it on more than %1 times</source>
        <extracomment>%1 is the most redirects followed, 5.</extracomment>
        <translation>de server stuurt meer dan %1 keer door</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted: %1</source>
        <extracomment>%1 is Qt&apos;s reason, as &quot;The certificate is self-signed, and untrusted&quot;.</extracomment>
        <translation>het certificaat van de server wordt niet vertrouwd: %1</translation>
    </message>
    <message>
        <source>the proxy could not be used: %1</source>
        <extracomment>%1 is Qt&apos;s reason.</extracomment>
        <translation>de proxy kon niet worden gebruikt: %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <extracomment>%1 is an HTTP status code, %2 the server&apos;s words for it.</extracomment>
        <translation>de server antwoordde %1 %2</translation>
    </message>
    <message>
        <source>the server answered 304 Not Modified to a request for the whole file</source>
        <translation>de server antwoordde 304 Not Modified op een verzoek om het hele bestand</translation>
    </message>
    <message>
        <source>an address longer than %1 characters, with each character outside ASCII counted as its encoded bytes, is not taken</source>
        <extracomment>%1 is the largest number of characters.</extracomment>
        <translation>een adres van meer dan %1 tekens, waarbij elk teken buiten ASCII telt als zijn gecodeerde bytes, wordt niet aangenomen</translation>
    </message>
</context>
<context>
    <name>SatelliteTable</name>
    <message>
        <source>line %1 is not a row of the table that talvex-sat dump --format text prints: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>regel %1 is geen rij van de tabel die talvex-sat dump --format text afdrukt: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line %1: the name holds a character the file cannot store</source>
        <extracomment>%1 is a line number of the pasted text.</extracomment>
        <translation>regel %1: de naam bevat een teken dat het bestand niet kan opslaan</translation>
    </message>
    <message>
        <source>line %1 is a transponder before any satellite: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>regel %1 is een transponder vóór de eerste satelliet: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>no line of it is a satellite row of the table that talvex-sat dump --format text prints</source>
        <translation>geen van de regels is een satellietrij van de tabel die talvex-sat dump --format text afdrukt</translation>
    </message>
    <message>
        <source>1 satellite came in from the text, with its transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>1 satelliet uit de tekst ingelezen, met zijn transponders. Wat de tabel niet toont, is als bij een nieuwe satelliet: headerbytes 37 en 44, de poort die voor het andere schakeltype bewaard wordt, en de LO-frequenties en de gebruikersband die voor andere LNB-typen bewaard worden.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites came in from the text, with their transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>
            <numerusform>%n satelliet uit de tekst ingelezen, met zijn transponders. Wat de tabel niet toont, is als bij een nieuwe satelliet: headerbytes 37 en 44, de poort die voor het andere schakeltype bewaard wordt, en de LO-frequenties en de gebruikersband die voor andere LNB-typen bewaard worden.</numerusform>
            <numerusform>%n satellieten uit de tekst ingelezen, met hun transponders. Wat de tabel niet toont, is als bij een nieuwe satelliet: headerbytes 37 en 44, de poort die voor het andere schakeltype bewaard wordt, en de LO-frequenties en de gebruikersband die voor andere LNB-typen bewaard worden.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the pasted text, %2 why its satellite is refused.</extracomment>
        <translation>regel %1: %2</translation>
    </message>
</context>
<context>
    <name>SatellitesXml</name>
    <message>
        <source>the attribute &apos;%1&apos; is missing</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, as &quot;frequency&quot;.</extracomment>
        <translation>het attribuut &apos;%1&apos; ontbreekt</translation>
    </message>
    <message>
        <source>the attribute &apos;%1&apos; is not a whole number: &apos;%2&apos;</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, %2 its value in the file.</extracomment>
        <translation>het attribuut &apos;%1&apos; is geen geheel getal: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>polarization %1 is not 0 to 3</source>
        <extracomment>&quot;polarization&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>polarization %1 ligt niet tussen 0 en 3</translation>
    </message>
    <message>
        <source>frequency and symbol_rate must be from 1 to 65535000</source>
        <extracomment>&quot;frequency&quot; and &quot;symbol_rate&quot; are the attributes&apos; names in the file.</extracomment>
        <translation>frequency en symbol_rate moeten tussen 1 en 65535000 liggen</translation>
    </message>
    <message>
        <source>the document is not &lt;satellites&gt;</source>
        <extracomment>&lt;satellites&gt; is the element a satellites.xml starts with.</extracomment>
        <translation>het document is geen &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>&lt;sat&gt; inside &lt;sat&gt;</source>
        <extracomment>&lt;sat&gt; is an element of the file: one satellite&apos;s entry.</extracomment>
        <translation>&lt;sat&gt; binnen &lt;sat&gt;</translation>
    </message>
    <message>
        <source>position %1 is past 3600 tenths of a degree</source>
        <extracomment>&quot;position&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>position %1 is meer dan 3600 tienden van een graad</translation>
    </message>
    <message>
        <source>&lt;transponder&gt; outside &lt;sat&gt;</source>
        <extracomment>&lt;transponder&gt; and &lt;sat&gt; are elements of the file.</extracomment>
        <translation>&lt;transponder&gt; buiten &lt;sat&gt;</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>het document is leeg</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>%1 and %2 say where in the file the problem %3 is.</extracomment>
        <translation>regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>het schrijven is mislukt</translation>
    </message>
    <message>
        <source>the satellite &quot;%1&quot; at %2 could not be written</source>
        <extracomment>%1 is the satellite&apos;s name, %2 its position attribute in tenths of a degree.</extracomment>
        <translation>de satelliet &quot;%1&quot; op %2 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the end of the file could not be written</source>
        <translation>het einde van het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml could not be read: %1 is its size in megabytes, %2 the most a satellites.xml may hold.</extracomment>
        <translation>het is %1 MB, meer dan de %2 MB die een satellites.xml mag bevatten</translation>
    </message>
    <message>
        <source>it goes on past %1 MB, the most a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml read from a pipe or a download could not be read: %1 is the most a satellites.xml may hold, in megabytes.</extracomment>
        <translation>het gaat verder dan %1 MB, het meeste dat een satellites.xml mag bevatten</translation>
    </message>
    <message>
        <source>a DOCTYPE or entity declaration is not taken</source>
        <extracomment>DOCTYPE is the XML keyword, as it stands in a file.</extracomment>
        <translation>een DOCTYPE- of entiteitsdeclaratie wordt niet aangenomen</translation>
    </message>
</context>
<context>
    <name>SettingNames</name>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>positie</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>richting</translation>
    </message>
    <message>
        <source>lnbType</source>
        <translation>LNB-type</translation>
    </message>
    <message>
        <source>loLow</source>
        <translation>LO laag</translation>
    </message>
    <message>
        <source>loHigh</source>
        <translation>LO hoog</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>22 kHz-toon</translation>
    </message>
    <message>
        <source>power</source>
        <translation>LNB-voeding</translation>
    </message>
    <message>
        <source>switchType</source>
        <translation>switchtype</translation>
    </message>
    <message>
        <source>portSelector</source>
        <translation>poortselectiebyte</translation>
    </message>
    <message>
        <source>switchInput</source>
        <translation>switchpoort</translation>
    </message>
    <message>
        <source>keptSetting</source>
        <translation>bewaarde instelling</translation>
    </message>
    <message>
        <source>customLoLow</source>
        <translation>LO laag (aangepast)</translation>
    </message>
    <message>
        <source>customLoHigh</source>
        <translation>LO hoog (aangepast)</translation>
    </message>
    <message>
        <source>diseqc10Port</source>
        <translation>DiSEqC 1.0-poort</translation>
    </message>
    <message>
        <source>diseqc11Port</source>
        <translation>DiSEqC 1.1-poort</translation>
    </message>
    <message>
        <source>userBandSlot</source>
        <translation>Unicable-userbandnummer</translation>
    </message>
    <message>
        <source>userBandFrequency</source>
        <translation>Unicable-userbandfrequentie</translation>
    </message>
    <message>
        <source>unicablePosition</source>
        <translation>Unicable-positie</translation>
    </message>
</context>
<context>
    <name>TransponderTable</name>
    <message numerus="yes">
        <source>%n lines were skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: %n lines of the pasted text held no transponder.</extracomment>
        <translation>
            <numerusform>%n regel is overgeslagen</numerusform>
            <numerusform>%n regels zijn overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders came in, %1.</source>
        <extracomment>%n transponders were read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>
            <numerusform>%n transponder ingelezen, %1.</numerusform>
            <numerusform>%n transponders ingelezen, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first skipped line: &quot;%1&quot;</source>
        <extracomment>%1 is the first line of the pasted text that held no transponder.</extracomment>
        <translation>De eerste overgeslagen regel: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 line was skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: one line of the pasted text held no transponder.</extracomment>
        <translation>1 regel is overgeslagen</translation>
    </message>
    <message>
        <source>1 transponder came in, %1.</source>
        <extracomment>One transponder was read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>1 transponder ingelezen, %1.</translation>
    </message>
    <message>
        <source>1 of them has a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: one of them.</extracomment>
        <translation>1 ervan heeft een symboolsnelheid onder 1000 kS/s: controleer de kolom van de symboolsnelheid.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: %n of them.</extracomment>
        <translation>
            <numerusform>%n ervan heeft een symboolsnelheid onder 1000 kS/s: controleer de kolom van de symboolsnelheid.</numerusform>
            <numerusform>%n ervan hebben een symboolsnelheid onder 1000 kS/s: controleer de kolom van de symboolsnelheid.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlEncoding</name>
    <message>
        <source>the byte 0x%1 is not UTF-8; a file in another encoding must name it in its &lt;?xml ... encoding=&quot;...&quot;?&gt; line</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;E9&quot;. Keep &lt;?xml ... encoding=&quot;...&quot;?&gt; as it stands: it is what the file must hold.</extracomment>
        <translation>de byte 0x%1 is geen UTF-8; een bestand in een andere codering moet die noemen in de regel &lt;?xml ... encoding=&quot;...&quot;?&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the satellite list of a satellite meter (*.SAT).</source>
        <translation>Bewerkt de satellietlijst van een satellietmeter (*.SAT).</translation>
    </message>
    <message>
        <source>Meter data files, each opened in a window.</source>
        <translation>Meterbestanden, elk geopend in een eigen venster.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[BESTAND...]</translation>
    </message>
</context>
</TS>
