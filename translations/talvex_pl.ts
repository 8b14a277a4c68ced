<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Talvex</source>
        <translation>O programie Talvex</translation>
    </message>
    <message>
        <source>Talvek Version 1.0 (talvex.example.com)</source>
        <translation>Talvek wersja 1.0 (talvex.example.com)</translation>
    </message>
    <message>
        <source>Satellite list editor for signal meters</source>
        <translation>Edytor list satelitów do mierników sygnału</translation>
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
        <translation>&amp;Napraw</translation>
    </message>
    <message>
        <source>Applies the fixes of the selected findings, as one step for Undo.</source>
        <translation>Stosuje poprawki wybranych ustaleń jako jeden krok cofania.</translation>
    </message>
    <message>
        <source>Check List — checking...</source>
        <translation>Sprawdź listę — sprawdzanie...</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 błąd</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 ostrzeżenie</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n ostrzeżenie</numerusform>
            <numerusform>%n ostrzeżenia</numerusform>
            <numerusform>%n ostrzeżeń</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 uwaga</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n uwaga</numerusform>
            <numerusform>%n uwagi</numerusform>
            <numerusform>%n uwag</numerusform>
        </translation>
    </message>
    <message>
        <source>Check List — %1</source>
        <extracomment>%1 lists how many errors, warnings and notes the check found, as &quot;2 errors, 1 warning&quot;.</extracomment>
        <translation>Sprawdź listę — %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>brak ustaleń</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Brak ustaleń</translation>
    </message>
    <message>
        <source>%1 and %2 checked against what the meter can do: the LNBs and their 22K, power, switches and ports, and the transponders.</source>
        <extracomment>%1 how many satellites, %2 how many transponders, as &quot;4 satellites&quot;, &quot;120 transponders&quot;.</extracomment>
        <translation>Sprawdzono %1 i %2 pod kątem możliwości miernika: konwertery LNB z ich 22K, zasilanie, przełączniki i porty oraz transpondery.</translation>
    </message>
    <message>
        <source>Elevations checked from the job site %1.</source>
        <extracomment>%1 the job site&apos;s name, or its coordinates where it has none.</extracomment>
        <translation>Elewacje sprawdzono z miejsca pracy %1.</translation>
    </message>
</context>
<context>
    <name>CComparisonWindow</name>
    <message>
        <source>Copy &amp;All</source>
        <translation>Kopiuj &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>&amp;Zapisz raport...</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać raportu w %1:
%2</translation>
    </message>
