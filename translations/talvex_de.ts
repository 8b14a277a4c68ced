<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Talvex</source>
        <translation>Über Talvex</translation>
    </message>
    <message>
        <source>Talvek Version 1.0 (talvex.example.com)</source>
        <translation>Talvek Version 1.0 (talvex.example.com)</translation>
    </message>
    <message>
        <source>Satellite list editor for signal meters</source>
        <translation>Editor für die Satellitenliste von Sat-Messgeräten</translation>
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
        <translation>&amp;Beheben</translation>
    </message>
    <message>
        <source>Applies the fixes of the selected findings, as one step for Undo.</source>
        <translation>Wendet die Korrekturen der gewählten Befunde an, als ein Schritt für Rückgängig.</translation>
    </message>
    <message>
        <source>Check List — checking...</source>
        <translation>Liste prüfen — wird geprüft...</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Hinweis</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message>
        <source>Check List — %1</source>
        <extracomment>%1 lists how many errors, warnings and notes the check found, as &quot;2 errors, 1 warning&quot;.</extracomment>
        <translation>Liste prüfen — %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>keine Befunde</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Keine Befunde</translation>
    </message>
    <message>
        <source>%1 and %2 checked against what the meter can do: the LNBs and their 22K, power, switches and ports, and the transponders.</source>
        <extracomment>%1 how many satellites, %2 how many transponders, as &quot;4 satellites&quot;, &quot;120 transponders&quot;.</extracomment>
        <translation>%1 und %2 geprüft auf das, was das Messgerät kann: die LNBs mit 22K, Spannung, Schaltern und Ports sowie die Transponder.</translation>
    </message>
    <message>
        <source>Elevations checked from the job site %1.</source>
        <extracomment>%1 the job site&apos;s name, or its coordinates where it has none.</extracomment>
        <translation>Elevationen vom Standort %1 aus geprüft.</translation>
    </message>
