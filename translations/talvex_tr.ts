<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Talvex</source>
        <translation>Talvex Hakkında</translation>
    </message>
    <message>
        <source>Talvek Version 1.0 (talvex.example.com)</source>
        <translation>Talvek Sürüm 1.0 (talvex.example.com)</translation>
    </message>
    <message>
        <source>Satellite list editor for signal meters</source>
        <translation>Sinyal ölçüm cihazları için uydu listesi düzenleyici</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CCheckListWindow</name>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Düzelt</translation>
    </message>
    <message>
        <source>Applies the fixes of the selected findings, as one step for Undo.</source>
        <translation>Seçili bulguların düzeltmelerini Geri Al için tek adım olarak uygular.</translation>
    </message>
    <message>
        <source>Check List — checking...</source>
        <translation>Listeyi Denetle — denetleniyor...</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 hata</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n hata</numerusform>
        </translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 uyarı</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n uyarı</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 not</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n not</numerusform>
        </translation>
    </message>
    <message>
        <source>Check List — %1</source>
        <extracomment>%1 lists how many errors, warnings and notes the check found, as &quot;2 errors, 1 warning&quot;.</extracomment>
        <translation>Listeyi Denetle — %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>bulgu yok</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Bulgu yok</translation>
    </message>
    <message>
        <source>%1 and %2 checked against what the meter can do: the LNBs and their 22K, power, switches and ports, and the transponders.</source>
        <extracomment>%1 how many satellites, %2 how many transponders, as &quot;4 satellites&quot;, &quot;120 transponders&quot;.</extracomment>
        <translation>%1 ve %2, ölçü aletinin yapabildiklerine göre denetlendi: LNB&apos;ler ve 22K&apos;leri, besleme, anahtarlar ve portlar ile transponderler.</translation>
    </message>
    <message>
        <source>Elevations checked from the job site %1.</source>
        <extracomment>%1 the job site&apos;s name, or its coordinates where it has none.</extracomment>
        <translation>Yükseklik açıları %1 montaj yerinden denetlendi.</translation>
    </message>
</context>
<context>
    <name>CComparisonWindow</name>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Tümünü Kopyala</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>Raporu &amp;Kaydet...</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Rapor %1 konumuna kaydedilemedi:
%2</translation>
    </message>
