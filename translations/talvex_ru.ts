<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Talvex</source>
        <translation>О программе Talvex</translation>
    </message>
    <message>
        <source>Talvek Version 1.0 (talvex.example.com)</source>
        <translation>Talvek, версия 1.0 (talvex.example.com)</translation>
    </message>
    <message>
        <source>Satellite list editor for signal meters</source>
        <translation>Редактор списка спутников для измерителей сигнала</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CCheckListWindow</name>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Исправить</translation>
    </message>
    <message>
        <source>Applies the fixes of the selected findings, as one step for Undo.</source>
        <translation>Применяет исправления выбранных замечаний одним шагом отмены.</translation>
    </message>
    <message>
        <source>Check List — checking...</source>
        <translation>Проверка списка — идёт проверка...</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 ошибка</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 предупреждение</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n предупреждение</numerusform>
            <numerusform>%n предупреждения</numerusform>
            <numerusform>%n предупреждений</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 заметка</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n заметка</numerusform>
            <numerusform>%n заметки</numerusform>
            <numerusform>%n заметок</numerusform>
        </translation>
    </message>
    <message>
        <source>Check List — %1</source>
        <extracomment>%1 lists how many errors, warnings and notes the check found, as &quot;2 errors, 1 warning&quot;.</extracomment>
        <translation>Проверка списка — %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>замечаний нет</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Замечаний нет</translation>
    </message>
    <message>
        <source>%1 and %2 checked against what the meter can do: the LNBs and their 22K, power, switches and ports, and the transponders.</source>
        <extracomment>%1 how many satellites, %2 how many transponders, as &quot;4 satellites&quot;, &quot;120 transponders&quot;.</extracomment>
        <translation>Проверено: %1 и %2 — на то, что умеет прибор: конвертеры и их 22K, питание, переключатели и порты, транспондеры.</translation>
    </message>
    <message>
        <source>Elevations checked from the job site %1.</source>
        <extracomment>%1 the job site&apos;s name, or its coordinates where it has none.</extracomment>
        <translation>Углы места проверены от места работ %1.</translation>
    </message>
</context>
<context>
    <name>CComparisonWindow</name>
    <message>
        <source>Copy &amp;All</source>
        <translation>Копировать &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>&amp;Сохранить отчёт...</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось сохранить отчёт в %1:
%2</translation>
    </message>