</context>
<context>
    <name>CComparisonWindow</name>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>Bericht &amp;speichern...</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Der Bericht konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>CDelayedProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDownloadWindow</name>
    <message>
        <source>data of an unknown date</source>
        <translation>Daten von unbekanntem Datum</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date of the data, as &quot;15 December 2026&quot;.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>data of %1, from today</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>Daten vom %1, von heute</translation>
    </message>
    <message>
        <source>data of %1, 1 day old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>Daten vom %1, 1 Tag alt</translation>
    </message>
    <message numerus="yes">
        <source>data of %1, %n days old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;; %n a number of days.</extracomment>
        <translation>
            <numerusform>Daten vom %1, %n Tag alt</numerusform>
            <numerusform>Daten vom %1, %n Tage alt</numerusform>
        </translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>heruntergeladen am %1</translation>
    </message>
    <message>
        <source>, confirmed unchanged %1</source>
        <extracomment>Follows &quot;downloaded 16/12/2026 10:00&quot;; %1 is a date and time.</extracomment>
        <translation>, unverändert bestätigt am %1</translation>
    </message>
    <message>
        <source>Download Current Transponder Data</source>
        <translation>Aktuelle Transponderdaten herunterladen</translation>
    </message>
    <message>
        <source>Another address (https://)</source>
        <translation>Andere Adresse (https://)</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Copy:</source>
        <translation>Kopie:</translation>
    </message>
    <message>
        <source>No download: %1.</source>
        <extracomment>%1 says what a source may be.</extracomment>
        <translation>Kein Download: %1.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>The source could not be remembered: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Quelle konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Downloading from %1...</source>
        <translation>Herunterladen von %1...</translation>
    </message>
    <message>
        <source>The copy (%1) stays.</source>
        <translation>Die Kopie (%1) bleibt.</translation>
    </message>
    <message>
        <source>There is no copy yet.</source>
        <translation>Es gibt noch keine Kopie.</translation>
    </message>
    <message>
        <source>The downloaded satellites.xml was held back: %1.

Published files have lost whole satellites before. Keep it anyway?</source>
        <extracomment>%1 says what the downloaded file holds against the copy.</extracomment>
        <translation>Die heruntergeladene satellites.xml wurde zurückgehalten: %1.

Veröffentlichten Dateien fehlten schon ganze Satelliten. Trotzdem behalten?</translation>
    </message>
    <message>
        <source>The file could not be kept: %1. %2</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Datei konnte nicht behalten werden: %1. %2</translation>
    </message>
    <message>
        <source>Not kept: %1. %2</source>
        <translation>Nicht behalten: %1. %2</translation>
    </message>
    <message>
        <source>The source asked Talvex not to download again before %1. Download anyway?</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>Die Quelle hat Talvex gebeten, vor %1 nicht erneut herunterzuladen. Trotzdem herunterladen?</translation>
    </message>
    <message>
        <source>The source asked to wait until %1. %2</source>
        <extracomment>%1 is a date and time, %2 says whether a copy stays.</extracomment>
        <translation>Die Quelle bittet, bis %1 zu warten. %2</translation>
    </message>
    <message>
        <source>Downloaded: %1, %2.</source>
        <extracomment>%1 is a count, as &quot;208 satellites&quot;; %2 the date and age of the data.</extracomment>
        <translation>Heruntergeladen: %1, %2.</translation>
    </message>
    <message>
        <source>Unchanged: the copy is current (%1).</source>
        <extracomment>%1 is the copy&apos;s date and age, as &quot;data of 15 December 2026, 1 day old&quot;.</extracomment>
        <translation>Unverändert: die Kopie ist aktuell (%1).</translation>
    </message>
    <message>
        <source>Could not reach the source: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Die Quelle war nicht erreichbar: %1. %2</translation>
    </message>
    <message>
        <source>Refused: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Abgelehnt: %1. %2</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <extracomment>%1 says whether a copy stays.</extracomment>
        <translation>Abgebrochen. %1</translation>
    </message>
</context>
<context>
    <name>CFindingsModel</name>
    <message>
        <source>Satellite %1 &quot;%2&quot;, %3</source>
        <extracomment>A satellite&apos;s row: its number, its name and its position.</extracomment>
        <translation>Satellit %1 „%2“, %3</translation>
    </message>
    <message>
        <source>Transponder %1: %2</source>
        <extracomment>%1 the transponder&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Transponder %1: %2</translation>
    </message>
    <message>
        <source>Error: the meter cannot do this.</source>
        <translation>Fehler: Das Messgerät kann das nicht.</translation>
    </message>
    <message>
        <source>Warning: most likely a mistake.</source>
        <translation>Warnung: Höchstwahrscheinlich ein Versehen.</translation>
    </message>
    <message>
        <source>Note: worth knowing.</source>
        <translation>Hinweis: Gut zu wissen.</translation>
    </message>
    <message>
        <source>The whole list</source>
        <extracomment>The row of the findings about the list as a whole, not one satellite.</extracomment>
        <translation>Die ganze Liste</translation>
    </message>
</context>
<context>
    <name>CJobSiteDlg</name>
    <message>
        <source>Job Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Latitude, longitude:</source>
        <translation>&amp;Breite, Länge:</translation>
    </message>
    <message>
        <source>As 51.5074, -0.1278, as 51.5074N 0.1278W, or in degrees, minutes and seconds as map apps copy them.</source>
        <translation>Als 51.5074, -0.1278, als 51.5074N 0.1278W oder in Grad, Minuten und Sekunden, wie Karten-Apps sie kopieren.</translation>
    </message>
    <message>
        <source>Magnetic &amp;declination:</source>
        <translation>Magnetische &amp;Deklination:</translation>
    </message>
    <message>
        <source>List every &amp;transponder on the job sheet</source>
        <translation>Jeden &amp;Transponder auf dem Auftragsblatt auflisten</translation>
    </message>
    <message>
        <source>Degrees east, as 1.5 or 1.5E (west: -1.5 or 1.5W); leave it empty for the World Magnetic Model&apos;s.</source>
        <translation>Grad Ost, als 1.5 oder 1.5E (West: -1.5 oder 1.5W); leer lassen für die des World Magnetic Model.</translation>
    </message>
    <message>
        <source>The World Magnetic Model gives the declination once the latitude and longitude read.</source>
        <translation>Das World Magnetic Model gibt die Deklination an, sobald Breite und Länge lesbar sind.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°; the typed value is used.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 am %2: %3°; der eingegebene Wert gilt.</translation>
    </message>
    <message>
        <source>Near a magnetic pole a compass does not point north: no magnetic azimuths unless a declination is typed.</source>
        <translation>Nahe einem magnetischen Pol zeigt ein Kompass nicht nach Norden: keine magnetischen Azimute, außer eine Deklination wird eingegeben.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty; the model is out of date for that day.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 am %2: %3°, gilt, solange dieses Feld leer ist; das Modell ist für diesen Tag veraltet.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 am %2: %3°, gilt, solange dieses Feld leer ist.</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Magnetic azimuth</source>
        <translation>Magnetischer Azimut</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>LNB-Drehung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Look Angles: %1, %2</source>
        <extracomment>%1 is the current satellite&apos;s name, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>Ausrichtungswinkel: %1, %2</translation>
    </message>
    <message>
        <source>Look Angles</source>
        <translation>Ausrichtungswinkel</translation>
    </message>
</context>
<context>
    <name>CMeterDataDlg</name>
    <message>
        <source>Read file error!</source>
        <translation>Fehler beim Lesen der Datei!</translation>
    </message>
    <message>
        <source>the list on screen</source>
        <translation>die Liste auf dem Bildschirm</translation>
    </message>
    <message>
        <source>the list on screen (%1)</source>
        <translation>die Liste auf dem Bildschirm (%1)</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>The rows on the clipboard could not be read: %1</source>
        <translation>Die Zeilen in der Zwischenablage konnten nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n satellites more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Nichts eingefügt: %n weiterer Satellit ergäbe %1, %3 mehr als die %2 Satelliten, die eine Liste fasst.</numerusform>
            <numerusform>Nichts eingefügt: %n weitere Satelliten ergäben %1, %3 mehr als die %2 Satelliten, die eine Liste fasst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n transponders more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Nichts eingefügt: %n weiterer Transponder ergäbe %1, %3 mehr als die %2 Transponder, die ein Satellit fasst.</numerusform>
            <numerusform>Nichts eingefügt: %n weitere Transponder ergäben %1, %3 mehr als die %2 Transponder, die ein Satellit fasst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can not empty!</source>
        <translation>Darf nicht leer sein!</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Neu einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>Nach &amp;Frequenz sortieren</translation>
    </message>
    <message>
        <source>Remove D&amp;uplicates</source>
        <translation>&amp;Doppelte entfernen</translation>
    </message>
    <message>
        <source>The satellites.xml last imported, &apos;%1&apos;, could not be read (%2), so every transponder is written as DVB-S with automatic modulation and FEC.</source>
        <translation>Die zuletzt importierte satellites.xml, &apos;%1&apos;, konnte nicht gelesen werden (%2); daher wird jeder Transponder als DVB-S mit automatischer Modulation und FEC geschrieben.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written%2; nothing was exported.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht geschrieben werden%2; es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read: %2</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no satellites.</source>
        <translation>Die Datei &apos;%1&apos; enthält keine Satelliten.</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n satellites already; no more fit.</source>
        <translation>
            <numerusform>Die Liste enthält bereits %n Satelliten; mehr passen nicht hinein.</numerusform>
            <numerusform>Die Liste enthält bereits %n Satelliten; mehr passen nicht hinein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorted by frequency: %1 of %n transponders changed places.</source>
        <translation>
            <numerusform>Nach Frequenz sortiert: %1 von %n Transponder hat den Platz gewechselt.</numerusform>
            <numerusform>Nach Frequenz sortiert: %1 von %n Transpondern haben den Platz gewechselt.</numerusform>
        </translation>
    </message>
    <message>
        <source>(never saved)</source>
        <translation>(nie gespeichert)</translation>
    </message>
    <message>
        <source>? satellites</source>
        <translation>? Satelliten</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 Satellit</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n Satellit</numerusform>
            <numerusform>%n Satelliten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, changed %3</source>
        <extracomment>A list with unsaved changes: its file name, how many satellites, when it changed.</extracomment>
        <translation>%1, %2, geändert %3</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos;could not be opened!</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Write file error!</source>
        <translation>Fehler beim Schreiben der Datei!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>1. Right-click to insert or delete the satellite/TP</source>
        <translation>1. Rechtsklick: Satellit/TP einfügen oder löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>2. Move up: F5, Move down:  F6</source>
        <translation>2. Nach oben: F5, nach unten: F6</translation>
    </message>
    <message>
        <source>&amp;About Talvex...</source>
        <translation>Ü&amp;ber Talvex...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>Mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of the change time (Qt&apos;s date format: dd day, MM month, yyyy year).</extracomment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No unsaved list is left to reopen: another Talvex window has taken it or discarded it.</source>
        <translation>Es ist keine ungespeicherte Liste mehr zum Wiederöffnen übrig: Ein anderes Talvex-Fenster hat sie übernommen oder verworfen.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window, and no other unsaved list is left to reopen.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>Die ungespeicherte Liste &apos;%1&apos; ist in einem anderen Talvex-Fenster geöffnet, und keine andere ungespeicherte Liste ist mehr zum Wiederöffnen übrig.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>Die ungespeicherte Liste &apos;%1&apos; ist in einem anderen Talvex-Fenster geöffnet.</translation>
    </message>
    <message>
        <source>The text on the clipboard holds no satellites: %1.</source>
        <extracomment>%1 says why, as &quot;line 3 is not a row of the table ...&quot;.</extracomment>
        <translation>Der Text in der Zwischenablage enthält keine Satelliten: %1.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 satellite more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>Nichts eingefügt: 1 weiterer Satellit ergäbe %1, %3 mehr als die %2 Satelliten, die eine Liste fasst.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 transponder more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>Nichts eingefügt: 1 weiterer Transponder ergäbe %1, %3 mehr als die %2 Transponder, die ein Satellit fasst.</translation>
    </message>
    <message>
        <source>1 remains</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: one transponder is left.</extracomment>
        <translation>1 verbleibt</translation>
    </message>
    <message numerus="yes">
        <source>%n remain</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: %n transponders are left.</extracomment>
        <translation>
            <numerusform>%n verbleibt</numerusform>
            <numerusform>%n verbleiben</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed 1 duplicate transponder; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>1 doppelter Transponder entfernt; %1.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate transponders; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>
            <numerusform>%n doppelter Transponder entfernt; %1.</numerusform>
            <numerusform>%n doppelte Transponder entfernt; %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparing with %1...</source>
        <translation>Vergleich mit %1...</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the satellite header at byte offset %3 needs %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its header starts, %4 and %5 bytes</extracomment>
        <translation>%1: beschädigt bei Block %2: der Satellitenkopf ab Byte %3 braucht %4 Bytes, %5 sind übrig</translation>
    </message>
    <message>
        <source>&amp;Update Transponders from satellites.xml...</source>
        <translation>&amp;Transponder aus satellites.xml aktualisieren...</translation>
    </message>
    <message>
        <source>&amp;Add Satellites from satellites.xml...</source>
        <translation>Satelliten aus satellites.xml &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Export to satellites.xml...</source>
        <translation>Als satellites.xml &amp;exportieren...</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Reopen Unsaved List</source>
        <translation>Ungespeicherte Liste &amp;wieder öffnen</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the transponder records at byte offset %3 need %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its records start, %4 and %5 bytes</extracomment>
        <translation>%1: beschädigt bei Block %2: die Transponderdaten ab Byte %3 brauchen %4 Bytes, %5 sind übrig</translation>
    </message>
    <message>
        <source>&amp;Sort Satellites by Arc</source>
        <translation>Satelliten nach &amp;Bogen sortieren</translation>
    </message>
    <message>
        <source>job sheet</source>
        <extracomment>The name the export offers when the list has no file yet.</extracomment>
        <translation>Auftragsblatt</translation>
    </message>
    <message>
        <source>A job sheet is written as a PDF (.pdf) or a CSV (.csv) file, not as &quot;%1&quot;.</source>
        <extracomment>%1 is the file name the person gave.</extracomment>
        <translation>Ein Auftragsblatt wird als PDF- (.pdf) oder CSV-Datei (.csv) geschrieben, nicht als „%1“.</translation>
    </message>
    <message>
        <source>The job sheet could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Auftragsblatt konnte nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Job &amp;Site...</source>
        <translation>&amp;Standort...</translation>
    </message>
    <message>
        <source>Look An&amp;gles...</source>
        <translation>&amp;Ausrichtungswinkel...</translation>
    </message>
    <message>
        <source>&amp;Print Job Sheet...</source>
        <translation>Auftragsblatt &amp;drucken...</translation>
    </message>
    <message>
        <source>E&amp;xport Job Sheet...</source>
        <translation>Auftragsblatt e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Download Current Transponder Data...</source>
        <translation>Aktuelle Transponderdaten &amp;herunterladen...</translation>
    </message>
    <message>
        <source>The copy downloaded from %1 could not be read: %2</source>
        <extracomment>%1 is the source&apos;s name, %2 the reader&apos;s reason.</extracomment>
        <translation>Die von %1 heruntergeladene Kopie konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Chec&amp;k List...</source>
        <translation>Liste &amp;prüfen...</translation>
    </message>
</context>
<context>
    <name>CSatellitePickerDlg</name>
    <message>
        <source>Add Satellites from satellites.xml</source>
        <translation>Satelliten aus satellites.xml hinzufügen</translation>
    </message>
    <message>
        <source>Filter by position or name, such as 19.2E or Astra</source>
        <translation>Nach Position oder Name filtern, z. B. 19.2E oder Astra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>1 more satellite fits in the list</source>
        <translation>1 weiterer Satellit passt in die Liste</translation>
    </message>
    <message numerus="yes">
        <source>%n more satellites fit in the list</source>
        <translation>
            <numerusform>%n weiterer Satellit passt in die Liste</numerusform>
            <numerusform>%n weitere Satelliten passen in die Liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n hidden by the filter)</source>
        <translation>
            <numerusform> (%n vom Filter ausgeblendet)</numerusform>
            <numerusform> (%n vom Filter ausgeblendet)</numerusform>
        </translation>
    </message>
    <message>
        <source>it makes no satellite</source>
        <translation>er ergibt keinen Satelliten</translation>
    </message>
    <message>
        <source>it makes 1 satellite</source>
        <translation>er ergibt 1 Satelliten</translation>
    </message>
    <message numerus="yes">
        <source>it makes %n satellites</source>
        <translation>
            <numerusform>er ergibt %n Satelliten</numerusform>
            <numerusform>er ergibt %n Satelliten</numerusform>
        </translation>
    </message>
    <message>
        <source>they make no satellite</source>
        <translation>sie ergeben keinen Satelliten</translation>
    </message>
    <message>
        <source>they make 1 satellite</source>
        <translation>sie ergeben 1 Satelliten</translation>
    </message>
    <message numerus="yes">
        <source>they make %n satellites</source>
        <translation>
            <numerusform>sie ergeben %n Satelliten</numerusform>
            <numerusform>sie ergeben %n Satelliten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry picked in all%1; %2. %3.</source>
        <extracomment>%1: how many the filter hides, %2: how many satellites the picks make, %3: the room left.</extracomment>
        <translation>Insgesamt 1 Eintrag ausgewählt%1; %2. %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries picked in all%1; %2. %3.</source>
        <translation>
            <numerusform>Insgesamt %n Eintrag ausgewählt%1; %2. %3.</numerusform>
            <numerusform>Insgesamt %n Einträge ausgewählt%1; %2. %3.</numerusform>
        </translation>
    </message>
    <message>
        <source> Pick fewer to add them.</source>
        <translation> Wählen Sie weniger aus, um sie hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>CSkyView</name>
    <message>
        <source>No job site yet: right-click the list window&apos;s background and choose Job Site... to see the sky from it.</source>
        <translation>Noch kein Standort: Klicken Sie mit der rechten Maustaste auf den Hintergrund des Listenfensters und wählen Sie Standort..., um den Himmel von dort zu sehen.</translation>
    </message>
</context>
<context>
    <name>CUnsavedCopiesDlg</name>
    <message>
        <source>Reopen Unsaved List</source>
        <translation>Ungespeicherte Liste wieder öffnen</translation>
    </message>
    <message>
        <source>Lists with unsaved changes, the latest first:</source>
        <translation>Listen mit ungespeicherten Änderungen, die neueste zuerst:</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Wieder öffnen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>Meter data File (*.SAT)</source>
        <translation>Messgerätedatei (*.SAT)</translation>
    </message>
    <message>
        <source>satellites.xml (*.xml)</source>
        <translation>satellites.xml (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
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
        <translation>Auftragsblatt exportieren</translation>
    </message>
    <message>
        <source>Print Job Sheet</source>
        <translation>Auftragsblatt drucken</translation>
    </message>
    <message>
        <source>Take the satellites.xml downloaded from %1?</source>
        <translation>Die von %1 heruntergeladene satellites.xml nehmen?</translation>
    </message>
    <message>
        <source>&amp;Downloaded Copy</source>
        <translation>&amp;Heruntergeladene Kopie</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Andere Datei...</translation>
    </message>
</context>
<context>
    <name>CellCheck</name>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from 0 to %3</source>
        <extracomment>%1 names a cell (as &quot;loLow&quot;), %2 is its text, %3 the largest number it holds.</extracomment>
        <translation>%1 &quot;%2&quot; ist keine ganze Zahl von 0 bis %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is longer than the %3 characters the file holds</source>
        <extracomment>%1 names a cell (as &quot;name&quot;), %2 is its text, %3 how many characters the file holds.</extracomment>
        <translation>%1 &quot;%2&quot; ist länger als die %3 Zeichen, die die Datei speichert</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is saved as a value that reads back as &quot;%3&quot;</source>
        <extracomment>%1 names a cell (as &quot;lnbType&quot;), %2 is its text, %3 the text it shows once saved and opened again.</extracomment>
        <translation>%1 &quot;%2&quot; wird als Wert gespeichert, der als &quot;%3&quot; zurückgelesen wird</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; matches no option: Save writes code %3</source>
        <extracomment>%1 names a cell (as &quot;tone&quot;), %2 is its text, %3 the code Save writes for it.</extracomment>
        <translation>%1 &quot;%2&quot; passt zu keiner Option: Speichern schreibt Code %3</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 transponder</source>
        <translation>1 Transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 Satellit</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n Satellit</numerusform>
            <numerusform>%n Satelliten</numerusform>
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
        <translation>Name</translation>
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
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>LO.LOW</source>
        <translation>LOF Low</translation>
    </message>
    <message>
        <source>LO.HIGH</source>
        <translation>LOF High</translation>
    </message>
    <message>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Speis.</translation>
    </message>
    <message>
        <source>Switch Type</source>
        <translation>Schaltertyp</translation>
    </message>
    <message>
        <source>Switch Input</source>
        <translation>Schalteingang</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frequenz</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Speis.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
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
        <translation>Magn. Az.</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>unter dem Horizont</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>No job site: no look angles.</source>
        <translation>Kein Standort: keine Ausrichtungswinkel.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the site&apos;s name, %2 its latitude and longitude.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(keine Datei)</translation>
    </message>
    <message>
        <source>Job sheet: %1</source>
        <extracomment>%1 is the list&apos;s file name.</extracomment>
        <translation>Auftragsblatt: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>%1 is this page&apos;s number, %2 how many pages the sheet has.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>, near a magnetic pole: no compass azimuths</source>
        <extracomment>Follows the site&apos;s name and coordinates.</extracomment>
        <translation>, nahe einem magnetischen Pol: keine Kompass-Azimute</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2, which is out of date for %3</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year, %3 the job&apos;s date.</extracomment>
        <translation>, magnetische Deklination %1° aus dem World Magnetic Model %2, das für %3 veraltet ist</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year.</extracomment>
        <translation>, magnetische Deklination %1° aus dem World Magnetic Model %2</translation>
    </message>
    <message>
        <source>, magnetic declination %1°, typed</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive.</extracomment>
        <translation>, magnetische Deklination %1°, eingegeben</translation>
    </message>
</context>
<context>
    <name>JobSite</name>
    <message>
        <source>The latitude and longitude are missing.</source>
        <translation>Breite und Länge fehlen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than one comma: write the latitude, a comma, and the longitude, with points for decimals.</source>
        <translation>„%1“ hat mehr als ein Komma: Schreiben Sie die Breite, ein Komma und die Länge, mit Punkten für Dezimalstellen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude and a longitude, as 51.5074, -0.1278 or 51.5074N 0.1278W.</source>
        <translation>„%1“ ist keine Breite und Länge wie 51.5074, -0.1278 oder 51.5074N 0.1278W.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Declination</source>
        <translation>Deklination</translation>
    </message>
    <message>
        <source>%1: nothing is typed.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;.</extracomment>
        <translation>%1: nichts eingegeben.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a number of degrees, as 51.5074, 51.5074N or 51°30&apos;26.6&quot;N.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2“: keine Gradzahl wie 51.5074, 51.5074N oder 51°30&apos;26.6&quot;N.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: two hemisphere letters.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2“: zwei Himmelsrichtungsbuchstaben.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: N or S only.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2“: nur N oder S.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: E or W only.</source>
        <translation>%1 „%2“: nur E oder W.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: a sign and a hemisphere letter both.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2“: Vorzeichen und Himmelsrichtungsbuchstabe zugleich.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: decimals only in its last part.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2“: Dezimalstellen nur im letzten Teil.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: minutes and seconds go up to 59.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2“: Minuten und Sekunden gehen bis 59.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: past %3°.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed; %3 the largest number of degrees it may have.</extracomment>
        <translation>%1 „%2“: über %3°.</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>%1 MHz needs LO HIGH %2, but 22K is %3</source>
        <translation>%1 MHz braucht LO HIGH %2, aber 22K ist %3</translation>
    </message>
    <message>
        <source>%1 MHz needs LO LOW %2, but 22K is %3</source>
        <translation>%1 MHz braucht LO LOW %2, aber 22K ist %3</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 and %3 MHz with LO LOW %4 and LO HIGH %5, outside the tuner&apos;s %6 to %7 MHz</source>
        <translation>%1 MHz ergibt %2 und %3 MHz mit LO LOW %4 und LO HIGH %5, außerhalb der %6 bis %7 MHz des Tuners</translation>
    </message>
    <message>
        <source>%1 MHz cannot be received: the LNB has no LO frequency</source>
        <translation>%1 MHz ist nicht empfangbar: Das LNB hat keine LO-Frequenz</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 MHz with LO %3, outside the tuner&apos;s %4 to %5 MHz</source>
        <translation>%1 MHz ergibt %2 MHz mit LO %3, außerhalb der %4 bis %5 MHz des Tuners</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing below %1 MHz is received</source>
        <translation>22K ist %2 an einem Universal-LNB: Unter %1 MHz wird nichts empfangen</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing from %1 MHz up is received</source>
        <translation>22K ist %2 an einem Universal-LNB: Ab %1 MHz wird nichts empfangen</translation>
    </message>
    <message>
        <source>LNB power %1 selects %2 only, but 1 transponder is %3</source>
        <translation>LNB-Spannung %1 wählt nur %2, aber 1 Transponder ist %3</translation>
    </message>
    <message numerus="yes">
        <source>LNB power %1 selects %2 only, but %n transponders are %3</source>
        <translation>
            <numerusform>LNB-Spannung %1 wählt nur %2, aber %n Transponder ist %3</numerusform>
            <numerusform>LNB-Spannung %1 wählt nur %2, aber %n Transponder sind %3</numerusform>
        </translation>
    </message>
    <message>
        <source>LNB power is OFF: the LNB needs power from elsewhere</source>
        <translation>LNB-Spannung ist OFF: Das LNB braucht Strom von anderswo</translation>
    </message>
    <message>
        <source>symbol rate is 0 kS/s: nothing can be tuned</source>
        <translation>Symbolrate ist 0 kS/s: nichts abstimmbar</translation>
    </message>
    <message>
        <source>frequency is 0 MHz: nothing can be tuned</source>
        <translation>Frequenz ist 0 MHz: nichts abstimmbar</translation>
    </message>
    <message>
        <source>frequency and symbol rate are 0: nothing can be tuned</source>
        <translation>Frequenz und Symbolrate sind 0: nichts abstimmbar</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is outside %2 to %3 kS/s</source>
        <translation>Symbolrate %1 kS/s liegt außerhalb von %2 bis %3 kS/s</translation>
    </message>
    <message>
        <source>%1 %4 %2 repeats transponder %3</source>
        <translation>%1 %4 %2 wiederholt Transponder %3</translation>
    </message>
    <message>
        <source>%1 %5 %2 is %3 MHz from transponder %4</source>
        <translation>%1 %5 %2 liegt %3 MHz neben Transponder %4</translation>
    </message>
    <message>
        <source>no transponders</source>
        <translation>keine Transponder</translation>
    </message>
    <message>
        <source>the same position %2 and LNB type %3, with no switch, as satellite %1</source>
        <translation>dieselbe Position %2 und derselbe LNB-Typ %3, ohne Schalter, wie Satellit %1</translation>
    </message>
    <message>
        <source>the same position %2, LNB type %3 and switch %4 %5 as satellite %1</source>
        <translation>dieselbe Position %2, derselbe LNB-Typ %3 und Schalter %4 %5 wie Satellit %1</translation>
    </message>
    <message>
        <source>%2 %3 is taken by satellite %1 at %4; this one is at %5</source>
        <translation>%2 %3 ist von Satellit %1 bei %4 belegt; dieser steht bei %5</translation>
    </message>
    <message>
        <source>switch type %1 with port None</source>
        <translation>Schaltertyp %1 mit Port None</translation>
    </message>
    <message>
        <source>%1 on DiSEqC1.0: Save writes the port as None, as DiSEqC 1.0 has Port 1 to Port 4</source>
        <translation>%1 an DiSEqC1.0: Speichern schreibt den Port als None, denn DiSEqC 1.0 hat Port 1 bis Port 4</translation>
    </message>
    <message>
        <source>user band %2 at %3 MHz, but satellite %1 has it at %4 MHz</source>
        <translation>Userband %2 auf %3 MHz, aber Satellit %1 hat es auf %4 MHz</translation>
    </message>
    <message>
        <source>22K shows %1, a code outside its table</source>
        <translation>22K zeigt %1, einen Code außerhalb seiner Tabelle</translation>
    </message>
    <message>
        <source>Power shows %1, a code outside its table</source>
        <translation>Power zeigt %1, einen Code außerhalb seiner Tabelle</translation>
    </message>
    <message>
        <source>the DiSEqC 1.0 port shows %1, a code outside its table</source>
        <translation>Der DiSEqC-1.0-Port zeigt %1, einen Code außerhalb seiner Tabelle</translation>
    </message>
    <message>
        <source>the DiSEqC 1.1 port shows %1, a code outside its table</source>
        <translation>Der DiSEqC-1.1-Port zeigt %1, einen Code außerhalb seiner Tabelle</translation>
    </message>
    <message>
        <source>the user band slot shows %1, outside its table</source>
        <translation>Der Userband-Platz zeigt %1, außerhalb seiner Tabelle</translation>
    </message>
    <message>
        <source>the user band frequency shows %1, outside its table</source>
        <translation>Die Userband-Frequenz zeigt %1, außerhalb ihrer Tabelle</translation>
    </message>
    <message>
        <source>position %1 is above 180.0</source>
        <translation>Position %1 liegt über 180.0</translation>
    </message>
    <message>
        <source>below the horizon from %1: elevation %2°</source>
        <translation>unter dem Horizont von %1: Elevation %2°</translation>
    </message>
    <message>
        <source>elevation %2° from %3, under %1°</source>
        <translation>Elevation %2° von %3, unter %1°</translation>
    </message>
    <message>
        <source>the list has no satellites: the meter has nothing to tune to</source>
        <translation>die Liste hat keine Satelliten: das Messgerät hat nichts, worauf es abstimmen kann</translation>
    </message>
</context>
<context>
    <name>ListComparison</name>
    <message>
        <source>(byte %1)</source>
        <extracomment>A polarity the file holds as a byte other than H or V.</extracomment>
        <translation>(Byte %1)</translation>
    </message>
    <message>
        <source>moved and changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>verschoben und geändert: %1 %2</translation>
    </message>
    <message>
        <source>moved: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>verschoben: %1 %2</translation>
    </message>
    <message>
        <source>changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list, %2 its name and position.</extracomment>
        <translation>geändert: %1 %2</translation>
    </message>
    <message>
        <source>removed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, %2 its name and position.</extracomment>
        <translation>entfernt: %1 %2</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list after, %2 its name and position.</extracomment>
        <translation>hinzugefügt: %1 %2</translation>
    </message>
    <message>
        <source>transponder removed: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>Transponder entfernt: %1</translation>
    </message>
    <message>
        <source>transponder added: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>Transponder hinzugefügt: %1</translation>
    </message>
    <message>
        <source>transponders in another order</source>
        <translation>Transponder in anderer Reihenfolge</translation>
    </message>
    <message>
        <source>The lists are the same: 1 satellite.</source>
        <translation>Die Listen sind gleich: 1 Satellit.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are the same: %n satellites.</source>
        <translation>
            <numerusform>Die Listen sind gleich: %n Satellit.</numerusform>
            <numerusform>Die Listen sind gleich: %n Satelliten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Satellites: %1 the same, %2 changed, %3 moved, %4 added, %5 removed.</source>
        <extracomment>How many satellites are the same, changed, moved, added and removed. A language whose words agree with a number may write it as &quot;label: number&quot; pairs.</extracomment>
        <translation>Satelliten: %1 gleich, %2 geändert, %3 verschoben, %4 hinzugefügt, %5 entfernt.</translation>
    </message>
</context>
<context>
    <name>MeterFileLoad</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>es ist keine normale Datei, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; is too large to open: a list may hold up to %n satellites in at most %2 MB.</source>
        <extracomment>%1 is the file&apos;s path, %2 the largest file size in megabytes.</extracomment>
        <translation>
            <numerusform>Die Datei &apos;%1&apos; ist zu groß zum Öffnen: Eine Liste darf bis zu %n Satellit in höchstens %2 MB enthalten.</numerusform>
            <numerusform>Die Datei &apos;%1&apos; ist zu groß zum Öffnen: Eine Liste darf bis zu %n Satelliten in höchstens %2 MB enthalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Receivable</name>
    <message numerus="yes">
        <source>%n outside what the LNB receives</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n außerhalb des Empfangsbereichs des LNB</numerusform>
            <numerusform>%n außerhalb des Empfangsbereichs des LNB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n the same as another in MHz, polarity and kS/s</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n doppelt (gleiche MHz, Polarisation und kS/s)</numerusform>
            <numerusform>%n doppelt (gleiche MHz, Polarisation und kS/s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past the limit of %1 a satellite</source>
        <extracomment>%n transponders skipped for this reason; %1 is how many a satellite may hold.</extracomment>
        <translation>
            <numerusform>%n über der Grenze von %1 je Satellit</numerusform>
            <numerusform>%n über der Grenze von %1 je Satellit</numerusform>
        </translation>
    </message>
    <message>
        <source>none skipped</source>
        <extracomment>No transponder was skipped.</extracomment>
        <translation>keiner übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: %1</source>
        <extracomment>%n transponders skipped; %1 lists the reasons, as &quot;2 outside what the LNB receives&quot;.</extracomment>
        <translation>
            <numerusform>%n übersprungen: %1</numerusform>
            <numerusform>%n übersprungen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unchanged, the file has no satellite at %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>%1: unverändert, die Datei enthält keinen Satelliten auf %2.</translation>
    </message>
    <message>
        <source>%1: unchanged, its LNB (%2) receives not the one transponder at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>%1: unverändert, sein LNB (%2) empfängt den einzigen Transponder auf %3 nicht.</translation>
    </message>
    <message numerus="yes">
        <source>%1: unchanged, its LNB (%2) receives none of the %n transponders at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>
            <numerusform>%1: unverändert, sein LNB (%2) empfängt den %n Transponder auf %3 nicht.</numerusform>
            <numerusform>%1: unverändert, sein LNB (%2) empfängt keinen der %n Transponder auf %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 transponder came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1: 1 Transponder übernommen, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n Transponder übernommen, %2.</numerusform>
            <numerusform>%1: %n Transponder übernommen, %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>the entry has no transponders</source>
        <translation>der Eintrag hat keine Transponder</translation>
    </message>
    <message>
        <source>no LNB that the meter can be set to brings its transponders into the tuner&apos;s %1 to %2 MHz</source>
        <translation>kein am Messgerät einstellbarer LNB bringt seine Transponder in den Tunerbereich von %1 bis %2 MHz</translation>
    </message>
    <message>
        <source>%1 (%2, %3): added with 1 transponder, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1 (%2, %3): mit 1 Transponder hinzugefügt, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %3): added with %n transponders, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1 (%2, %3): mit %n Transponder hinzugefügt, %4.</numerusform>
            <numerusform>%1 (%2, %3): mit %n Transpondern hinzugefügt, %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): not added, %3.</source>
        <extracomment>%1 is the entry&apos;s name in the file, %2 its position, %3 why it was not added.</extracomment>
        <translation>&quot;%1&quot; (%2): nicht hinzugefügt, %3.</translation>
    </message>
    <message>
        <source>Its name was &quot;%1&quot;.</source>
        <extracomment>%1 is the entry&apos;s name in the file, before it was made fit for the meter.</extracomment>
        <translation>Sein Name war &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Made from the entries %1, which share its position and LNB.</source>
        <extracomment>%1 lists the entries&apos; names in the file, each in quotes.</extracomment>
        <translation>Gebildet aus den Einträgen %1, die seine Position und seinen LNB teilen.</translation>
    </message>
</context>
<context>
    <name>SatJson</name>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in the pasted text a JSON error is; Qt&apos;s description of it follows.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: fehlt</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2]&quot;.</extracomment>
        <translation>%1: muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1: must be an array</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders&quot;.</extracomment>
        <translation>%1: muss ein Array sein</translation>
    </message>
    <message>
        <source>%1: more than %2</source>
        <extracomment>%1 is a place in the JSON text that holds transponders, as &quot;satellites[2].transponders&quot;; %2 is how many it may hold.</extracomment>
        <translation>%1: mehr als %2</translation>
    </message>
    <message>
        <source>%1: must be a whole number from 0 to %2</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders[5].frequency&quot;.</extracomment>
        <translation>%1: muss eine ganze Zahl von 0 bis %2 sein</translation>
    </message>
    <message>
        <source>%1: holds a character the file cannot store</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: enthält ein Zeichen, das die Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>%1: missing, or not an array</source>
        <extracomment>%1 is &quot;satellites&quot;, the key in the JSON text that holds the list.</extracomment>
        <translation>%1: fehlt oder ist kein Array</translation>
    </message>