</context>
<context>
    <name>CDelayedProgress</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CDownloadWindow</name>
    <message>
        <source>data of an unknown date</source>
        <translation>verilerin tarihi bilinmiyor</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date of the data, as &quot;15 December 2026&quot;.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>data of %1, from today</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>%1 tarihli veriler, bugünkü</translation>
    </message>
    <message>
        <source>data of %1, 1 day old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>%1 tarihli veriler, 1 günlük</translation>
    </message>
    <message numerus="yes">
        <source>data of %1, %n days old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;; %n a number of days.</extracomment>
        <translation>
            <numerusform>%1 tarihli veriler, %n günlük</numerusform>
        </translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>indirildi: %1</translation>
    </message>
    <message>
        <source>, confirmed unchanged %1</source>
        <extracomment>Follows &quot;downloaded 16/12/2026 10:00&quot;; %1 is a date and time.</extracomment>
        <translation>, değişmediği doğrulandı: %1</translation>
    </message>
    <message>
        <source>Download Current Transponder Data</source>
        <translation>Güncel Transponder Verilerini İndir</translation>
    </message>
    <message>
        <source>Another address (https://)</source>
        <translation>Başka bir adres (https://)</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;İndir</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Kaynak:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dres:</translation>
    </message>
    <message>
        <source>Copy:</source>
        <translation>Kopya:</translation>
    </message>
    <message>
        <source>No download: %1.</source>
        <extracomment>%1 says what a source may be.</extracomment>
        <translation>İndirilmedi: %1.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>henüz yok</translation>
    </message>
    <message>
        <source>The source could not be remembered: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Kaynak hatırlanamadı: %1</translation>
    </message>
    <message>
        <source>Downloading from %1...</source>
        <translation>%1 kaynağından indiriliyor...</translation>
    </message>
    <message>
        <source>The copy (%1) stays.</source>
        <translation>Kopya (%1) korunuyor.</translation>
    </message>
    <message>
        <source>There is no copy yet.</source>
        <translation>Henüz kopya yok.</translation>
    </message>
    <message>
        <source>The downloaded satellites.xml was held back: %1.

Published files have lost whole satellites before. Keep it anyway?</source>
        <extracomment>%1 says what the downloaded file holds against the copy.</extracomment>
        <translation>İndirilen satellites.xml bekletildi: %1.

Yayımlanan dosyalarda daha önce uyduların tamamı kayboldu. Yine de saklansın mı?</translation>
    </message>
    <message>
        <source>The file could not be kept: %1. %2</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Dosya saklanamadı: %1. %2</translation>
    </message>
    <message>
        <source>Not kept: %1. %2</source>
        <translation>Saklanmadı: %1. %2</translation>
    </message>
    <message>
        <source>The source asked Talvex not to download again before %1. Download anyway?</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>Kaynak, Talvex’ten %1 öncesinde yeniden indirmemesini istedi. Yine de indirilsin mi?</translation>
    </message>
    <message>
        <source>The source asked to wait until %1. %2</source>
        <extracomment>%1 is a date and time, %2 says whether a copy stays.</extracomment>
        <translation>Kaynak %1 tarihine kadar beklenmesini istiyor. %2</translation>
    </message>
    <message>
        <source>Downloaded: %1, %2.</source>
        <extracomment>%1 is a count, as &quot;208 satellites&quot;; %2 the date and age of the data.</extracomment>
        <translation>İndirildi: %1, %2.</translation>
    </message>
    <message>
        <source>Unchanged: the copy is current (%1).</source>
        <extracomment>%1 is the copy&apos;s date and age, as &quot;data of 15 December 2026, 1 day old&quot;.</extracomment>
        <translation>Değişmedi: kopya güncel (%1).</translation>
    </message>
    <message>
        <source>Could not reach the source: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Kaynağa ulaşılamadı: %1. %2</translation>
    </message>
    <message>
        <source>Refused: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Reddedildi: %1. %2</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <extracomment>%1 says whether a copy stays.</extracomment>
        <translation>İptal edildi. %1</translation>
    </message>
</context>
<context>
    <name>CFindingsModel</name>
    <message>
        <source>Satellite %1 &quot;%2&quot;, %3</source>
        <extracomment>A satellite&apos;s row: its number, its name and its position.</extracomment>
        <translation>Uydu %1 &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>Transponder %1: %2</source>
        <extracomment>%1 the transponder&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Transponder %1: %2</translation>
    </message>
    <message>
        <source>Error: the meter cannot do this.</source>
        <translation>Hata: ölçüm cihazı bunu yapamaz.</translation>
    </message>
    <message>
        <source>Warning: most likely a mistake.</source>
        <translation>Uyarı: büyük olasılıkla bir yanlışlık.</translation>
    </message>
    <message>
        <source>Note: worth knowing.</source>
        <translation>Not: bilinmesi iyi olur.</translation>
    </message>
    <message>
        <source>The whole list</source>
        <extracomment>The row of the findings about the list as a whole, not one satellite.</extracomment>
        <translation>Listenin tamamı</translation>
    </message>
</context>
<context>
    <name>CJobSiteDlg</name>
    <message>
        <source>Job Site</source>
        <translation>Montaj Yeri</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>&amp;Latitude, longitude:</source>
        <translation>&amp;Enlem, boylam:</translation>
    </message>
    <message>
        <source>As 51.5074, -0.1278, as 51.5074N 0.1278W, or in degrees, minutes and seconds as map apps copy them.</source>
        <translation>51.5074, -0.1278 veya 51.5074N 0.1278W biçiminde ya da harita uygulamalarının kopyaladığı gibi derece, dakika ve saniye olarak.</translation>
    </message>
    <message>
        <source>Magnetic &amp;declination:</source>
        <translation>Manyetik &amp;sapma:</translation>
    </message>
    <message>
        <source>List every &amp;transponder on the job sheet</source>
        <translation>İş föyünde her &amp;transponderi listele</translation>
    </message>
    <message>
        <source>Degrees east, as 1.5 or 1.5E (west: -1.5 or 1.5W); leave it empty for the World Magnetic Model&apos;s.</source>
        <translation>Doğu derece, 1.5 veya 1.5E gibi (batı: -1.5 veya 1.5W); World Magnetic Model değeri için boş bırakın.</translation>
    </message>
    <message>
        <source>The World Magnetic Model gives the declination once the latitude and longitude read.</source>
        <translation>World Magnetic Model, enlem ve boylam okunduğunda sapmayı verir.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°; the typed value is used.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1, %2: %3°; girilen değer kullanılır.</translation>
    </message>
    <message>
        <source>Near a magnetic pole a compass does not point north: no magnetic azimuths unless a declination is typed.</source>
        <translation>Manyetik kutba yakın yerde pusula kuzeyi göstermez: sapma girilmedikçe manyetik azimut yok.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty; the model is out of date for that day.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1, %2: %3°, bu alan boş kaldıkça kullanılır; model o gün için güncel değil.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1, %2: %3°, bu alan boş kaldıkça kullanılır.</translation>
    </message>
</context>
<context>
    <name>CLookAnglesWindow</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Magnetic azimuth</source>
        <translation>Manyetik azimut</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>LNB açısı</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Look Angles: %1, %2</source>
        <extracomment>%1 is the current satellite&apos;s name, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>Bakış Açıları: %1, %2</translation>
    </message>
    <message>
        <source>Look Angles</source>
        <translation>Bakış Açıları</translation>
    </message>
</context>
<context>
    <name>CMeterDataDlg</name>
    <message>
        <source>Read file error!</source>
        <translation>Dosya okuma hatası!</translation>
    </message>
    <message>
        <source>the list on screen</source>
        <translation>ekrandaki liste</translation>
    </message>
    <message>
        <source>the list on screen (%1)</source>
        <translation>ekrandaki liste (%1)</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Karşılaştırma: %1</translation>
    </message>
    <message>
        <source>The rows on the clipboard could not be read: %1</source>
        <translation>Panodaki satırlar okunamadı: %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n satellites more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Hiçbir şey yapıştırılmadı: %n uydu daha eklenirse toplam %1 olur ve bir listenin alabileceği %2 uydu sınırı %3 aşılır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n transponders more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Hiçbir şey yapıştırılmadı: %n transponder daha eklenirse toplam %1 olur ve bir uydunun alabileceği %2 transponder sınırı %3 aşılır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can not empty!</source>
        <translation>Boş bırakılamaz!</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Frekansa Göre Sırala</translation>
    </message>
    <message>
        <source>Remove D&amp;uplicates</source>
        <translation>Yi&amp;nelenenleri Kaldır</translation>
    </message>
    <message>
        <source>The satellites.xml last imported, &apos;%1&apos;, could not be read (%2), so every transponder is written as DVB-S with automatic modulation and FEC.</source>
        <translation>En son içe aktarılan satellites.xml dosyası (&apos;%1&apos;) okunamadı (%2); bu yüzden tüm transponderler otomatik modülasyon ve FEC ile DVB-S olarak yazılıyor.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written%2; nothing was exported.</source>
        <translation>&apos;%1&apos; dosyası yazılamadı%2; hiçbir şey dışa aktarılmadı.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read: %2</source>
        <translation>&apos;%1&apos; dosyası okunamadı: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no satellites.</source>
        <translation>&apos;%1&apos; dosyasında hiç uydu yok.</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n satellites already; no more fit.</source>
        <translation>
            <numerusform>Listede zaten %n uydu var; daha fazlası sığmaz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorted by frequency: %1 of %n transponders changed places.</source>
        <translation>
            <numerusform>Frekansa göre sıralandı: %n transponderden %1 tanesinin yeri değişti.</numerusform>
        </translation>
    </message>
    <message>
        <source>(never saved)</source>
        <translation>(hiç kaydedilmedi)</translation>
    </message>
    <message>
        <source>? satellites</source>
        <translation>? uydu</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 uydu</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n uydu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, changed %3</source>
        <extracomment>A list with unsaved changes: its file name, how many satellites, when it changed.</extracomment>
        <translation>%1, %2, değişiklik: %3</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos;could not be opened!</source>
        <translation>&apos;%1&apos; dosyası açılamadı!</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Açılıyor: %1...</translation>
    </message>
    <message>
        <source>Write file error!</source>
        <translation>Dosya yazma hatası!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>1. Right-click to insert or delete the satellite/TP</source>
        <translation>1. Uydu/TP eklemek veya silmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>2. Move up: F5, Move down:  F6</source>
        <translation>2. Yukarı taşı: F5, Aşağı taşı: F6</translation>
    </message>
    <message>
        <source>&amp;About Talvex...</source>
        <translation>Talvex &amp;Hakkında...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Yeni Pencere</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>Dosyayla &amp;Karşılaştır...</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of the change time (Qt&apos;s date format: dd day, MM month, yyyy year).</extracomment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No unsaved list is left to reopen: another Talvex window has taken it or discarded it.</source>
        <translation>Yeniden açılacak kaydedilmemiş liste kalmadı: başka bir Talvex penceresi onu aldı ya da sildi.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window, and no other unsaved list is left to reopen.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>Kaydedilmemiş liste &apos;%1&apos; başka bir Talvex penceresinde açık ve yeniden açılacak başka kaydedilmemiş liste kalmadı.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>Kaydedilmemiş liste &apos;%1&apos; başka bir Talvex penceresinde açık.</translation>
    </message>
    <message>
        <source>The text on the clipboard holds no satellites: %1.</source>
        <extracomment>%1 says why, as &quot;line 3 is not a row of the table ...&quot;.</extracomment>
        <translation>Panodaki metin uydu içermiyor: %1.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 satellite more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>Hiçbir şey yapıştırılmadı: 1 uydu daha eklenirse toplam %1 olur ve bir listenin alabileceği %2 uydu sınırı %3 aşılır.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 transponder more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>Hiçbir şey yapıştırılmadı: 1 transponder daha eklenirse toplam %1 olur ve bir uydunun alabileceği %2 transponder sınırı %3 aşılır.</translation>
    </message>
    <message>
        <source>1 remains</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: one transponder is left.</extracomment>
        <translation>1 transponder kaldı</translation>
    </message>
    <message numerus="yes">
        <source>%n remain</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: %n transponders are left.</extracomment>
        <translation>
            <numerusform>%n transponder kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed 1 duplicate transponder; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>1 yinelenen transponder kaldırıldı; %1.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate transponders; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>
            <numerusform>%n yinelenen transponder kaldırıldı; %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparing with %1...</source>
        <translation>Karşılaştırılıyor: %1...</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the satellite header at byte offset %3 needs %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its header starts, %4 and %5 bytes</extracomment>
        <translation>%1: %2. blokta bozuk: %3. bayttaki uydu başlığı %4 bayt gerektiriyor, %5 bayt kaldı</translation>
    </message>
    <message>
        <source>&amp;Update Transponders from satellites.xml...</source>
        <translation>Transponderleri satellites.xml Dosyasından &amp;Güncelle...</translation>
    </message>
    <message>
        <source>&amp;Add Satellites from satellites.xml...</source>
        <translation>satellites.xml Dosyasından &amp;Uydu Ekle...</translation>
    </message>
    <message>
        <source>&amp;Export to satellites.xml...</source>
        <translation>satellites.xml Olarak &amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>Geri &amp;Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Yine&amp;le</translation>
    </message>
    <message>
        <source>&amp;Reopen Unsaved List</source>
        <translation>Kaydedilmemiş Listeyi Yeniden &amp;Aç</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the transponder records at byte offset %3 need %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its records start, %4 and %5 bytes</extracomment>
        <translation>%1: %2. blokta bozuk: %3. bayttaki transponder kayıtları %4 bayt gerektiriyor, %5 bayt kaldı</translation>
    </message>
    <message>
        <source>&amp;Sort Satellites by Arc</source>
        <translation>Uyduları Yaya Göre Sı&amp;rala</translation>
    </message>
    <message>
        <source>job sheet</source>
        <extracomment>The name the export offers when the list has no file yet.</extracomment>
        <translation>iş föyü</translation>
    </message>
    <message>
        <source>A job sheet is written as a PDF (.pdf) or a CSV (.csv) file, not as &quot;%1&quot;.</source>
        <extracomment>%1 is the file name the person gave.</extracomment>
        <translation>İş föyü PDF (.pdf) veya CSV (.csv) dosyası olarak yazılır, &quot;%1&quot; olarak değil.</translation>
    </message>
    <message>
        <source>The job sheet could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>İş föyü &quot;%1&quot; dosyasına yazılamadı: %2</translation>
    </message>
    <message>
        <source>Job &amp;Site...</source>
        <translation>&amp;Montaj Yeri...</translation>
    </message>
    <message>
        <source>Look An&amp;gles...</source>
        <translation>&amp;Bakış Açıları...</translation>
    </message>
    <message>
        <source>&amp;Print Job Sheet...</source>
        <translation>İş Föyünü Ya&amp;zdır...</translation>
    </message>
    <message>
        <source>E&amp;xport Job Sheet...</source>
        <translation>İş Föyünü &amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Download Current Transponder Data...</source>
        <translation>Güncel Transponder Verilerini &amp;İndir...</translation>
    </message>
    <message>
        <source>The copy downloaded from %1 could not be read: %2</source>
        <extracomment>%1 is the source&apos;s name, %2 the reader&apos;s reason.</extracomment>
        <translation>%1 kaynağından indirilen kopya okunamadı: %2</translation>
    </message>
    <message>
        <source>Chec&amp;k List...</source>
        <translation>&amp;Listeyi Denetle...</translation>
    </message>
</context>
<context>
    <name>CSatellitePickerDlg</name>
    <message>
        <source>Add Satellites from satellites.xml</source>
        <translation>satellites.xml Dosyasından Uydu Ekle</translation>
    </message>
    <message>
        <source>Filter by position or name, such as 19.2E or Astra</source>
        <translation>Konuma veya ada göre filtrele, ör. 19.2E veya Astra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>1 more satellite fits in the list</source>
        <translation>Listeye 1 uydu daha sığar</translation>
    </message>
    <message numerus="yes">
        <source>%n more satellites fit in the list</source>
        <translation>
            <numerusform>Listeye %n uydu daha sığar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n hidden by the filter)</source>
        <translation>
            <numerusform> (%n tanesi filtre nedeniyle gizli)</numerusform>
        </translation>
    </message>
    <message>
        <source>it makes no satellite</source>
        <translation>bundan hiç uydu oluşmaz</translation>
    </message>
    <message>
        <source>it makes 1 satellite</source>
        <translation>bundan 1 uydu oluşur</translation>
    </message>
    <message numerus="yes">
        <source>it makes %n satellites</source>
        <translation>
            <numerusform>bundan %n uydu oluşur</numerusform>
        </translation>
    </message>
    <message>
        <source>they make no satellite</source>
        <translation>bunlardan hiç uydu oluşmaz</translation>
    </message>
    <message>
        <source>they make 1 satellite</source>
        <translation>bunlardan 1 uydu oluşur</translation>
    </message>
    <message numerus="yes">
        <source>they make %n satellites</source>
        <translation>
            <numerusform>bunlardan %n uydu oluşur</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry picked in all%1; %2. %3.</source>
        <extracomment>%1: how many the filter hides, %2: how many satellites the picks make, %3: the room left.</extracomment>
        <translation>Toplam 1 kayıt seçildi%1; %2. %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries picked in all%1; %2. %3.</source>
        <translation>
            <numerusform>Toplam %n kayıt seçildi%1; %2. %3.</numerusform>
        </translation>
    </message>
    <message>
        <source> Pick fewer to add them.</source>
        <translation> Eklemek için daha az kayıt seçin.</translation>
    </message>
</context>
<context>
    <name>CSkyView</name>
    <message>
        <source>No job site yet: right-click the list window&apos;s background and choose Job Site... to see the sky from it.</source>
        <translation>Henüz montaj yeri yok: oradan gökyüzünü görmek için liste penceresinin arka planına sağ tıklayıp Montaj Yeri... seçeneğini seçin.</translation>
    </message>
</context>
<context>
    <name>CUnsavedCopiesDlg</name>
    <message>
        <source>Reopen Unsaved List</source>
        <translation>Kaydedilmemiş Listeyi Yeniden Aç</translation>
    </message>
    <message>
        <source>Lists with unsaved changes, the latest first:</source>
        <translation>Kaydedilmemiş değişiklikleri olan listeler (en yenisi başta):</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>Yeniden &amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Sil</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>Meter data File (*.SAT)</source>
        <translation>Ölçüm cihazı veri dosyası (*.SAT)</translation>
    </message>
    <message>
        <source>satellites.xml (*.xml)</source>
        <translation>satellites.xml (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Dosyayla Karşılaştır</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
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
        <translation>İş Föyünü Dışa Aktar</translation>
    </message>
    <message>
        <source>Print Job Sheet</source>
        <translation>İş Föyünü Yazdır</translation>
    </message>
    <message>
        <source>Take the satellites.xml downloaded from %1?</source>
        <translation>%1 kaynağından indirilen satellites.xml kullanılsın mı?</translation>
    </message>
    <message>
        <source>&amp;Downloaded Copy</source>
        <translation>&amp;İndirilen Kopya</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Başka Dosya...</translation>
    </message>
</context>
<context>
    <name>CellCheck</name>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from 0 to %3</source>
        <extracomment>%1 names a cell (as &quot;loLow&quot;), %2 is its text, %3 the largest number it holds.</extracomment>
        <translation>%1 &quot;%2&quot; 0 ile %3 arasında bir tam sayı değil</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is longer than the %3 characters the file holds</source>
        <extracomment>%1 names a cell (as &quot;name&quot;), %2 is its text, %3 how many characters the file holds.</extracomment>
        <translation>%1 &quot;%2&quot;, dosyanın tuttuğu %3 karakterden uzun</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is saved as a value that reads back as &quot;%3&quot;</source>
        <extracomment>%1 names a cell (as &quot;lnbType&quot;), %2 is its text, %3 the text it shows once saved and opened again.</extracomment>
        <translation>%1 &quot;%2&quot;, geri okunduğunda &quot;%3&quot; olan bir değer olarak kaydedilir</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; matches no option: Save writes code %3</source>
        <extracomment>%1 names a cell (as &quot;tone&quot;), %2 is its text, %3 the code Save writes for it.</extracomment>
        <translation>%1 &quot;%2&quot; hiçbir seçenekle eşleşmiyor: Kaydet %3 kodunu yazar</translation>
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
        </translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 uydu</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n uydu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Boyl.</translation>
    </message>
    <message>
        <source>Dir</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>LNB type</source>
        <translation>LNB tipi</translation>
    </message>
    <message>
        <source>LO.LOW</source>
        <translation>LO.DÜŞÜK</translation>
    </message>
    <message>
        <source>LO.HIGH</source>
        <translation>LO.YÜKSEK</translation>
    </message>
    <message>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Switch Type</source>
        <translation>Switch Tipi</translation>
    </message>
    <message>
        <source>Switch Input</source>
        <translation>Switch Girişi</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frekans</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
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
        <translation>Güç</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>TPs</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Yük.</translation>
    </message>
    <message>
        <source>Azim.</source>
        <translation>Azim.</translation>
    </message>
    <message>
        <source>Magn. az.</source>
        <translation>Man. az.</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Denetim</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>ufkun altında</translation>
    </message>
    <message>
        <source>low</source>
        <translation>alçak</translation>
    </message>
    <message>
        <source>No job site: no look angles.</source>
        <translation>Montaj yeri yok: bakış açısı yok.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the site&apos;s name, %2 its latitude and longitude.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(dosya yok)</translation>
    </message>
    <message>
        <source>Job sheet: %1</source>
        <extracomment>%1 is the list&apos;s file name.</extracomment>
        <translation>İş föyü: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>%1 is this page&apos;s number, %2 how many pages the sheet has.</extracomment>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>, near a magnetic pole: no compass azimuths</source>
        <extracomment>Follows the site&apos;s name and coordinates.</extracomment>
        <translation>, manyetik kutba yakın: pusula azimutu yok</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2, which is out of date for %3</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year, %3 the job&apos;s date.</extracomment>
        <translation>, World Magnetic Model %2 ile manyetik sapma %1°, %3 için güncel değil</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year.</extracomment>
        <translation>, World Magnetic Model %2 ile manyetik sapma %1°</translation>
    </message>
    <message>
        <source>, magnetic declination %1°, typed</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive.</extracomment>
        <translation>, manyetik sapma %1°, girilmiş</translation>
    </message>
</context>
<context>
    <name>JobSite</name>
    <message>
        <source>The latitude and longitude are missing.</source>
        <translation>Enlem ve boylam eksik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than one comma: write the latitude, a comma, and the longitude, with points for decimals.</source>
        <translation>&quot;%1&quot; birden fazla virgül içeriyor: enlemi, bir virgülü ve boylamı yazın; ondalıklar için nokta kullanın.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude and a longitude, as 51.5074, -0.1278 or 51.5074N 0.1278W.</source>
        <translation>&quot;%1&quot;, 51.5074, -0.1278 veya 51.5074N 0.1278W gibi bir enlem ve boylam değil.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Declination</source>
        <translation>Sapma</translation>
    </message>
    <message>
        <source>%1: nothing is typed.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;.</extracomment>
        <translation>%1: hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a number of degrees, as 51.5074, 51.5074N or 51°30&apos;26.6&quot;N.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: 51.5074, 51.5074N veya 51°30&apos;26.6&quot;N gibi bir derece değeri değil.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: two hemisphere letters.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: iki yarıküre harfi.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: N or S only.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: yalnızca N veya S.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: E or W only.</source>
        <translation>%1 &quot;%2&quot;: yalnızca E veya W.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: a sign and a hemisphere letter both.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: hem işaret hem yarıküre harfi.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: decimals only in its last part.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: ondalık yalnızca son bölümde.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: minutes and seconds go up to 59.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 &quot;%2&quot;: dakika ve saniye en fazla 59.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: past %3°.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed; %3 the largest number of degrees it may have.</extracomment>
        <translation>%1 &quot;%2&quot;: %3° üzerinde.</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>%1 MHz needs LO HIGH %2, but 22K is %3</source>
        <translation>%1 MHz için LO HIGH %2 gerekir, ama 22K %3</translation>
    </message>
    <message>
        <source>%1 MHz needs LO LOW %2, but 22K is %3</source>
        <translation>%1 MHz için LO LOW %2 gerekir, ama 22K %3</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 and %3 MHz with LO LOW %4 and LO HIGH %5, outside the tuner&apos;s %6 to %7 MHz</source>
        <translation>%1 MHz, LO LOW %4 ve LO HIGH %5 ile %2 ve %3 MHz olur; alıcının %6-%7 MHz aralığı dışında</translation>
    </message>
    <message>
        <source>%1 MHz cannot be received: the LNB has no LO frequency</source>
        <translation>%1 MHz alınamaz: LNB&apos;nin LO frekansı yok</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 MHz with LO %3, outside the tuner&apos;s %4 to %5 MHz</source>
        <translation>%1 MHz, LO %3 ile %2 MHz olur; alıcının %4-%5 MHz aralığı dışında</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing below %1 MHz is received</source>
        <translation>Universal LNB&apos;de 22K %2: %1 MHz altında hiçbir şey alınmaz</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing from %1 MHz up is received</source>
        <translation>Universal LNB&apos;de 22K %2: %1 MHz ve üstünde hiçbir şey alınmaz</translation>
    </message>
    <message>
        <source>LNB power %1 selects %2 only, but 1 transponder is %3</source>
        <translation>LNB beslemesi %1 yalnızca %2 seçer, ama 1 transponder %3</translation>
    </message>
    <message numerus="yes">
        <source>LNB power %1 selects %2 only, but %n transponders are %3</source>
        <translation>
            <numerusform>LNB beslemesi %1 yalnızca %2 seçer, ama %n transponder %3</numerusform>
        </translation>
    </message>
    <message>
        <source>LNB power is OFF: the LNB needs power from elsewhere</source>
        <translation>LNB beslemesi OFF: LNB&apos;nin başka yerden beslenmesi gerekir</translation>
    </message>
    <message>
        <source>symbol rate is 0 kS/s: nothing can be tuned</source>
        <translation>sembol oranı 0 kS/s: hiçbir şey ayarlanamaz</translation>
    </message>
    <message>
        <source>frequency is 0 MHz: nothing can be tuned</source>
        <translation>frekans 0 MHz: hiçbir şey ayarlanamaz</translation>
    </message>
    <message>
        <source>frequency and symbol rate are 0: nothing can be tuned</source>
        <translation>frekans ve sembol oranı 0: hiçbir şey ayarlanamaz</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is outside %2 to %3 kS/s</source>
        <translation>sembol oranı %1 kS/s, %2-%3 kS/s dışında</translation>
    </message>
    <message>
        <source>%1 %4 %2 repeats transponder %3</source>
        <translation>%1 %4 %2, transponder %3&apos;ü tekrarlıyor</translation>
    </message>
    <message>
        <source>%1 %5 %2 is %3 MHz from transponder %4</source>
        <translation>%1 %5 %2, transponder %4&apos;e %3 MHz uzaklıkta</translation>
    </message>
    <message>
        <source>no transponders</source>
        <translation>transponder yok</translation>
    </message>
    <message>
        <source>the same position %2 and LNB type %3, with no switch, as satellite %1</source>
        <translation>uydu %1 ile aynı konum %2 ve LNB türü %3, anahtarsız</translation>
    </message>
    <message>
        <source>the same position %2, LNB type %3 and switch %4 %5 as satellite %1</source>
        <translation>uydu %1 ile aynı konum %2, LNB türü %3 ve anahtar %4 %5</translation>
    </message>
    <message>
        <source>%2 %3 is taken by satellite %1 at %4; this one is at %5</source>
        <translation>%2 %3, %4 konumundaki uydu %1 tarafından kullanılıyor; bu uydu %5 konumunda</translation>
    </message>
    <message>
        <source>switch type %1 with port None</source>
        <translation>anahtar türü %1, port None ile</translation>
    </message>
    <message>
        <source>%1 on DiSEqC1.0: Save writes the port as None, as DiSEqC 1.0 has Port 1 to Port 4</source>
        <translation>DiSEqC1.0&apos;da %1: Kaydet portu None olarak yazar, çünkü DiSEqC 1.0&apos;da Port 1 ile Port 4 arası var</translation>
    </message>
    <message>
        <source>user band %2 at %3 MHz, but satellite %1 has it at %4 MHz</source>
        <translation>kullanıcı bandı %2, %3 MHz&apos;de, ama uydu %1&apos;de %4 MHz&apos;de</translation>
    </message>
    <message>
        <source>22K shows %1, a code outside its table</source>
        <translation>22K %1 gösteriyor, tablosu dışında bir kod</translation>
    </message>
    <message>
        <source>Power shows %1, a code outside its table</source>
        <translation>Power %1 gösteriyor, tablosu dışında bir kod</translation>
    </message>
    <message>
        <source>the DiSEqC 1.0 port shows %1, a code outside its table</source>
        <translation>DiSEqC 1.0 portu %1 gösteriyor, tablosu dışında bir kod</translation>
    </message>
    <message>
        <source>the DiSEqC 1.1 port shows %1, a code outside its table</source>
        <translation>DiSEqC 1.1 portu %1 gösteriyor, tablosu dışında bir kod</translation>
    </message>
    <message>
        <source>the user band slot shows %1, outside its table</source>
        <translation>kullanıcı bandı yuvası %1 gösteriyor, tablosu dışında</translation>
    </message>
    <message>
        <source>the user band frequency shows %1, outside its table</source>
        <translation>kullanıcı bandı frekansı %1 gösteriyor, tablosu dışında</translation>
    </message>
    <message>
        <source>position %1 is above 180.0</source>
        <translation>konum %1, 180.0&apos;ın üzerinde</translation>
    </message>
    <message>
        <source>below the horizon from %1: elevation %2°</source>
        <translation>%1 konumundan ufkun altında: yükseklik %2°</translation>
    </message>
    <message>
        <source>elevation %2° from %3, under %1°</source>
        <translation>%3 konumundan yükseklik %2°, %1° altında</translation>
    </message>
    <message>
        <source>the list has no satellites: the meter has nothing to tune to</source>
        <translation>listede uydu yok: ölçü aletinin ayarlanacağı bir şey yok</translation>
    </message>
</context>
<context>
    <name>ListComparison</name>
    <message>
        <source>(byte %1)</source>
        <extracomment>A polarity the file holds as a byte other than H or V.</extracomment>
        <translation>(bayt %1)</translation>
    </message>
    <message>
        <source>moved and changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>taşındı ve değişti: %1 %2</translation>
    </message>
    <message>
        <source>moved: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>taşındı: %1 %2</translation>
    </message>
    <message>
        <source>changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list, %2 its name and position.</extracomment>
        <translation>değişti: %1 %2</translation>
    </message>
    <message>
        <source>removed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, %2 its name and position.</extracomment>
        <translation>kaldırıldı: %1 %2</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list after, %2 its name and position.</extracomment>
        <translation>eklendi: %1 %2</translation>
    </message>
    <message>
        <source>transponder removed: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>transponder kaldırıldı: %1</translation>
    </message>
    <message>
        <source>transponder added: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>transponder eklendi: %1</translation>
    </message>
    <message>
        <source>transponders in another order</source>
        <translation>transponderler farklı sırada</translation>
    </message>
    <message>
        <source>The lists are the same: 1 satellite.</source>
        <translation>Listeler aynı: 1 uydu.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are the same: %n satellites.</source>
        <translation>
            <numerusform>Listeler aynı: %n uydu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Satellites: %1 the same, %2 changed, %3 moved, %4 added, %5 removed.</source>
        <extracomment>How many satellites are the same, changed, moved, added and removed. A language whose words agree with a number may write it as &quot;label: number&quot; pairs.</extracomment>
        <translation>Uydular: aynı: %1, değişen: %2, taşınan: %3, eklenen: %4, kaldırılan: %5.</translation>
    </message>
</context>
<context>
    <name>MeterFileLoad</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>bu normal bir dosya değil; bir pipe, aygıt veya soket</translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; is too large to open: a list may hold up to %n satellites in at most %2 MB.</source>
        <extracomment>%1 is the file&apos;s path, %2 the largest file size in megabytes.</extracomment>
        <translation>
            <numerusform>&apos;%1&apos; dosyası açılamayacak kadar büyük: bir liste en fazla %2 MB içinde en çok %n uydu tutabilir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Receivable</name>
    <message numerus="yes">
        <source>%n outside what the LNB receives</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n tanesi LNB alım aralığının dışında</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n the same as another in MHz, polarity and kS/s</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n tanesi MHz, polarizasyon ve kS/s olarak bir başkasıyla aynı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past the limit of %1 a satellite</source>
        <extracomment>%n transponders skipped for this reason; %1 is how many a satellite may hold.</extracomment>
        <translation>
            <numerusform>%n tanesi uydu başına %1 sınırını aşıyor</numerusform>
        </translation>
    </message>
    <message>
        <source>none skipped</source>
        <extracomment>No transponder was skipped.</extracomment>
        <translation>hiçbiri atlanmadı</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: %1</source>
        <extracomment>%n transponders skipped; %1 lists the reasons, as &quot;2 outside what the LNB receives&quot;.</extracomment>
        <translation>
            <numerusform>%n atlandı: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unchanged, the file has no satellite at %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>%1: değişmedi, dosyada %2 konumunda uydu yok.</translation>
    </message>
    <message>
        <source>%1: unchanged, its LNB (%2) receives not the one transponder at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>%1: değişmedi, LNB (%2) %3 konumundaki tek transponderi alamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>%1: unchanged, its LNB (%2) receives none of the %n transponders at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>
            <numerusform>%1: değişmedi, LNB (%2) %3 konumundaki %n transponderin hiçbirini alamıyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 transponder came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1: 1 transponder alındı, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n transponder alındı, %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>the entry has no transponders</source>
        <translation>kayıtta hiç transponder yok</translation>
    </message>
    <message>
        <source>no LNB that the meter can be set to brings its transponders into the tuner&apos;s %1 to %2 MHz</source>
        <translation>ölçüm cihazında seçilebilen hiçbir LNB, transponderlerini tunerin %1 - %2 MHz aralığına getirmiyor</translation>
    </message>
    <message>
        <source>%1 (%2, %3): added with 1 transponder, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1 (%2, %3): 1 transponder ile eklendi, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %3): added with %n transponders, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1 (%2, %3): %n transponder ile eklendi, %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): not added, %3.</source>
        <extracomment>%1 is the entry&apos;s name in the file, %2 its position, %3 why it was not added.</extracomment>
        <translation>&quot;%1&quot; (%2): eklenmedi, %3.</translation>
    </message>
    <message>
        <source>Its name was &quot;%1&quot;.</source>
        <extracomment>%1 is the entry&apos;s name in the file, before it was made fit for the meter.</extracomment>
        <translation>Dosyadaki adı &quot;%1&quot; idi.</translation>
    </message>
    <message>
        <source>Made from the entries %1, which share its position and LNB.</source>
        <extracomment>%1 lists the entries&apos; names in the file, each in quotes.</extracomment>
        <translation>Aynı konumu ve LNB&apos;yi paylaşan %1 kayıtlarından oluşturuldu.</translation>
    </message>