</context>
<context>
    <name>CDelayedProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CDownloadWindow</name>
    <message>
        <source>data of an unknown date</source>
        <translation>данные неизвестной даты</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The date of the data, as &quot;15 December 2026&quot;.</extracomment>
        <translation>d MMMM yyyy &apos;г.&apos;</translation>
    </message>
    <message>
        <source>data of %1, from today</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>данные от %1, сегодняшние</translation>
    </message>
    <message>
        <source>data of %1, 1 day old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;.</extracomment>
        <translation>данные от %1, 1 день назад</translation>
    </message>
    <message numerus="yes">
        <source>data of %1, %n days old</source>
        <extracomment>%1 is a date, as &quot;15 December 2026&quot;; %n a number of days.</extracomment>
        <translation>
            <numerusform>данные от %1, %n день назад</numerusform>
            <numerusform>данные от %1, %n дня назад</numerusform>
            <numerusform>данные от %1, %n дней назад</numerusform>
        </translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>загружено %1</translation>
    </message>
    <message>
        <source>, confirmed unchanged %1</source>
        <extracomment>Follows &quot;downloaded 16/12/2026 10:00&quot;; %1 is a date and time.</extracomment>
        <translation>, подтверждено без изменений %1</translation>
    </message>
    <message>
        <source>Download Current Transponder Data</source>
        <translation>Загрузка актуальных данных транспондеров</translation>
    </message>
    <message>
        <source>Another address (https://)</source>
        <translation>Другой адрес (https://)</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Загрузить</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Источник:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Адрес:</translation>
    </message>
    <message>
        <source>Copy:</source>
        <translation>Копия:</translation>
    </message>
    <message>
        <source>No download: %1.</source>
        <extracomment>%1 says what a source may be.</extracomment>
        <translation>Загрузка не начата: %1.</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>пока нет</translation>
    </message>
    <message>
        <source>The source could not be remembered: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удалось запомнить источник: %1</translation>
    </message>
    <message>
        <source>Downloading from %1...</source>
        <translation>Загрузка из %1...</translation>
    </message>
    <message>
        <source>The copy (%1) stays.</source>
        <translation>Копия (%1) остаётся.</translation>
    </message>
    <message>
        <source>There is no copy yet.</source>
        <translation>Копии пока нет.</translation>
    </message>
    <message>
        <source>The downloaded satellites.xml was held back: %1.

Published files have lost whole satellites before. Keep it anyway?</source>
        <extracomment>%1 says what the downloaded file holds against the copy.</extracomment>
        <translation>Загруженный satellites.xml задержан: %1.

В опубликованных файлах уже пропадали целые спутники. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>The file could not be kept: %1. %2</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удалось сохранить файл: %1. %2</translation>
    </message>
    <message>
        <source>Not kept: %1. %2</source>
        <translation>Не сохранено: %1. %2</translation>
    </message>
    <message>
        <source>The source asked Talvex not to download again before %1. Download anyway?</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>Источник попросил Talvex не загружать снова до %1. Всё равно загрузить?</translation>
    </message>
    <message>
        <source>The source asked to wait until %1. %2</source>
        <extracomment>%1 is a date and time, %2 says whether a copy stays.</extracomment>
        <translation>Источник просит подождать до %1. %2</translation>
    </message>
    <message>
        <source>Downloaded: %1, %2.</source>
        <extracomment>%1 is a count, as &quot;208 satellites&quot;; %2 the date and age of the data.</extracomment>
        <translation>Загружено: %1, %2.</translation>
    </message>
    <message>
        <source>Unchanged: the copy is current (%1).</source>
        <extracomment>%1 is the copy&apos;s date and age, as &quot;data of 15 December 2026, 1 day old&quot;.</extracomment>
        <translation>Без изменений: копия актуальна (%1).</translation>
    </message>
    <message>
        <source>Could not reach the source: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Источник недоступен: %1. %2</translation>
    </message>
    <message>
        <source>Refused: %1. %2</source>
        <extracomment>%1 is the reason, %2 says whether a copy stays.</extracomment>
        <translation>Отклонено: %1. %2</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <extracomment>%1 says whether a copy stays.</extracomment>
        <translation>Отменено. %1</translation>
    </message>
</context>
<context>
    <name>CFindingsModel</name>
    <message>
        <source>Satellite %1 &quot;%2&quot;, %3</source>
        <extracomment>A satellite&apos;s row: its number, its name and its position.</extracomment>
        <translation>Спутник %1 «%2», %3</translation>
    </message>
    <message>
        <source>Transponder %1: %2</source>
        <extracomment>%1 the transponder&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Транспондер %1: %2</translation>
    </message>
    <message>
        <source>Error: the meter cannot do this.</source>
        <translation>Ошибка: прибор так не может.</translation>
    </message>
    <message>
        <source>Warning: most likely a mistake.</source>
        <translation>Предупреждение: скорее всего, ошибка.</translation>
    </message>
    <message>
        <source>Note: worth knowing.</source>
        <translation>Заметка: полезно знать.</translation>
    </message>
    <message>
        <source>The whole list</source>
        <extracomment>The row of the findings about the list as a whole, not one satellite.</extracomment>
        <translation>Весь список</translation>
    </message>
</context>
<context>
    <name>CJobSiteDlg</name>
    <message>
        <source>Job Site</source>
        <translation>Место работ</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Latitude, longitude:</source>
        <translation>&amp;Широта, долгота:</translation>
    </message>
    <message>
        <source>As 51.5074, -0.1278, as 51.5074N 0.1278W, or in degrees, minutes and seconds as map apps copy them.</source>
        <translation>Как 51.5074, -0.1278, как 51.5074N 0.1278W или в градусах, минутах и секундах, как их копируют картографические приложения.</translation>
    </message>
    <message>
        <source>Magnetic &amp;declination:</source>
        <translation>Магнитное &amp;склонение:</translation>
    </message>
    <message>
        <source>List every &amp;transponder on the job sheet</source>
        <translation>Перечислить все &amp;транспондеры в листе работ</translation>
    </message>
    <message>
        <source>Degrees east, as 1.5 or 1.5E (west: -1.5 or 1.5W); leave it empty for the World Magnetic Model&apos;s.</source>
        <translation>Градусы к востоку, как 1.5 или 1.5E (к западу: -1.5 или 1.5W); оставьте пустым для значения World Magnetic Model.</translation>
    </message>
    <message>
        <source>The World Magnetic Model gives the declination once the latitude and longitude read.</source>
        <translation>World Magnetic Model даст склонение, как только широта и долгота прочитаются.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°; the typed value is used.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 на %2: %3°; используется введённое значение.</translation>
    </message>
    <message>
        <source>Near a magnetic pole a compass does not point north: no magnetic azimuths unless a declination is typed.</source>
        <translation>Вблизи магнитного полюса компас не указывает на север: магнитных азимутов нет, если склонение не введено.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty; the model is out of date for that day.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 на %2: %3°, используется, пока это поле пусто; модель устарела для этого дня.</translation>
    </message>
    <message>
        <source>World Magnetic Model %1 on %2: %3°, used while this field is empty.</source>
        <extracomment>%1 is the model&apos;s year, %2 the job&apos;s date, %3 degrees east positive.</extracomment>
        <translation>World Magnetic Model %1 на %2: %3°, используется, пока это поле пусто.</translation>
    </message>
</context>
<context>
    <name>CLookAnglesWindow</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Угол места</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>Magnetic azimuth</source>
        <translation>Магнитный азимут</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Поворот LNB</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Look Angles: %1, %2</source>
        <extracomment>%1 is the current satellite&apos;s name, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>Углы наведения: %1, %2</translation>
    </message>
    <message>
        <source>Look Angles</source>
        <translation>Углы наведения</translation>
    </message>
</context>
<context>
    <name>CMeterDataDlg</name>
    <message>
        <source>Read file error!</source>
        <translation>Ошибка чтения файла!</translation>
    </message>
    <message>
        <source>the list on screen</source>
        <translation>список на экране</translation>
    </message>
    <message>
        <source>the list on screen (%1)</source>
        <translation>список на экране (%1)</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Сравнение с %1</translation>
    </message>
    <message>
        <source>The rows on the clipboard could not be read: %1</source>
        <translation>Не удалось прочитать строки из буфера обмена: %1</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n satellites more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Ничего не вставлено: ещё %n спутник дал бы всего %1, что на %3 больше предела списка (%2).</numerusform>
            <numerusform>Ничего не вставлено: ещё %n спутника дали бы всего %1, что на %3 больше предела списка (%2).</numerusform>
            <numerusform>Ничего не вставлено: ещё %n спутников дали бы всего %1, что на %3 больше предела списка (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n transponders more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>
            <numerusform>Ничего не вставлено: ещё %n транспондер дал бы всего %1, что на %3 больше предела для спутника (%2).</numerusform>
            <numerusform>Ничего не вставлено: ещё %n транспондера дали бы всего %1, что на %3 больше предела для спутника (%2).</numerusform>
            <numerusform>Ничего не вставлено: ещё %n транспондеров дали бы всего %1, что на %3 больше предела для спутника (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>Can not empty!</source>
        <translation>Поле не может быть пустым!</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Сортировать по частоте</translation>
    </message>
    <message>
        <source>Remove D&amp;uplicates</source>
        <translation>Удалить ду&amp;бликаты</translation>
    </message>
    <message>
        <source>The satellites.xml last imported, &apos;%1&apos;, could not be read (%2), so every transponder is written as DVB-S with automatic modulation and FEC.</source>
        <translation>Не удалось прочитать последний импортированный satellites.xml «%1» (%2), поэтому все транспондеры записаны как DVB-S с автоматическим выбором модуляции и FEC.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written%2; nothing was exported.</source>
        <translation>Не удалось записать файл «%1»%2; ничего не экспортировано.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read: %2</source>
        <translation>Не удалось прочитать файл «%1»: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no satellites.</source>
        <translation>В файле «%1» нет спутников.</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n satellites already; no more fit.</source>
        <translation>
            <numerusform>В списке уже %n спутник, больше не поместится.</numerusform>
            <numerusform>В списке уже %n спутника, больше не поместится.</numerusform>
            <numerusform>В списке уже %n спутников, больше не поместится.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorted by frequency: %1 of %n transponders changed places.</source>
        <translation>
            <numerusform>Отсортировано по частоте: перемещено %1 из %n транспондера.</numerusform>
            <numerusform>Отсортировано по частоте: перемещено %1 из %n транспондеров.</numerusform>
            <numerusform>Отсортировано по частоте: перемещено %1 из %n транспондеров.</numerusform>
        </translation>
    </message>
    <message>
        <source>(never saved)</source>
        <translation>(не сохранялся)</translation>
    </message>
    <message>
        <source>? satellites</source>
        <translation>? спутников</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 спутник</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n спутник</numerusform>
            <numerusform>%n спутника</numerusform>
            <numerusform>%n спутников</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, changed %3</source>
        <extracomment>A list with unsaved changes: its file name, how many satellites, when it changed.</extracomment>
        <translation>%1, %2, изменён %3</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos;could not be opened!</source>
        <translation>Не удалось открыть файл «%1»!</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Открытие %1...</translation>
    </message>
    <message>
        <source>Write file error!</source>
        <translation>Ошибка записи файла!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>1. Right-click to insert or delete the satellite/TP</source>
        <translation>1. Правый щелчок мыши: добавить или удалить спутник/транспондер</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>2. Move up: F5, Move down:  F6</source>
        <translation>2. Переместить вверх: F5, вниз: F6</translation>
    </message>
    <message>
        <source>&amp;About Talvex...</source>
        <translation>&amp;О программе Talvex...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>&amp;Сравнить с файлом...</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>The form of the change time (Qt&apos;s date format: dd day, MM month, yyyy year).</extracomment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No unsaved list is left to reopen: another Talvex window has taken it or discarded it.</source>
        <translation>Не осталось несохранённого списка для восстановления: другое окно Talvex открыло или удалило его.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window, and no other unsaved list is left to reopen.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>Несохранённый список «%1» открыт в другом окне Talvex, и других несохранённых списков для восстановления не осталось.</translation>
    </message>
    <message>
        <source>The unsaved list &quot;%1&quot; is open in another Talvex window.</source>
        <extracomment>%1 is the list, as the list of unsaved lists shows it.</extracomment>
        <translation>Несохранённый список «%1» открыт в другом окне Talvex.</translation>
    </message>
    <message>
        <source>The text on the clipboard holds no satellites: %1.</source>
        <extracomment>%1 says why, as &quot;line 3 is not a row of the table ...&quot;.</extracomment>
        <translation>Текст в буфере обмена не содержит спутников: %1.</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 satellite more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation>Ничего не вставлено: ещё 1 спутник дал бы всего %1, что на %3 больше предела списка (%2).</translation>
    </message>
    <message>
        <source>Nothing was pasted: 1 transponder more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>One more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation>Ничего не вставлено: ещё 1 транспондер дал бы всего %1, что на %3 больше предела для спутника (%2).</translation>
    </message>
    <message>
        <source>1 remains</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: one transponder is left.</extracomment>
        <translation>остался 1</translation>
    </message>
    <message numerus="yes">
        <source>%n remain</source>
        <extracomment>Completes &quot;Removed N duplicate transponders; %1.&quot;: %n transponders are left.</extracomment>
        <translation>
            <numerusform>остался %n</numerusform>
            <numerusform>осталось %n</numerusform>
            <numerusform>осталось %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed 1 duplicate transponder; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>Удалён 1 дубликат транспондера; %1.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate transponders; %1.</source>
        <extracomment>%1 says how many transponders are left, as &quot;12 remain&quot;.</extracomment>
        <translation>
            <numerusform>Удалён %n дубликат транспондера; %1.</numerusform>
            <numerusform>Удалено %n дубликата транспондеров; %1.</numerusform>
            <numerusform>Удалено %n дубликатов транспондеров; %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparing with %1...</source>
        <translation>Сравнение с %1...</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the satellite header at byte offset %3 needs %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its header starts, %4 and %5 bytes</extracomment>
        <translation>%1: повреждён в блоке %2: заголовку спутника со смещения %3 нужно байт: %4, осталось: %5</translation>
    </message>
    <message>
        <source>&amp;Update Transponders from satellites.xml...</source>
        <translation>&amp;Обновить транспондеры из satellites.xml...</translation>
    </message>
    <message>
        <source>&amp;Add Satellites from satellites.xml...</source>
        <translation>Добавить &amp;спутники из satellites.xml...</translation>
    </message>
    <message>
        <source>&amp;Export to satellites.xml...</source>
        <translation>&amp;Экспорт в satellites.xml...</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>Отме&amp;нить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Reopen Unsaved List</source>
        <translation>&amp;Восстановить несохранённый список</translation>
    </message>
    <message>
        <source>%1: broken at block %2: the transponder records at byte offset %3 need %4 bytes, %5 left</source>
        <extracomment>%1 the file, %2 the block&apos;s number, %3 where its records start, %4 and %5 bytes</extracomment>
        <translation>%1: повреждён в блоке %2: записям транспондеров со смещения %3 нужно байт: %4, осталось: %5</translation>
    </message>
    <message>
        <source>&amp;Sort Satellites by Arc</source>
        <translation>Сортировать спутники по ду&amp;ге</translation>
    </message>
    <message>
        <source>job sheet</source>
        <extracomment>The name the export offers when the list has no file yet.</extracomment>
        <translation>лист работ</translation>
    </message>
    <message>
        <source>A job sheet is written as a PDF (.pdf) or a CSV (.csv) file, not as &quot;%1&quot;.</source>
        <extracomment>%1 is the file name the person gave.</extracomment>
        <translation>Лист работ записывается как файл PDF (.pdf) или CSV (.csv), а не как «%1».</translation>
    </message>
    <message>
        <source>The job sheet could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось записать лист работ в «%1»: %2</translation>
    </message>
    <message>
        <source>Job &amp;Site...</source>
        <translation>&amp;Место работ...</translation>
    </message>
    <message>
        <source>Look An&amp;gles...</source>
        <translation>&amp;Углы наведения...</translation>
    </message>
    <message>
        <source>&amp;Print Job Sheet...</source>
        <translation>Пе&amp;чать листа работ...</translation>
    </message>
    <message>
        <source>E&amp;xport Job Sheet...</source>
        <translation>&amp;Экспорт листа работ...</translation>
    </message>
    <message>
        <source>&amp;Download Current Transponder Data...</source>
        <translation>&amp;Загрузить актуальные данные транспондеров...</translation>
    </message>
    <message>
        <source>The copy downloaded from %1 could not be read: %2</source>
        <extracomment>%1 is the source&apos;s name, %2 the reader&apos;s reason.</extracomment>
        <translation>Не удалось прочитать копию, загруженную из %1: %2</translation>
    </message>
    <message>
        <source>Chec&amp;k List...</source>
        <translation>&amp;Проверить список...</translation>
    </message>
</context>
<context>
    <name>CSatellitePickerDlg</name>
    <message>
        <source>Add Satellites from satellites.xml</source>
        <translation>Добавить спутники из satellites.xml</translation>
    </message>
    <message>
        <source>Filter by position or name, such as 19.2E or Astra</source>
        <translation>Фильтр по позиции или названию, например 19.2E или Astra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>1 more satellite fits in the list</source>
        <translation>В список поместится ещё 1 спутник</translation>
    </message>
    <message numerus="yes">
        <source>%n more satellites fit in the list</source>
        <translation>
            <numerusform>В список поместится ещё %n спутник</numerusform>
            <numerusform>В список поместятся ещё %n спутника</numerusform>
            <numerusform>В список поместится ещё %n спутников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n hidden by the filter)</source>
        <translation>
            <numerusform> (%n скрыта фильтром)</numerusform>
            <numerusform> (%n скрыты фильтром)</numerusform>
            <numerusform> (%n скрыто фильтром)</numerusform>
        </translation>
    </message>
    <message>
        <source>it makes no satellite</source>
        <translation>из неё не получится ни одного спутника</translation>
    </message>
    <message>
        <source>it makes 1 satellite</source>
        <translation>из неё получится 1 спутник</translation>
    </message>
    <message numerus="yes">
        <source>it makes %n satellites</source>
        <translation>
            <numerusform>из неё получится %n спутник</numerusform>
            <numerusform>из неё получится %n спутника</numerusform>
            <numerusform>из неё получится %n спутников</numerusform>
        </translation>
    </message>
    <message>
        <source>they make no satellite</source>
        <translation>из них не получится ни одного спутника</translation>
    </message>
    <message>
        <source>they make 1 satellite</source>
        <translation>из них получится 1 спутник</translation>
    </message>
    <message numerus="yes">
        <source>they make %n satellites</source>
        <translation>
            <numerusform>из них получится %n спутник</numerusform>
            <numerusform>из них получится %n спутника</numerusform>
            <numerusform>из них получится %n спутников</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry picked in all%1; %2. %3.</source>
        <extracomment>%1: how many the filter hides, %2: how many satellites the picks make, %3: the room left.</extracomment>
        <translation>Всего выбрана 1 запись%1; %2. %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries picked in all%1; %2. %3.</source>
        <translation>
            <numerusform>Всего выбрана %n запись%1; %2. %3.</numerusform>
            <numerusform>Всего выбраны %n записи%1; %2. %3.</numerusform>
            <numerusform>Всего выбрано %n записей%1; %2. %3.</numerusform>
        </translation>
    </message>
    <message>
        <source> Pick fewer to add them.</source>
        <translation> Чтобы добавить, выберите меньше.</translation>
    </message>
</context>
<context>
    <name>CSkyView</name>
    <message>
        <source>No job site yet: right-click the list window&apos;s background and choose Job Site... to see the sky from it.</source>
        <translation>Место работ не задано: щёлкните правой кнопкой по фону окна списка и выберите «Место работ...», чтобы увидеть небо оттуда.</translation>
    </message>
</context>
<context>
    <name>CUnsavedCopiesDlg</name>
    <message>
        <source>Reopen Unsaved List</source>
        <translation>Восстановить несохранённый список</translation>
    </message>
    <message>
        <source>Lists with unsaved changes, the latest first:</source>
        <translation>Списки с несохранёнными изменениями, сначала последние:</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>О&amp;ткрыть</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Удалить</translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>Meter data File (*.SAT)</source>
        <translation>Файл данных прибора (*.SAT)</translation>
    </message>
    <message>
        <source>satellites.xml (*.xml)</source>
        <translation>satellites.xml (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Сравнить с файлом</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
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
        <translation>Экспорт листа работ</translation>
    </message>
    <message>
        <source>Print Job Sheet</source>
        <translation>Печать листа работ</translation>
    </message>
    <message>
        <source>Take the satellites.xml downloaded from %1?</source>
        <translation>Взять satellites.xml, загруженный из %1?</translation>
    </message>
    <message>
        <source>&amp;Downloaded Copy</source>
        <translation>&amp;Загруженная копия</translation>
    </message>
    <message>
        <source>&amp;Other File...</source>
        <translation>&amp;Другой файл...</translation>
    </message>
</context>
<context>
    <name>CellCheck</name>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from 0 to %3</source>
        <extracomment>%1 names a cell (as &quot;loLow&quot;), %2 is its text, %3 the largest number it holds.</extracomment>
        <translation>%1 &quot;%2&quot; — не целое число от 0 до %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is longer than the %3 characters the file holds</source>
        <extracomment>%1 names a cell (as &quot;name&quot;), %2 is its text, %3 how many characters the file holds.</extracomment>
        <translation>%1 &quot;%2&quot; длиннее %3 символов, которые вмещает файл</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is saved as a value that reads back as &quot;%3&quot;</source>
        <extracomment>%1 names a cell (as &quot;lnbType&quot;), %2 is its text, %3 the text it shows once saved and opened again.</extracomment>
        <translation>%1 &quot;%2&quot; сохраняется как значение, которое читается обратно как &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; matches no option: Save writes code %3</source>
        <extracomment>%1 names a cell (as &quot;tone&quot;), %2 is its text, %3 the code Save writes for it.</extracomment>
        <translation>%1 &quot;%2&quot; не совпадает ни с одним вариантом: при сохранении записывается код %3</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 transponder</source>
        <translation>1 транспондер</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>%n транспондер</numerusform>
            <numerusform>%n транспондера</numerusform>
            <numerusform>%n транспондеров</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 спутник</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n спутник</numerusform>
            <numerusform>%n спутника</numerusform>
            <numerusform>%n спутников</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Долг.</translation>
    </message>
    <message>
        <source>Dir</source>
        <translation>Напр.</translation>
    </message>
    <message>
        <source>LNB type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>LO.LOW</source>
        <translation>Гет. нижн.</translation>
    </message>
    <message>
        <source>LO.HIGH</source>
        <translation>Гет. верхн.</translation>
    </message>
    <message>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Switch Type</source>
        <translation>Тип DiSEqC</translation>
    </message>
    <message>
        <source>Switch Input</source>
        <translation>Порт DiSEqC</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Пол.</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>Скорость</translation>
    </message>
</context>
<context>
    <name>JobSheet</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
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
        <translation>Питание</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключатель</translation>
    </message>
    <message>
        <source>TPs</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Elev.</source>
        <translation>Угол м.</translation>
    </message>
    <message>
        <source>Azim.</source>
        <translation>Азим.</translation>
    </message>
    <message>
        <source>Magn. az.</source>
        <translation>Магн. азим.</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>ниже горизонта</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низко</translation>
    </message>
    <message>
        <source>No job site: no look angles.</source>
        <translation>Место работ не задано: углов наведения нет.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the site&apos;s name, %2 its latitude and longitude.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(нет файла)</translation>
    </message>
    <message>
        <source>Job sheet: %1</source>
        <extracomment>%1 is the list&apos;s file name.</extracomment>
        <translation>Лист работ: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>%1 is this page&apos;s number, %2 how many pages the sheet has.</extracomment>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Угол места</translation>
    </message>
    <message>
        <source>, near a magnetic pole: no compass azimuths</source>
        <extracomment>Follows the site&apos;s name and coordinates.</extracomment>
        <translation>, вблизи магнитного полюса: азимутов по компасу нет</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2, which is out of date for %3</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year, %3 the job&apos;s date.</extracomment>
        <translation>, магнитное склонение %1° по World Magnetic Model %2, устаревшей для %3</translation>
    </message>
    <message>
        <source>, magnetic declination %1° from the World Magnetic Model %2</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive, %2 the model&apos;s year.</extracomment>
        <translation>, магнитное склонение %1° по World Magnetic Model %2</translation>
    </message>
    <message>
        <source>, magnetic declination %1°, typed</source>
        <extracomment>Follows the site&apos;s name and coordinates; %1 is degrees, east positive.</extracomment>
        <translation>, магнитное склонение %1°, введено</translation>
    </message>
</context>
<context>
    <name>JobSite</name>
    <message>
        <source>The latitude and longitude are missing.</source>
        <translation>Не указаны широта и долгота.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than one comma: write the latitude, a comma, and the longitude, with points for decimals.</source>
        <translation>«%1» содержит больше одной запятой: введите широту, запятую и долготу, с точками в десятичных.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude and a longitude, as 51.5074, -0.1278 or 51.5074N 0.1278W.</source>
        <translation>«%1» — не широта и долгота, как 51.5074, -0.1278 или 51.5074N 0.1278W.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Declination</source>
        <translation>Склонение</translation>
    </message>
    <message>
        <source>%1: nothing is typed.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;.</extracomment>
        <translation>%1: ничего не введено.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a number of degrees, as 51.5074, 51.5074N or 51°30&apos;26.6&quot;N.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 «%2»: не число градусов, как 51.5074, 51.5074N или 51°30&apos;26.6&quot;N.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: two hemisphere letters.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 «%2»: две буквы полушария.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: N or S only.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 «%2»: только N или S.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: E or W only.</source>
        <translation>%1 «%2»: только E или W.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: a sign and a hemisphere letter both.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 «%2»: одновременно знак и буква полушария.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: decimals only in its last part.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 «%2»: десятичные только в последней части.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: minutes and seconds go up to 59.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed.</extracomment>
        <translation>%1 «%2»: минуты и секунды — не больше 59.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: past %3°.</source>
        <extracomment>%1 is &quot;Latitude&quot;, &quot;Longitude&quot; or &quot;Declination&quot;; %2 what was typed; %3 the largest number of degrees it may have.</extracomment>
        <translation>%1 «%2»: больше %3°.</translation>
    </message>
</context>
<context>
    <name>ListCheck</name>
    <message>
        <source>%1 MHz needs LO HIGH %2, but 22K is %3</source>
        <translation>%1 МГц требует LO HIGH %2, но 22K — %3</translation>
    </message>
    <message>
        <source>%1 MHz needs LO LOW %2, but 22K is %3</source>
        <translation>%1 МГц требует LO LOW %2, но 22K — %3</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 and %3 MHz with LO LOW %4 and LO HIGH %5, outside the tuner&apos;s %6 to %7 MHz</source>
        <translation>%1 МГц даёт %2 и %3 МГц с LO LOW %4 и LO HIGH %5, вне диапазона тюнера %6–%7 МГц</translation>
    </message>
    <message>
        <source>%1 MHz cannot be received: the LNB has no LO frequency</source>
        <translation>%1 МГц не принять: у LNB нет частоты LO</translation>
    </message>
    <message>
        <source>%1 MHz comes to %2 MHz with LO %3, outside the tuner&apos;s %4 to %5 MHz</source>
        <translation>%1 МГц даёт %2 МГц с LO %3, вне диапазона тюнера %4–%5 МГц</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing below %1 MHz is received</source>
        <translation>22K — %2 на LNB Universal: ниже %1 МГц ничего не принимается</translation>
    </message>
    <message>
        <source>22K is %2 on a Universal LNB: nothing from %1 MHz up is received</source>
        <translation>22K — %2 на LNB Universal: от %1 МГц и выше ничего не принимается</translation>
    </message>
    <message>
        <source>LNB power %1 selects %2 only, but 1 transponder is %3</source>
        <translation>Питание LNB %1 выбирает только %2, но 1 транспондер — %3</translation>
    </message>
    <message numerus="yes">
        <source>LNB power %1 selects %2 only, but %n transponders are %3</source>
        <translation>
            <numerusform>Питание LNB %1 выбирает только %2, но %n транспондер — %3</numerusform>
            <numerusform>Питание LNB %1 выбирает только %2, но %n транспондера — %3</numerusform>
            <numerusform>Питание LNB %1 выбирает только %2, но %n транспондеров — %3</numerusform>
        </translation>
    </message>
    <message>
        <source>LNB power is OFF: the LNB needs power from elsewhere</source>
        <translation>Питание LNB — OFF: LNB нужно питание из другого источника</translation>
    </message>
    <message>
        <source>symbol rate is 0 kS/s: nothing can be tuned</source>
        <translation>скорость потока 0 кС/с: настроиться не на что</translation>
    </message>
    <message>
        <source>frequency is 0 MHz: nothing can be tuned</source>
        <translation>частота 0 МГц: настроиться не на что</translation>
    </message>
    <message>
        <source>frequency and symbol rate are 0: nothing can be tuned</source>
        <translation>частота и скорость потока равны 0: настроиться не на что</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is outside %2 to %3 kS/s</source>
        <translation>скорость потока %1 кС/с вне диапазона %2–%3 кС/с</translation>
    </message>
    <message>
        <source>%1 %4 %2 repeats transponder %3</source>
        <translation>%1 %4 %2 повторяет транспондер %3</translation>
    </message>
    <message>
        <source>%1 %5 %2 is %3 MHz from transponder %4</source>
        <translation>%1 %5 %2 отстоит на %3 МГц от транспондера %4</translation>
    </message>
    <message>
        <source>no transponders</source>
        <translation>нет транспондеров</translation>
    </message>
    <message>
        <source>the same position %2 and LNB type %3, with no switch, as satellite %1</source>
        <translation>та же позиция %2 и тип LNB %3, без переключателя, что у спутника %1</translation>
    </message>
    <message>
        <source>the same position %2, LNB type %3 and switch %4 %5 as satellite %1</source>
        <translation>та же позиция %2, тип LNB %3 и переключатель %4 %5, что у спутника %1</translation>
    </message>
    <message>
        <source>%2 %3 is taken by satellite %1 at %4; this one is at %5</source>
        <translation>%2 %3 занят спутником %1 на %4; этот на %5</translation>
    </message>
    <message>
        <source>switch type %1 with port None</source>
        <translation>тип переключателя %1 с портом None</translation>
    </message>
    <message>
        <source>%1 on DiSEqC1.0: Save writes the port as None, as DiSEqC 1.0 has Port 1 to Port 4</source>
        <translation>%1 на DiSEqC1.0: при сохранении порт записывается как None, у DiSEqC 1.0 есть только Port 1–Port 4</translation>
    </message>
    <message>
        <source>user band %2 at %3 MHz, but satellite %1 has it at %4 MHz</source>
        <translation>пользовательский диапазон %2 на %3 МГц, но у спутника %1 он на %4 МГц</translation>
    </message>
    <message>
        <source>22K shows %1, a code outside its table</source>
        <translation>22K показывает %1, код вне своей таблицы</translation>
    </message>
    <message>
        <source>Power shows %1, a code outside its table</source>
        <translation>Power показывает %1, код вне своей таблицы</translation>
    </message>
    <message>
        <source>the DiSEqC 1.0 port shows %1, a code outside its table</source>
        <translation>порт DiSEqC 1.0 показывает %1, код вне своей таблицы</translation>
    </message>
    <message>
        <source>the DiSEqC 1.1 port shows %1, a code outside its table</source>
        <translation>порт DiSEqC 1.1 показывает %1, код вне своей таблицы</translation>
    </message>
    <message>
        <source>the user band slot shows %1, outside its table</source>
        <translation>слот пользовательского диапазона показывает %1, вне своей таблицы</translation>
    </message>
    <message>
        <source>the user band frequency shows %1, outside its table</source>
        <translation>частота пользовательского диапазона показывает %1, вне своей таблицы</translation>
    </message>
    <message>
        <source>position %1 is above 180.0</source>
        <translation>позиция %1 больше 180.0</translation>
    </message>
    <message>
        <source>below the horizon from %1: elevation %2°</source>
        <translation>ниже горизонта из %1: угол места %2°</translation>
    </message>
    <message>
        <source>elevation %2° from %3, under %1°</source>
        <translation>угол места %2° из %3, меньше %1°</translation>
    </message>
    <message>
        <source>the list has no satellites: the meter has nothing to tune to</source>
        <translation>в списке нет спутников: прибору не на что настраиваться</translation>
    </message>
</context>
<context>
    <name>ListComparison</name>
    <message>
        <source>(byte %1)</source>
        <extracomment>A polarity the file holds as a byte other than H or V.</extracomment>
        <translation>(байт %1)</translation>
    </message>
    <message>
        <source>moved and changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>перемещён и изменён: %1 %2</translation>
    </message>
    <message>
        <source>moved: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, &quot;-&gt;&quot; and its number after; %2 its name and position.</extracomment>
        <translation>перемещён: %1 %2</translation>
    </message>
    <message>
        <source>changed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list, %2 its name and position.</extracomment>
        <translation>изменён: %1 %2</translation>
    </message>
    <message>
        <source>removed: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list before, %2 its name and position.</extracomment>
        <translation>удалён: %1 %2</translation>
    </message>
    <message>
        <source>added: %1 %2</source>
        <extracomment>%1 is the satellite&apos;s number in the list after, %2 its name and position.</extracomment>
        <translation>добавлен: %1 %2</translation>
    </message>
    <message>
        <source>transponder removed: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>транспондер удалён: %1</translation>
    </message>
    <message>
        <source>transponder added: %1</source>
        <extracomment>%1 is the transponder: MHz, polarity and kS/s.</extracomment>
        <translation>транспондер добавлен: %1</translation>
    </message>
    <message>
        <source>transponders in another order</source>
        <translation>транспондеры в другом порядке</translation>
    </message>
    <message>
        <source>The lists are the same: 1 satellite.</source>
        <translation>Списки совпадают: 1 спутник.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are the same: %n satellites.</source>
        <translation>
            <numerusform>Списки совпадают: %n спутник.</numerusform>
            <numerusform>Списки совпадают: %n спутника.</numerusform>
            <numerusform>Списки совпадают: %n спутников.</numerusform>
        </translation>
    </message>
    <message>
        <source>Satellites: %1 the same, %2 changed, %3 moved, %4 added, %5 removed.</source>
        <extracomment>How many satellites are the same, changed, moved, added and removed. A language whose words agree with a number may write it as &quot;label: number&quot; pairs.</extracomment>
        <translation>Спутников без изменений: %1, изменено: %2, перемещено: %3, добавлено: %4, удалено: %5.</translation>
    </message>
</context>
<context>
    <name>MeterFileLoad</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <extracomment>Why a file could not be read.</extracomment>
        <translation>это не обычный файл, а канал, устройство или сокет</translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; is too large to open: a list may hold up to %n satellites in at most %2 MB.</source>
        <extracomment>%1 is the file&apos;s path, %2 the largest file size in megabytes.</extracomment>
        <translation>
            <numerusform>Файл «%1» слишком велик для открытия: список может содержать до %n спутника и занимать не более %2 МБ.</numerusform>
            <numerusform>Файл «%1» слишком велик для открытия: список может содержать до %n спутников и занимать не более %2 МБ.</numerusform>
            <numerusform>Файл «%1» слишком велик для открытия: список может содержать до %n спутников и занимать не более %2 МБ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Receivable</name>
    <message numerus="yes">
        <source>%n outside what the LNB receives</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n вне диапазона LNB</numerusform>
            <numerusform>%n вне диапазона LNB</numerusform>
            <numerusform>%n вне диапазона LNB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n the same as another in MHz, polarity and kS/s</source>
        <extracomment>%n transponders skipped for this reason.</extracomment>
        <translation>
            <numerusform>%n совпадает с другим по МГц, поляризации и кСимв/с</numerusform>
            <numerusform>%n совпадают с другими по МГц, поляризации и кСимв/с</numerusform>
            <numerusform>%n совпадают с другими по МГц, поляризации и кСимв/с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past the limit of %1 a satellite</source>
        <extracomment>%n transponders skipped for this reason; %1 is how many a satellite may hold.</extracomment>
        <translation>
            <numerusform>%n сверх предела в %1 на спутник</numerusform>
            <numerusform>%n сверх предела в %1 на спутник</numerusform>
            <numerusform>%n сверх предела в %1 на спутник</numerusform>
        </translation>
    </message>
    <message>
        <source>none skipped</source>
        <extracomment>No transponder was skipped.</extracomment>
        <translation>ничего не пропущено</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: %1</source>
        <extracomment>%n transponders skipped; %1 lists the reasons, as &quot;2 outside what the LNB receives&quot;.</extracomment>
        <translation>
            <numerusform>пропущен %n: %1</numerusform>
            <numerusform>пропущено %n: %1</numerusform>
            <numerusform>пропущено %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unchanged, the file has no satellite at %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its position, as &quot;19.2E&quot;.</extracomment>
        <translation>%1: без изменений, в файле нет спутника на позиции %2.</translation>
    </message>
    <message>
        <source>%1: unchanged, its LNB (%2) receives not the one transponder at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>%1: без изменений, его LNB (%2) не принимает единственный транспондер на позиции %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: unchanged, its LNB (%2) receives none of the %n transponders at %3.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 its LNB type, %3 its position.</extracomment>
        <translation>
            <numerusform>%1: без изменений, его LNB (%2) не принимает ни одного из %n транспондера на позиции %3.</numerusform>
            <numerusform>%1: без изменений, его LNB (%2) не принимает ни одного из %n транспондеров на позиции %3.</numerusform>
            <numerusform>%1: без изменений, его LNB (%2) не принимает ни одного из %n транспондеров на позиции %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 1 transponder came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1: загружен 1 транспондер, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders came in, %2.</source>
        <extracomment>%1 is a satellite&apos;s name and position, %2 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1: загружен %n транспондер, %2.</numerusform>
            <numerusform>%1: загружено %n транспондера, %2.</numerusform>
            <numerusform>%1: загружено %n транспондеров, %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>the entry has no transponders</source>
        <translation>в записи нет транспондеров</translation>
    </message>
    <message>
        <source>no LNB that the meter can be set to brings its transponders into the tuner&apos;s %1 to %2 MHz</source>
        <translation>ни один LNB, доступный в приборе, не переносит её транспондеры в диапазон тюнера от %1 до %2 МГц</translation>
    </message>
    <message>
        <source>%1 (%2, %3): added with 1 transponder, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>%1 (%2, %3): добавлен с 1 транспондером, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %3): added with %n transponders, %4.</source>
        <extracomment>%1 is the new satellite&apos;s name, %2 its position, %3 its LNB type, %4 says what was skipped, as &quot;none skipped&quot;.</extracomment>
        <translation>
            <numerusform>%1 (%2, %3): добавлен с %n транспондером, %4.</numerusform>
            <numerusform>%1 (%2, %3): добавлен с %n транспондерами, %4.</numerusform>
            <numerusform>%1 (%2, %3): добавлен с %n транспондерами, %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): not added, %3.</source>
        <extracomment>%1 is the entry&apos;s name in the file, %2 its position, %3 why it was not added.</extracomment>
        <translation>«%1» (%2): не добавлен, %3.</translation>
    </message>
    <message>
        <source>Its name was &quot;%1&quot;.</source>
        <extracomment>%1 is the entry&apos;s name in the file, before it was made fit for the meter.</extracomment>
        <translation>Исходное название: «%1».</translation>
    </message>
    <message>
        <source>Made from the entries %1, which share its position and LNB.</source>
        <extracomment>%1 lists the entries&apos; names in the file, each in quotes.</extracomment>
        <translation>Объединён из записей %1 с той же позицией и LNB.</translation>
    </message>
</context>
<context>
    <name>SatJson</name>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in the pasted text a JSON error is; Qt&apos;s description of it follows.</extracomment>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: отсутствует</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: должно быть строкой</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2]&quot;.</extracomment>
        <translation>%1: должно быть объектом</translation>
    </message>
    <message>
        <source>%1: must be an array</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders&quot;.</extracomment>
        <translation>%1: должно быть массивом</translation>
    </message>
    <message>
        <source>%1: more than %2</source>
        <extracomment>%1 is a place in the JSON text that holds transponders, as &quot;satellites[2].transponders&quot;; %2 is how many it may hold.</extracomment>
        <translation>%1: больше %2</translation>
    </message>
    <message>
        <source>%1: must be a whole number from 0 to %2</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].transponders[5].frequency&quot;.</extracomment>
        <translation>%1: должно быть целым числом от 0 до %2</translation>
    </message>
    <message>
        <source>%1: holds a character the file cannot store</source>
        <extracomment>%1 is a place in the JSON text, as &quot;satellites[2].name&quot;.</extracomment>
        <translation>%1: содержит символ, который нельзя сохранить в файле</translation>
    </message>
    <message>
        <source>%1: missing, or not an array</source>
        <extracomment>%1 is &quot;satellites&quot;, the key in the JSON text that holds the list.</extracomment>
        <translation>%1: отсутствует или не является массивом</translation>
    </message>