</context>
<context>
    <name>SatXmlExport</name>
    <message>
        <source>%1: 1 transponder left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>%1: 1 Transponder mit Frequenz oder Symbolrate 0 ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>
            <numerusform>%1: %n Transponder mit Frequenz oder Symbolrate 0 ausgelassen.</numerusform>
            <numerusform>%1: %n Transponder mit Frequenz oder Symbolrate 0 ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>1 Transponder wie in %1 eingestellt;</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>
            <numerusform>%n Transponder wie in %1 eingestellt;</numerusform>
            <numerusform>%n Transponder wie in %1 eingestellt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no match there written as DVB-S with automatic modulation and FEC.</source>
        <extracomment>%n transponders; follows &quot;N transponders tuned as in FILE;&quot;.</extracomment>
        <translation>
            <numerusform>%n ohne Gegenstück dort als DVB-S mit automatischer Modulation und FEC geschrieben.</numerusform>
            <numerusform>%n ohne Gegenstück dort als DVB-S mit automatischer Modulation und FEC geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>1 Transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transpondern</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>1 Satellit mit %1 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>%n Satellit mit %1 exportiert.</numerusform>
            <numerusform>%n Satelliten mit %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: written as &quot;%2&quot; with position=&quot;%3&quot;, as it shares its position with another satellite and receivers keep one entry a position.</source>
        <extracomment>%1 is the satellite&apos;s name and position, %2 the name it is written under, %3 its position attribute in tenths of a degree. position=&quot;%3&quot; is written as the file holds it.</extracomment>
        <translation>%1: als &quot;%2&quot; mit position=&quot;%3&quot; geschrieben, da er seine Position mit einem anderen Satelliten teilt und Receiver je Position nur einen Eintrag führen.</translation>
    </message>