</context>
<context>
    <name>SatJson</name>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in the pasted text a JSON error is; Qt&apos;s description of it follows.</extracomment>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: eksik</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: metin (string) olmalı</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2]&quot;.</extracomment>
        <translation>%1: nesne (object) olmalı</translation>
    </message>
    <message>
        <source>%1: must be an array</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders&quot;.</extracomment>
        <translation>%1: dizi (array) olmalı</translation>
    </message>
    <message>
        <source>%1: more than %2</source>
        <extracomment>%1 is a place in the JSON text that holds transponders, as &quot;satellites[2].transponders&quot;; %2 is how many it may hold.</extracomment>
        <translation>%1: %2 taneden fazla</translation>
    </message>
    <message>
        <source>%1: must be a whole number from 0 to %2</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders[5].frequency&quot;.</extracomment>
        <translation>%1: 0 ile %2 arasında bir tam sayı olmalı</translation>
    </message>
    <message>
        <source>%1: holds a character the file cannot store</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: dosyanın saklayamayacağı bir karakter içeriyor</translation>
    </message>
    <message>
        <source>%1: missing, or not an array</source>
        <extracomment>%1 is &quot;satellites&quot;, the key in the JSON text that holds the list.</extracomment>
        <translation>%1: eksik ya da dizi (array) değil</translation>
    </message>