</context>
<context>
    <name>SatXmlExport</name>
    <message>
        <source>%1: 1 transponder left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>%1: пропущен 1 транспондер с нулевой частотой или символьной скоростью.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponders left out, with a frequency or symbol rate of 0.</source>
        <extracomment>%1 is the satellite&apos;s name and position.</extracomment>
        <translation>
            <numerusform>%1: пропущен %n транспондер с нулевой частотой или символьной скоростью.</numerusform>
            <numerusform>%1: пропущено %n транспондера с нулевой частотой или символьной скоростью.</numerusform>
            <numerusform>%1: пропущено %n транспондеров с нулевой частотой или символьной скоростью.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>1 транспондер настроен как в %1;</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders tuned as in %1;</source>
        <extracomment>%1 is the satellites.xml the tuning comes from. A sentence on the transponders with no match there follows.</extracomment>
        <translation>
            <numerusform>%n транспондер настроен как в %1;</numerusform>
            <numerusform>%n транспондера настроены как в %1;</numerusform>
            <numerusform>%n транспондеров настроено как в %1;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no match there written as DVB-S with automatic modulation and FEC.</source>
        <extracomment>%n transponders; follows &quot;N transponders tuned as in FILE;&quot;.</extracomment>
        <translation>
            <numerusform>%n, которого там нет, записан как DVB-S с автоматическим выбором модуляции и FEC.</numerusform>
            <numerusform>%n, которых там нет, записаны как DVB-S с автоматическим выбором модуляции и FEC.</numerusform>
            <numerusform>%n, которых там нет, записано как DVB-S с автоматическим выбором модуляции и FEC.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 transponder</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>1 транспондером</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <extracomment>Stands for %1 in &quot;N satellites with %1 exported.&quot;</extracomment>
        <translation>
            <numerusform>%n транспондером</numerusform>
            <numerusform>%n транспондерами</numerusform>
            <numerusform>%n транспондерами</numerusform>
        </translation>
    </message>
    <message>
        <source>1 satellite with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>Экспортирован 1 спутник с %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites with %1 exported.</source>
        <extracomment>%1 is how many transponders, as &quot;12 transponders&quot;.</extracomment>
        <translation>
            <numerusform>Экспортирован %n спутник с %1.</numerusform>
            <numerusform>Экспортировано %n спутника с %1.</numerusform>
            <numerusform>Экспортировано %n спутников с %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: written as &quot;%2&quot; with position=&quot;%3&quot;, as it shares its position with another satellite and receivers keep one entry a position.</source>
        <extracomment>%1 is the satellite&apos;s name and position, %2 the name it is written under, %3 its position attribute in tenths of a degree. position=&quot;%3&quot; is written as the file holds it.</extracomment>
        <translation>%1: записан как «%2» с position=&quot;%3&quot;, так как его позиция совпадает с позицией другого спутника, а ресиверы хранят одну запись на позицию.</translation>
    </message>