</context>
<context>
    <name>SatXmlFetch</name>
    <message>
        <source>a source is OpenPLi, OE-Alliance or an address that starts with https://</source>
        <translation>eine Quelle ist OpenPLi, OE-Alliance oder eine Adresse, die mit https:// beginnt</translation>
    </message>
    <message>
        <source>an address with a user name or password is not taken, as it would have to be stored</source>
        <translation>eine Adresse mit Benutzername oder Passwort wird nicht genommen, da sie gespeichert werden müsste</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 is held by another Talvex for too long</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>der Ordner %1 wird zu lange von einem anderen Talvex gehalten</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a satellites.xml: %1</source>
        <extracomment>%1 is the reader&apos;s line, column and reason.</extracomment>
        <translation>es ist keine satellites.xml: %1</translation>
    </message>
    <message>
        <source>it holds %1 and %2, more than the %3 and %4 a satellites.xml may hold</source>
        <extracomment>%1 to %4 are counts, as &quot;2,100 satellites&quot;: of the file, then the most it may hold.</extracomment>
        <translation>sie enthält %1 und %2, mehr als die %3 und %4, die eine satellites.xml enthalten darf</translation>
    </message>
    <message>
        <source>it holds no satellite with transponders</source>
        <translation>sie enthält keinen Satelliten mit Transpondern</translation>
    </message>
    <message>
        <source>it holds %1 and %2, fewer than 90 % of the %3 and %4 of the copy</source>
        <extracomment>%1 to %4 are counts, as &quot;104 satellites&quot;: of the downloaded file, then of the copy it would replace.</extracomment>
        <translation>sie enthält %1 und %2, weniger als 90 % der %3 und %4 der Kopie</translation>
    </message>
    <message>
        <source>the copy could not be written: %1</source>
        <extracomment>%1 is the reason the system gives.</extracomment>
        <translation>die Kopie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>nothing came for %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;30 seconds&quot;.</extracomment>
        <translation>%1 lang kam nichts</translation>
    </message>
    <message>
        <source>it had not ended after %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;300 seconds&quot;.</extracomment>
        <translation>sie war nach %1 nicht beendet</translation>
    </message>
    <message>
        <source>only https:// addresses are asked</source>
        <translation>nur https://-Adressen werden abgefragt</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>%1 is a size in bytes, %2 the most a satellites.xml may hold in megabytes.</extracomment>
        <translation>der Server kündigt %1 Bytes an, mehr als die %2 MB, die eine satellites.xml haben darf</translation>
    </message>
    <message>
        <source>the server sends it on to %1, which is not https://</source>
        <extracomment>%1 is an address the server sent the download on to.</extracomment>
        <translation>der Server leitet weiter an %1, keine https://-Adresse</translation>
    </message>
    <message>
        <source>the server sends it on more than %1 times</source>
        <extracomment>%1 is the most redirects followed, 5.</extracomment>
        <translation>der Server leitet mehr als %1-mal weiter</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted: %1</source>
        <extracomment>%1 is Qt&apos;s reason, as &quot;The certificate is self-signed, and untrusted&quot;.</extracomment>
        <translation>dem Zertifikat des Servers wird nicht vertraut: %1</translation>
    </message>
    <message>
        <source>the proxy could not be used: %1</source>
        <extracomment>%1 is Qt&apos;s reason.</extracomment>
        <translation>der Proxy konnte nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <extracomment>%1 is an HTTP status code, %2 the server&apos;s words for it.</extracomment>
        <translation>der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>the server answered 304 Not Modified to a request for the whole file</source>
        <translation>der Server antwortete 304 Not Modified auf eine Anfrage nach der ganzen Datei</translation>
    </message>
    <message>
        <source>an address longer than %1 characters, with each character outside ASCII counted as its encoded bytes, is not taken</source>
        <extracomment>%1 is the largest number of characters.</extracomment>
        <translation>eine Adresse mit mehr als %1 Zeichen, wobei jedes Zeichen außerhalb von ASCII mit seinen kodierten Bytes zählt, wird nicht genommen</translation>
    </message>
