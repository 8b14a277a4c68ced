// The satellite list below the widgets: the satellite grid's model holds no
// rows of its own and follows every change of the list, whoever makes it;
// in the window, both grids show the list after every kind of change.

#include "cellgridmodel.h"
#include "dialogfixture.h"
#include "gridcolumns.h"
#include "meterlayout.h"
#include "meterlist.h"
#include "testfiles.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <functional>

using namespace GridColumns;
using namespace MeterLayout;

namespace
{

// Puts the satellite list through edits, insertions, removals, swaps and replacements, and checks
// that whatever is shown from it agrees afterwards. The first three tests work on a bare
// CMeterList, one of them with a CCellGridModel on it; the last drives the whole window through
// DialogFixture. Steps are functions stored in data rows, so one test body fills the list,
// compares, runs the step and compares again. The helpers build rows and lists whose contents tell
// where they belong.
TransponderListHandle ListOfSize(int count, int seed)
{
    auto list = std::make_shared<CTransponderList>();
    // The seed goes into each entry's first value and the index into its second: ListOfSize(3, 1)
    // gives 27501 with 10700 H, 10701 V and 10702 H. A count of 0 gives an empty list, not a null
    // handle.
    for (int i = 0; i < count; ++i)
        list->AddTail({std::uint16_t(27500 + seed), std::uint16_t(10700 + i), i % 2 ? 'V' : 'H'});
    return list;
}

std::vector<QString> RowsOfCells(int rows, const QString& prefix)
{
    std::vector<QString> cells;
    // Cells run row by row, kSatelliteColumnCount to a row, and each text carries its position:
    // prefix "sat", row 300, column 1 give "sat 300.1". Keep markers such as %1 out of the prefix,
    // since the later arg calls would fill them.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kSatelliteColumnCount; ++column)
            cells.push_back(QStringLiteral("%1 %2.%3").arg(prefix).arg(row).arg(column));
    }
    return cells;
}

// Rows, cells and lists of the view against the list's own.
void CompareWithList(const CCellGridModel& model, const CMeterList& list)
{
    // A failed QCOMPARE returns from this helper alone: the caller goes on, though the test counts
    // as failed. The count comes first so that the loop asks neither side for a row it lacks.
    QCOMPARE(model.rowCount(), list.SatelliteCount());
    for (int row = 0; row < list.SatelliteCount(); ++row) {
        for (int column = 0; column < kSatelliteColumnCount; ++column) {
            QCOMPARE(model.data(model.index(row, column), Qt::DisplayRole).toString(),
                     list.Text(row, column));
        }
        QCOMPARE(model.Data(row), list.ListHandle(row));
    }
}

using ListStep = std::function<void(CMeterList&, CCellGridModel&)>;

} // namespace

class TestMeterList : public QObject
{
    Q_OBJECT

private slots:
    void viewFollowsEveryChange_data();
    void viewFollowsEveryChange();
    void changesSayWhatChanged();
    void snapshotKeepsItsRows();
    void gridsShowTheListAfterEachChange_data();
    void gridsShowTheListAfterEachChange();

private:
    std::unique_ptr<DialogFixture> f;
};

void TestMeterList::viewFollowsEveryChange_data()
{
    // Each step is handed both the list and the view and uses the one its name mentions. Row
    // numbers must fit the 600 rows the test puts in.
    QTest::addColumn<ListStep>("step");
    // Each change once through the list itself and once through the view.
    QTest::newRow("text, list") << ListStep(
        [](CMeterList& list, CCellGridModel&) { list.SetText(300, kSatName, "edited"); });
    QTest::newRow("text, view") << ListStep(
        [](CMeterList&, CCellGridModel& model) { model.SetText(300, kSatName, "edited"); });
    QTest::newRow("new list, list")
        << ListStep([](CMeterList& list, CCellGridModel&) { list.SetList(7, ListOfSize(3, 1)); });
    QTest::newRow("new list, view")
        << ListStep([](CMeterList&, CCellGridModel& model) { model.SetData(7, ListOfSize(3, 1)); });
    QTest::newRow("insert, list") << ListStep(
        [](CMeterList& list, CCellGridModel&) { list.InsertRow(256, "new"); });
    QTest::newRow("insert, view") << ListStep(
        [](CMeterList&, CCellGridModel& model) { model.InsertRow(0, "new"); });
    QTest::newRow("remove, list") << ListStep(
        [](CMeterList& list, CCellGridModel&) { list.RemoveRow(list.SatelliteCount() - 1); });
    QTest::newRow("remove, view") << ListStep(
        [](CMeterList&, CCellGridModel& model) { model.RemoveRow(0); });
    QTest::newRow("swap, list") << ListStep(
        [](CMeterList& list, CCellGridModel&) { list.SwapRows(2, 500, kSatName); });
    QTest::newRow("swap, view") << ListStep(
        [](CMeterList&, CCellGridModel& model) { model.SwapRows(500, 2, kSatName); });
    // Three rows come with one list, so two of them arrive without a handle; list and view must
    // still agree on what they give for those.
    QTest::newRow("append, view") << ListStep([](CMeterList&, CCellGridModel& model) {
        model.AppendRows(RowsOfCells(3, "more"), {ListOfSize(1, 2)});
    });
    QTest::newRow("replace all, list") << ListStep([](CMeterList& list, CCellGridModel&) {
        list.RemoveAll();
        list.AppendRows(RowsOfCells(2, "other"), {});
    });
    QTest::newRow("replace all, view") << ListStep([](CMeterList&, CCellGridModel& model) {
        model.RemoveAll();
        model.AppendRows(RowsOfCells(2, "other"), {});
    });
}

