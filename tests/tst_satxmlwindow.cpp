// The satellites.xml commands of the satellite grid's menu, the picker
// dialog and a file dropped on the window, judged by the bytes saved.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "memorylimit.h"
#include "satellitepickerdlg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using namespace GridColumns;

namespace
{

// Input for most of the tests, with figures chosen to exercise the import. The 3800000 entry under
// Astra lies outside what the Universal LNB receives, so taking Astra reports 1 skipped. Its other
// two stand in falling frequency order, and one has polarization 3, so sorting and the mapping to
// V both show. Hispasat has position -301, yet the tests expect 30.0W and 300, the figure its name
// opens with.
const QByteArray kXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="30.0W C-band Hispasat" flags="1" position="-301">
		<transponder frequency="3700000" symbol_rate="27500000" polarization="0" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="4150000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1" />
	</sat>
	<sat name="19.2E Astra 1N/1P" flags="1" position="192">
		<transponder frequency="11494000" symbol_rate="22000000" polarization="0" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="10744000" symbol_rate="22000000" polarization="3" fec_inner="3" system="1" modulation="2" />
		<transponder frequency="3800000" symbol_rate="22000000" polarization="0" fec_inner="3" system="1" modulation="2" />
	</sat>
	<sat name="13.0E Hot Bird 13F/13G" flags="1" position="130">
		<transponder frequency="10992000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1" />
	</sat>
</satellites>
)";

// Builds a list as the editor saves it: satellite blocks back to back, each a 58 byte header and
// one 12 byte transponder at 12000 H. Nothing comes before or between the blocks, so results can
// be joined with + and cut by offset. The names start again at "Sat 1" with each call, and
// longitude is in tenths of a degree counted eastwards, so 192 is 19.2E.
QByteArray Satellites(int count, int longitude = 192)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += Block(HeaderBuilder()
                           .Name("Sat " + QByteArray::number(i + 1))
                           .Lo(9750, 10600)
                           .Longitude(longitude),
                       {Record(12000, 27500, 'H')});
    return bytes;
}

} // namespace

// The tests share one pattern. Answers for the dialogs go into f->prompts, Open loads a list from
// bytes, RightClick runs a menu command, and the result is read from the grids, from
// prompts.reports or prompts.messages, and from the bytes Save returns. The picker tests skip the
// window and build CSatellitePickerDlg on a loaded file. Qt Test runs the slot ending in _data
// first, then the slot of the same name once per row, with init and cleanup around each run.
class TestSatXmlWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuKeepsItsItemsAndAddsTwo_data();
    void menuKeepsItsItemsAndAddsTwo();
    void updateReplacesTheCurrentSatellitesTransponders();
    void updateWithNothingToTakeChangesNothing_data();
    void updateWithNothingToTakeChangesNothing();
    void malformedFileChangesNothing();
    void addPutsPickedSatellitesAfterTheCurrentOne();
    void addNeverMakesMoreThan64();
    void droppedFileOpensThePicker();
    void pickerFiltersAndLimitsThePicks();
    void pickerKeepsPicksAcrossFilters();
    void pickerCountsTheSatellitesThePicksMake();
    void pickerKeysNeverReachAHiddenEntry();
    void fileWithNoSatellitesIsSaidSo();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void exportWritesTheListTunedLikeTheLastImport();
    void aFileTooLargeIsRefusedBeforeItIsRead_data();
    void aFileTooLargeIsRefusedBeforeItIsRead();

private:
    // Made anew by init for each run, so prompts, files and list contents do not carry over from
    // one test or data row to the next.
    std::unique_ptr<DialogFixture> f;
};

// Writes kXml to the path the fixture will name when asked for a satellites.xml. Tests needing
// other contents overwrite that file or change the path before they run a command.
void TestSatXmlWindow::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->prompts.xmlPath = f->FilePath("satellites.xml");
    QVERIFY(WriteFile(f->prompts.xmlPath, kXml));
}