</context>
<context>
    <name>SatelliteTable</name>
    <message>
        <source>line %1 is not a row of the table that talvex-sat dump --format text prints: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>Zeile %1 ist keine Zeile der Tabelle, die talvex-sat dump --format text ausgibt: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line %1: the name holds a character the file cannot store</source>
        <extracomment>%1 is a line number of the pasted text.</extracomment>
        <translation>Zeile %1: Der Name enthält ein Zeichen, das die Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>line %1 is a transponder before any satellite: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>Zeile %1 ist ein Transponder vor dem ersten Satelliten: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>no line of it is a satellite row of the table that talvex-sat dump --format text prints</source>
        <translation>keine seiner Zeilen ist eine Satellitenzeile der Tabelle, die talvex-sat dump --format text ausgibt</translation>
    </message>
    <message>
        <source>1 satellite came in from the text, with its transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>1 Satellit aus dem Text übernommen, mit seinen Transpondern. Was die Tabelle nicht zeigt, ist wie bei einem neuen Satelliten: Header-Bytes 37 und 44, der für den anderen Schaltertyp gemerkte Port sowie die für andere LNB-Typen gemerkten LO-Frequenzen und das Userband.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites came in from the text, with their transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>
            <numerusform>%n Satellit aus dem Text übernommen, mit seinen Transpondern. Was die Tabelle nicht zeigt, ist wie bei einem neuen Satelliten: Header-Bytes 37 und 44, der für den anderen Schaltertyp gemerkte Port sowie die für andere LNB-Typen gemerkten LO-Frequenzen und das Userband.</numerusform>
            <numerusform>%n Satelliten aus dem Text übernommen, mit ihren Transpondern. Was die Tabelle nicht zeigt, ist wie bei einem neuen Satelliten: Header-Bytes 37 und 44, der für den anderen Schaltertyp gemerkte Port sowie die für andere LNB-Typen gemerkten LO-Frequenzen und das Userband.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the pasted text, %2 why its satellite is refused.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>SatellitesXml</name>
    <message>
        <source>the attribute &apos;%1&apos; is missing</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, as &quot;frequency&quot;.</extracomment>
        <translation>das Attribut &apos;%1&apos; fehlt</translation>
    </message>
    <message>
        <source>the attribute &apos;%1&apos; is not a whole number: &apos;%2&apos;</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, %2 its value in the file.</extracomment>
        <translation>das Attribut &apos;%1&apos; ist keine ganze Zahl: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>polarization %1 is not 0 to 3</source>
        <extracomment>&quot;polarization&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>polarization %1 liegt nicht zwischen 0 und 3</translation>
    </message>
    <message>
        <source>frequency and symbol_rate must be from 1 to 65535000</source>
        <extracomment>&quot;frequency&quot; and &quot;symbol_rate&quot; are the attributes&apos; names in the file.</extracomment>
        <translation>frequency und symbol_rate müssen zwischen 1 und 65535000 liegen</translation>
    </message>
    <message>
        <source>the document is not &lt;satellites&gt;</source>
        <extracomment>&lt;satellites&gt; is the element a satellites.xml starts with.</extracomment>
        <translation>das Dokument ist kein &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>&lt;sat&gt; inside &lt;sat&gt;</source>
        <extracomment>&lt;sat&gt; is an element of the file: one satellite&apos;s entry.</extracomment>
        <translation>&lt;sat&gt; innerhalb von &lt;sat&gt;</translation>
    </message>
    <message>
        <source>position %1 is past 3600 tenths of a degree</source>
        <extracomment>&quot;position&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>position %1 liegt über 3600 Zehntelgrad</translation>
    </message>
    <message>
        <source>&lt;transponder&gt; outside &lt;sat&gt;</source>
        <extracomment>&lt;transponder&gt; and &lt;sat&gt; are elements of the file.</extracomment>
        <translation>&lt;transponder&gt; außerhalb von &lt;sat&gt;</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>das Dokument ist leer</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>%1 and %2 say where in the file the problem %3 is.</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the satellite &quot;%1&quot; at %2 could not be written</source>
        <extracomment>%1 is the satellite&apos;s name, %2 its position attribute in tenths of a degree.</extracomment>
        <translation>der Satellit &quot;%1&quot; auf %2 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the end of the file could not be written</source>
        <translation>das Dateiende konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml could not be read: %1 is its size in megabytes, %2 the most a satellites.xml may hold.</extracomment>
        <translation>es sind %1 MB, mehr als die %2 MB, die eine satellites.xml haben darf</translation>
    </message>
    <message>
        <source>it goes on past %1 MB, the most a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml read from a pipe or a download could not be read: %1 is the most a satellites.xml may hold, in megabytes.</extracomment>
        <translation>es geht über %1 MB hinaus, das Höchstmaß für eine satellites.xml</translation>
    </message>
    <message>
        <source>a DOCTYPE or entity declaration is not taken</source>
        <extracomment>DOCTYPE is the XML keyword, as it stands in a file.</extracomment>
        <translation>eine DOCTYPE- oder Entity-Deklaration wird nicht angenommen</translation>
    </message>