</context>
<context>
    <name>SatXmlExport</name>
    <message>
        <source>%1: 1 transponder left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>%1: frekansı veya sembol oranı 0 olan 1 transponder dışarıda bırakıldı.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>
            <numerusform>%1: frekansı veya sembol oranı 0 olan %n transponder dışarıda bırakıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>1 transponder %1 dosyasındaki gibi ayarlandı;</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>
            <numerusform>%n transponder %1 dosyasındaki gibi ayarlandı;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no match there written as DVB-S with automatic modulation and FEC.</source>
        <extracomment>%n transponders; follows &quot;N transponders tuned as in FILE;&quot;.</extracomment>
        <translation>
            <numerusform>orada eşi bulunmayan %n transponder otomatik modülasyon ve FEC ile DVB-S olarak yazıldı.</numerusform>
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
        </translation>
    </message>
    <message>
        <source>1 satellite with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>1 uydu, %1 ile birlikte dışa aktarıldı.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>%n uydu, %1 ile birlikte dışa aktarıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: written as &quot;%2&quot; with position=&quot;%3&quot;, as it shares its position with another satellite and receivers keep one entry a position.</source>
        <extracomment>%1 is the satellite&apos;s name and position, %2 the name it is written under, %3 its position attribute in tenths of a degree. position=&quot;%3&quot; is written as the file holds it.</extracomment>
        <translation>%1: başka bir uyduyla aynı konumu paylaştığı ve alıcılar her konum için tek kayıt tuttuğu için &quot;%2&quot; adıyla, position=&quot;%3&quot; olarak yazıldı.</translation>
    </message>