void TestSatXmlWindow::cleanup()
{
    // Qt Test calls cleanup after a failed check too, so the dialog is gone before the next run
    // makes its own.
    f.reset();
}

void TestSatXmlWindow::menuKeepsItsItemsAndAddsTwo_data()
{
    QTest::addColumn<int>("satellites");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("updateEnabled");
    QTest::addColumn<bool>("addEnabled");
    QTest::newRow("on a satellite") << 3 << 1 << true << true;
    // Row -1 stands for a click below the last satellite: there is nothing to update, but
    // satellites can still be added.
    QTest::newRow("below the rows") << 3 << -1 << false << true;
    // At 64 satellites the list is full. An update leaves the number of satellites alone and so
    // stays enabled, while an add does not.
    QTest::newRow("a full list") << 64 << 0 << true << false;
}

void TestSatXmlWindow::menuKeepsItsItemsAndAddsTwo()
{
    QFETCH(int, satellites);
    QFETCH(int, row);
    QFETCH(bool, updateEnabled);
    QFETCH(bool, addEnabled);
    f->Open(Satellites(satellites));
    f->RightClick(f->Sat(), row);
    const QMap<QString, bool> items = f->prompts.menuItems;
    // The list of texts pins the order of the items; the map read below it gives only whether each
    // is enabled.
    QCOMPARE(
        f->prompts.menuTexts,
        (QStringList{"&Insert", "&Delete", "", "Cu&t", "&Copy", "&Paste", "",
                     "&Sort Satellites by Arc", "", "&Update Transponders from satellites.xml...",
                     "&Add Satellites from satellites.xml...", "&Export to satellites.xml...", "",
                     "U&ndo", "&Redo"}));
    QCOMPARE(items.value("&Insert"), satellites < 64);
    QCOMPARE(items.value("&Delete"), row >= 0);
    QCOMPARE(items.value("&Update Transponders from satellites.xml..."), updateEnabled);
    QCOMPARE(items.value("&Add Satellites from satellites.xml..."), addEnabled);
    QCOMPARE(items.value("&Export to satellites.xml..."), true);

    // The transponder grid's menu has none of them.
    f->RightClick(f->Tp(), 0);
    QCOMPARE(f->prompts.menuTexts,
             (QStringList{"&Insert", "&Delete", "", "Cu&t", "&Copy", "&Paste", "",
                          "&Sort by Frequency", "Remove D&uplicates", "", "U&ndo", "&Redo"}));
}

void TestSatXmlWindow::updateReplacesTheCurrentSatellitesTransponders()
{
    // The satellite to update comes last, so the two at 13.0E before it show that other satellites
    // keep their bytes. It is called "Sat 1" again because the second call restarts the names.
    f->Open(Satellites(2, 130) + Satellites(1, 192));
    f->RightClick(f->Sat(), 2, "&Update Transponders from satellites.xml...");
    QCOMPARE(f->prompts.reports, QStringList{"Sat 1 (19.2E): 2 transponders came in, 1 skipped: "
                                             "1 outside what the LNB receives."});
    // Sorted by frequency, circular right as V; shown at once.
    QCOMPARE(f->Tp().GetItemCount(), 2);
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("10744"));
    QCOMPARE(f->Tp().GetItemText(0, kTpPol), QString("V"));
    const QByteArray saved = f->Save();
    // Three headers and four transponders: one for each untouched satellite and two that came in,
    // 174 + 48 = 222 bytes.
    QCOMPARE(saved.size(), 3 * 58 + 4 * 12);
    // The two untouched satellites take 140 bytes and the third header 58, so the new transponders
    // start at 198 and 210. The old one at 12000 is gone, replaced and not merged.
    QCOMPARE(saved.mid(2 * 58 + 2 * 12 + 58, 12), Record(10744, 22000, 'V'));
    QCOMPARE(saved.mid(2 * 58 + 2 * 12 + 58 + 12, 12), Record(11494, 22000, 'H'));
    QCOMPARE(saved.left(2 * 58 + 2 * 12), Satellites(2, 130).left(2 * 58 + 2 * 12));
}