</context>
<context>
    <name>SatXmlFetch</name>
    <message>
        <source>a source is OpenPLi, OE-Alliance or an address that starts with https://</source>
        <translation>источник — это OpenPLi, OE-Alliance или адрес, начинающийся с https://</translation>
    </message>
    <message>
        <source>an address with a user name or password is not taken, as it would have to be stored</source>
        <translation>адрес с именем пользователя или паролем не принимается, так как его пришлось бы сохранить</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не удалось создать папку %1</translation>
    </message>
    <message>
        <source>the folder %1 is held by another Talvex for too long</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>папка %1 слишком долго занята другим Talvex</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a satellites.xml: %1</source>
        <extracomment>%1 is the reader&apos;s line, column and reason.</extracomment>
        <translation>это не satellites.xml: %1</translation>
    </message>
    <message>
        <source>it holds %1 and %2, more than the %3 and %4 a satellites.xml may hold</source>
        <extracomment>%1 to %4 are counts, as &quot;2,100 satellites&quot;: of the file, then the most it may hold.</extracomment>
        <translation>в нём %1 и %2, больше допустимых для satellites.xml %3 и %4</translation>
    </message>
    <message>
        <source>it holds no satellite with transponders</source>
        <translation>в нём нет ни одного спутника с транспондерами</translation>
    </message>
    <message>
        <source>it holds %1 and %2, fewer than 90 % of the %3 and %4 of the copy</source>
        <extracomment>%1 to %4 are counts, as &quot;104 satellites&quot;: of the downloaded file, then of the copy it would replace.</extracomment>
        <translation>в нём %1 и %2, меньше 90 % от %3 и %4 копии</translation>
    </message>
    <message>
        <source>the copy could not be written: %1</source>
        <extracomment>%1 is the reason the system gives.</extracomment>
        <translation>не удалось записать копию: %1</translation>
    </message>
    <message>
        <source>nothing came for %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;30 seconds&quot;.</extracomment>
        <translation>за %1 ничего не пришло</translation>
    </message>
    <message>
        <source>it had not ended after %1</source>
        <extracomment>A download given up; %1 is a time, as &quot;300 seconds&quot;.</extracomment>
        <translation>не завершилось за %1</translation>
    </message>
    <message>
        <source>only https:// addresses are asked</source>
        <translation>запрашиваются только адреса https://</translation>
    </message>
    <message>
        <source>the server announces %1 bytes, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>%1 is a size in bytes, %2 the most a satellites.xml may hold in megabytes.</extracomment>
        <translation>сервер объявляет %1 байт, больше допустимых для satellites.xml %2 МБ</translation>
    </message>
    <message>
        <source>the server sends it on to %1, which is not https://</source>
        <extracomment>%1 is an address the server sent the download on to.</extracomment>
        <translation>сервер перенаправляет на %1, а это не https://</translation>
    </message>
    <message>
        <source>the server sends it on more than %1 times</source>
        <extracomment>%1 is the most redirects followed, 5.</extracomment>
        <translation>сервер перенаправляет больше %1 раз</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted: %1</source>
        <extracomment>%1 is Qt&apos;s reason, as &quot;The certificate is self-signed, and untrusted&quot;.</extracomment>
        <translation>сертификату сервера нет доверия: %1</translation>
    </message>
    <message>
        <source>the proxy could not be used: %1</source>
        <extracomment>%1 is Qt&apos;s reason.</extracomment>
        <translation>не удалось использовать прокси: %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <extracomment>%1 is an HTTP status code, %2 the server&apos;s words for it.</extracomment>
        <translation>сервер ответил %1 %2</translation>
    </message>
    <message>
        <source>the server answered 304 Not Modified to a request for the whole file</source>
        <translation>сервер ответил 304 Not Modified на запрос всего файла</translation>
    </message>
    <message>
        <source>an address longer than %1 characters, with each character outside ASCII counted as its encoded bytes, is not taken</source>
        <extracomment>%1 is the largest number of characters.</extracomment>
        <translation>адрес длиннее %1 символов, где каждый символ вне ASCII считается по его закодированным байтам, не принимается</translation>
    </message>