</context>
<context>
    <name>SatXmlFetch</name>
    <message>
        <source>a source is OpenPLi, OE-Alliance or an address that starts with https://</source>
        <translation>kaynak OpenPLi, OE-Alliance ya da https:// ile başlayan bir adrestir</translation>
    </message>
    <message>
        <source>an address with a user name or password is not taken, as it would have to be stored</source>
        <translation>kullanıcı adı ya da parola içeren bir adres kabul edilmez, çünkü saklanması gerekirdi</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>the folder %1 is held by another Talvex for too long</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 klasörü başka bir Talvex tarafından çok uzun süredir tutuluyor</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 saniye</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a satellites.xml: %1</source>
        <extracomment>%1 is the reader&apos;s line, column and reason.</extracomment>
        <translation>bir satellites.xml değil: %1</translation>
    </message>
    <message>
        <source>it holds %1 and %2, more than the %3 and %4 a satellites.xml may hold</source>
        <extracomment>%1 to %4 are counts, as &quot;2,100 satellites&quot;: of the file, then the most it may hold.</extracomment>
        <translation>%1 ve %2 içeriyor; bir satellites.xml en çok %3 ve %4 içerebilir</translation>
    </message>
    <message>
        <source>it holds no satellite with transponders</source>
        <translation>transponderli hiçbir uydu içermiyor</translation>
    </message>
    <message>
        <source>it holds %1 and %2, fewer than 90 % of the %3 and %4 of the copy</source>
        <extracomment>%1 to %4 are counts, as &quot;104 satellites&quot;: of the downloaded file, then of the copy it would replace.</extracomment>
        <translation>%1 ve %2 içeriyor; bu, kopyadaki %3 ve %4 sayısının yüzde 90’ından az</translation>
    </message>
    <message>
        <source>the copy could not be written: %1</source>
        <extracomment>%1 is the reason the system gives.</extracomment>
        <translation>kopya yazılamadı: %1</translation>
    </message>
    <message>
        <source>nothing came for %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;30 seconds&quot;.</extracomment>
        <translation>%1 boyunca hiçbir şey gelmedi</translation>
    </message>
    <message>
        <source>it had not ended after %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;300 seconds&quot;.</extracomment>
        <translation>%1 sonunda bitmemişti</translation>
    </message>
    <message>
        <source>only https:// addresses are asked</source>
        <translation>yalnızca https:// adresleri sorgulanır</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>%1 is a size in bytes, %2 the most a satellites.xml may hold in megabytes.</extracomment>
        <translation>sunucu %1 bayt bildiriyor; bir satellites.xml en çok %2 MB olabilir</translation>
    </message>
    <message>
        <source>the server sends it on to %1, which is not https://</source>
        <extracomment>%1 is an address the server sent the download on to.</extracomment>
        <translation>sunucu https:// olmayan %1 adresine yönlendiriyor</translation>
    </message>
    <message>
        <source>the server sends it on more than %1 times</source>
        <extracomment>%1 is the most redirects followed, 5.</extracomment>
        <translation>sunucu %1 kereden fazla yönlendiriyor</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted: %1</source>
        <extracomment>%1 is Qt&apos;s reason, as &quot;The certificate is self-signed, and untrusted&quot;.</extracomment>
        <translation>sunucunun sertifikasına güvenilmiyor: %1</translation>
    </message>
    <message>
        <source>the proxy could not be used: %1</source>
        <extracomment>%1 is Qt&apos;s reason.</extracomment>
        <translation>proxy kullanılamadı: %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <extracomment>%1 is an HTTP status code, %2 the server&apos;s words for it.</extracomment>
        <translation>sunucu %1 %2 yanıtını verdi</translation>
    </message>
    <message>
        <source>the server answered 304 Not Modified to a request for the whole file</source>
        <translation>sunucu dosyanın tamamı için yapılan isteğe 304 Not Modified yanıtını verdi</translation>
    </message>
    <message>
        <source>an address longer than %1 characters, with each character outside ASCII counted as its encoded bytes, is not taken</source>
        <extracomment>%1 is the largest number of characters.</extracomment>
        <translation>ASCII dışındaki her karakterin kodlanmış baytlarıyla sayıldığı, %1 karakterden uzun bir adres alınmaz</translation>
    </message>