void TestSatXmlWindow::updateWithNothingToTakeChangesNothing_data()
{
    QTest::addColumn<int>("longitude");
    QTest::addColumn<QString>("report");
    QTest::newRow("a position the file lacks")
        << 235 << "Sat 1 (23.5E): unchanged, the file has no satellite at 23.5E.";
    // 3300 tenths east is 30.0W. The file has a satellite there, but its transponders at 3700 and
    // 4150 MHz are both out of reach of the Universal LNB, so this row gets past the position
    // lookup and fails at the LNB check.
    QTest::newRow("nothing the LNB receives")
        << 3300
        << "Sat 1 (30.0W): unchanged, its LNB (Universal) receives none of the 2 "
           "transponders at 30.0W.";
}

void TestSatXmlWindow::updateWithNothingToTakeChangesNothing()
{
    QFETCH(int, longitude);
    QFETCH(QString, report);
    const QByteArray original = Satellites(1, longitude);
    f->Open(original);
    f->RightClick(f->Sat(), 0, "&Update Transponders from satellites.xml...");
    QCOMPARE(f->prompts.reports, QStringList{report});
    // The test satellite's own transponder must survive: an update that finds nothing to take may
    // not empty the list first.
    QCOMPARE(f->Save(), original);
}

void TestSatXmlWindow::malformedFileChangesNothing()
{
    QVERIFY(WriteFile(f->prompts.xmlPath, "<satellites>\n<sat name=\"x\" position=\"1\">\n"));
    const QByteArray original = Satellites(1);
    f->Open(original);
    f->RightClick(f->Sat(), 0, "&Update Transponders from satellites.xml...");
    f->RightClick(f->Sat(), 0, "&Add Satellites from satellites.xml...");
    // One message from each of the two commands, since both have to read the file.
    QCOMPARE(f->prompts.messages.size(), 2);
    QVERIFY2(f->prompts.messages[0].startsWith("The file '" + f->prompts.xmlPath +
                                               "' could not be read: line 3, column "),
             qPrintable(f->prompts.messages[0]));
    // Still -1, so the picker was not opened for the unreadable file.
    QCOMPARE(f->prompts.pickerRoom, -1);
    QCOMPARE(f->Save(), original);
}