void TestMeterList::viewFollowsEveryChange()
{
    QFETCH(ListStep, step);
    CMeterList list;
    CCellGridModel model;
    model.ShowList(list);
    for (int column = 0; column < kSatelliteColumnCount; ++column)
        model.AddColumn(column, QString::number(column));
    // Attached while there are no rows yet, so it also watches the big append. Rows that appear
    // without being announced fail the test here, even where the texts compared later are right.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    std::vector<TransponderListHandle> lists;
    // Lengths repeat 0, 1, 2, so every third list is empty, and the row number as seed keeps lists
    // of equal length apart: row 4 gets one entry starting with 27504.
    for (int row = 0; row < 600; ++row)
        lists.push_back(ListOfSize(row % 3, row));
    list.AppendRows(RowsOfCells(600, "sat"), std::move(lists));
    CompareWithList(model, list);

    // Taken after the filling, so that only the step can account for a new version. A step that
    // changes nothing would fail the last check.
    const quint64 version = model.Version();
    step(list, model);
    CompareWithList(model, list);
    QVERIFY(model.Version() != version);
}

void TestMeterList::changesSayWhatChanged()
{
    CMeterList list;
    QList<CMeterList::Change> announced;
    QList<CMeterList::Change> said;
    // The rows as each signal finds them: before the change, and after it.
    QList<int> countsAnnounced;
    QList<int> countsSaid;
    // Sender and receiver share a thread, so the slot runs inside the signal call and reads the
    // count of that very moment. A queued connection would read it too late.
    connect(&list, &CMeterList::aboutToChange, this, [&](const CMeterList::Change& change) {
        announced.append(change);
        countsAnnounced.append(list.SatelliteCount());
    });
    connect(&list, &CMeterList::changed, this, [&](const CMeterList::Change& change) {
        said.append(change);
        countsSaid.append(list.SatelliteCount());
    });
    list.AppendRows(RowsOfCells(3, "sat"), {});
    list.InsertRow(1, "new");
    list.SetText(2, kSatName, "edited");
    list.SetList(0, ListOfSize(2, 0));
    list.SwapRows(0, 3, kSatName);
    list.RemoveRow(3);
    list.RemoveAll();

    using Change = CMeterList::Change;
    // Kind, first row, last row and column, with -1 where no single column is concerned. Three
    // rows appended to an empty list are 0 to 2; the reset's last row lies below its first, so it
    // names no row.
    const QList<std::tuple<int, int, int, int>> expected{{Change::RowsInserted, 0, 2, -1},
                                                         {Change::RowsInserted, 1, 1, -1},
                                                         {Change::Texts, 2, 2, kSatName},
                                                         {Change::List, 0, 0, -1},
                                                         {Change::RowsSwapped, 0, 3, kSatName},
                                                         {Change::RowsRemoved, 3, 3, -1},
                                                         {Change::Reset, 0, -1, -1}};
    QCOMPARE(said.size(), expected.size());
    QCOMPARE(announced.size(), expected.size());
    for (qsizetype i = 0; i < said.size(); ++i) {
        const auto [kind, first, last, column] = expected[i];
        QCOMPARE(int(said[i].kind), kind);
        QCOMPARE(said[i].first, first);
        QCOMPARE(said[i].last, last);
        QCOMPARE(said[i].column, column);
        QCOMPARE(int(announced[i].kind), kind);
    }
    // The first signal must find the old rows and the second the new ones: the insertion is
    // announced at 3 rows and reported at 4, the removal at 4 and then 3.
    QCOMPARE(countsAnnounced, (QList<int>{0, 3, 4, 4, 4, 4, 3}));
    QCOMPARE(countsSaid, (QList<int>{3, 4, 4, 4, 4, 3, 0}));
}

void TestMeterList::snapshotKeepsItsRows()
{
    CMeterList list;
    list.AppendRows(RowsOfCells(600, "sat"), {ListOfSize(2, 0)});
    const CCellGridRows before = list.Snapshot();
    const TransponderListHandle firstList = list.ListHandle(0);
    list.SetText(300, kSatName, "edited");
    // Removing row 0 moves the edited row from 300 to 299 in the list, while the snapshot keeps it
    // at 300 with its old text.
    list.RemoveRow(0);
    QCOMPARE(before.RowCount(), 600);
    QCOMPARE(before.Text(300, kSatName), QString("sat 300.1"));
    QCOMPARE(before.Data(0), firstList);
    QCOMPARE(list.Text(299, kSatName), QString("edited"));
    // Rows the change did not reach are still shared, not copied.
    QVERIFY(list.Snapshot().SharesBlockWith(list.Snapshot(), 599));
}