</context>
<context>
    <name>SatelliteTable</name>
    <message>
        <source>line %1 is not a row of the table that talvex-sat dump --format text prints: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>строка %1 не является строкой таблицы, которую выводит talvex-sat dump --format text: «%2»</translation>
    </message>
    <message>
        <source>line %1: the name holds a character the file cannot store</source>
        <extracomment>%1 is a line number of the pasted text.</extracomment>
        <translation>строка %1: имя содержит символ, который нельзя сохранить в файле</translation>
    </message>
    <message>
        <source>line %1 is a transponder before any satellite: &quot;%2&quot;</source>
        <extracomment>%1 is a line number of the pasted text, %2 the line itself.</extracomment>
        <translation>строка %1 — транспондер перед первым спутником: «%2»</translation>
    </message>
    <message>
        <source>no line of it is a satellite row of the table that talvex-sat dump --format text prints</source>
        <translation>ни одна его строка не является строкой спутника из таблицы, которую выводит talvex-sat dump --format text</translation>
    </message>
    <message>
        <source>1 satellite came in from the text, with its transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>Из текста загружен 1 спутник с его транспондерами. То, чего таблица не показывает, задано как у нового спутника: байты заголовка 37 и 44, порт, сохранённый для другого типа переключателя, а также частоты LO и пользовательский диапазон, сохранённые для других типов LNB.</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites came in from the text, with their transponders. What the table does not show is as on a new satellite: header bytes 37 and 44, the port kept for the other switch type, and the LO frequencies and user band kept for other LNB types.</source>
        <translation>
            <numerusform>Из текста загружен %n спутник с транспондерами. То, чего таблица не показывает, задано как у нового спутника: байты заголовка 37 и 44, порт, сохранённый для другого типа переключателя, а также частоты LO и пользовательский диапазон, сохранённые для других типов LNB.</numerusform>
            <numerusform>Из текста загружено %n спутника с транспондерами. То, чего таблица не показывает, задано как у нового спутника: байты заголовка 37 и 44, порт, сохранённый для другого типа переключателя, а также частоты LO и пользовательский диапазон, сохранённые для других типов LNB.</numerusform>
            <numerusform>Из текста загружено %n спутников с транспондерами. То, чего таблица не показывает, задано как у нового спутника: байты заголовка 37 и 44, порт, сохранённый для другого типа переключателя, а также частоты LO и пользовательский диапазон, сохранённые для других типов LNB.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the pasted text, %2 why its satellite is refused.</extracomment>
        <translation>строка %1: %2</translation>
    </message>