void TestSatXmlWindow::addPutsPickedSatellitesAfterTheCurrentOne()
{
    f->Open(Satellites(3));
    // Makes the first satellite current; the new ones are expected right after it, not at the end
    // of the list.
    f->Click(f->Sat(), 0, kSatNo);
    f->prompts.pickNames = QStringList{"30.0W C-band Hispasat", "19.2E Astra 1N/1P"};
    f->RightClick(f->Sat(), 0, "&Add Satellites from satellites.xml...");
    // The room handed to the picker is what is left up to 64: 64 - 3 = 61.
    QCOMPARE(f->prompts.pickerRoom, 61);
    QCOMPARE(f->Sat().GetItemCount(), 5);
    // The position at the front of the name is dropped, and the LNB follows from the frequencies:
    // 3700 and 4150 MHz lead to a C-band LNB with the single oscillator 5150.
    QCOMPARE(f->RowTexts(f->Sat(), 1).mid(0, 7),
             (QStringList{"2", "C-band Hispasat", "300", "W", "5150", "5150", "0"}));
    QCOMPARE(f->RowTexts(f->Sat(), 2).mid(0, 7),
             (QStringList{"3", "Astra 1N/1P", "192", "E", "Universal", "9750", "10600"}));
    // Made for a job, where the meter feeds the LNB.
    QCOMPARE(f->Sat().GetItemText(1, kSatPower), QString("AUTO"));
    QCOMPARE(f->Sat().GetItemText(2, kSatPower), QString("AUTO"));
    // The old second satellite has moved from row 1 to row 3, and the numbers run on to 5 across
    // the inserted rows.
    QCOMPARE(f->Sat().GetItemText(3, kSatName), QString("Sat 2"));
    QCOMPARE(f->Sat().GetItemText(4, kSatNo), QString("5"));
    // The first new satellite is current, with its transponders on display.
    QCOMPARE(f->dlg->m_nSatSel, 1);
    QCOMPARE(f->Sat().GetFocusedRow(), 1);
    QCOMPARE(f->Tp().GetItemCount(), 2);
    QCOMPARE(f->prompts.reports.size(), 1);
    QCOMPARE(f->prompts.reports[0].split('\n'),
             (QStringList{"C-band Hispasat (30.0W, 5150): added with 2 transponders, none skipped.",
                          "Astra 1N/1P (19.2E, Universal): added with 2 transponders, 1 skipped: 1 "
                          "outside what the LNB receives."}));

    const QByteArray saved = f->Save();
    // The first satellite fills 58 + 12 = 70 bytes, so Hispasat starts at 70 and is 82 bytes long
    // with its two transponders.
    const QByteArray hispasat = saved.mid(58 + 12, 58 + 2 * 12);
    QCOMPARE(hispasat.left(15), QByteArray("C-band Hispasat"));
    QCOMPARE(std::uint8_t(hispasat[36]), 0);                        // LNB code of the C-band types
    // Numbers are stored high byte first: 0x141e is 20 * 256 + 30 = 5150.
    QCOMPARE(hispasat.mid(32, 4), QByteArray::fromHex("141e0000")); // LO 5150 / 0
    // West positions are saved as tenths east: 30.0W becomes 3300, which is 0x0ce4.
    QCOMPARE(hispasat.mid(45, 2), QByteArray::fromHex("0ce4"));     // 3600 - 300
    QCOMPARE(hispasat.mid(58, 12), Record(3700, 27500, 'H'));
}

// Two satellites are named for a list with room for one. Only Astra, the first of them, is
// expected to come in, as the 64th satellite in row 63.
void TestSatXmlWindow::addNeverMakesMoreThan64()
{
    f->Open(Satellites(63));
    f->Click(f->Sat(), 62, kSatNo);
    f->prompts.pickNames = QStringList{"19.2E Astra 1N/1P", "13.0E Hot Bird 13F/13G"};
    f->RightClick(f->Sat(), 62, "&Add Satellites from satellites.xml...");
    QCOMPARE(f->prompts.pickerRoom, 1);
    QCOMPARE(f->Sat().GetItemCount(), 64);
    QCOMPARE(f->Sat().GetItemText(63, kSatName), QString("Astra 1N/1P"));
}