</context>
<context>
    <name>SettingNames</name>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>lnbType</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>loLow</source>
        <translation>LOF Low</translation>
    </message>
    <message>
        <source>loHigh</source>
        <translation>LOF High</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>22-kHz-Ton</translation>
    </message>
    <message>
        <source>power</source>
        <translation>LNB-Speisung</translation>
    </message>
    <message>
        <source>switchType</source>
        <translation>Schaltertyp</translation>
    </message>
    <message>
        <source>portSelector</source>
        <translation>Portwahl-Byte</translation>
    </message>
    <message>
        <source>switchInput</source>
        <translation>Schalteingang</translation>
    </message>
    <message>
        <source>keptSetting</source>
        <translation>Beibehaltene Einstellung</translation>
    </message>
    <message>
        <source>customLoLow</source>
        <translation>LOF Low (benutzerdefiniert)</translation>
    </message>
    <message>
        <source>customLoHigh</source>
        <translation>LOF High (benutzerdefiniert)</translation>
    </message>
    <message>
        <source>diseqc10Port</source>
        <translation>DiSEqC-1.0-Port</translation>
    </message>
    <message>
        <source>diseqc11Port</source>
        <translation>DiSEqC-1.1-Port</translation>
    </message>
    <message>
        <source>userBandSlot</source>
        <translation>Unicable-Userband-Nummer</translation>
    </message>
    <message>
        <source>userBandFrequency</source>
        <translation>Unicable-Userband-Frequenz</translation>
    </message>
    <message>
        <source>unicablePosition</source>
        <translation>Unicable-Position</translation>
    </message>