</context>
<context>
    <name>SatellitesXml</name>
    <message>
        <source>the attribute &apos;%1&apos; is missing</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, as &quot;frequency&quot;.</extracomment>
        <translation>отсутствует атрибут «%1»</translation>
    </message>
    <message>
        <source>the attribute &apos;%1&apos; is not a whole number: &apos;%2&apos;</source>
        <extracomment>%1 is an attribute of a &lt;transponder&gt; or &lt;sat&gt; element, %2 its value in the file.</extracomment>
        <translation>атрибут «%1» не является целым числом: «%2»</translation>
    </message>
    <message>
        <source>polarization %1 is not 0 to 3</source>
        <extracomment>&quot;polarization&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>polarization %1 не в диапазоне от 0 до 3</translation>
    </message>
    <message>
        <source>frequency and symbol_rate must be from 1 to 65535000</source>
        <extracomment>&quot;frequency&quot; and &quot;symbol_rate&quot; are the attributes&apos; names in the file.</extracomment>
        <translation>frequency и symbol_rate должны быть от 1 до 65535000</translation>
    </message>
    <message>
        <source>the document is not &lt;satellites&gt;</source>
        <extracomment>&lt;satellites&gt; is the element a satellites.xml starts with.</extracomment>
        <translation>корневой элемент документа — не &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>&lt;sat&gt; inside &lt;sat&gt;</source>
        <extracomment>&lt;sat&gt; is an element of the file: one satellite&apos;s entry.</extracomment>
        <translation>&lt;sat&gt; внутри &lt;sat&gt;</translation>
    </message>
    <message>
        <source>position %1 is past 3600 tenths of a degree</source>
        <extracomment>&quot;position&quot; is the attribute&apos;s name in the file; %1 its value.</extracomment>
        <translation>position %1 больше 3600 десятых долей градуса</translation>
    </message>
    <message>
        <source>&lt;transponder&gt; outside &lt;sat&gt;</source>
        <extracomment>&lt;transponder&gt; and &lt;sat&gt; are elements of the file.</extracomment>
        <translation>&lt;transponder&gt; вне &lt;sat&gt;</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>документ пуст</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <extracomment>%1 and %2 say where in the file the problem %3 is.</extracomment>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>the satellite &quot;%1&quot; at %2 could not be written</source>
        <extracomment>%1 is the satellite&apos;s name, %2 its position attribute in tenths of a degree.</extracomment>
        <translation>не удалось записать спутник «%1» на позиции %2</translation>
    </message>
    <message>
        <source>the end of the file could not be written</source>
        <translation>не удалось записать конец файла</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml could not be read: %1 is its size in megabytes, %2 the most a satellites.xml may hold.</extracomment>
        <translation>его размер %1 МБ — больше %2 МБ, допустимых для satellites.xml</translation>
    </message>
    <message>
        <source>it goes on past %1 MB, the most a satellites.xml may hold</source>
        <extracomment>Why a satellites.xml read from a pipe or a download could not be read: %1 is the most a satellites.xml may hold, in megabytes.</extracomment>
        <translation>его объём превышает %1 МБ — предел для satellites.xml</translation>
    </message>
    <message>
        <source>a DOCTYPE or entity declaration is not taken</source>
        <extracomment>DOCTYPE is the XML keyword, as it stands in a file.</extracomment>
        <translation>объявление DOCTYPE или сущностей не принимается</translation>
    </message>