void TestSatXmlWindow::droppedFileOpensThePicker()
{
    f->Open(Satellites(1));
    f->prompts.xmlPath.clear(); // the drop names the file; no file dialog
    f->prompts.pickNames = QStringList{"13.0E Hot Bird 13F/13G"};
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(f->FilePath("satellites.xml"))});
    // No real drag takes place; the enter and drop events are handed straight to the dialog.
    // sendEvent returns only once they are handled, so the mime data can live on the stack and the
    // grid can be checked right after the drop.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->dlg.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->dlg.get(), &drop);
    QCOMPARE(f->Sat().GetItemCount(), 2);
    QCOMPARE(f->Sat().GetItemText(1, kSatName), QString("Hot Bird 13F/13G"));

    // Anything but one .xml file is refused.
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(f->FilePath("list.SAT"))});
    QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &other, Qt::LeftButton,
                            Qt::NoModifier);
    // The event starts out refused, so the check below fails only if the dialog accepts it.
    refused.setAccepted(false);
    QApplication::sendEvent(f->dlg.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void TestSatXmlWindow::pickerFiltersAndLimitsThePicks()
{
    SatXmlFile file;
    QString error;
    QVERIFY(LoadSatellitesXml(f->prompts.xmlPath, file, error));
    CSatellitePickerDlg picker(file, 1);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // findChild without a name returns the first push button it finds, so the test depends on that
    // being the one that adds the picks.
    QPushButton* add = picker.findChild<QPushButton*>();
    // Collects the positions of the visible rows; a row's text holds the position, a tab, then the
    // name and the transponder count.
    const auto shown = [&] {
        QStringList texts;
        for (int row = 0; row < picker.m_pList->count(); ++row) {
            if (!picker.m_pList->item(row)->isHidden())
                texts << picker.m_pList->item(row)->text().section('\t', 0, 0);
        }
        return texts;
    };
    QCOMPARE(shown(), (QStringList{"30.0W", "19.2E", "13.0E"}));
    // Typed in lower case to match "Hot Bird"; the next filter, "30.0w", shows that positions are
    // searched as well and also regardless of case.
    QTest::keyClicks(picker.m_pFilter, "hot");
    QCOMPARE(shown(), QStringList{"13.0E"});
    picker.m_pFilter->clear();
    QTest::keyClicks(picker.m_pFilter, "30.0w");
    QCOMPARE(shown(), QStringList{"30.0W"});
    picker.m_pFilter->clear();
    picker.m_pList->selectAll();
    QVERIFY(!add->isEnabled()); // three picked, room for one
    picker.m_pList->clearSelection();
    picker.m_pList->item(2)->setSelected(true);
    QVERIFY(add->isEnabled());
    // Picks are given as indices into the satellites of the file, counted from 0, so Hot Bird is
    // 2.
    QCOMPARE(picker.PickedEntries(), std::vector<int>{2});
}

namespace
{

// The first two entries name the same position, 9.0E, though their position attributes are 90 and
// 92, and one LNB serves both, so together they make one satellite with 1 + 2 = 3 transponders.
// Hot Bird is there to make a second one.
const QByteArray kKuAndKa = R"(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="9.0E Ku-band Eutelsat 9B" flags="1" position="90">
		<transponder frequency="11727000" symbol_rate="30000000" polarization="1" fec_inner="3" system="0" modulation="1" />
	</sat>
	<sat name="9.0E Ka-band Eutelsat 9B" flags="1" position="92">
		<transponder frequency="11785000" symbol_rate="27500000" polarization="0" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="11800000" symbol_rate="27500000" polarization="0" fec_inner="3" system="0" modulation="1" />
	</sat>
	<sat name="13.0E Hot Bird 13F/13G" flags="1" position="130">
		<transponder frequency="10992000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1" />
	</sat>
</satellites>
)";

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Ends the whole test program if the file cannot be read, because QVERIFY returns without a value
// and so cannot be used in a function that returns one.
SatXmlFile Load(const QString& path)
{
    SatXmlFile file;
    QString error;
    if (!LoadSatellitesXml(path, file, error))
        qFatal("cannot read %s: %s", qPrintable(path), qPrintable(error));
    return file;
}

QStringList ShownTexts(const CSatellitePickerDlg& picker)
{
    QStringList texts;
    for (int row = 0; row < picker.m_pList->count(); ++row) {
        if (!picker.m_pList->item(row)->isHidden())
            texts << picker.m_pList->item(row)->text();
    }
    return texts;
}

// Finds the label by its wording, "fits" included. The callers use the result without a null
// check, so the dialog's text about room has to keep the word "fit".
QLabel* RoomLabel(const CSatellitePickerDlg& picker)
{
    for (QLabel* label : picker.findChildren<QLabel*>()) {
        if (label->text().contains("fit"))
            return label;
    }
    return nullptr;
}

} // namespace