</context>
<context>
    <name>TransponderTable</name>
    <message numerus="yes">
        <source>%n lines were skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: %n lines of the pasted text held no transponder.</extracomment>
        <translation>
            <numerusform>%n Zeile wurde übersprungen</numerusform>
            <numerusform>%n Zeilen wurden übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders came in, %1.</source>
        <extracomment>%n transponders were read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>
            <numerusform>%n Transponder übernommen, %1.</numerusform>
            <numerusform>%n Transponder übernommen, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first skipped line: &quot;%1&quot;</source>
        <extracomment>%1 is the first line of the pasted text that held no transponder.</extracomment>
        <translation>Die erste übersprungene Zeile: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 line was skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: one line of the pasted text held no transponder.</extracomment>
        <translation>1 Zeile wurde übersprungen</translation>
    </message>
    <message>
        <source>1 transponder came in, %1.</source>
        <extracomment>One transponder was read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>1 Transponder übernommen, %1.</translation>
    </message>
    <message>
        <source>1 of them has a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: one of them.</extracomment>
        <translation>1 davon hat eine Symbolrate unter 1000 kS/s: Prüfen Sie die Spalte der Symbolrate.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: %n of them.</extracomment>
        <translation>
            <numerusform>%n davon hat eine Symbolrate unter 1000 kS/s: Prüfen Sie die Spalte der Symbolrate.</numerusform>
            <numerusform>%n davon haben eine Symbolrate unter 1000 kS/s: Prüfen Sie die Spalte der Symbolrate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlEncoding</name>
    <message>
        <source>the byte 0x%1 is not UTF-8; a file in another encoding must name it in its &lt;?xml ... encoding=&quot;...&quot;?&gt; line</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;E9&quot;. Keep &lt;?xml ... encoding=&quot;...&quot;?&gt; as it stands: it is what the file must hold.</extracomment>
        <translation>das Byte 0x%1 ist kein UTF-8; eine Datei in einer anderen Kodierung muss diese in ihrer Zeile &lt;?xml ... encoding=&quot;...&quot;?&gt; angeben</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the satellite list of a satellite meter (*.SAT).</source>
        <translation>Bearbeitet die Satellitenliste eines Sat-Messgeräts (*.SAT).</translation>
    </message>
    <message>
        <source>Meter data files, each opened in a window.</source>
        <translation>Messgerätedateien, jede in einem eigenen Fenster geöffnet.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
</context>
</TS>