</context>
<context>
    <name>SettingNames</name>
    <message>
        <source>name</source>
        <translation>название</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>долгота</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>направление</translation>
    </message>
    <message>
        <source>lnbType</source>
        <translation>тип LNB</translation>
    </message>
    <message>
        <source>loLow</source>
        <translation>нижний гетеродин</translation>
    </message>
    <message>
        <source>loHigh</source>
        <translation>верхний гетеродин</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>тон 22 кГц</translation>
    </message>
    <message>
        <source>power</source>
        <translation>питание LNB</translation>
    </message>
    <message>
        <source>switchType</source>
        <translation>тип переключателя DiSEqC</translation>
    </message>
    <message>
        <source>portSelector</source>
        <translation>байт выбора порта</translation>
    </message>
    <message>
        <source>switchInput</source>
        <translation>порт DiSEqC</translation>
    </message>
    <message>
        <source>keptSetting</source>
        <translation>сохраняемая настройка</translation>
    </message>
    <message>
        <source>customLoLow</source>
        <translation>нижний гетеродин (пользовательский)</translation>
    </message>
    <message>
        <source>customLoHigh</source>
        <translation>верхний гетеродин (пользовательский)</translation>
    </message>
    <message>
        <source>diseqc10Port</source>
        <translation>порт DiSEqC 1.0</translation>
    </message>
    <message>
        <source>diseqc11Port</source>
        <translation>порт DiSEqC 1.1</translation>
    </message>
    <message>
        <source>userBandSlot</source>
        <translation>номер пользовательской полосы Unicable</translation>
    </message>
    <message>
        <source>userBandFrequency</source>
        <translation>частота пользовательской полосы Unicable</translation>
    </message>
    <message>
        <source>unicablePosition</source>
        <translation>позиция Unicable</translation>
    </message>