void TestSatXmlWindow::pickerKeepsPicksAcrossFilters()
{
    const SatXmlFile file = Load(f->prompts.xmlPath);
    CSatellitePickerDlg picker(file, 10);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.m_pList->item(1)->setSelected(true); // Astra
    QTest::keyClicks(picker.m_pFilter, "hot");
    QCOMPARE(ShownTexts(picker), QStringList{"13.0E\tHot Bird 13F/13G (1 transponder)"});
    // Row 0 is now Hot Bird, since rows are counted in the filtered list. PickedEntries still
    // counts in the file, hence the 1 and 2 expected below.
    picker.m_pList->item(0)->setSelected(true);
    QVERIFY2(RoomLabel(picker)->text().startsWith("2 entries picked in all (1 hidden by the "
                                                  "filter); they make 2 satellites."),
             qPrintable(RoomLabel(picker)->text()));
    picker.m_pFilter->clear();
    QCOMPARE(picker.PickedEntries(), (std::vector<int>{1, 2}));
    // A pick hidden by the filter must be selected again once its row is back, not just
    // remembered.
    QCOMPARE(picker.m_pList->selectedItems().size(), 2);
}

void TestSatXmlWindow::pickerCountsTheSatellitesThePicksMake()
{
    QVERIFY(WriteFile(f->prompts.xmlPath, kKuAndKa));
    const SatXmlFile file = Load(f->prompts.xmlPath);
    // Room for one satellite, so the limit shows whether entries or satellites are counted.
    CSatellitePickerDlg picker(file, 1);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QPushButton* add = picker.findChild<QPushButton*>();
    QCOMPARE(RoomLabel(picker)->text(), QString("1 more satellite fits in the list."));
    picker.m_pList->item(0)->setSelected(true);
    picker.m_pList->item(1)->setSelected(true);
    // Two entries, one satellite: room enough.
    QCOMPARE(RoomLabel(picker)->text(),
             QString("2 entries picked in all; they make 1 satellite. 1 more satellite fits in "
                     "the list."));
    QVERIFY(add->isEnabled());
    // Hot Bird has its own position, so the picks now make two satellites and go over the room of
    // one.
    picker.m_pList->item(2)->setSelected(true);
    QVERIFY(!add->isEnabled());

    // In the window, the report names both entries of the one satellite.
    f->Open(Satellites(63));
    f->prompts.pickNames = QStringList{"9.0E Ku-band Eutelsat 9B", "9.0E Ka-band Eutelsat 9B"};
    f->RightClick(f->Sat(), 0, "&Add Satellites from satellites.xml...");
    QCOMPARE(f->Sat().GetItemCount(), 64);
    // The merged satellite goes by the name of the Ka-band entry, which holds two of the three
    // transponders, and the report lists both entries in file order.
    QCOMPARE(f->prompts.reports,
             QStringList{"Ka-band Eutelsat 9B (9.0E, Universal): added with 3 transponders, none "
                         "skipped. Made from the entries \"9.0E Ku-band Eutelsat 9B\", \"9.0E "
                         "Ka-band Eutelsat 9B\", which share its position and LNB."});
}

