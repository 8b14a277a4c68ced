<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Talvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvek Version 1.0 (talvex.example.com)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite list editor for signal meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComparisonWindow</name>
    <message>
        <source>Copy &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDelayedProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMeterDataDlg</name>
    <message>
        <source>Read file error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list on screen (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows on the clipboard could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n satellites more would make %1, past the %2 satellites a list holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a list holds (%2) by %3.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %n transponders more would make %1, past the %2 transponders a satellite holds by %3.</source>
        <extracomment>%n more, making %1 in all, past the most a satellite holds (%2) by %3.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Can not empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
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
        <source>&amp;Sort by Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove D&amp;uplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Transponders from satellites.xml...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Satellites from satellites.xml...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to satellites.xml...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellites.xml last imported, &apos;%1&apos;, could not be read (%2), so every transponder is written as DVB-S with automatic modulation and FEC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be written%2; nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no satellites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n satellites already; no more fit.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorted by frequency: %1 of %n transponders changed places.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate transponders; %1 remain.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(never saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>? satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, changed %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos;could not be opened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write file error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Right-click to insert or delete the satellite/TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Move up: F5, Move down:  F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Talvex...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Unsaved List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSatellitePickerDlg</name>
    <message>
        <source>Add Satellites from satellites.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by position or name, such as 19.2E or Astra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 more satellite fits in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more satellites fit in the list</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n hidden by the filter)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>it makes no satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it makes 1 satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it makes %n satellites</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>they make no satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they make 1 satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>they make %n satellites</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry picked in all%1; %2. %3.</source>
        <extracomment>%1: how many the filter hides, %2: how many satellites the picks make, %3: the room left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries picked in all%1; %2. %3.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Pick fewer to add them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUnsavedCopiesDlg</name>
    <message>
        <source>Reopen Unsaved List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists with unsaved changes, the latest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserPrompts</name>
    <message>
        <source>Meter data File (*.SAT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>satellites.xml (*.xml);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LO.LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LO.HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the satellite list of a satellite meter (*.SAT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter data files, each opened in a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