</context>
<context>
    <name>SatelliteTable</name>
    <message>
        <source>line %1 is not a row of the table that talvex-sat dump --format text prints: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>%1. satır, talvex-sat dump --format text komutunun yazdırdığı tablonun bir satırı değil: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line %1: the name holds a character the file cannot store</source>
        <extracomment>%1 is a line number of the pasted text.</extracomment>
        <translation>%1. satır: ad, dosyanın saklayamayacağı bir karakter içeriyor</translation>
    </message>
    <message>
        <source>line %1 is a transponder before any satellite: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>%1. satır, ilk uydudan önce gelen bir transponder: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>no line of it is a satellite row of the table that talvex-sat dump --format text prints</source>
        <translation>hiçbir satırı, talvex-sat dump --format text komutunun yazdırdığı tablonun uydu satırı değil</translation>
    </message>
    <message>
        <source>1 satellite came in from the text, with its transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>Metinden 1 uydu, transponderleriyle birlikte alındı. Tablonun göstermediği ayarlar yeni bir uydudaki gibidir: başlık baytları 37 ve 44, diğer anahtar türü için saklanan port ve diğer LNB türleri için saklanan LO frekansları ile kullanıcı bandı.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites came in from the text, with their transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>
            <numerusform>Metinden %n uydu, transponderleriyle birlikte alındı. Tablonun göstermediği ayarlar yeni bir uydudaki gibidir: başlık baytları 37 ve 44, diğer anahtar türü için saklanan port ve diğer LNB türleri için saklanan LO frekansları ile kullanıcı bandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the pasted text, %2 why its satellite is refused.</extracomment>
        <translation>satır %1: %2</translation>
    </message>