void TestSatXmlWindow::pickerKeysNeverReachAHiddenEntry()
{
    const SatXmlFile file = Load(f->prompts.xmlPath);
    CSatellitePickerDlg picker(file, 10);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::keyClicks(picker.m_pFilter, "hot");
    picker.m_pList->setFocus();
    // Ctrl+Home moves to the first row and Ctrl+Space picks it. With the filter on, that must be
    // Hot Bird, entry 2, and not Hispasat, the first in the file.
    QTest::keyClick(picker.m_pList, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(picker.m_pList, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(picker.PickedEntries(), std::vector<int>{2});
    QTest::keyClick(picker.m_pList, Qt::Key_End, Qt::ControlModifier);
    // Select all must stay within the filtered rows too; otherwise entries 0 and 1 would join the
    // picks unseen.
    QTest::keyClick(picker.m_pList, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(picker.PickedEntries(), std::vector<int>{2});
}

void TestSatXmlWindow::fileWithNoSatellitesIsSaidSo()
{
    // Well-formed but empty, so unlike a malformed file it leads to a report and not to an error
    // message, again without opening the picker.
    QVERIFY(WriteFile(f->prompts.xmlPath, "<?xml version=\"1.0\"?>\n<satellites/>\n"));
    f->Open(Satellites(1));
    f->RightClick(f->Sat(), 0, "&Add Satellites from satellites.xml...");
    QCOMPARE(f->prompts.pickerRoom, -1);
    QCOMPARE(f->prompts.reports,
             QStringList{"The file '" + f->prompts.xmlPath + "' holds no satellites."});
}

void TestSatXmlWindow::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe with no writer") << "fifo";
    QTest::newRow("a device") << "device";
    QTest::newRow("a folder") << "folder";
}

void TestSatXmlWindow::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    // The value for the "device" row. /dev/zero can be opened but has no end, so reading it to the
    // end would not finish.
    QString path = "/dev/zero";
    if (kind == "fifo") {
        path = f->FilePath("pipe.xml");
        // Opening a pipe for reading normally waits for a writer, and none ever comes here, so the
        // commands have to look at the kind of file before they open it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder") {
        path = f->FilePath("folder.xml");
        QVERIFY(QDir().mkdir(path));
    }
    f->prompts.xmlPath = path;
    const QByteArray original = Satellites(1);
    f->Open(original);
    QElapsedTimer timer;
    timer.start();
    f->RightClick(f->Sat(), 0, "&Update Transponders from satellites.xml...");
    f->RightClick(f->Sat(), 0, "&Add Satellites from satellites.xml...");
    // Covers both commands together; one that waits on the pipe or keeps reading the device would
    // not be back in time.
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(f->prompts.messages.size(), 2);
    // Only the start is compared, because the rest of the sentence depends on the kind of file.
    QVERIFY2(f->prompts.messages[0].startsWith("The file '" + path + "' could not be read: it is "),
             qPrintable(f->prompts.messages[0]));
    QCOMPARE(f->prompts.pickerRoom, -1);
    QCOMPARE(f->Save(), original);
}

void TestSatXmlWindow::exportWritesTheListTunedLikeTheLastImport()
{
    f->Open(Satellites(1, 192) + Satellites(1, 130));
    f->prompts.xmlSavePath = f->FilePath("exported.xml");
    f->RightClick(f->Sat(), 0, "&Export to satellites.xml...");
    QCOMPARE(f->prompts.reports, QStringList{"2 satellites with 2 transponders exported."});
    // Nothing was imported yet, so FEC, system and modulation are all written as 0. The list holds
    // MHz and kilosymbols, the file a thousand times that: 12000 becomes 12000000.
    QVERIFY(
        ReadFile(f->prompts.xmlSavePath)
            .contains(
                "<transponder frequency=\"12000000\" symbol_rate=\"27500000\" polarization=\"0\" "
                "fec_inner=\"0\" system=\"0\" modulation=\"0\"/>"));

    // Once a satellites.xml was imported, its tuning goes with the matching transponders.
    f->prompts.reports.clear();
    // Gives the satellite at 19.2E the transponders 10744 V and 11494 H, both found in the import.
    // The one at 13.0E keeps 12000 H, which the file lacks: hence 2 tuned as imported and 1 with
    // no match.
    f->RightClick(f->Sat(), 0, "&Update Transponders from satellites.xml...");
    f->RightClick(f->Sat(), 0, "&Export to satellites.xml...");
    QCOMPARE(f->prompts.reports.size(), 2);
    // Report 0 belongs to the update; the export's own is the second.
    QCOMPARE(f->prompts.reports[1].split('\n'),
             (QStringList{"2 transponders tuned as in " + f->prompts.xmlPath +
                              "; 1 with no match there written as DVB-S with automatic "
                              "modulation and FEC.",
                          "2 satellites with 3 transponders exported."}));
    const QByteArray written = ReadFile(f->prompts.xmlSavePath);
    // The polarization comes from the list, where the imported 3 became V, and so is written as 1.
    // FEC, system and modulation have no place in the list and come back from the imported file.
    QVERIFY(written.contains("frequency=\"10744000\" symbol_rate=\"22000000\" polarization=\"1\" "
                             "fec_inner=\"3\" system=\"1\" modulation=\"2\""));
    QVERIFY(written.contains("<sat name=\"19.2E Sat 1\" flags=\"0\" position=\"192\">"));

    // Cancelled, nothing is written.
    QVERIFY(QFile::remove(f->prompts.xmlSavePath));
    // An empty path stands for a save dialog that was cancelled.
    f->prompts.xmlSavePath.clear();
    f->RightClick(f->Sat(), 0, "&Export to satellites.xml...");
    QVERIFY(!QFile::exists(f->FilePath("exported.xml")));
}

void TestSatXmlWindow::aFileTooLargeIsRefusedBeforeItIsRead_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("picked to update") << "&Update Transponders from satellites.xml...";
    QTest::newRow("picked to add") << "&Add Satellites from satellites.xml...";
    QTest::newRow("dropped") << "drop";
    // An export asks for no file to read, but it goes back to the last import for the tuning and
    // so meets the same limit.
    QTest::newRow("the last import, for an export") << "&Export to satellites.xml...";
}