namespace
{

using Step = std::function<void(DialogFixture&)>;

// Row 0 needs its two transponders, because the frequency case types into the second. Longitudes
// past 1800 count back from 3600, so 3592 is 8 W.
QByteArray ThreeSatellites()
{
    return Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Longitude(192),
                 {Record(10700, 22000, 'H'), Record(10800, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Custom").Lnb(kLnbCodeCustomised).Lo(9000, 10000),
                 {Record(11000, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Thor").Lo(9750, 10600).Longitude(3592),
                 {Record(12000, 28000, 'H')});
}

// Every cell of both grids against the window's list: the satellite grid
// shows the list's texts, the transponder grid the shown satellite's list,
// but for texts typed into its cells.
void CompareGridsWithList(DialogFixture& f)
{
    const CMeterList& list = f.dlg->m_meterList;
    CListWindow& window = *f.dlg;
    QCOMPARE(f.Sat().GetItemCount(), list.SatelliteCount());
    for (int row = 0; row < list.SatelliteCount(); ++row) {
        for (int column = 0; column < kSatelliteColumnCount; ++column)
            QCOMPARE(f.Sat().GetItemText(row, column), list.Text(row, column));
        QCOMPARE(window.SatelliteList(row), list.List(row));
    }
    const int shown = window.ShownSatellite();
    const CTransponderList* transponders = shown >= 0 ? list.List(shown) : nullptr;
    QCOMPARE(window.DisplayedList(), transponders);
    QCOMPARE(f.Tp().GetItemCount(), transponders ? transponders->GetCount() : 0);
    for (int row = 0; row < f.Tp().GetItemCount(); ++row) {
        for (int column = 0; column < kTransponderColumnCount; ++column) {
            // A null raw text means nothing was typed into the cell, so its text must come from
            // the list. The pointer can be null only when the row count compared above is 0, and
            // then this loop does not run.
            if (f.Tp().GetRawItemText(row, column).isNull())
                QCOMPARE(f.Tp().GetItemText(row, column),
                         window.TransponderText(*transponders, row, column));
        }
    }
}

} // namespace

void TestMeterList::gridsShowTheListAfterEachChange_data()
{
    QTest::addColumn<Step>("step");
    QTest::newRow("edit a name") << Step(
        [](DialogFixture& f) { f.TypeIntoCell(f.Sat(), 1, kSatName, "Renamed"); });
    QTest::newRow("edit a frequency past its bound") << Step([](DialogFixture& f) {
        f.Click(f.Sat(), 0, kSatName);
        f.TypeIntoCell(f.Tp(), 1, kTpFreq, "70000");
        // The cell keeps what was typed; the entry holds what the file can.
        QCOMPARE(f.Tp().GetItemText(1, kTpFreq), QString("70000"));
        // The entry's field has 16 bits: 70000 - 65536 = 4464.
        QCOMPARE(f.dlg->m_meterList.List(0)->GetAt(1).frequency, std::uint16_t(4464));
    });
    QTest::newRow("insert") << Step([](DialogFixture& f) {
        f.Click(f.Sat(), 1, kSatNo);
        f.dlg->OnInsert();
    });
    QTest::newRow("delete") << Step([](DialogFixture& f) {
        f.Click(f.Sat(), 0, kSatNo);
        f.dlg->OnDelete();
    });
    QTest::newRow("move") << Step([](DialogFixture& f) {
        f.Click(f.Sat(), 2, kSatNo);
        f.dlg->OnMoveUp();
    });
    QTest::newRow("paste") << Step([](DialogFixture& f) {
        f.Click(f.Sat(), 2, kSatNo);
        f.dlg->RowCommands().Copy();
        f.Click(f.Sat(), 0, kSatNo);
        f.dlg->RowCommands().Paste();
        QCOMPARE(f.Sat().GetItemCount(), 4);
    });
    QTest::newRow("undo") << Step([](DialogFixture& f) {
        f.Click(f.Sat(), 0, kSatNo);
        f.dlg->OnDelete();
        f.dlg->Undo().Undo();
        QCOMPARE(f.Sat().GetItemCount(), 3);
    });
    QTest::newRow("open") << Step([](DialogFixture& f) {
        f.Open(PlainBlock("Other", 4) + PlainBlock("Second", 1));
        QCOMPARE(f.dlg->m_meterList.SatelliteCount(), 2);
    });
}

void TestMeterList::gridsShowTheListAfterEachChange()
{
    QFETCH(Step, step);
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    QAbstractItemModelTester satellites(f->Sat().model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester transponders(f->Tp().model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    f->Open(ThreeSatellites());
    // Compared once before the step, so that a failure after it is the step's doing and not the
    // opening's.
    CompareGridsWithList(*f);
    step(*f);
    CompareGridsWithList(*f);
    // The window goes while both testers still watch its models, since they are locals and live to
    // the end of the function.
    f.reset();
}

QTEST_MAIN(TestMeterList)
#include "tst_meterlist.moc"