</context>
<context>
    <name>SatellitesXml</name>
    <message>
        <source>the attribute &apos;%1&apos; is missing</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, as &quot;frequency&quot;.</extracomment>
        <translation>&apos;%1&apos; özniteliği eksik</translation>
    </message>
    <message>
        <source>the attribute &apos;%1&apos; is not a whole number: &apos;%2&apos;</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, %2 its value in the file.</extracomment>
        <translation>&apos;%1&apos; özniteliği tam sayı değil: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>polarization %1 is not 0 to 3</source>
        <extracomment>&quot;polarization&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>polarization değeri %1, 0 ile 3 arasında değil</translation>
    </message>
    <message>
        <source>frequency and symbol_rate must be from 1 to 65535000</source>
        <extracomment>&quot;frequency&quot; and &quot;symbol_rate&quot; are the attributes&apos; names in the file.</extracomment>
        <translation>frequency ve symbol_rate 1 ile 65535000 arasında olmalı</translation>
    </message>
    <message>
        <source>the document is not &lt;satellites&gt;</source>
        <extracomment>&lt;satellites&gt; is the element a satellites.xml starts with.</extracomment>
        <translation>belgenin kök öğesi &lt;satellites&gt; değil</translation>
    </message>
    <message>
        <source>&lt;sat&gt; inside &lt;sat&gt;</source>
        <extracomment>&lt;sat&gt; is an element of the file: one satellite&apos;s entry.</extracomment>
        <translation>&lt;sat&gt; içinde &lt;sat&gt;</translation>
    </message>
    <message>
        <source>position %1 is past 3600 tenths of a degree</source>
        <extracomment>&quot;position&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>position değeri %1, 3600 (derecenin onda biri cinsinden) sınırını aşıyor</translation>
    </message>
    <message>
        <source>&lt;transponder&gt; outside &lt;sat&gt;</source>
        <extracomment>&lt;transponder&gt; and &lt;sat&gt; are elements of the file.</extracomment>
        <translation>&lt;sat&gt; dışında &lt;transponder&gt;</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>belge boş</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>%1 and %2 say where in the file the problem %3 is.</extracomment>
        <translation>satır %1, sütun %2: %3</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>yazma başarısız oldu</translation>
    </message>
    <message>
        <source>the satellite &quot;%1&quot; at %2 could not be written</source>
        <extracomment>%1 is the satellite&apos;s name, %2 its position attribute in tenths of a degree.</extracomment>
        <translation>%2 konumundaki &quot;%1&quot; uydusu yazılamadı</translation>
    </message>
    <message>
        <source>the end of the file could not be written</source>
        <translation>dosyanın sonu yazılamadı</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml could not be read: %1 is its size in megabytes, %2 the most a satellites.xml may hold.</extracomment>
        <translation>boyutu %1 MB, bir satellites.xml dosyasının olabileceği en fazla %2 MB&apos;tan büyük</translation>
    </message>
    <message>
        <source>it goes on past %1 MB, the most a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml read from a pipe or a download could not be read: %1 is the most a satellites.xml may hold, in megabytes.</extracomment>
        <translation>%1 MB&apos;ı aşıyor; bir satellites.xml en fazla bu kadar olabilir</translation>
    </message>
    <message>
        <source>a DOCTYPE or entity declaration is not taken</source>
        <extracomment>DOCTYPE is the XML keyword, as it stands in a file.</extracomment>
        <translation>DOCTYPE ya da varlık bildirimi kabul edilmez</translation>
    </message>