</context>
<context>
    <name>CDelayedProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CDownloadWindow</name>
    <message>
        <source>data of an unknown date</source>
        <translation>dane z nieznanego dnia</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date of the data, as &quot;15 December 2026&quot;.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>data of %1, from today</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>dane z %1, z dzisiaj</translation>
    </message>
    <message>
        <source>data of %1, 1 day old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>dane z %1, sprzed 1 dnia</translation>
    </message>
    <message numerus="yes">
        <source>data of %1, %n days old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;; %n a number of days.</extracomment>
        <translation>
            <numerusform>dane z %1, sprzed %n dnia</numerusform>
            <numerusform>dane z %1, sprzed %n dni</numerusform>
            <numerusform>dane z %1, sprzed %n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>pobrano %1</translation>
    </message>
    <message>
        <source>, confirmed unchanged %1</source>
        <extracomment>Follows &quot;downloaded 16/12/2026 10:00&quot;; %1 is a date and time.</extracomment>
        <translation>, potwierdzono brak zmian %1</translation>
    </message>
    <message>
        <source>Download Current Transponder Data</source>
        <translation>Pobierz aktualne dane transponderów</translation>
    </message>
    <message>
        <source>Another address (https://)</source>
        <translation>Inny adres (https://)</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Pobierz</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>Ź&amp;ródło:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>Copy:</source>
        <translation>Kopia:</translation>
    </message>
    <message>
        <source>No download: %1.</source>
        <extracomment>%1 says what a source may be.</extracomment>
        <translation>Nie pobrano: %1.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>jeszcze brak</translation>
    </message>
    <message>
        <source>The source could not be remembered: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie udało się zapamiętać źródła: %1</translation>
    </message>
    <message>
        <source>Downloading from %1...</source>
        <translation>Pobieranie z %1...</translation>
    </message>
    <message>
        <source>The copy (%1) stays.</source>
        <translation>Kopia (%1) pozostaje.</translation>
    </message>
    <message>
        <source>There is no copy yet.</source>
        <translation>Nie ma jeszcze kopii.</translation>
    </message>
    <message>
        <source>The downloaded satellites.xml was held back: %1.

Published files have lost whole satellites before. Keep it anyway?</source>
        <extracomment>%1 says what the downloaded file holds against the copy.</extracomment>
        <translation>Pobrany plik satellites.xml został wstrzymany: %1.

W publikowanych plikach brakowało już całych satelitów. Zachować mimo to?</translation>
    </message>
    <message>
        <source>The file could not be kept: %1. %2</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie udało się zachować pliku: %1. %2</translation>
    </message>
    <message>
        <source>Not kept: %1. %2</source>
        <translation>Nie zachowano: %1. %2</translation>
    </message>
    <message>
        <source>The source asked Talvex not to download again before %1. Download anyway?</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>Źródło poprosiło Talvex, aby nie pobierał ponownie przed %1. Pobrać mimo to?</translation>
    </message>
    <message>
        <source>The source asked to wait until %1. %2</source>
        <extracomment>%1 is a date and time, %2 says whether a copy stays.</extracomment>
        <translation>Źródło prosi o odczekanie do %1. %2</translation>
    </message>
    <message>
        <source>Downloaded: %1, %2.</source>
        <extracomment>%1 is a count, as &quot;208 satellites&quot;; %2 the date and age of the data.</extracomment>
        <translation>Pobrano: %1, %2.</translation>
    </message>
    <message>
        <source>Unchanged: the copy is current (%1).</source>
        <extracomment>%1 is the copy&apos;s date and age, as &quot;data of 15 December 2026, 1 day old&quot;.</extracomment>
        <translation>Bez zmian: kopia jest aktualna (%1).</translation>
    </message>
    <message>
        <source>Could not reach the source: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Nie udało się połączyć ze źródłem: %1. %2</translation>
    </message>
    <message>
        <source>Refused: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Odrzucono: %1. %2</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <extracomment>%1 says whether a copy stays.</extracomment>
        <translation>Anulowano. %1</translation>
    </message>
</context>
<context>
    <name>CFindingsModel</name>
    <message>
        <source>Satellite %1 &quot;%2&quot;, %3</source>
        <extracomment>A satellite&apos;s row: its number, its name and its position.</extracomment>
        <translation>Satelita %1 „%2”, %3</translation>
    </message>
    <message>
        <source>Transponder %1: %2</source>
        <extracomment>%1 the transponder&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Transponder %1: %2</translation>
    </message>
    <message>
        <source>Error: the meter cannot do this.</source>
        <translation>Błąd: miernik tego nie potrafi.</translation>
    </message>
    <message>
        <source>Warning: most likely a mistake.</source>
        <translation>Ostrzeżenie: najpewniej pomyłka.</translation>
    </message>
    <message>
        <source>Note: worth knowing.</source>
        <translation>Uwaga: warto wiedzieć.</translation>
    </message>
    <message>
        <source>The whole list</source>
        <extracomment>The row of the findings about the list as a whole, not one satellite.</extracomment>
        <translation>Cała lista</translation>
    </message>
</context>
<context>
    <name>CJobSiteDlg</name>
    <message>
        <source>Job Site</source>
        <translation>Miejsce pracy</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Latitude, longitude:</source>
        <translation>&amp;Szerokość, długość:</translation>
    </message>
    <message>
        <source>As 51.5074, -0.1278, as 51.5074N 0.1278W, or in degrees, minutes and seconds as map apps copy them.</source>
        <translation>Jako 51.5074, -0.1278, jako 51.5074N 0.1278W lub w stopniach, minutach i sekundach, jak kopiują je aplikacje map.</translation>
    </message>
    <message>
        <source>Magnetic &amp;declination:</source>
        <translation>&amp;Deklinacja magnetyczna:</translation>
    </message>
    <message>
        <source>List every &amp;transponder on the job sheet</source>
        <translation>Wypisz każdy &amp;transponder na karcie zlecenia</translation>
    </message>
    <message>
        <source>Degrees east, as 1.5 or 1.5E (west: -1.5 or 1.5W); leave it empty for the World Magnetic Model&apos;s.</source>
        <translation>Stopnie na wschód, jako 1.5 lub 1.5E (zachód: -1.5 lub 1.5W); zostaw puste, aby użyć wartości World Magnetic Model.</translation>
    </message>
    <message>
        <source>The World Magnetic Model gives the declination once the latitude and longitude read.</source>
        <translation>World Magnetic Model poda deklinację, gdy szerokość i długość dadzą się odczytać.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°; the typed value is used.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 w dniu %2: %3°; używana jest wpisana wartość.</translation>
    </message>
    <message>
        <source>Near a magnetic pole a compass does not point north: no magnetic azimuths unless a declination is typed.</source>
        <translation>Blisko bieguna magnetycznego kompas nie wskazuje północy: brak azymutów magnetycznych, chyba że wpiszesz deklinację.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty; the model is out of date for that day.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 w dniu %2: %3°, używana, dopóki to pole jest puste; model jest nieaktualny dla tego dnia.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 w dniu %2: %3°, używana, dopóki to pole jest puste.</translation>
    </message>
</context>
<context>
    <name>CLookAnglesWindow</name>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elewacja</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azymut</translation>
    </message>
    <message>
        <source>Magnetic azimuth</source>
        <translation>Azymut magnetyczny</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Skręt LNB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Look Angles: %1, %2</source>
        <extracomment>%1 is the current satellite&apos;s name, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>Kąty ustawienia: %1, %2</translation>
    </message>
    <message>
        <source>Look Angles</source>
        <translation>Kąty ustawienia</translation>
    </message>
</context>
<context>
    <name>CMeterDataDlg</name>
    <message>
        <source>Read file error!</source>
        <translation>Błąd odczytu pliku!</translation>
    </message>
    <message>
        <source>the list on screen</source>
        <translation>lista na ekranie</translation>
    </message>
    <message>
        <source>the list on screen (%1)</source>
        <translation>lista na ekranie (%1)</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Porównanie z %1</translation>
    </message>
    <message>
        <source>The rows on the clipboard could not be read: %1</source>
        <translation>Nie można odczytać wierszy ze schowka: %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n satellites more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Nic nie wklejono: po dodaniu %n satelity byłoby ich %1, czyli o %3 więcej, niż mieści lista (%2).</numerusform>
            <numerusform>Nic nie wklejono: po dodaniu %n satelitów byłoby ich %1, czyli o %3 więcej, niż mieści lista (%2).</numerusform>
            <numerusform>Nic nie wklejono: po dodaniu %n satelitów byłoby ich %1, czyli o %3 więcej, niż mieści lista (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n transponders more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Nic nie wklejono: po dodaniu %n transpondera byłoby ich %1, czyli o %3 więcej, niż mieści satelita (%2).</numerusform>
            <numerusform>Nic nie wklejono: po dodaniu %n transponderów byłoby ich %1, czyli o %3 więcej, niż mieści satelita (%2).</numerusform>
            <numerusform>Nic nie wklejono: po dodaniu %n transponderów byłoby ich %1, czyli o %3 więcej, niż mieści satelita (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>Can not empty!</source>
        <translation>Pole nie może być puste!</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Wstaw</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Sortuj według częstotliwości</translation>
    </message>
    <message>
        <source>Remove D&amp;uplicates</source>
        <translation>Usuń &amp;duplikaty</translation>
    </message>
    <message>
        <source>The satellites.xml last imported, &apos;%1&apos;, could not be read (%2), so every transponder is written as DVB-S with automatic modulation and FEC.</source>
        <translation>Nie można odczytać ostatnio importowanego pliku satellites.xml &apos;%1&apos; (%2), dlatego każdy transponder zostanie zapisany jako DVB-S z automatyczną modulacją i FEC.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written%2; nothing was exported.</source>
        <translation>Nie można zapisać pliku &apos;%1&apos;%2; nic nie wyeksportowano.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read: %2</source>
        <translation>Nie można odczytać pliku &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no satellites.</source>
        <translation>Plik &apos;%1&apos; nie zawiera żadnych satelitów.</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n satellites already; no more fit.</source>
        <translation>
            <numerusform>Lista zawiera już %n satelitę; więcej się nie zmieści.</numerusform>
            <numerusform>Lista zawiera już %n satelity; więcej się nie zmieści.</numerusform>
            <numerusform>Lista zawiera już %n satelitów; więcej się nie zmieści.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorted by frequency: %1 of %n transponders changed places.</source>
        <translation>
            <numerusform>Posortowano według częstotliwości: przestawiono %1 z %n transpondera.</numerusform>
            <numerusform>Posortowano według częstotliwości: przestawiono %1 z %n transponderów.</numerusform>
            <numerusform>Posortowano według częstotliwości: przestawiono %1 z %n transponderów.</numerusform>
        </translation>
    </message>
    <message>
        <source>(never saved)</source>
        <translation>(nigdy nie zapisano)</translation>
    </message>
    <message>
        <source>? satellites</source>
        <translation>? satelitów</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 satelita</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n satelita</numerusform>
            <numerusform>%n satelity</numerusform>
            <numerusform>%n satelitów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, changed %3</source>
        <extracomment>A list with unsaved changes: its file name, how many satellites, when it changed.</extracomment>
        <translation>%1, %2, zmieniono %3</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos;could not be opened!</source>
        <translation>Nie można otworzyć pliku &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Otwieranie %1...</translation>
    </message>
    <message>
        <source>Write file error!</source>
        <translation>Błąd zapisu pliku!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>1. Right-click to insert or delete the satellite/TP</source>
        <translation>1. Prawy przycisk myszy: wstawianie lub usuwanie satelity/TP</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>2. Move up: F5, Move down:  F6</source>
        <translation>2. W górę: F5, w dół: F6</translation>
    </message>
    <message>
        <source>&amp;About Talvex...</source>
        <translation>&amp;O programie Talvex...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nowe okno</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>&amp;Porównaj z plikiem...</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of the change time (Qt&apos;s date format: dd day, MM month, yyyy year).</extracomment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No unsaved list is left to reopen: another Talvex window has taken it or discarded it.</source>
        <translation>Nie została żadna niezapisana lista do przywrócenia: inne okno Talvex ją przejęło lub odrzuciło.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window, and no other unsaved list is left to reopen.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>Niezapisana lista &apos;%1&apos; jest otwarta w innym oknie Talvex i nie została żadna inna niezapisana lista do przywrócenia.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>Niezapisana lista &apos;%1&apos; jest otwarta w innym oknie Talvex.</translation>
    </message>
    <message>
        <source>The text on the clipboard holds no satellites: %1.</source>
        <extracomment>%1 says why, as &quot;line 3 is not a row of the table ...&quot;.</extracomment>
        <translation>Tekst w schowku nie zawiera satelitów: %1.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 satellite more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>Nic nie wklejono: po dodaniu 1 satelity byłoby ich %1, czyli o %3 więcej, niż mieści lista (%2).</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 transponder more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>Nic nie wklejono: po dodaniu 1 transpondera byłoby ich %1, czyli o %3 więcej, niż mieści satelita (%2).</translation>
    </message>
    <message>
        <source>1 remains</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: one transponder is left.</extracomment>
        <translation>pozostał 1</translation>
    </message>
    <message numerus="yes">
        <source>%n remain</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: %n transponders are left.</extracomment>
        <translation>
            <numerusform>pozostał %n</numerusform>
            <numerusform>pozostały %n</numerusform>
            <numerusform>pozostało %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed 1 duplicate transponder; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>Usunięto 1 zduplikowany transponder; %1.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate transponders; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>
            <numerusform>Usunięto %n zduplikowany transponder; %1.</numerusform>
            <numerusform>Usunięto %n zduplikowane transpondery; %1.</numerusform>
            <numerusform>Usunięto %n zduplikowanych transponderów; %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparing with %1...</source>
        <translation>Porównywanie z %1...</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the satellite header at byte offset %3 needs %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its header starts, %4 and %5 bytes</extracomment>
        <translation>%1: uszkodzony w bloku %2: nagłówek satelity od bajtu %3 wymaga bajtów: %4, pozostało: %5</translation>
    </message>
    <message>
        <source>&amp;Update Transponders from satellites.xml...</source>
        <translation>&amp;Aktualizuj transpondery z satellites.xml...</translation>
    </message>
    <message>
        <source>&amp;Add Satellites from satellites.xml...</source>
        <translation>D&amp;odaj satelity z satellites.xml...</translation>
    </message>
    <message>
        <source>&amp;Export to satellites.xml...</source>
        <translation>&amp;Eksportuj do satellites.xml...</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Reopen Unsaved List</source>
        <translation>P&amp;rzywróć niezapisaną listę</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the transponder records at byte offset %3 need %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its records start, %4 and %5 bytes</extracomment>
        <translation>%1: uszkodzony w bloku %2: rekordy transponderów od bajtu %3 wymagają bajtów: %4, pozostało: %5</translation>
    </message>
    <message>
        <source>&amp;Sort Satellites by Arc</source>
        <translation>Sortuj &amp;satelity według łuku</translation>
    </message>
    <message>
        <source>job sheet</source>
        <extracomment>The name the export offers when the list has no file yet.</extracomment>
        <translation>karta zlecenia</translation>
    </message>
    <message>
        <source>A job sheet is written as a PDF (.pdf) or a CSV (.csv) file, not as &quot;%1&quot;.</source>
        <extracomment>%1 is the file name the person gave.</extracomment>
        <translation>Karta zlecenia jest zapisywana jako plik PDF (.pdf) lub CSV (.csv), nie jako „%1”.</translation>
    </message>
    <message>
        <source>The job sheet could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać karty zlecenia do „%1”: %2</translation>
    </message>
    <message>
        <source>Job &amp;Site...</source>
        <translation>&amp;Miejsce pracy...</translation>
    </message>
    <message>
        <source>Look An&amp;gles...</source>
        <translation>&amp;Kąty ustawienia...</translation>
    </message>
    <message>
        <source>&amp;Print Job Sheet...</source>
        <translation>&amp;Drukuj kartę zlecenia...</translation>
    </message>
    <message>
        <source>E&amp;xport Job Sheet...</source>
        <translation>&amp;Eksportuj kartę zlecenia...</translation>
    </message>
    <message>
        <source>&amp;Download Current Transponder Data...</source>
        <translation>Po&amp;bierz aktualne dane transponderów...</translation>
    </message>
    <message>
        <source>The copy downloaded from %1 could not be read: %2</source>
        <extracomment>%1 is the source&apos;s name, %2 the reader&apos;s reason.</extracomment>
        <translation>Nie udało się odczytać kopii pobranej z %1: %2</translation>
    </message>
    <message>
        <source>Chec&amp;k List...</source>
        <translation>Sprawdź &amp;listę...</translation>
    </message>
</context>
<context>
    <name>CSatellitePickerDlg</name>
    <message>
        <source>Add Satellites from satellites.xml</source>
        <translation>Dodaj satelity z satellites.xml</translation>
    </message>
    <message>
        <source>Filter by position or name, such as 19.2E or Astra</source>
        <translation>Filtruj według pozycji lub nazwy, np. 19.2E lub Astra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>1 more satellite fits in the list</source>
        <translation>Na liście zmieści się jeszcze 1 satelita</translation>
    </message>
    <message numerus="yes">
        <source>%n more satellites fit in the list</source>
        <translation>
            <numerusform>Na liście zmieści się jeszcze %n satelita</numerusform>
            <numerusform>Na liście zmieszczą się jeszcze %n satelity</numerusform>
            <numerusform>Na liście zmieści się jeszcze %n satelitów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n hidden by the filter)</source>
        <translation>
            <numerusform> (%n ukryty przez filtr)</numerusform>
            <numerusform> (%n ukryte przez filtr)</numerusform>
            <numerusform> (%n ukrytych przez filtr)</numerusform>
        </translation>
    </message>
    <message>
        <source>it makes no satellite</source>
        <translation>nie powstanie z niego żaden satelita</translation>
    </message>
    <message>
        <source>it makes 1 satellite</source>
        <translation>powstanie z niego 1 satelita</translation>
    </message>
    <message numerus="yes">
        <source>it makes %n satellites</source>
        <translation>
            <numerusform>powstanie z niego %n satelita</numerusform>
            <numerusform>powstaną z niego %n satelity</numerusform>
            <numerusform>powstanie z niego %n satelitów</numerusform>
        </translation>
    </message>
    <message>
        <source>they make no satellite</source>
        <translation>nie powstanie z nich żaden satelita</translation>
    </message>
    <message>
        <source>they make 1 satellite</source>
        <translation>powstanie z nich 1 satelita</translation>
    </message>
    <message numerus="yes">
        <source>they make %n satellites</source>
        <translation>
            <numerusform>powstanie z nich %n satelita</numerusform>
            <numerusform>powstaną z nich %n satelity</numerusform>
            <numerusform>powstanie z nich %n satelitów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry picked in all%1; %2. %3.</source>
        <extracomment>%1: how many the filter hides, %2: how many satellites the picks make, %3: the room left.</extracomment>
        <translation>Wybrano łącznie 1 wpis%1; %2. %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries picked in all%1; %2. %3.</source>
        <translation>
            <numerusform>Wybrano łącznie %n wpis%1; %2. %3.</numerusform>
            <numerusform>Wybrano łącznie %n wpisy%1; %2. %3.</numerusform>
            <numerusform>Wybrano łącznie %n wpisów%1; %2. %3.</numerusform>
        </translation>
    </message>
    <message>
        <source> Pick fewer to add them.</source>
        <translation> Wybierz mniej, aby je dodać.</translation>
    </message>
</context>
<context>
    <name>CSkyView</name>
    <message>
        <source>No job site yet: right-click the list window&apos;s background and choose Job Site... to see the sky from it.</source>
        <translation>Brak miejsca pracy: kliknij prawym przyciskiem tło okna listy i wybierz Miejsce pracy..., aby zobaczyć niebo z tego miejsca.</translation>
    </message>
</context>
<context>
    <name>CUnsavedCopiesDlg</name>
    <message>
        <source>Reopen Unsaved List</source>
        <translation>Przywróć niezapisaną listę</translation>
    </message>
    <message>
        <source>Lists with unsaved changes, the latest first:</source>
        <translation>Listy z niezapisanymi zmianami, od najnowszej:</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>Meter data File (*.SAT)</source>
        <translation>Plik danych miernika (*.SAT)</translation>
    </message>
    <message>
        <source>satellites.xml (*.xml)</source>
        <translation>satellites.xml (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Porównaj z plikiem</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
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
        <translation>Eksportuj kartę zlecenia</translation>
    </message>
    <message>
        <source>Print Job Sheet</source>
        <translation>Drukuj kartę zlecenia</translation>
    </message>
    <message>
        <source>Take the satellites.xml downloaded from %1?</source>
        <translation>Użyć pliku satellites.xml pobranego z %1?</translation>
    </message>
    <message>
        <source>&amp;Downloaded Copy</source>
        <translation>&amp;Pobrana kopia</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Inny plik...</translation>
    </message>
</context>
<context>
    <name>CellCheck</name>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from 0 to %3</source>
        <extracomment>%1 names a cell (as &quot;loLow&quot;), %2 is its text, %3 the largest number it holds.</extracomment>
        <translation>%1 &quot;%2&quot; nie jest liczbą całkowitą od 0 do %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is longer than the %3 characters the file holds</source>
        <extracomment>%1 names a cell (as &quot;name&quot;), %2 is its text, %3 how many characters the file holds.</extracomment>
        <translation>%1 &quot;%2&quot; jest dłuższe niż %3 znaki, które mieści plik</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is saved as a value that reads back as &quot;%3&quot;</source>
        <extracomment>%1 names a cell (as &quot;lnbType&quot;), %2 is its text, %3 the text it shows once saved and opened again.</extracomment>
        <translation>%1 &quot;%2&quot; zostaje zapisane jako wartość odczytywana ponownie jako &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; matches no option: Save writes code %3</source>
        <extracomment>%1 names a cell (as &quot;tone&quot;), %2 is its text, %3 the code Save writes for it.</extracomment>
        <translation>%1 &quot;%2&quot; nie pasuje do żadnej opcji: zapis zapisuje kod %3</translation>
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
            <numerusform>%n transpondery</numerusform>
            <numerusform>%n transponderów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 satelita</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n satelita</numerusform>
            <numerusform>%n satelity</numerusform>
            <numerusform>%n satelitów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Poz.</translation>
    </message>
    <message>
        <source>Dir</source>
        <translation>Kier.</translation>
    </message>
    <message>
        <source>LNB type</source>
        <translation>Typ LNB</translation>
    </message>
    <message>
        <source>LO.LOW</source>
        <translation>LO dolne</translation>
    </message>
    <message>
        <source>LO.HIGH</source>
        <translation>LO górne</translation>
    </message>
    <message>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>Switch Type</source>
        <translation>Typ przełącz.</translation>
    </message>
    <message>
        <source>Switch Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Częstotl.</translation>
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
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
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
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>TPs</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Elew.</translation>
    </message>
    <message>
        <source>Azim.</source>
        <translation>Azym.</translation>
    </message>
    <message>
        <source>Magn. az.</source>
        <translation>Azym. magn.</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Skręt</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>poniżej horyzontu</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nisko</translation>
    </message>
    <message>
        <source>No job site: no look angles.</source>
        <translation>Brak miejsca pracy: brak kątów ustawienia.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the site&apos;s name, %2 its latitude and longitude.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(brak pliku)</translation>
    </message>
    <message>
        <source>Job sheet: %1</source>
        <extracomment>%1 is the list&apos;s file name.</extracomment>
        <translation>Karta zlecenia: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>%1 is this page&apos;s number, %2 how many pages the sheet has.</extracomment>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azymut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elewacja</translation>
    </message>
    <message>
        <source>, near a magnetic pole: no compass azimuths</source>
        <extracomment>Follows the site&apos;s name and coordinates.</extracomment>
        <translation>, blisko bieguna magnetycznego: brak azymutów z kompasu</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2, which is out of date for %3</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year, %3 the job&apos;s date.</extracomment>
        <translation>, deklinacja magnetyczna %1° z World Magnetic Model %2, nieaktualnego dla %3</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year.</extracomment>
        <translation>, deklinacja magnetyczna %1° z World Magnetic Model %2</translation>
    </message>
    <message>
        <source>, magnetic declination %1°, typed</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive.</extracomment>
        <translation>, deklinacja magnetyczna %1°, wpisana</translation>
    </message>
</context>
<context>
    <name>JobSite</name>
    <message>
        <source>The latitude and longitude are missing.</source>
        <translation>Brak szerokości i długości.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than one comma: write the latitude, a comma, and the longitude, with points for decimals.</source>
        <translation>„%1” ma więcej niż jeden przecinek: wpisz szerokość, przecinek i długość, z kropkami dla części dziesiętnych.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude and a longitude, as 51.5074, -0.1278 or 51.5074N 0.1278W.</source>
        <translation>„%1” to nie szerokość i długość, jak 51.5074, -0.1278 lub 51.5074N 0.1278W.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Declination</source>
        <translation>Deklinacja</translation>
    </message>
    <message>
        <source>%1: nothing is typed.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;.</extracomment>
        <translation>%1: nic nie wpisano.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a number of degrees, as 51.5074, 51.5074N or 51°30&apos;26.6&quot;N.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2”: to nie liczba stopni, jak 51.5074, 51.5074N lub 51°30&apos;26.6&quot;N.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: two hemisphere letters.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2”: dwie litery półkuli.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: N or S only.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2”: tylko N lub S.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: E or W only.</source>
        <translation>%1 „%2”: tylko E lub W.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: a sign and a hemisphere letter both.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2”: jednocześnie znak i litera półkuli.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: decimals only in its last part.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2”: części dziesiętne tylko w ostatniej części.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: minutes and seconds go up to 59.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 „%2”: minuty i sekundy sięgają do 59.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: past %3°.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed; %3 the largest number of degrees it may have.</extracomment>
        <translation>%1 „%2”: ponad %3°.</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>%1 MHz needs LO HIGH %2, but 22K is %3</source>
        <translation>%1 MHz wymaga LO HIGH %2, ale 22K to %3</translation>
    </message>
    <message>
        <source>%1 MHz needs LO LOW %2, but 22K is %3</source>
        <translation>%1 MHz wymaga LO LOW %2, ale 22K to %3</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 and %3 MHz with LO LOW %4 and LO HIGH %5, outside the tuner&apos;s %6 to %7 MHz</source>
        <translation>%1 MHz daje %2 i %3 MHz z LO LOW %4 i LO HIGH %5, poza zakresem tunera %6–%7 MHz</translation>
    </message>
    <message>
        <source>%1 MHz cannot be received: the LNB has no LO frequency</source>
        <translation>%1 MHz nie da się odebrać: LNB nie ma częstotliwości LO</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 MHz with LO %3, outside the tuner&apos;s %4 to %5 MHz</source>
        <translation>%1 MHz daje %2 MHz z LO %3, poza zakresem tunera %4–%5 MHz</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing below %1 MHz is received</source>
        <translation>22K to %2 przy LNB Universal: poniżej %1 MHz nic nie jest odbierane</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing from %1 MHz up is received</source>
        <translation>22K to %2 przy LNB Universal: od %1 MHz w górę nic nie jest odbierane</translation>
    </message>
    <message>
        <source>LNB power %1 selects %2 only, but 1 transponder is %3</source>
        <translation>Zasilanie LNB %1 wybiera tylko %2, ale 1 transponder ma %3</translation>
    </message>
    <message numerus="yes">
        <source>LNB power %1 selects %2 only, but %n transponders are %3</source>
        <translation>
            <numerusform>Zasilanie LNB %1 wybiera tylko %2, ale %n transponder ma %3</numerusform>
            <numerusform>Zasilanie LNB %1 wybiera tylko %2, ale %n transpondery mają %3</numerusform>
            <numerusform>Zasilanie LNB %1 wybiera tylko %2, ale %n transponderów ma %3</numerusform>
        </translation>
    </message>
    <message>
        <source>LNB power is OFF: the LNB needs power from elsewhere</source>
        <translation>Zasilanie LNB to OFF: LNB musi być zasilany skądinąd</translation>
    </message>
    <message>
        <source>symbol rate is 0 kS/s: nothing can be tuned</source>
        <translation>szybkość symboli to 0 kS/s: nie da się nic dostroić</translation>
    </message>
    <message>
        <source>frequency is 0 MHz: nothing can be tuned</source>
        <translation>częstotliwość to 0 MHz: nie da się nic dostroić</translation>
    </message>
    <message>
        <source>frequency and symbol rate are 0: nothing can be tuned</source>
        <translation>częstotliwość i szybkość symboli to 0: nie da się nic dostroić</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is outside %2 to %3 kS/s</source>
        <translation>szybkość symboli %1 kS/s jest poza zakresem %2–%3 kS/s</translation>
    </message>
    <message>
        <source>%1 %4 %2 repeats transponder %3</source>
        <translation>%1 %4 %2 powtarza transponder %3</translation>
    </message>
    <message>
        <source>%1 %5 %2 is %3 MHz from transponder %4</source>
        <translation>%1 %5 %2 jest %3 MHz od transpondera %4</translation>
    </message>
    <message>
        <source>no transponders</source>
        <translation>brak transponderów</translation>
    </message>
    <message>
        <source>the same position %2 and LNB type %3, with no switch, as satellite %1</source>
        <translation>ta sama pozycja %2 i typ LNB %3, bez przełącznika, co satelita %1</translation>
    </message>
    <message>
        <source>the same position %2, LNB type %3 and switch %4 %5 as satellite %1</source>
        <translation>ta sama pozycja %2, typ LNB %3 i przełącznik %4 %5 co satelita %1</translation>
    </message>
    <message>
        <source>%2 %3 is taken by satellite %1 at %4; this one is at %5</source>
        <translation>%2 %3 zajmuje satelita %1 na %4; ten jest na %5</translation>
    </message>
    <message>
        <source>switch type %1 with port None</source>
        <translation>typ przełącznika %1 z portem None</translation>
    </message>
    <message>
        <source>%1 on DiSEqC1.0: Save writes the port as None, as DiSEqC 1.0 has Port 1 to Port 4</source>
        <translation>%1 przy DiSEqC1.0: Zapisz zapisuje port jako None, bo DiSEqC 1.0 ma od Port 1 do Port 4</translation>
    </message>
    <message>
        <source>user band %2 at %3 MHz, but satellite %1 has it at %4 MHz</source>
        <translation>pasmo użytkownika %2 na %3 MHz, ale satelita %1 ma je na %4 MHz</translation>
    </message>
    <message>
        <source>22K shows %1, a code outside its table</source>
        <translation>22K pokazuje %1, kod spoza tabeli</translation>
    </message>
    <message>
        <source>Power shows %1, a code outside its table</source>
        <translation>Power pokazuje %1, kod spoza tabeli</translation>
    </message>
    <message>
        <source>the DiSEqC 1.0 port shows %1, a code outside its table</source>
        <translation>port DiSEqC 1.0 pokazuje %1, kod spoza tabeli</translation>
    </message>
    <message>
        <source>the DiSEqC 1.1 port shows %1, a code outside its table</source>
        <translation>port DiSEqC 1.1 pokazuje %1, kod spoza tabeli</translation>
    </message>
    <message>
        <source>the user band slot shows %1, outside its table</source>
        <translation>gniazdo pasma użytkownika pokazuje %1, spoza tabeli</translation>
    </message>
    <message>
        <source>the user band frequency shows %1, outside its table</source>
        <translation>częstotliwość pasma użytkownika pokazuje %1, spoza tabeli</translation>
    </message>
    <message>
        <source>position %1 is above 180.0</source>
        <translation>pozycja %1 przekracza 180.0</translation>
    </message>
    <message>
        <source>below the horizon from %1: elevation %2°</source>
        <translation>poniżej horyzontu z %1: elewacja %2°</translation>
    </message>
    <message>
        <source>elevation %2° from %3, under %1°</source>
        <translation>elewacja %2° z %3, poniżej %1°</translation>
    </message>
    <message>
        <source>the list has no satellites: the meter has nothing to tune to</source>
        <translation>lista nie ma satelitów: miernik nie ma na czym się dostroić</translation>
    </message>
</context>
<context>
    <name>ListComparison</name>
    <message>
        <source>(byte %1)</source>
        <extracomment>A polarity the file holds as a byte other than H or V.</extracomment>
        <translation>(bajt %1)</translation>
    </message>
    <message>
        <source>moved and changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>przeniesiony i zmieniony: %1 %2</translation>
    </message>
    <message>
        <source>moved: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>przeniesiony: %1 %2</translation>
    </message>
    <message>
        <source>changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list, %2 its name and position.</extracomment>
        <translation>zmieniony: %1 %2</translation>
    </message>
    <message>
        <source>removed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, %2 its name and position.</extracomment>
        <translation>usunięty: %1 %2</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list after, %2 its name and position.</extracomment>
        <translation>dodany: %1 %2</translation>
    </message>
    <message>
        <source>transponder removed: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>usunięty transponder: %1</translation>
    </message>
    <message>
        <source>transponder added: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>dodany transponder: %1</translation>
    </message>
    <message>
        <source>transponders in another order</source>
        <translation>transpondery w innej kolejności</translation>
    </message>
    <message>
        <source>The lists are the same: 1 satellite.</source>
        <translation>Listy są identyczne: 1 satelita.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are the same: %n satellites.</source>
        <translation>
            <numerusform>Listy są identyczne: %n satelita.</numerusform>
            <numerusform>Listy są identyczne: %n satelity.</numerusform>
            <numerusform>Listy są identyczne: %n satelitów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Satellites: %1 the same, %2 changed, %3 moved, %4 added, %5 removed.</source>
        <extracomment>How many satellites are the same, changed, moved, added and removed. A language whose words agree with a number may write it as &quot;label: number&quot; pairs.</extracomment>
        <translation>Satelity: bez zmian: %1, zmienione: %2, przeniesione: %3, dodane: %4, usunięte: %5.</translation>
    </message>
</context>
<context>
    <name>MeterFileLoad</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>to nie jest zwykły plik, lecz potok, urządzenie lub gniazdo</translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; is too large to open: a list may hold up to %n satellites in at most %2 MB.</source>
        <extracomment>%1 is the file&apos;s path, %2 the largest file size in megabytes.</extracomment>
        <translation>
            <numerusform>Plik &apos;%1&apos; jest za duży, aby go otworzyć: lista może zawierać najwyżej %n satelitę, a plik mieć najwyżej %2 MB.</numerusform>
            <numerusform>Plik &apos;%1&apos; jest za duży, aby go otworzyć: lista może zawierać najwyżej %n satelity, a plik mieć najwyżej %2 MB.</numerusform>
            <numerusform>Plik &apos;%1&apos; jest za duży, aby go otworzyć: lista może zawierać najwyżej %n satelitów, a plik mieć najwyżej %2 MB.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Receivable</name>
    <message numerus="yes">
        <source>%n outside what the LNB receives</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n poza zakresem odbioru LNB</numerusform>
            <numerusform>%n poza zakresem odbioru LNB</numerusform>
            <numerusform>%n poza zakresem odbioru LNB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n the same as another in MHz, polarity and kS/s</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n identyczny z innym (MHz, polaryzacja, kS/s)</numerusform>
            <numerusform>%n identyczne z innymi (MHz, polaryzacja, kS/s)</numerusform>
            <numerusform>%n identycznych z innymi (MHz, polaryzacja, kS/s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past the limit of %1 a satellite</source>
        <extracomment>%n transponders skipped for this reason; %1 is how many a satellite may hold.</extracomment>
        <translation>
            <numerusform>%n ponad limit %1 na satelitę</numerusform>
            <numerusform>%n ponad limit %1 na satelitę</numerusform>
            <numerusform>%n ponad limit %1 na satelitę</numerusform>
        </translation>
    </message>
    <message>
        <source>none skipped</source>
        <extracomment>No transponder was skipped.</extracomment>
        <translation>nie pominięto żadnego</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: %1</source>
        <extracomment>%n transponders skipped; %1 lists the reasons, as &quot;2 outside what the LNB receives&quot;.</extracomment>
        <translation>
            <numerusform>pominięto %n: %1</numerusform>
            <numerusform>pominięto %n: %1</numerusform>
            <numerusform>pominięto %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unchanged, the file has no satellite at %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>%1: bez zmian, w pliku nie ma satelity na pozycji %2.</translation>
    </message>
    <message>
        <source>%1: unchanged, its LNB (%2) receives not the one transponder at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>%1: bez zmian, jego LNB (%2) nie odbiera jedynego transpondera na pozycji %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: unchanged, its LNB (%2) receives none of the %n transponders at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>
            <numerusform>%1: bez zmian, jego LNB (%2) nie odbiera żadnego z %n transpondera na pozycji %3.</numerusform>
            <numerusform>%1: bez zmian, jego LNB (%2) nie odbiera żadnego z %n transponderów na pozycji %3.</numerusform>
            <numerusform>%1: bez zmian, jego LNB (%2) nie odbiera żadnego z %n transponderów na pozycji %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 transponder came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1: wczytano 1 transponder, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1: wczytano %n transponder, %2.</numerusform>
            <numerusform>%1: wczytano %n transpondery, %2.</numerusform>
            <numerusform>%1: wczytano %n transponderów, %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>the entry has no transponders</source>
        <translation>wpis nie ma transponderów</translation>
    </message>
    <message>
        <source>no LNB that the meter can be set to brings its transponders into the tuner&apos;s %1 to %2 MHz</source>
        <translation>żaden typ LNB dostępny w mierniku nie przenosi jego transponderów do zakresu tunera od %1 do %2 MHz</translation>
    </message>
    <message>
        <source>%1 (%2, %3): added with 1 transponder, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1 (%2, %3): dodano z 1 transponderem, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %3): added with %n transponders, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1 (%2, %3): dodano z %n transponderem, %4.</numerusform>
            <numerusform>%1 (%2, %3): dodano z %n transponderami, %4.</numerusform>
            <numerusform>%1 (%2, %3): dodano z %n transponderami, %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): not added, %3.</source>
        <extracomment>%1 is the entry&apos;s name in the file, %2 its position, %3 why it was not added.</extracomment>
        <translation>&quot;%1&quot; (%2): nie dodano, %3.</translation>
    </message>
    <message>
        <source>Its name was &quot;%1&quot;.</source>
        <extracomment>%1 is the entry&apos;s name in the file, before it was made fit for the meter.</extracomment>
        <translation>Pierwotna nazwa: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Made from the entries %1, which share its position and LNB.</source>
        <extracomment>%1 lists the entries&apos; names in the file, each in quotes.</extracomment>
        <translation>Utworzony z wpisów %1, które mają tę samą pozycję i LNB.</translation>
    </message>
</context>
<context>
    <name>SatJson</name>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in the pasted text a JSON error is; Qt&apos;s description of it follows.</extracomment>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: brak</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: musi być ciągiem znaków</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2]&quot;.</extracomment>
        <translation>%1: musi być obiektem</translation>
    </message>
    <message>
        <source>%1: must be an array</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders&quot;.</extracomment>
        <translation>%1: musi być tablicą</translation>
    </message>
    <message>
        <source>%1: more than %2</source>
        <extracomment>%1 is a place in the JSON text that holds transponders, as &quot;satellites[2].transponders&quot;; %2 is how many it may hold.</extracomment>
        <translation>%1: więcej niż %2</translation>
    </message>
    <message>
        <source>%1: must be a whole number from 0 to %2</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders[5].frequency&quot;.</extracomment>
        <translation>%1: musi być liczbą całkowitą od 0 do %2</translation>
    </message>
    <message>
        <source>%1: holds a character the file cannot store</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: zawiera znak, którego nie można zapisać w pliku</translation>
    </message>
    <message>
        <source>%1: missing, or not an array</source>
        <extracomment>%1 is &quot;satellites&quot;, the key in the JSON text that holds the list.</extracomment>
        <translation>%1: brak lub nie jest tablicą</translation>
    </message>
</context>
<context>
    <name>SatXmlExport</name>
    <message>
        <source>%1: 1 transponder left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>%1: pominięto 1 transponder o częstotliwości lub SR równej 0.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>
            <numerusform>%1: pominięto %n transponder o częstotliwości lub SR równej 0.</numerusform>
            <numerusform>%1: pominięto %n transpondery o częstotliwości lub SR równej 0.</numerusform>
            <numerusform>%1: pominięto %n transponderów o częstotliwości lub SR równej 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>1 transponder z parametrami jak w %1;</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>
            <numerusform>%n transponder z parametrami jak w %1;</numerusform>
            <numerusform>%n transpondery z parametrami jak w %1;</numerusform>
            <numerusform>%n transponderów z parametrami jak w %1;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no match there written as DVB-S with automatic modulation and FEC.</source>
        <extracomment>%n transponders; follows &quot;N transponders tuned as in FILE;&quot;.</extracomment>
        <translation>
            <numerusform>%n bez odpowiednika zapisano jako DVB-S z automatyczną modulacją i FEC.</numerusform>
            <numerusform>%n bez odpowiednika zapisano jako DVB-S z automatyczną modulacją i FEC.</numerusform>
            <numerusform>%n bez odpowiednika zapisano jako DVB-S z automatyczną modulacją i FEC.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>1 transponderem</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>
            <numerusform>%n transponderem</numerusform>
            <numerusform>%n transponderami</numerusform>
            <numerusform>%n transponderami</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>Wyeksportowano 1 satelitę z %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>Wyeksportowano %n satelitę z %1.</numerusform>
            <numerusform>Wyeksportowano %n satelity z %1.</numerusform>
            <numerusform>Wyeksportowano %n satelitów z %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: written as &quot;%2&quot; with position=&quot;%3&quot;, as it shares its position with another satellite and receivers keep one entry a position.</source>
        <extracomment>%1 is the satellite&apos;s name and position, %2 the name it is written under, %3 its position attribute in tenths of a degree. position=&quot;%3&quot; is written as the file holds it.</extracomment>
        <translation>%1: zapisano jako &quot;%2&quot; z position=&quot;%3&quot;, ponieważ ma tę samą pozycję co inny satelita, a odbiorniki przechowują jeden wpis na pozycję.</translation>
    </message>
</context>
<context>
    <name>SatXmlFetch</name>
    <message>
        <source>a source is OpenPLi, OE-Alliance or an address that starts with https://</source>
        <translation>źródło to OpenPLi, OE-Alliance lub adres zaczynający się od https://</translation>
    </message>
    <message>
        <source>an address with a user name or password is not taken, as it would have to be stored</source>
        <translation>adres z nazwą użytkownika lub hasłem nie jest przyjmowany, bo trzeba by go zapisać</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>nie udało się utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the folder %1 is held by another Talvex for too long</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>folder %1 jest zbyt długo zajęty przez inny Talvex</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a satellites.xml: %1</source>
        <extracomment>%1 is the reader&apos;s line, column and reason.</extracomment>
        <translation>to nie jest plik satellites.xml: %1</translation>
    </message>
    <message>
        <source>it holds %1 and %2, more than the %3 and %4 a satellites.xml may hold</source>
        <extracomment>%1 to %4 are counts, as &quot;2,100 satellites&quot;: of the file, then the most it may hold.</extracomment>
        <translation>zawiera %1 i %2, więcej niż %3 i %4, które może zawierać satellites.xml</translation>
    </message>
    <message>
        <source>it holds no satellite with transponders</source>
        <translation>nie zawiera żadnego satelity z transponderami</translation>
    </message>
    <message>
        <source>it holds %1 and %2, fewer than 90 % of the %3 and %4 of the copy</source>
        <extracomment>%1 to %4 are counts, as &quot;104 satellites&quot;: of the downloaded file, then of the copy it would replace.</extracomment>
        <translation>zawiera %1 i %2, mniej niż 90 % z %3 i %4 kopii</translation>
    </message>
    <message>
        <source>the copy could not be written: %1</source>
        <extracomment>%1 is the reason the system gives.</extracomment>
        <translation>nie udało się zapisać kopii: %1</translation>
    </message>
    <message>
        <source>nothing came for %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;30 seconds&quot;.</extracomment>
        <translation>przez %1 nic nie nadeszło</translation>
    </message>
    <message>
        <source>it had not ended after %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;300 seconds&quot;.</extracomment>
        <translation>nie zakończyło się po %1</translation>
    </message>
    <message>
        <source>only https:// addresses are asked</source>
        <translation>odpytywane są tylko adresy https://</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>%1 is a size in bytes, %2 the most a satellites.xml may hold in megabytes.</extracomment>
        <translation>serwer zapowiada %1 bajtów, więcej niż %2 MB, które może mieć satellites.xml</translation>
    </message>
    <message>
        <source>the server sends it on to %1, which is not https://</source>
        <extracomment>%1 is an address the server sent the download on to.</extracomment>
        <translation>serwer przekierowuje do %1, który nie jest adresem https://</translation>
    </message>
    <message>
        <source>the server sends it on more than %1 times</source>
        <extracomment>%1 is the most redirects followed, 5.</extracomment>
        <translation>serwer przekierowuje więcej niż %1 razy</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted: %1</source>
        <extracomment>%1 is Qt&apos;s reason, as &quot;The certificate is self-signed, and untrusted&quot;.</extracomment>
        <translation>certyfikat serwera nie jest zaufany: %1</translation>
    </message>
    <message>
        <source>the proxy could not be used: %1</source>
        <extracomment>%1 is Qt&apos;s reason.</extracomment>
        <translation>nie udało się użyć serwera proxy: %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <extracomment>%1 is an HTTP status code, %2 the server&apos;s words for it.</extracomment>
        <translation>serwer odpowiedział %1 %2</translation>
    </message>
    <message>
        <source>the server answered 304 Not Modified to a request for the whole file</source>
        <translation>serwer odpowiedział 304 Not Modified na żądanie całego pliku</translation>
    </message>
    <message>
        <source>an address longer than %1 characters, with each character outside ASCII counted as its encoded bytes, is not taken</source>
        <extracomment>%1 is the largest number of characters.</extracomment>
        <translation>adres dłuższy niż %1 znaków, w którym każdy znak spoza ASCII liczy się jako jego zakodowane bajty, nie jest przyjmowany</translation>
    </message>
</context>
<context>
    <name>SatelliteTable</name>
    <message>
        <source>line %1 is not a row of the table that talvex-sat dump --format text prints: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>wiersz %1 nie jest wierszem tabeli, którą wypisuje talvex-sat dump --format text: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line %1: the name holds a character the file cannot store</source>
        <extracomment>%1 is a line number of the pasted text.</extracomment>
        <translation>wiersz %1: nazwa zawiera znak, którego nie można zapisać w pliku</translation>
    </message>
    <message>
        <source>line %1 is a transponder before any satellite: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>wiersz %1 to transponder przed pierwszym satelitą: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>no line of it is a satellite row of the table that talvex-sat dump --format text prints</source>
        <translation>żaden jego wiersz nie jest wierszem satelity z tabeli, którą wypisuje talvex-sat dump --format text</translation>
    </message>
    <message>
        <source>1 satellite came in from the text, with its transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>Wczytano z tekstu 1 satelitę wraz z jego transponderami. To, czego tabela nie pokazuje, jest jak w nowym satelicie: bajty nagłówka 37 i 44, port zapamiętany dla innego typu przełącznika oraz częstotliwości LO i pasmo użytkownika zapamiętane dla innych typów LNB.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites came in from the text, with their transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>
            <numerusform>Wczytano z tekstu %n satelitę wraz z transponderami. To, czego tabela nie pokazuje, jest jak w nowym satelicie: bajty nagłówka 37 i 44, port zapamiętany dla innego typu przełącznika oraz częstotliwości LO i pasmo użytkownika zapamiętane dla innych typów LNB.</numerusform>
            <numerusform>Wczytano z tekstu %n satelity wraz z transponderami. To, czego tabela nie pokazuje, jest jak w nowym satelicie: bajty nagłówka 37 i 44, port zapamiętany dla innego typu przełącznika oraz częstotliwości LO i pasmo użytkownika zapamiętane dla innych typów LNB.</numerusform>
            <numerusform>Wczytano z tekstu %n satelitów wraz z transponderami. To, czego tabela nie pokazuje, jest jak w nowym satelicie: bajty nagłówka 37 i 44, port zapamiętany dla innego typu przełącznika oraz częstotliwości LO i pasmo użytkownika zapamiętane dla innych typów LNB.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the pasted text, %2 why its satellite is refused.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>SatellitesXml</name>
    <message>
        <source>the attribute &apos;%1&apos; is missing</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, as &quot;frequency&quot;.</extracomment>
        <translation>brak atrybutu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the attribute &apos;%1&apos; is not a whole number: &apos;%2&apos;</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, %2 its value in the file.</extracomment>
        <translation>atrybut &apos;%1&apos; nie jest liczbą całkowitą: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>polarization %1 is not 0 to 3</source>
        <extracomment>&quot;polarization&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>polarization %1 nie mieści się w zakresie od 0 do 3</translation>
    </message>
    <message>
        <source>frequency and symbol_rate must be from 1 to 65535000</source>
        <extracomment>&quot;frequency&quot; and &quot;symbol_rate&quot; are the attributes&apos; names in the file.</extracomment>
        <translation>frequency i symbol_rate muszą mieścić się w zakresie od 1 do 65535000</translation>
    </message>
    <message>
        <source>the document is not &lt;satellites&gt;</source>
        <extracomment>&lt;satellites&gt; is the element a satellites.xml starts with.</extracomment>
        <translation>dokument nie zaczyna się od &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>&lt;sat&gt; inside &lt;sat&gt;</source>
        <extracomment>&lt;sat&gt; is an element of the file: one satellite&apos;s entry.</extracomment>
        <translation>&lt;sat&gt; wewnątrz &lt;sat&gt;</translation>
    </message>
    <message>
        <source>position %1 is past 3600 tenths of a degree</source>
        <extracomment>&quot;position&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>position %1 przekracza 3600 dziesiątych części stopnia</translation>
    </message>
    <message>
        <source>&lt;transponder&gt; outside &lt;sat&gt;</source>
        <extracomment>&lt;transponder&gt; and &lt;sat&gt; are elements of the file.</extracomment>
        <translation>&lt;transponder&gt; poza &lt;sat&gt;</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>dokument jest pusty</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>%1 and %2 say where in the file the problem %3 is.</extracomment>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>zapis nie powiódł się</translation>
    </message>
    <message>
        <source>the satellite &quot;%1&quot; at %2 could not be written</source>
        <extracomment>%1 is the satellite&apos;s name, %2 its position attribute in tenths of a degree.</extracomment>
        <translation>nie można zapisać satelity &quot;%1&quot; na pozycji %2</translation>
    </message>
    <message>
        <source>the end of the file could not be written</source>
        <translation>nie można zapisać końca pliku</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml could not be read: %1 is its size in megabytes, %2 the most a satellites.xml may hold.</extracomment>
        <translation>ma %1 MB, więcej niż %2 MB, które może mieć plik satellites.xml</translation>
    </message>
    <message>
        <source>it goes on past %1 MB, the most a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml read from a pipe or a download could not be read: %1 is the most a satellites.xml may hold, in megabytes.</extracomment>
        <translation>przekracza %1 MB, najwięcej, ile może mieć plik satellites.xml</translation>
    </message>
    <message>
        <source>a DOCTYPE or entity declaration is not taken</source>
        <extracomment>DOCTYPE is the XML keyword, as it stands in a file.</extracomment>
        <translation>deklaracja DOCTYPE ani encji nie jest przyjmowana</translation>
    </message>
</context>
<context>
    <name>SettingNames</name>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>pozycja</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>kierunek</translation>
    </message>
    <message>
        <source>lnbType</source>
        <translation>typ LNB</translation>
    </message>
    <message>
        <source>loLow</source>
        <translation>LO dolne</translation>
    </message>
    <message>
        <source>loHigh</source>
        <translation>LO górne</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>ton 22 kHz</translation>
    </message>
    <message>
        <source>power</source>
        <translation>zasilanie LNB</translation>
    </message>
    <message>
        <source>switchType</source>
        <translation>typ przełącznika</translation>
    </message>
    <message>
        <source>portSelector</source>
        <translation>bajt wyboru portu</translation>
    </message>
    <message>
        <source>switchInput</source>
        <translation>wejście przełącznika</translation>
    </message>
    <message>
        <source>keptSetting</source>
        <translation>zachowane ustawienie</translation>
    </message>
    <message>
        <source>customLoLow</source>
        <translation>LO dolne (niestandardowe)</translation>
    </message>
    <message>
        <source>customLoHigh</source>
        <translation>LO górne (niestandardowe)</translation>
    </message>
    <message>
        <source>diseqc10Port</source>
        <translation>port DiSEqC 1.0</translation>
    </message>
    <message>
        <source>diseqc11Port</source>
        <translation>port DiSEqC 1.1</translation>
    </message>
    <message>
        <source>userBandSlot</source>
        <translation>numer pasma użytkownika Unicable</translation>
    </message>
    <message>
        <source>userBandFrequency</source>
        <translation>częstotliwość pasma użytkownika Unicable</translation>
    </message>
    <message>
        <source>unicablePosition</source>
        <translation>pozycja Unicable</translation>
    </message>
</context>
<context>
    <name>TransponderTable</name>
    <message numerus="yes">
        <source>%n lines were skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: %n lines of the pasted text held no transponder.</extracomment>
        <translation>
            <numerusform>pominięto %n wiersz</numerusform>
            <numerusform>pominięto %n wiersze</numerusform>
            <numerusform>pominięto %n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders came in, %1.</source>
        <extracomment>%n transponders were read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>
            <numerusform>Wczytano %n transponder, %1.</numerusform>
            <numerusform>Wczytano %n transpondery, %1.</numerusform>
            <numerusform>Wczytano %n transponderów, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first skipped line: &quot;%1&quot;</source>
        <extracomment>%1 is the first line of the pasted text that held no transponder.</extracomment>
        <translation>Pierwszy pominięty wiersz: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 line was skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: one line of the pasted text held no transponder.</extracomment>
        <translation>pominięto 1 wiersz</translation>
    </message>
    <message>
        <source>1 transponder came in, %1.</source>
        <extracomment>One transponder was read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>Wczytano 1 transponder, %1.</translation>
    </message>
    <message>
        <source>1 of them has a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: one of them.</extracomment>
        <translation>1 z nich ma szybkość symboli poniżej 1000 kS/s: sprawdź kolumnę szybkości symboli.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: %n of them.</extracomment>
        <translation>
            <numerusform>%n z nich ma szybkość symboli poniżej 1000 kS/s: sprawdź kolumnę szybkości symboli.</numerusform>
            <numerusform>%n z nich mają szybkość symboli poniżej 1000 kS/s: sprawdź kolumnę szybkości symboli.</numerusform>
            <numerusform>%n z nich ma szybkość symboli poniżej 1000 kS/s: sprawdź kolumnę szybkości symboli.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlEncoding</name>
    <message>
        <source>the byte 0x%1 is not UTF-8; a file in another encoding must name it in its &lt;?xml ... encoding=&quot;...&quot;?&gt; line</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;E9&quot;. Keep &lt;?xml ... encoding=&quot;...&quot;?&gt; as it stands: it is what the file must hold.</extracomment>
        <translation>bajt 0x%1 nie jest poprawnym UTF-8; plik w innym kodowaniu musi je podać w wierszu &lt;?xml ... encoding=&quot;...&quot;?&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the satellite list of a satellite meter (*.SAT).</source>
        <translation>Edytuje listę satelitów miernika satelitarnego (*.SAT).</translation>
    </message>
    <message>
        <source>Meter data files, each opened in a window.</source>
        <translation>Pliki danych miernika, każdy otwierany w osobnym oknie.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[PLIK...]</translation>
    </message>
</context>
</TS>