void TestSatXmlWindow::aFileTooLargeIsRefusedBeforeItIsRead()
{
    QFETCH(QString, how);
    const QString path = f->prompts.xmlPath;
    const QByteArray original = Satellites(1);
    f->Open(original);
    if (how.startsWith("&Export")) {
        // The import has to succeed while the file is still small, so this comes before the large
        // one is written over it. Clearing the reports makes the export's report the first.
        f->RightClick(f->Sat(), 0, "&Update Transponders from satellites.xml...");
        f->prompts.reports.clear();
        f->prompts.xmlSavePath = f->FilePath("exported.xml");
    }
    // A valid head, then 1 GiB of zero bytes.
    QVERIFY(WriteSparseFile(path, kXml.left(200), qint64(1) << 30));
    {
        // 256 MiB is far below the size of the file, so loading it whole would fail here. The
        // braces end the limit before the results are compared.
        const MemoryLimit limit{rlim_t(256) << 20};
        if (how == "drop") {
            // With no path for a file dialog to return, only the drop can name the file.
            f->prompts.xmlPath.clear();
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(f->dlg.get(), &enter);
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(f->dlg.get(), &drop);
        } else {
            f->RightClick(f->Sat(), 0, how);
        }
    }
    // 1 GiB is 1024 MB, well over the 16 MB allowed.
    const QString why = "it is 1024.0 MB, more than the 16 MB a satellites.xml may hold";
    if (how.startsWith("&Export")) {
        // For an export the unreadable import is no error: the file is still written, without the
        // tuning, and the report says why. The checks after the return are for the commands that
        // must change nothing.
        QCOMPARE(f->prompts.messages, QStringList{});
        // value(0) yields an empty string if there is no report, so the check fails normally where
        // an index would be out of range.
        QVERIFY2(f->prompts.reports.value(0).startsWith("The satellites.xml last imported, '" +
                                                        path + "', could not be read (" + why +
                                                        "), so every transponder"),
                 qPrintable(f->prompts.reports.value(0)));
        QVERIFY(QFile::exists(f->prompts.xmlSavePath));
        return;
    }
    QCOMPARE(f->prompts.messages, QStringList{"The file '" + path + "' could not be read: " + why});
    QCOMPARE(f->prompts.pickerRoom, -1);
    QCOMPARE(f->Save(), original);
}

// Supplies main with a QApplication, which the dialogs need. The class is declared in a .cpp file,
// so its moc output has to be included after it.
QTEST_MAIN(TestSatXmlWindow)
#include "tst_satxmlwindow.moc"