</context>
<context>
    <name>SettingNames</name>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>boylam</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>yön</translation>
    </message>
    <message>
        <source>lnbType</source>
        <translation>LNB tipi</translation>
    </message>
    <message>
        <source>loLow</source>
        <translation>LO düşük</translation>
    </message>
    <message>
        <source>loHigh</source>
        <translation>LO yüksek</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>22 kHz ton</translation>
    </message>
    <message>
        <source>power</source>
        <translation>LNB gücü</translation>
    </message>
    <message>
        <source>switchType</source>
        <translation>switch tipi</translation>
    </message>
    <message>
        <source>portSelector</source>
        <translation>port seçici baytı</translation>
    </message>
    <message>
        <source>switchInput</source>
        <translation>switch girişi</translation>
    </message>
    <message>
        <source>keptSetting</source>
        <translation>korunan ayar</translation>
    </message>
    <message>
        <source>customLoLow</source>
        <translation>LO düşük (özel)</translation>
    </message>
    <message>
        <source>customLoHigh</source>
        <translation>LO yüksek (özel)</translation>
    </message>
    <message>
        <source>diseqc10Port</source>
        <translation>DiSEqC 1.0 portu</translation>
    </message>
    <message>
        <source>diseqc11Port</source>
        <translation>DiSEqC 1.1 portu</translation>
    </message>
    <message>
        <source>userBandSlot</source>
        <translation>Unicable kullanıcı bandı numarası</translation>
    </message>
    <message>
        <source>userBandFrequency</source>
        <translation>Unicable kullanıcı bandı frekansı</translation>
    </message>
    <message>
        <source>unicablePosition</source>
        <translation>Unicable konumu</translation>
    </message>
</context>
<context>
    <name>TransponderTable</name>
    <message numerus="yes">
        <source>%n lines were skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: %n lines of the pasted text held no transponder.</extracomment>
        <translation>
            <numerusform>%n satır atlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders came in, %1.</source>
        <extracomment>%n transponders were read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>
            <numerusform>%n transponder alındı, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first skipped line: &quot;%1&quot;</source>
        <extracomment>%1 is the first line of the pasted text that held no transponder.</extracomment>
        <translation>Atlanan ilk satır: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>1 line was skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: one line of the pasted text held no transponder.</extracomment>
        <translation>1 satır atlandı</translation>
    </message>
    <message>
        <source>1 transponder came in, %1.</source>
        <extracomment>One transponder was read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>1 transponder alındı, %1.</translation>
    </message>
    <message>
        <source>1 of them has a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: one of them.</extracomment>
        <translation>Bunlardan 1 tanesinin sembol oranı 1000 kS/s altında: sembol oranı sütununu denetleyin.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: %n of them.</extracomment>
        <translation>
            <numerusform>Bunlardan %n tanesinin sembol oranı 1000 kS/s altında: sembol oranı sütununu denetleyin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlEncoding</name>
    <message>
        <source>the byte 0x%1 is not UTF-8; a file in another encoding must name it in its &lt;?xml ... encoding=&quot;...&quot;?&gt; line</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;E9&quot;. Keep &lt;?xml ... encoding=&quot;...&quot;?&gt; as it stands: it is what the file must hold.</extracomment>
        <translation>0x%1 baytı UTF-8 değil; başka bir kodlamadaki dosya, kodlamasını &lt;?xml ... encoding=&quot;...&quot;?&gt; satırında belirtmelidir</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the satellite list of a satellite meter (*.SAT).</source>
        <translation>Uydu ölçüm cihazının uydu listesini düzenler (*.SAT).</translation>
    </message>
    <message>
        <source>Meter data files, each opened in a window.</source>
        <translation>Her biri ayrı bir pencerede açılan ölçüm cihazı veri dosyaları.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DOSYA...]</translation>
    </message>
</context>
</TS>
