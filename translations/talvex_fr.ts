<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Talvex</source>
        <translation>À propos de Talvex</translation>
    </message>
    <message>
        <source>Talvek Version 1.0 (talvex.example.com)</source>
        <translation>Talvek version 1.0 (talvex.example.com)</translation>
    </message>
    <message>
        <source>Satellite list editor for signal meters</source>
        <translation>Éditeur de listes de satellites pour mesureurs de champ</translation>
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
        <translation>&amp;Corriger</translation>
    </message>
    <message>
        <source>Applies the fixes of the selected findings, as one step for Undo.</source>
        <translation>Applique les corrections des constats choisis, en une seule étape d’annulation.</translation>
    </message>
    <message>
        <source>Check List — checking...</source>
        <translation>Vérifier la liste — vérification...</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 erreur</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 remarque</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n remarque</numerusform>
            <numerusform>%n remarques</numerusform>
        </translation>
    </message>
    <message>
        <source>Check List — %1</source>
        <extracomment>%1 lists how many errors, warnings and notes the check found, as &quot;2 errors, 1 warning&quot;.</extracomment>
        <translation>Vérifier la liste — %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>aucun constat</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Aucun constat</translation>
    </message>
    <message>
        <source>%1 and %2 checked against what the meter can do: the LNBs and their 22K, power, switches and ports, and the transponders.</source>
        <extracomment>%1 how many satellites, %2 how many transponders, as &quot;4 satellites&quot;, &quot;120 transponders&quot;.</extracomment>
        <translation>%1 et %2 vérifiés selon ce que le mesureur sait faire : les LNB et leur 22K, l&apos;alimentation, les commutateurs et les ports, et les transpondeurs.</translation>
    </message>
    <message>
        <source>Elevations checked from the job site %1.</source>
        <extracomment>%1 the job site&apos;s name, or its coordinates where it has none.</extracomment>
        <translation>Élévations vérifiées depuis le site d&apos;intervention %1.</translation>
    </message>
</context>
<context>
    <name>CComparisonWindow</name>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Tout copier</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>&amp;Enregistrer le rapport...</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;enregistrer le rapport dans %1 :
%2</translation>
    </message>