</context>
<context>
    <name>TransponderTable</name>
    <message numerus="yes">
        <source>%n lines were skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: %n lines of the pasted text held no transponder.</extracomment>
        <translation>
            <numerusform>пропущена %n строка</numerusform>
            <numerusform>пропущены %n строки</numerusform>
            <numerusform>пропущено %n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders came in, %1.</source>
        <extracomment>%n transponders were read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>
            <numerusform>Загружен %n транспондер, %1.</numerusform>
            <numerusform>Загружено %n транспондера, %1.</numerusform>
            <numerusform>Загружено %n транспондеров, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first skipped line: &quot;%1&quot;</source>
        <extracomment>%1 is the first line of the pasted text that held no transponder.</extracomment>
        <translation>Первая пропущенная строка: «%1»</translation>
    </message>
    <message>
        <source>1 line was skipped</source>
        <extracomment>Completes &quot;N transponders came in, %1.&quot;: one line of the pasted text held no transponder.</extracomment>
        <translation>пропущена 1 строка</translation>
    </message>
    <message>
        <source>1 transponder came in, %1.</source>
        <extracomment>One transponder was read from the pasted text; %1 says how many lines were skipped, as &quot;2 lines were skipped&quot;.</extracomment>
        <translation>Загружен 1 транспондер, %1.</translation>
    </message>
    <message>
        <source>1 of them has a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: one of them.</extracomment>
        <translation>У 1 из них символьная скорость ниже 1000 kS/s: проверьте столбец символьной скорости.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have a symbol rate under 1000 kS/s: check the symbol rate column.</source>
        <extracomment>Follows &quot;N transponders came in, ...&quot;: %n of them.</extracomment>
        <translation>
            <numerusform>У %n из них символьная скорость ниже 1000 kS/s: проверьте столбец символьной скорости.</numerusform>
            <numerusform>У %n из них символьная скорость ниже 1000 kS/s: проверьте столбец символьной скорости.</numerusform>
            <numerusform>У %n из них символьная скорость ниже 1000 kS/s: проверьте столбец символьной скорости.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlEncoding</name>
    <message>
        <source>the byte 0x%1 is not UTF-8; a file in another encoding must name it in its &lt;?xml ... encoding=&quot;...&quot;?&gt; line</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;E9&quot;. Keep &lt;?xml ... encoding=&quot;...&quot;?&gt; as it stands: it is what the file must hold.</extracomment>
        <translation>байт 0x%1 не является UTF-8; файл в другой кодировке должен указать её в строке &lt;?xml ... encoding=&quot;...&quot;?&gt;</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the satellite list of a satellite meter (*.SAT).</source>
        <translation>Редактирует список спутников измерителя спутникового сигнала (*.SAT).</translation>
    </message>
    <message>
        <source>Meter data files, each opened in a window.</source>
        <translation>Файлы данных прибора, каждый открывается в своём окне.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ФАЙЛ...]</translation>
    </message>
</context>
</TS>
