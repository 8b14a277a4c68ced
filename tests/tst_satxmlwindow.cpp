// The satellites.xml commands of the satellite grid's menu, the picker
// dialog and a file dropped on the window, judged by the bytes saved.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "satellitepickerdlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace GridColumns;

namespace
{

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

private:
    std::unique_ptr<DialogFixture> f;
};

void TestSatXmlWindow::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->prompts.xmlPath = f->FilePath("satellites.xml");
    QVERIFY(WriteFile(f->prompts.xmlPath, kXml));
}

void TestSatXmlWindow::cleanup()
{
    f.reset();
}

void TestSatXmlWindow::menuKeepsItsItemsAndAddsTwo_data()
{
    QTest::addColumn<int>("satellites");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("updateEnabled");
    QTest::addColumn<bool>("addEnabled");
    QTest::newRow("on a satellite") << 3 << 1 << true << true;
    QTest::newRow("below the rows") << 3 << -1 << false << true;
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
    QCOMPARE(f->prompts.menuTexts,
             (QStringList{"&Insert", "&Delete", "", "Cu&t", "&Copy", "&Paste", "",
                          "Update Transponders from satellites.xml...",
                          "Add Satellites from satellites.xml...", "", "Undo", "Redo"}));
    QCOMPARE(items.value("&Insert"), satellites < 64);
    QCOMPARE(items.value("&Delete"), row >= 0);
    QCOMPARE(items.value("Update Transponders from satellites.xml..."), updateEnabled);
    QCOMPARE(items.value("Add Satellites from satellites.xml..."), addEnabled);

    // The transponder grid's menu has none of them.
    f->RightClick(f->Tp(), 0);
    QCOMPARE(f->prompts.menuTexts,
             (QStringList{"&Insert", "&Delete", "", "Cu&t", "&Copy", "&Paste", "",
                          "&Sort by Frequency", "Remove D&uplicates", "", "Undo", "Redo"}));
}

void TestSatXmlWindow::updateReplacesTheCurrentSatellitesTransponders()
{
    f->Open(Satellites(2, 130) + Satellites(1, 192));
    f->RightClick(f->Sat(), 2, "Update Transponders from satellites.xml...");
    QCOMPARE(f->prompts.reports, QStringList{"Sat 1 (19.2E): 2 transponders came in, 1 skipped: "
                                             "1 outside what the LNB receives."});
    // Sorted by frequency, circular right as V; shown at once.
    QCOMPARE(f->Tp().GetItemCount(), 2);
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("10744"));
    QCOMPARE(f->Tp().GetItemText(0, kTpPol), QString("V"));
    const QByteArray saved = f->Save();
    QCOMPARE(saved.size(), 3 * 58 + 4 * 12);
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
    f->RightClick(f->Sat(), 0, "Update Transponders from satellites.xml...");
    QCOMPARE(f->prompts.reports, QStringList{report});
    QCOMPARE(f->Save(), original);
}

void TestSatXmlWindow::malformedFileChangesNothing()
{
    QVERIFY(WriteFile(f->prompts.xmlPath, "<satellites>\n<sat name=\"x\" position=\"1\">\n"));
    const QByteArray original = Satellites(1);
    f->Open(original);
    f->RightClick(f->Sat(), 0, "Update Transponders from satellites.xml...");
    f->RightClick(f->Sat(), 0, "Add Satellites from satellites.xml...");
    QCOMPARE(f->prompts.messages.size(), 2);
    QVERIFY2(f->prompts.messages[0].startsWith("The file '" + f->prompts.xmlPath +
                                               "' could not be read: line 3, column "),
             qPrintable(f->prompts.messages[0]));
    QCOMPARE(f->prompts.pickerRoom, -1);
    QCOMPARE(f->Save(), original);
}

void TestSatXmlWindow::addPutsPickedSatellitesAfterTheCurrentOne()
{
    f->Open(Satellites(3));
    f->Click(f->Sat(), 0, kSatNo);
    f->prompts.pickNames = QStringList{"30.0W C-band Hispasat", "19.2E Astra 1N/1P"};
    f->RightClick(f->Sat(), 0, "Add Satellites from satellites.xml...");
    QCOMPARE(f->prompts.pickerRoom, 61);
    QCOMPARE(f->Sat().GetItemCount(), 5);
    QCOMPARE(f->RowTexts(f->Sat(), 1).mid(0, 7),
             (QStringList{"2", "C-band Hispasat", "300", "W", "5150", "5150", "0"}));
    QCOMPARE(f->RowTexts(f->Sat(), 2).mid(0, 7),
             (QStringList{"3", "Astra 1N/1P", "192", "E", "Universal", "9750", "10600"}));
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
    const QByteArray hispasat = saved.mid(58 + 12, 58 + 2 * 12);
    QCOMPARE(hispasat.left(15), QByteArray("C-band Hispasat"));
    QCOMPARE(std::uint8_t(hispasat[36]), 0);                        // LNB code of the C-band types
    QCOMPARE(hispasat.mid(32, 4), QByteArray::fromHex("141e0000")); // LO 5150 / 0
    QCOMPARE(hispasat.mid(45, 2), QByteArray::fromHex("0ce4"));     // 3600 - 300
    QCOMPARE(hispasat.mid(58, 12), Record(3700, 27500, 'H'));
}

void TestSatXmlWindow::addNeverMakesMoreThan64()
{
    f->Open(Satellites(63));
    f->Click(f->Sat(), 62, kSatNo);
    f->prompts.pickNames = QStringList{"19.2E Astra 1N/1P", "13.0E Hot Bird 13F/13G"};
    f->RightClick(f->Sat(), 62, "Add Satellites from satellites.xml...");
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
    QPushButton* add = picker.findChild<QPushButton*>();
    const auto shown = [&] {
        QStringList texts;
        for (int row = 0; row < picker.m_pList->count(); ++row) {
            if (!picker.m_pList->item(row)->isHidden())
                texts << picker.m_pList->item(row)->text().section('\t', 0, 0);
        }
        return texts;
    };
    QCOMPARE(shown(), (QStringList{"30.0W", "19.2E", "13.0E"}));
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
    QCOMPARE(picker.PickedEntries(), std::vector<int>{2});
}

QTEST_MAIN(TestSatXmlWindow)
#include "tst_satxmlwindow.moc"