</context>
<context>
    <name>CDelayedProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CDownloadWindow</name>
    <message>
        <source>data of an unknown date</source>
        <translation>données de date inconnue</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date of the data, as &quot;15 December 2026&quot;.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>data of %1, from today</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>données du %1, d’aujourd’hui</translation>
    </message>
    <message>
        <source>data of %1, 1 day old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>données du %1, vieilles de 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>data of %1, %n days old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;; %n a number of days.</extracomment>
        <translation>
            <numerusform>données du %1, vieilles de %n jour</numerusform>
            <numerusform>données du %1, vieilles de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>téléchargé le %1</translation>
    </message>
    <message>
        <source>, confirmed unchanged %1</source>
        <extracomment>Follows &quot;downloaded 16/12/2026 10:00&quot;; %1 is a date and time.</extracomment>
        <translation>, confirmé inchangé le %1</translation>
    </message>
    <message>
        <source>Download Current Transponder Data</source>
        <translation>Télécharger les données actuelles des transpondeurs</translation>
    </message>
    <message>
        <source>Another address (https://)</source>
        <translation>Autre adresse (https://)</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source :</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>Copy:</source>
        <translation>Copie :</translation>
    </message>
    <message>
        <source>No download: %1.</source>
        <extracomment>%1 says what a source may be.</extracomment>
        <translation>Pas de téléchargement : %1.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucune pour l’instant</translation>
    </message>
    <message>
        <source>The source could not be remembered: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>La source n’a pas pu être mémorisée : %1</translation>
    </message>
    <message>
        <source>Downloading from %1...</source>
        <translation>Téléchargement depuis %1...</translation>
    </message>
    <message>
        <source>The copy (%1) stays.</source>
        <translation>La copie (%1) est conservée.</translation>
    </message>
    <message>
        <source>There is no copy yet.</source>
        <translation>Il n’y a pas encore de copie.</translation>
    </message>
    <message>
        <source>The downloaded satellites.xml was held back: %1.

Published files have lost whole satellites before. Keep it anyway?</source>
        <extracomment>%1 says what the downloaded file holds against the copy.</extracomment>
        <translation>Le satellites.xml téléchargé a été retenu : %1.

Des fichiers publiés ont déjà perdu des satellites entiers. Le garder quand même ?</translation>
    </message>
    <message>
        <source>The file could not be kept: %1. %2</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Le fichier n’a pas pu être gardé : %1. %2</translation>
    </message>
    <message>
        <source>Not kept: %1. %2</source>
        <translation>Non gardé : %1. %2</translation>
    </message>
    <message>
        <source>The source asked Talvex not to download again before %1. Download anyway?</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>La source a demandé à Talvex de ne pas télécharger de nouveau avant %1. Télécharger quand même ?</translation>
    </message>
    <message>
        <source>The source asked to wait until %1. %2</source>
        <extracomment>%1 is a date and time, %2 says whether a copy stays.</extracomment>
        <translation>La source demande d’attendre jusqu’à %1. %2</translation>
    </message>
    <message>
        <source>Downloaded: %1, %2.</source>
        <extracomment>%1 is a count, as &quot;208 satellites&quot;; %2 the date and age of the data.</extracomment>
        <translation>Téléchargé : %1, %2.</translation>
    </message>
    <message>
        <source>Unchanged: the copy is current (%1).</source>
        <extracomment>%1 is the copy&apos;s date and age, as &quot;data of 15 December 2026, 1 day old&quot;.</extracomment>
        <translation>Inchangé : la copie est à jour (%1).</translation>
    </message>
    <message>
        <source>Could not reach the source: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>La source est injoignable : %1. %2</translation>
    </message>
    <message>
        <source>Refused: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Refusé : %1. %2</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <extracomment>%1 says whether a copy stays.</extracomment>
        <translation>Annulé. %1</translation>
    </message>
</context>
<context>
    <name>CFindingsModel</name>
    <message>
        <source>Satellite %1 &quot;%2&quot;, %3</source>
        <extracomment>A satellite&apos;s row: its number, its name and its position.</extracomment>
        <translation>Satellite %1 « %2 », %3</translation>
    </message>
    <message>
        <source>Transponder %1: %2</source>
        <extracomment>%1 the transponder&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Transpondeur %1 : %2</translation>
    </message>
    <message>
        <source>Error: the meter cannot do this.</source>
        <translation>Erreur : le mesureur ne peut pas le faire.</translation>
    </message>
    <message>
        <source>Warning: most likely a mistake.</source>
        <translation>Avertissement : très probablement une erreur.</translation>
    </message>
    <message>
        <source>Note: worth knowing.</source>
        <translation>Remarque : bon à savoir.</translation>
    </message>
    <message>
        <source>The whole list</source>
        <extracomment>The row of the findings about the list as a whole, not one satellite.</extracomment>
        <translation>La liste entière</translation>
    </message>
</context>
<context>
    <name>CJobSiteDlg</name>
    <message>
        <source>Job Site</source>
        <translation>Site d&apos;intervention</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Latitude, longitude:</source>
        <translation>&amp;Latitude, longitude :</translation>
    </message>
    <message>
        <source>As 51.5074, -0.1278, as 51.5074N 0.1278W, or in degrees, minutes and seconds as map apps copy them.</source>
        <translation>Comme 51.5074, -0.1278, comme 51.5074N 0.1278W ou en degrés, minutes et secondes, comme les copient les applis de cartes.</translation>
    </message>
    <message>
        <source>Magnetic &amp;declination:</source>
        <translation>&amp;Déclinaison magnétique :</translation>
    </message>
    <message>
        <source>List every &amp;transponder on the job sheet</source>
        <translation>Lister chaque &amp;transpondeur sur la fiche d&apos;intervention</translation>
    </message>
    <message>
        <source>Degrees east, as 1.5 or 1.5E (west: -1.5 or 1.5W); leave it empty for the World Magnetic Model&apos;s.</source>
        <translation>Degrés est, comme 1.5 ou 1.5E (ouest : -1.5 ou 1.5W) ; laissez vide pour celle du World Magnetic Model.</translation>
    </message>
    <message>
        <source>The World Magnetic Model gives the declination once the latitude and longitude read.</source>
        <translation>Le World Magnetic Model donne la déclinaison dès que la latitude et la longitude sont lisibles.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°; the typed value is used.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 le %2 : %3° ; la valeur saisie est utilisée.</translation>
    </message>
    <message>
        <source>Near a magnetic pole a compass does not point north: no magnetic azimuths unless a declination is typed.</source>
        <translation>Près d&apos;un pôle magnétique, une boussole n&apos;indique pas le nord : pas d&apos;azimuts magnétiques sans déclinaison saisie.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty; the model is out of date for that day.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 le %2 : %3°, utilisée tant que ce champ est vide ; le modèle est périmé pour ce jour.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 le %2 : %3°, utilisée tant que ce champ est vide.</translation>
    </message>
</context>
<context>
    <name>CLookAnglesWindow</name>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Élévation</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Magnetic azimuth</source>
        <translation>Azimut magnétique</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Inclinaison LNB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Look Angles: %1, %2</source>
        <extracomment>%1 is the current satellite&apos;s name, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>Angles de pointage : %1, %2</translation>
    </message>
    <message>
        <source>Look Angles</source>
        <translation>Angles de pointage</translation>
    </message>
</context>
<context>
    <name>CMeterDataDlg</name>
    <message>
        <source>Read file error!</source>
        <translation>Erreur de lecture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>the list on screen</source>
        <translation>la liste à l’écran</translation>
    </message>
    <message>
        <source>the list on screen (%1)</source>
        <translation>la liste à l’écran (%1)</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Comparaison avec %1</translation>
    </message>
    <message>
        <source>The rows on the clipboard could not be read: %1</source>
        <translation>Impossible de lire les lignes du presse-papiers&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n satellites more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Rien n’a été collé&#xa0;: %n satellite de plus porterait le total à %1, soit %3 de plus que les %2 satellites que peut contenir une liste.</numerusform>
            <numerusform>Rien n’a été collé&#xa0;: %n satellites de plus porteraient le total à %1, soit %3 de plus que les %2 satellites que peut contenir une liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n transponders more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Rien n’a été collé&#xa0;: %n transpondeur de plus porterait le total à %1, soit %3 de plus que les %2 transpondeurs que peut contenir un satellite.</numerusform>
            <numerusform>Rien n’a été collé&#xa0;: %n transpondeurs de plus porteraient le total à %1, soit %3 de plus que les %2 transpondeurs que peut contenir un satellite.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can not empty!</source>
        <translation>Ce champ ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Trier par fréquence</translation>
    </message>
    <message>
        <source>Remove D&amp;uplicates</source>
        <translation>Supprimer les &amp;doublons</translation>
    </message>
    <message>
        <source>The satellites.xml last imported, &apos;%1&apos;, could not be read (%2), so every transponder is written as DVB-S with automatic modulation and FEC.</source>
        <translation>Le dernier satellites.xml importé, «&#xa0;%1&#xa0;», n’a pas pu être lu (%2)&#xa0;: tous les transpondeurs sont donc écrits en DVB-S avec modulation et FEC automatiques.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written%2; nothing was exported.</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»%2&#xa0;; rien n’a été exporté.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no satellites.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne contient aucun satellite.</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n satellites already; no more fit.</source>
        <translation>
            <numerusform>La liste contient déjà %n satellite&#xa0;; impossible d’en ajouter davantage.</numerusform>
            <numerusform>La liste contient déjà %n satellites&#xa0;; impossible d’en ajouter davantage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorted by frequency: %1 of %n transponders changed places.</source>
        <translation>
            <numerusform>Tri par fréquence&#xa0;: %1 sur %n transpondeur a changé de place.</numerusform>
            <numerusform>Tri par fréquence&#xa0;: transpondeurs ayant changé de place&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>(never saved)</source>
        <translation>(jamais enregistrée)</translation>
    </message>
    <message>
        <source>? satellites</source>
        <translation>? satellites</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 satellite</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satellites</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, changed %3</source>
        <extracomment>A list with unsaved changes: its file name, how many satellites, when it changed.</extracomment>
        <translation>%1, %2, modifiée le %3</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos;could not be opened!</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>Write file error!</source>
        <translation>Erreur d’écriture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>1. Right-click to insert or delete the satellite/TP</source>
        <translation>1. Clic droit pour insérer ou supprimer un satellite/TP</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>2. Move up: F5, Move down:  F6</source>
        <translation>2. Monter&#xa0;: F5, Descendre&#xa0;: F6</translation>
    </message>
    <message>
        <source>&amp;About Talvex...</source>
        <translation>À &amp;propos de Talvex...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>&amp;Comparer avec un fichier...</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of the change time (Qt&apos;s date format: dd day, MM month, yyyy year).</extracomment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No unsaved list is left to reopen: another Talvex window has taken it or discarded it.</source>
        <translation>Il ne reste aucune liste non enregistrée à rouvrir&#xa0;: une autre fenêtre de Talvex l’a reprise ou abandonnée.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window, and no other unsaved list is left to reopen.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>La liste non enregistrée «&#xa0;%1&#xa0;» est ouverte dans une autre fenêtre de Talvex, et il ne reste aucune autre liste non enregistrée à rouvrir.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>La liste non enregistrée «&#xa0;%1&#xa0;» est ouverte dans une autre fenêtre de Talvex.</translation>
    </message>
    <message>
        <source>The text on the clipboard holds no satellites: %1.</source>
        <extracomment>%1 says why, as &quot;line 3 is not a row of the table ...&quot;.</extracomment>
        <translation>Le texte du presse-papiers ne contient aucun satellite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 satellite more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>Rien n’a été collé&#xa0;: 1 satellite de plus porterait le total à %1, soit %3 de plus que les %2 satellites que peut contenir une liste.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 transponder more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>Rien n’a été collé&#xa0;: 1 transpondeur de plus porterait le total à %1, soit %3 de plus que les %2 transpondeurs que peut contenir un satellite.</translation>
    </message>
    <message>
        <source>1 remains</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: one transponder is left.</extracomment>
        <translation>il en reste 1</translation>
    </message>
    <message numerus="yes">
        <source>%n remain</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: %n transponders are left.</extracomment>
        <translation>
            <numerusform>il en reste %n</numerusform>
            <numerusform>il en reste %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed 1 duplicate transponder; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>1 transpondeur en double supprimé&#xa0;; %1.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate transponders; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>
            <numerusform>%n transpondeur en double supprimé&#xa0;; %1.</numerusform>
            <numerusform>%n transpondeurs en double supprimés&#xa0;; %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparing with %1...</source>
        <translation>Comparaison avec %1...</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the satellite header at byte offset %3 needs %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its header starts, %4 and %5 bytes</extracomment>
        <translation>%1&#xa0;: endommagé au bloc %2&#xa0;: l’en-tête du satellite à l’octet %3 demande %4 octets, il en reste %5</translation>
    </message>
    <message>
        <source>&amp;Update Transponders from satellites.xml...</source>
        <translation>&amp;Mettre à jour les transpondeurs depuis satellites.xml...</translation>
    </message>
    <message>
        <source>&amp;Add Satellites from satellites.xml...</source>
        <translation>&amp;Ajouter des satellites depuis satellites.xml...</translation>
    </message>
    <message>
        <source>&amp;Export to satellites.xml...</source>
        <translation>E&amp;xporter vers satellites.xml...</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Reopen Unsaved List</source>
        <translation>&amp;Rouvrir une liste non enregistrée</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the transponder records at byte offset %3 need %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its records start, %4 and %5 bytes</extracomment>
        <translation>%1&#xa0;: endommagé au bloc %2&#xa0;: les enregistrements de transpondeurs à l’octet %3 demandent %4 octets, il en reste %5</translation>
    </message>
    <message>
        <source>&amp;Sort Satellites by Arc</source>
        <translation>&amp;Trier les satellites par arc</translation>
    </message>
    <message>
        <source>job sheet</source>
        <extracomment>The name the export offers when the list has no file yet.</extracomment>
        <translation>fiche d&apos;intervention</translation>
    </message>
    <message>
        <source>A job sheet is written as a PDF (.pdf) or a CSV (.csv) file, not as &quot;%1&quot;.</source>
        <extracomment>%1 is the file name the person gave.</extracomment>
        <translation>Une fiche d&apos;intervention s&apos;écrit en fichier PDF (.pdf) ou CSV (.csv), pas en « %1 ».</translation>
    </message>
    <message>
        <source>The job sheet could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>La fiche d&apos;intervention n&apos;a pas pu être écrite dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Job &amp;Site...</source>
        <translation>&amp;Site d&apos;intervention...</translation>
    </message>
    <message>
        <source>Look An&amp;gles...</source>
        <translation>An&amp;gles de pointage...</translation>
    </message>
    <message>
        <source>&amp;Print Job Sheet...</source>
        <translation>&amp;Imprimer la fiche d&apos;intervention...</translation>
    </message>
    <message>
        <source>E&amp;xport Job Sheet...</source>
        <translation>E&amp;xporter la fiche d&apos;intervention...</translation>
    </message>
    <message>
        <source>&amp;Download Current Transponder Data...</source>
        <translation>&amp;Télécharger les données actuelles des transpondeurs...</translation>
    </message>
    <message>
        <source>The copy downloaded from %1 could not be read: %2</source>
        <extracomment>%1 is the source&apos;s name, %2 the reader&apos;s reason.</extracomment>
        <translation>La copie téléchargée depuis %1 n’a pas pu être lue : %2</translation>
    </message>
    <message>
        <source>Chec&amp;k List...</source>
        <translation>&amp;Vérifier la liste...</translation>
    </message>
</context>
<context>
    <name>CSatellitePickerDlg</name>
    <message>
        <source>Add Satellites from satellites.xml</source>
        <translation>Ajouter des satellites depuis satellites.xml</translation>
    </message>
    <message>
        <source>Filter by position or name, such as 19.2E or Astra</source>
        <translation>Filtrer par position ou par nom, par ex. 19.2E ou Astra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>1 more satellite fits in the list</source>
        <translation>La liste peut encore recevoir 1 satellite</translation>
    </message>
    <message numerus="yes">
        <source>%n more satellites fit in the list</source>
        <translation>
            <numerusform>La liste peut encore recevoir %n satellite</numerusform>
            <numerusform>La liste peut encore recevoir %n satellites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n hidden by the filter)</source>
        <translation>
            <numerusform> (%n masquée par le filtre)</numerusform>
            <numerusform> (%n masquées par le filtre)</numerusform>
        </translation>
    </message>
    <message>
        <source>it makes no satellite</source>
        <translation>elle ne donne aucun satellite</translation>
    </message>
    <message>
        <source>it makes 1 satellite</source>
        <translation>elle donne 1 satellite</translation>
    </message>
    <message numerus="yes">
        <source>it makes %n satellites</source>
        <translation>
            <numerusform>elle donne %n satellite</numerusform>
            <numerusform>elle donne %n satellites</numerusform>
        </translation>
    </message>
    <message>
        <source>they make no satellite</source>
        <translation>elles ne donnent aucun satellite</translation>
    </message>
    <message>
        <source>they make 1 satellite</source>
        <translation>elles donnent 1 satellite</translation>
    </message>
    <message numerus="yes">
        <source>they make %n satellites</source>
        <translation>
            <numerusform>elles donnent %n satellite</numerusform>
            <numerusform>elles donnent %n satellites</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry picked in all%1; %2. %3.</source>
        <extracomment>%1: how many the filter hides, %2: how many satellites the picks make, %3: the room left.</extracomment>
        <translation>1 entrée sélectionnée au total%1&#xa0;; %2. %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries picked in all%1; %2. %3.</source>
        <translation>
            <numerusform>%n entrée sélectionnée au total%1&#xa0;; %2. %3.</numerusform>
            <numerusform>%n entrées sélectionnées au total%1&#xa0;; %2. %3.</numerusform>
        </translation>
    </message>
    <message>
        <source> Pick fewer to add them.</source>
        <translation> Sélectionnez-en moins pour pouvoir les ajouter.</translation>
    </message>
</context>
<context>
    <name>CSkyView</name>
    <message>
        <source>No job site yet: right-click the list window&apos;s background and choose Job Site... to see the sky from it.</source>
        <translation>Pas encore de site d&apos;intervention : faites un clic droit sur le fond de la fenêtre de la liste et choisissez Site d&apos;intervention... pour voir le ciel depuis ce site.</translation>
    </message>
</context>
<context>
    <name>CUnsavedCopiesDlg</name>
    <message>
        <source>Reopen Unsaved List</source>
        <translation>Rouvrir une liste non enregistrée</translation>
    </message>
    <message>
        <source>Lists with unsaved changes, the latest first:</source>
        <translation>Listes avec des modifications non enregistrées, la plus récente en premier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Rouvrir</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>A&amp;bandonner</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>Meter data File (*.SAT)</source>
        <translation>Fichier de données du mesureur (*.SAT)</translation>
    </message>
    <message>
        <source>satellites.xml (*.xml)</source>
        <translation>satellites.xml (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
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
        <translation>Exporter la fiche d&apos;intervention</translation>
    </message>
    <message>
        <source>Print Job Sheet</source>
        <translation>Imprimer la fiche d&apos;intervention</translation>
    </message>
    <message>
        <source>Take the satellites.xml downloaded from %1?</source>
        <translation>Prendre le satellites.xml téléchargé depuis %1 ?</translation>
    </message>
    <message>
        <source>&amp;Downloaded Copy</source>
        <translation>Copie &amp;téléchargée</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Autre fichier...</translation>
    </message>
</context>
<context>
    <name>CellCheck</name>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from 0 to %3</source>
        <extracomment>%1 names a cell (as &quot;loLow&quot;), %2 is its text, %3 the largest number it holds.</extracomment>
        <translation>%1 &quot;%2&quot; n’est pas un nombre entier de 0 à %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is longer than the %3 characters the file holds</source>
        <extracomment>%1 names a cell (as &quot;name&quot;), %2 is its text, %3 how many characters the file holds.</extracomment>
        <translation>%1 &quot;%2&quot; dépasse les %3 caractères que le fichier contient</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is saved as a value that reads back as &quot;%3&quot;</source>
        <extracomment>%1 names a cell (as &quot;lnbType&quot;), %2 is its text, %3 the text it shows once saved and opened again.</extracomment>
        <translation>%1 &quot;%2&quot; est enregistré comme une valeur relue comme &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; matches no option: Save writes code %3</source>
        <extracomment>%1 names a cell (as &quot;tone&quot;), %2 is its text, %3 the code Save writes for it.</extracomment>
        <translation>%1 &quot;%2&quot; ne correspond à aucune option : l’enregistrement écrit le code %3</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 transponder</source>
        <translation>1 transpondeur</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>%n transpondeur</numerusform>
            <numerusform>%n transpondeurs</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 satellite</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satellites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long.</translation>
    </message>
    <message>
        <source>Dir</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>LNB type</source>
        <translation>Type LNB</translation>
    </message>
    <message>
        <source>LO.LOW</source>
        <translation>OL bas</translation>
    </message>
    <message>
        <source>LO.HIGH</source>
        <translation>OL haut</translation>
    </message>
    <message>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alim.</translation>
    </message>
    <message>
        <source>Switch Type</source>
        <translation>Commutateur</translation>
    </message>
    <message>
        <source>Switch Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Fréq.</translation>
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
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Alim.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Commut.</translation>
    </message>
    <message>
        <source>TPs</source>
        <translation>TPs</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Élév.</translation>
    </message>
    <message>
        <source>Azim.</source>
        <translation>Azim.</translation>
    </message>
    <message>
        <source>Magn. az.</source>
        <translation>Az. magn.</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Inclin.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>sous l&apos;horizon</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>No job site: no look angles.</source>
        <translation>Pas de site d&apos;intervention : pas d&apos;angles de pointage.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the site&apos;s name, %2 its latitude and longitude.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(pas de fichier)</translation>
    </message>
    <message>
        <source>Job sheet: %1</source>
        <extracomment>%1 is the list&apos;s file name.</extracomment>
        <translation>Fiche d&apos;intervention : %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>%1 is this page&apos;s number, %2 how many pages the sheet has.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Élévation</translation>
    </message>
    <message>
        <source>, near a magnetic pole: no compass azimuths</source>
        <extracomment>Follows the site&apos;s name and coordinates.</extracomment>
        <translation>, près d&apos;un pôle magnétique : pas d&apos;azimuts à la boussole</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2, which is out of date for %3</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year, %3 the job&apos;s date.</extracomment>
        <translation>, déclinaison magnétique %1° du World Magnetic Model %2, périmé pour le %3</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year.</extracomment>
        <translation>, déclinaison magnétique %1° du World Magnetic Model %2</translation>
    </message>
    <message>
        <source>, magnetic declination %1°, typed</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive.</extracomment>
        <translation>, déclinaison magnétique %1°, saisie</translation>
    </message>
</context>
<context>
    <name>JobSite</name>
    <message>
        <source>The latitude and longitude are missing.</source>
        <translation>La latitude et la longitude manquent.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than one comma: write the latitude, a comma, and the longitude, with points for decimals.</source>
        <translation>« %1 » a plus d&apos;une virgule : écrivez la latitude, une virgule et la longitude, avec des points pour les décimales.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude and a longitude, as 51.5074, -0.1278 or 51.5074N 0.1278W.</source>
        <translation>« %1 » n&apos;est pas une latitude et une longitude, comme 51.5074, -0.1278 ou 51.5074N 0.1278W.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Declination</source>
        <translation>Déclinaison</translation>
    </message>
    <message>
        <source>%1: nothing is typed.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;.</extracomment>
        <translation>%1 : rien n&apos;est saisi.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a number of degrees, as 51.5074, 51.5074N or 51°30&apos;26.6&quot;N.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 « %2 » : pas un nombre de degrés, comme 51.5074, 51.5074N ou 51°30&apos;26.6&quot;N.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: two hemisphere letters.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 « %2 » : deux lettres d&apos;hémisphère.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: N or S only.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 « %2 » : N ou S seulement.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: E or W only.</source>
        <translation>%1 « %2 » : E ou W seulement.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: a sign and a hemisphere letter both.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 « %2 » : un signe et une lettre d&apos;hémisphère à la fois.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: decimals only in its last part.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 « %2 » : décimales dans la dernière partie seulement.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: minutes and seconds go up to 59.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 « %2 » : minutes et secondes vont jusqu&apos;à 59.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: past %3°.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed; %3 the largest number of degrees it may have.</extracomment>
        <translation>%1 « %2 » : au-delà de %3°.</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>%1 MHz needs LO HIGH %2, but 22K is %3</source>
        <translation>%1 MHz demande LO HIGH %2, mais 22K est sur %3</translation>
    </message>
    <message>
        <source>%1 MHz needs LO LOW %2, but 22K is %3</source>
        <translation>%1 MHz demande LO LOW %2, mais 22K est sur %3</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 and %3 MHz with LO LOW %4 and LO HIGH %5, outside the tuner&apos;s %6 to %7 MHz</source>
        <translation>%1 MHz donne %2 et %3 MHz avec LO LOW %4 et LO HIGH %5, hors des %6 à %7 MHz du tuner</translation>
    </message>
    <message>
        <source>%1 MHz cannot be received: the LNB has no LO frequency</source>
        <translation>%1 MHz ne peut pas être reçu : le LNB n’a pas de fréquence LO</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 MHz with LO %3, outside the tuner&apos;s %4 to %5 MHz</source>
        <translation>%1 MHz donne %2 MHz avec LO %3, hors des %4 à %5 MHz du tuner</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing below %1 MHz is received</source>
        <translation>22K est sur %2 sur un LNB Universal : rien n’est reçu sous %1 MHz</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing from %1 MHz up is received</source>
        <translation>22K est sur %2 sur un LNB Universal : rien n’est reçu à partir de %1 MHz</translation>
    </message>
    <message>
        <source>LNB power %1 selects %2 only, but 1 transponder is %3</source>
        <translation>L’alimentation %1 du LNB ne choisit que %2, mais 1 transpondeur est en %3</translation>
    </message>
    <message numerus="yes">
        <source>LNB power %1 selects %2 only, but %n transponders are %3</source>
        <translation>
            <numerusform>L’alimentation %1 du LNB ne choisit que %2, mais %n transpondeur est en %3</numerusform>
            <numerusform>L’alimentation %1 du LNB ne choisit que %2, mais %n transpondeurs sont en %3</numerusform>
        </translation>
    </message>
    <message>
        <source>LNB power is OFF: the LNB needs power from elsewhere</source>
        <translation>L’alimentation du LNB est sur OFF : le LNB doit être alimenté par ailleurs</translation>
    </message>
    <message>
        <source>symbol rate is 0 kS/s: nothing can be tuned</source>
        <translation>le débit symbole est de 0 kS/s : rien ne peut être accordé</translation>
    </message>
    <message>
        <source>frequency is 0 MHz: nothing can be tuned</source>
        <translation>la fréquence est de 0 MHz : rien ne peut être accordé</translation>
    </message>
    <message>
        <source>frequency and symbol rate are 0: nothing can be tuned</source>
        <translation>la fréquence et le débit symbole sont à 0 : rien ne peut être accordé</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is outside %2 to %3 kS/s</source>
        <translation>le débit symbole %1 kS/s est hors de %2 à %3 kS/s</translation>
    </message>
    <message>
        <source>%1 %4 %2 repeats transponder %3</source>
        <translation>%1 %4 %2 répète le transpondeur %3</translation>
    </message>
    <message>
        <source>%1 %5 %2 is %3 MHz from transponder %4</source>
        <translation>%1 %5 %2 est à %3 MHz du transpondeur %4</translation>
    </message>
    <message>
        <source>no transponders</source>
        <translation>aucun transpondeur</translation>
    </message>
    <message>
        <source>the same position %2 and LNB type %3, with no switch, as satellite %1</source>
        <translation>la même position %2 et le même type de LNB %3, sans commutateur, que le satellite %1</translation>
    </message>
    <message>
        <source>the same position %2, LNB type %3 and switch %4 %5 as satellite %1</source>
        <translation>la même position %2, le même type de LNB %3 et le même commutateur %4 %5 que le satellite %1</translation>
    </message>
    <message>
        <source>%2 %3 is taken by satellite %1 at %4; this one is at %5</source>
        <translation>%2 %3 est pris par le satellite %1 à %4 ; celui-ci est à %5</translation>
    </message>
    <message>
        <source>switch type %1 with port None</source>
        <translation>type de commutateur %1 avec le port None</translation>
    </message>
    <message>
        <source>%1 on DiSEqC1.0: Save writes the port as None, as DiSEqC 1.0 has Port 1 to Port 4</source>
        <translation>%1 sur DiSEqC1.0 : Enregistrer écrit le port comme None, car DiSEqC 1.0 a Port 1 à Port 4</translation>
    </message>
    <message>
        <source>user band %2 at %3 MHz, but satellite %1 has it at %4 MHz</source>
        <translation>bande utilisateur %2 à %3 MHz, mais le satellite %1 l’a à %4 MHz</translation>
    </message>
    <message>
        <source>22K shows %1, a code outside its table</source>
        <translation>22K affiche %1, un code hors de sa table</translation>
    </message>
    <message>
        <source>Power shows %1, a code outside its table</source>
        <translation>Power affiche %1, un code hors de sa table</translation>
    </message>
    <message>
        <source>the DiSEqC 1.0 port shows %1, a code outside its table</source>
        <translation>le port DiSEqC 1.0 affiche %1, un code hors de sa table</translation>
    </message>
    <message>
        <source>the DiSEqC 1.1 port shows %1, a code outside its table</source>
        <translation>le port DiSEqC 1.1 affiche %1, un code hors de sa table</translation>
    </message>
    <message>
        <source>the user band slot shows %1, outside its table</source>
        <translation>l’emplacement de bande utilisateur affiche %1, hors de sa table</translation>
    </message>
    <message>
        <source>the user band frequency shows %1, outside its table</source>
        <translation>la fréquence de bande utilisateur affiche %1, hors de sa table</translation>
    </message>
    <message>
        <source>position %1 is above 180.0</source>
        <translation>la position %1 dépasse 180.0</translation>
    </message>
    <message>
        <source>below the horizon from %1: elevation %2°</source>
        <translation>sous l&apos;horizon depuis %1 : élévation %2°</translation>
    </message>
    <message>
        <source>elevation %2° from %3, under %1°</source>
        <translation>élévation %2° depuis %3, sous %1°</translation>
    </message>
    <message>
        <source>the list has no satellites: the meter has nothing to tune to</source>
        <translation>la liste n&apos;a aucun satellite : le mesureur n&apos;a rien sur quoi s&apos;accorder</translation>
    </message>
</context>
<context>
    <name>ListComparison</name>
    <message>
        <source>(byte %1)</source>
        <extracomment>A polarity the file holds as a byte other than H or V.</extracomment>
        <translation>(octet %1)</translation>
    </message>
    <message>
        <source>moved and changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>déplacé et modifié&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>moved: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>déplacé&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list, %2 its name and position.</extracomment>
        <translation>modifié&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>removed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, %2 its name and position.</extracomment>
        <translation>supprimé&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list after, %2 its name and position.</extracomment>
        <translation>ajouté&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>transponder removed: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>transpondeur supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>transponder added: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>transpondeur ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>transponders in another order</source>
        <translation>transpondeurs dans un autre ordre</translation>
    </message>
    <message>
        <source>The lists are the same: 1 satellite.</source>
        <translation>Les listes sont identiques&#xa0;: 1 satellite.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are the same: %n satellites.</source>
        <translation>
            <numerusform>Les listes sont identiques&#xa0;: %n satellite.</numerusform>
            <numerusform>Les listes sont identiques&#xa0;: %n satellites.</numerusform>
        </translation>
    </message>
    <message>
        <source>Satellites: %1 the same, %2 changed, %3 moved, %4 added, %5 removed.</source>
        <extracomment>How many satellites are the same, changed, moved, added and removed. A language whose words agree with a number may write it as &quot;label: number&quot; pairs.</extracomment>
        <translation>Satellites identiques&#xa0;: %1, modifiés&#xa0;: %2, déplacés&#xa0;: %3, ajoutés&#xa0;: %4, supprimés&#xa0;: %5.</translation>
    </message>
</context>
<context>
    <name>MeterFileLoad</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>ce n’est pas un fichier ordinaire mais un tube, un périphérique ou un socket</translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; is too large to open: a list may hold up to %n satellites in at most %2 MB.</source>
        <extracomment>%1 is the file&apos;s path, %2 the largest file size in megabytes.</extracomment>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est trop volumineux pour être ouvert&#xa0;: une liste peut contenir jusqu’à %n satellite en %2&#xa0;Mo au maximum.</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est trop volumineux pour être ouvert&#xa0;: une liste peut contenir jusqu’à %n satellites en %2&#xa0;Mo au maximum.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Receivable</name>
    <message numerus="yes">
        <source>%n outside what the LNB receives</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n hors de la plage reçue par le LNB</numerusform>
            <numerusform>%n hors de la plage reçue par le LNB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n the same as another in MHz, polarity and kS/s</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n identique à un autre en MHz, polarisation et kS/s</numerusform>
            <numerusform>%n identiques à un autre en MHz, polarisation et kS/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past the limit of %1 a satellite</source>
        <extracomment>%n transponders skipped for this reason; %1 is how many a satellite may hold.</extracomment>
        <translation>
            <numerusform>%n au-delà de la limite de %1 par satellite</numerusform>
            <numerusform>%n au-delà de la limite de %1 par satellite</numerusform>
        </translation>
    </message>
    <message>
        <source>none skipped</source>
        <extracomment>No transponder was skipped.</extracomment>
        <translation>aucun ignoré</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: %1</source>
        <extracomment>%n transponders skipped; %1 lists the reasons, as &quot;2 outside what the LNB receives&quot;.</extracomment>
        <translation>
            <numerusform>%n ignoré&#xa0;: %1</numerusform>
            <numerusform>%n ignorés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unchanged, the file has no satellite at %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>%1&#xa0;: inchangé, le fichier ne contient aucun satellite à %2.</translation>
    </message>
    <message>
        <source>%1: unchanged, its LNB (%2) receives not the one transponder at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>%1&#xa0;: inchangé, son LNB (%2) ne reçoit pas l’unique transpondeur à %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: unchanged, its LNB (%2) receives none of the %n transponders at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: inchangé, son LNB (%2) ne reçoit aucun transpondeur à %3 (%n au total).</numerusform>
            <numerusform>%1&#xa0;: inchangé, son LNB (%2) ne reçoit aucun des %n transpondeurs à %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 transponder came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1&#xa0;: 1 transpondeur importé, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n transpondeur importé, %2.</numerusform>
            <numerusform>%1&#xa0;: %n transpondeurs importés, %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>the entry has no transponders</source>
        <translation>l’entrée ne contient aucun transpondeur</translation>
    </message>
    <message>
        <source>no LNB that the meter can be set to brings its transponders into the tuner&apos;s %1 to %2 MHz</source>
        <translation>aucun LNB réglable sur le mesureur ne ramène ses transpondeurs dans la plage de %1 à %2&#xa0;MHz du tuner</translation>
    </message>
    <message>
        <source>%1 (%2, %3): added with 1 transponder, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1 (%2, %3)&#xa0;: ajouté avec 1 transpondeur, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %3): added with %n transponders, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1 (%2, %3)&#xa0;: ajouté avec %n transpondeur, %4.</numerusform>
            <numerusform>%1 (%2, %3)&#xa0;: ajouté avec %n transpondeurs, %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): not added, %3.</source>
        <extracomment>%1 is the entry&apos;s name in the file, %2 its position, %3 why it was not added.</extracomment>
        <translation>«&#xa0;%1&#xa0;» (%2)&#xa0;: non ajouté, %3.</translation>
    </message>
    <message>
        <source>Its name was &quot;%1&quot;.</source>
        <extracomment>%1 is the entry&apos;s name in the file, before it was made fit for the meter.</extracomment>
        <translation>Son nom était «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Made from the entries %1, which share its position and LNB.</source>
        <extracomment>%1 lists the entries&apos; names in the file, each in quotes.</extracomment>
        <translation>Créé à partir des entrées %1, qui ont la même position et le même LNB.</translation>
    </message>
</context>
<context>
    <name>SatJson</name>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in the pasted text a JSON error is; Qt&apos;s description of it follows.</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1&#xa0;: absent</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1&#xa0;: doit être une chaîne</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2]&quot;.</extracomment>
        <translation>%1&#xa0;: doit être un objet</translation>
    </message>
    <message>
        <source>%1: must be an array</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders&quot;.</extracomment>
        <translation>%1&#xa0;: doit être un tableau</translation>
    </message>
    <message>
        <source>%1: more than %2</source>
        <extracomment>%1 is a place in the JSON text that holds transponders, as &quot;satellites[2].transponders&quot;; %2 is how many it may hold.</extracomment>
        <translation>%1&#xa0;: plus de %2</translation>
    </message>
    <message>
        <source>%1: must be a whole number from 0 to %2</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders[5].frequency&quot;.</extracomment>
        <translation>%1&#xa0;: doit être un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>%1: holds a character the file cannot store</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1&#xa0;: contient un caractère que le fichier ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>%1: missing, or not an array</source>
        <extracomment>%1 is &quot;satellites&quot;, the key in the JSON text that holds the list.</extracomment>
        <translation>%1&#xa0;: absent ou n’est pas un tableau</translation>
    </message>
</context>
<context>
    <name>SatXmlExport</name>
    <message>
        <source>%1: 1 transponder left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>%1&#xa0;: 1 transpondeur omis, avec une fréquence ou un débit symbole de 0.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n transpondeur omis, avec une fréquence ou un débit symbole de 0.</numerusform>
            <numerusform>%1&#xa0;: %n transpondeurs omis, avec une fréquence ou un débit symbole de 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>1 transpondeur réglé comme dans %1&#xa0;;</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>
            <numerusform>%n transpondeur réglé comme dans %1&#xa0;;</numerusform>
            <numerusform>%n transpondeurs réglés comme dans %1&#xa0;;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no match there written as DVB-S with automatic modulation and FEC.</source>
        <extracomment>%n transponders; follows &quot;N transponders tuned as in FILE;&quot;.</extracomment>
        <translation>
            <numerusform>%n sans correspondance dans ce fichier est écrit en DVB-S avec modulation et FEC automatiques.</numerusform>
            <numerusform>%n sans correspondance dans ce fichier sont écrits en DVB-S avec modulation et FEC automatiques.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>1 transpondeur</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>
            <numerusform>%n transpondeur</numerusform>
            <numerusform>%n transpondeurs</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>1 satellite exporté avec %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>%n satellite exporté avec %1.</numerusform>
            <numerusform>%n satellites exportés avec %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: written as &quot;%2&quot; with position=&quot;%3&quot;, as it shares its position with another satellite and receivers keep one entry a position.</source>
        <extracomment>%1 is the satellite&apos;s name and position, %2 the name it is written under, %3 its position attribute in tenths of a degree. position=&quot;%3&quot; is written as the file holds it.</extracomment>
        <translation>%1&#xa0;: écrit sous le nom «&#xa0;%2&#xa0;» avec position=&quot;%3&quot;, car il partage sa position avec un autre satellite et les récepteurs ne gardent qu’une entrée par position.</translation>
    </message>
</context>
<context>
    <name>SatXmlFetch</name>
    <message>
        <source>a source is OpenPLi, OE-Alliance or an address that starts with https://</source>
        <translation>une source est OpenPLi, OE-Alliance ou une adresse qui commence par https://</translation>
    </message>
    <message>
        <source>an address with a user name or password is not taken, as it would have to be stored</source>
        <translation>une adresse avec un nom d’utilisateur ou un mot de passe n’est pas acceptée, car il faudrait l’enregistrer</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the folder %1 is held by another Talvex for too long</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>le dossier %1 est retenu trop longtemps par un autre Talvex</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a satellites.xml: %1</source>
        <extracomment>%1 is the reader&apos;s line, column and reason.</extracomment>
        <translation>ce n’est pas un satellites.xml : %1</translation>
    </message>
    <message>
        <source>it holds %1 and %2, more than the %3 and %4 a satellites.xml may hold</source>
        <extracomment>%1 to %4 are counts, as &quot;2,100 satellites&quot;: of the file, then the most it may hold.</extracomment>
        <translation>il contient %1 et %2, plus que les %3 et %4 qu’un satellites.xml peut contenir</translation>
    </message>
    <message>
        <source>it holds no satellite with transponders</source>
        <translation>il ne contient aucun satellite avec des transpondeurs</translation>
    </message>
    <message>
        <source>it holds %1 and %2, fewer than 90 % of the %3 and %4 of the copy</source>
        <extracomment>%1 to %4 are counts, as &quot;104 satellites&quot;: of the downloaded file, then of the copy it would replace.</extracomment>
        <translation>il contient %1 et %2, moins de 90 % des %3 et %4 de la copie</translation>
    </message>
    <message>
        <source>the copy could not be written: %1</source>
        <extracomment>%1 is the reason the system gives.</extracomment>
        <translation>la copie n’a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>nothing came for %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;30 seconds&quot;.</extracomment>
        <translation>rien n’est arrivé pendant %1</translation>
    </message>
    <message>
        <source>it had not ended after %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;300 seconds&quot;.</extracomment>
        <translation>il n’était pas terminé après %1</translation>
    </message>
    <message>
        <source>only https:// addresses are asked</source>
        <translation>seules les adresses https:// sont interrogées</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>%1 is a size in bytes, %2 the most a satellites.xml may hold in megabytes.</extracomment>
        <translation>le serveur annonce %1 octets, plus que les %2 Mo qu’un satellites.xml peut contenir</translation>
    </message>
    <message>
        <source>the server sends it on to %1, which is not https://</source>
        <extracomment>%1 is an address the server sent the download on to.</extracomment>
        <translation>le serveur renvoie vers %1, qui n’est pas en https://</translation>
    </message>
    <message>
        <source>the server sends it on more than %1 times</source>
        <extracomment>%1 is the most redirects followed, 5.</extracomment>
        <translation>le serveur redirige plus de %1 fois</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted: %1</source>
        <extracomment>%1 is Qt&apos;s reason, as &quot;The certificate is self-signed, and untrusted&quot;.</extracomment>
        <translation>le certificat du serveur n’est pas approuvé : %1</translation>
    </message>
    <message>
        <source>the proxy could not be used: %1</source>
        <extracomment>%1 is Qt&apos;s reason.</extracomment>
        <translation>le proxy n’a pas pu être utilisé : %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <extracomment>%1 is an HTTP status code, %2 the server&apos;s words for it.</extracomment>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>the server answered 304 Not Modified to a request for the whole file</source>
        <translation>le serveur a répondu 304 Not Modified à une demande du fichier entier</translation>
    </message>
    <message>
        <source>an address longer than %1 characters, with each character outside ASCII counted as its encoded bytes, is not taken</source>
        <extracomment>%1 is the largest number of characters.</extracomment>
        <translation>une adresse de plus de %1 caractères, chaque caractère hors ASCII compté selon ses octets encodés, n’est pas acceptée</translation>
    </message>
</context>
<context>
    <name>SatelliteTable</name>
    <message>
        <source>line %1 is not a row of the table that talvex-sat dump --format text prints: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>la ligne %1 n’est pas une ligne du tableau qu’affiche talvex-sat dump --format text&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>line %1: the name holds a character the file cannot store</source>
        <extracomment>%1 is a line number of the pasted text.</extracomment>
        <translation>ligne %1&#xa0;: le nom contient un caractère que le fichier ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>line %1 is a transponder before any satellite: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>la ligne %1 est un transpondeur placé avant le premier satellite&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>no line of it is a satellite row of the table that talvex-sat dump --format text prints</source>
        <translation>aucune de ses lignes n’est une ligne de satellite du tableau qu’affiche talvex-sat dump --format text</translation>
    </message>
    <message>
        <source>1 satellite came in from the text, with its transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>1 satellite importé du texte, avec ses transpondeurs. Ce que le tableau ne montre pas est comme pour un nouveau satellite&#xa0;: les octets 37 et 44 de l’en-tête, le port retenu pour l’autre type de commutateur, ainsi que les fréquences LO et la bande utilisateur retenues pour d’autres types de LNB.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites came in from the text, with their transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>
            <numerusform>%n satellite importé du texte, avec ses transpondeurs. Ce que le tableau ne montre pas est comme pour un nouveau satellite&#xa0;: les octets 37 et 44 de l’en-tête, le port retenu pour l’autre type de commutateur, ainsi que les fréquences LO et la bande utilisateur retenues pour d’autres types de LNB.</numerusform>
            <numerusform>%n satellites importés du texte, avec leurs transpondeurs. Ce que le tableau ne montre pas est comme pour un nouveau satellite&#xa0;: les octets 37 et 44 de l’en-tête, le port retenu pour l’autre type de commutateur, ainsi que les fréquences LO et la bande utilisateur retenues pour d’autres types de LNB.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the pasted text, %2 why its satellite is refused.</extracomment>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>SatellitesXml</name>
    <message>
        <source>the attribute &apos;%1&apos; is missing</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, as &quot;frequency&quot;.</extracomment>
        <translation>l’attribut «&#xa0;%1&#xa0;» est absent</translation>
    </message>
    <message>
        <source>the attribute &apos;%1&apos; is not a whole number: &apos;%2&apos;</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, %2 its value in the file.</extracomment>
        <translation>l’attribut «&#xa0;%1&#xa0;» n’est pas un nombre entier&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>polarization %1 is not 0 to 3</source>
        <extracomment>&quot;polarization&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>polarization %1 n’est pas entre 0 et 3</translation>
    </message>
    <message>
        <source>frequency and symbol_rate must be from 1 to 65535000</source>
        <extracomment>&quot;frequency&quot; and &quot;symbol_rate&quot; are the attributes&apos; names in the file.</extracomment>
        <translation>frequency et symbol_rate doivent être compris entre 1 et 65535000</translation>
    </message>
    <message>
        <source>the document is not &lt;satellites&gt;</source>
        <extracomment>&lt;satellites&gt; is the element a satellites.xml starts with.</extracomment>
        <translation>le document n’est pas un élément &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>&lt;sat&gt; inside &lt;sat&gt;</source>
        <extracomment>&lt;sat&gt; is an element of the file: one satellite&apos;s entry.</extracomment>
        <translation>&lt;sat&gt; à l’intérieur de &lt;sat&gt;</translation>
    </message>
    <message>
        <source>position %1 is past 3600 tenths of a degree</source>
        <extracomment>&quot;position&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>position %1 dépasse 3600 dixièmes de degré</translation>
    </message>
    <message>
        <source>&lt;transponder&gt; outside &lt;sat&gt;</source>
        <extracomment>&lt;transponder&gt; and &lt;sat&gt; are elements of the file.</extracomment>
        <translation>&lt;transponder&gt; en dehors de &lt;sat&gt;</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>le document est vide</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>%1 and %2 say where in the file the problem %3 is.</extracomment>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>l’écriture a échoué</translation>
    </message>
    <message>
        <source>the satellite &quot;%1&quot; at %2 could not be written</source>
        <extracomment>%1 is the satellite&apos;s name, %2 its position attribute in tenths of a degree.</extracomment>
        <translation>impossible d’écrire le satellite «&#xa0;%1&#xa0;» à %2</translation>
    </message>
    <message>
        <source>the end of the file could not be written</source>
        <translation>impossible d’écrire la fin du fichier</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml could not be read: %1 is its size in megabytes, %2 the most a satellites.xml may hold.</extracomment>
        <translation>il fait %1&#xa0;Mo, plus que les %2&#xa0;Mo qu’un satellites.xml peut contenir</translation>
    </message>
    <message>
        <source>it goes on past %1 MB, the most a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml read from a pipe or a download could not be read: %1 is the most a satellites.xml may hold, in megabytes.</extracomment>
        <translation>il dépasse %1&#xa0;Mo, le maximum pour un satellites.xml</translation>
    </message>
    <message>
        <source>a DOCTYPE or entity declaration is not taken</source>
        <extracomment>DOCTYPE is the XML keyword, as it stands in a file.</extracomment>
        <translation>une déclaration DOCTYPE ou d’entité n’est pas acceptée</translation>
    </message>
</context>
<context>
    <name>SettingNames</name>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitude</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>lnbType</source>
        <translation>type LNB</translation>
    </message>
    <message>
        <source>loLow</source>
        <translation>OL bas</translation>
    </message>
    <message>
        <source>loHigh</source>
        <translation>OL haut</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tonalité 22&#xa0;kHz</translation>
    </message>
    <message>
        <source>power</source>
        <translation>alimentation LNB</translation>
    </message>
    <message>
        <source>switchType</source>
        <translation>type de commutateur</translation>
    </message>
    <message>
        <source>portSelector</source>
        <translation>octet de sélection du port</translation>
    </message>
    <message>
        <source>switchInput</source>
        <translation>entrée du commutateur</translation>
    </message>
    <message>
        <source>keptSetting</source>
        <translation>réglage conservé</translation>
    </message>
    <message>
        <source>customLoLow</source>
        <translation>OL bas (personnalisé)</translation>
    </message>
    <message>
        <source>customLoHigh</source>
        <translation>OL haut (personnalisé)</translation>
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
        <translation>numéro de bande utilisateur Unicable</translation>
    </message>
    <message>
        <source>userBandFrequency</source>
        <translation>fréquence de bande utilisateur Unicable</translation>
    </message>
    <message>
        <source>unicablePosition</source>
        <translation>position Unicable</translation>
    </message>
</context>
<context>
    <name>TransponderTable</name>
    <message numerus="yes">
        <source>%n lines were skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: %n lines of the pasted text held no transponder.</extracomment>
        <translation>
            <numerusform>%n ligne a été ignorée</numerusform>
            <numerusform>%n lignes ont été ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders came in, %1.</source>
        <extracomment>%n transponders were read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>
            <numerusform>%n transpondeur importé, %1.</numerusform>
            <numerusform>%n transpondeurs importés, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first skipped line: &quot;%1&quot;</source>
        <extracomment>%1 is the first line of the pasted text that held no transponder.</extracomment>
        <translation>Première ligne ignorée&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>1 line was skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: one line of the pasted text held no transponder.</extracomment>
        <translation>1 ligne a été ignorée</translation>
    </message>
    <message>
        <source>1 transponder came in, %1.</source>
        <extracomment>One transponder was read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>1 transpondeur importé, %1.</translation>
    </message>
    <message>
        <source>1 of them has a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: one of them.</extracomment>
        <translation>1 d’entre eux a un débit symbole inférieur à 1000 kS/s&#xa0;: vérifiez la colonne du débit symbole.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: %n of them.</extracomment>
        <translation>
            <numerusform>%n d’entre eux a un débit symbole inférieur à 1000 kS/s&#xa0;: vérifiez la colonne du débit symbole.</numerusform>
            <numerusform>%n d’entre eux ont un débit symbole inférieur à 1000 kS/s&#xa0;: vérifiez la colonne du débit symbole.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlEncoding</name>
    <message>
        <source>the byte 0x%1 is not UTF-8; a file in another encoding must name it in its &lt;?xml ... encoding=&quot;...&quot;?&gt; line</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;E9&quot;. Keep &lt;?xml ... encoding=&quot;...&quot;?&gt; as it stands: it is what the file must hold.</extracomment>
        <translation>l’octet 0x%1 n’est pas en UTF-8&#xa0;; un fichier dans un autre encodage doit l’indiquer dans sa ligne &lt;?xml ... encoding=&quot;...&quot;?&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the satellite list of a satellite meter (*.SAT).</source>
        <translation>Modifie la liste de satellites d’un mesureur de champ satellite (*.SAT).</translation>
    </message>
    <message>
        <source>Meter data files, each opened in a window.</source>
        <translation>Fichiers de données du mesureur, chacun ouvert dans une fenêtre.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FICHIER...]</translation>
    </message>
</context>
</TS>
