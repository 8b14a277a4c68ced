// The snapshot a copy of unsaved work is written from: after any change of
// the rows or the lists, it writes the bytes a walk over the grid would, and
// a snapshot taken before the change still writes what was there then.

#include "celleditlistctrl.h"
#include "gridcolumns.h"
#include "listsnapshot.h"
#include "meterwriter.h"
#include "satellitecells.h"

#include <QBuffer>
#include <QTest>

#include <optional>

using namespace GridColumns;

// Builds a grid of 600 rows, applies one of ten changes and compares two byte strings: what a
// ListSnapshot writes and what a cell-by-cell walk of the grid encodes. Each data row carries one
// ListChange as an int, which the test function casts back and hands to Apply. The walk is the
// reference, so it is taken before the change for the earlier snapshot and after it for the new
// one. Both passes of a data row use the same grid, so the second starts from what the first left.
class TestListSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void snapshotWritesWhatTheGridHolds_data();
    void snapshotWritesWhatTheGridHolds();
};

namespace
{

// More rows than the snapshot keeps lists for in one piece.
constexpr int kRows = 600;

// The InPlace values alter a list through the pointer its row already holds, while NewList gives
// the row another list object. A snapshot that looked only for a changed pointer would pass
// NewList and miss the in-place ones.
enum class ListChange {
    EditName,
    EntryChangedInPlace,
    EntryAddedInPlace,
    ListEmptiedInPlace,
    NewList,
    InsertFirst,
    DeleteFirst,
    DeleteLast,
    Swap,
    ReplaceAll,
};

// The seed goes into the first field of each entry, so lists of equal length from different rows
// still differ: row 4 gets 27504, row 7 gets 27507. With the seeds used here the sums fit 16 bits,
// so the casts lose nothing.
CTransponderList ListOfSize(int entries, int seed)
{
    CTransponderList list;
    for (int i = 0; i < entries; ++i)
        list.AddTail({std::uint16_t(27500 + seed), std::uint16_t(10700 + i), i % 2 ? 'V' : 'H'});
    return list;
}

// List lengths cycle through 0, 1 and 2, and Apply relies on that: row 400 has one entry to change
// (400 % 3 is 1), row 9 starts empty and row 11 has two entries to remove.
void Fill(CCellEditListCtrl& grid, int rows, const QString& prefix)
{
    std::vector<QString> cells;
    std::vector<CCellGridModel::ItemData> lists;
    for (int row = 0; row < rows; ++row) {
        SatelliteCells satellite = NewSatelliteCells(row);
        satellite[kSatName] = QStringLiteral("%1 %2").arg(prefix).arg(row);
        cells.insert(cells.end(), satellite.begin(), satellite.end());
        lists.push_back(std::make_shared<CTransponderList>(ListOfSize(row % 3, row)));
    }
    grid.AppendRows(std::move(cells), std::move(lists));
}

CTransponderList& ListAt(CCellEditListCtrl& grid, int row)
{
    return *grid.GetItemData(row);
}

void Apply(CCellEditListCtrl& grid, ListChange change)
{
    switch (change) {
    case ListChange::EditName:
        grid.SetItemText(300, kSatName, "edited");
        break;
    case ListChange::EntryChangedInPlace:
        ListAt(grid, 400).GetAt(0).frequency = 12345;
        break;
    case ListChange::EntryAddedInPlace:
        ListAt(grid, 9).AddTail({22000, 11000, 'H'});
        break;
    case ListChange::ListEmptiedInPlace:
        ListAt(grid, 11).RemoveAll();
        break;
    case ListChange::NewList:
        grid.SetItemData(20, std::make_shared<CTransponderList>(ListOfSize(5, 99)));
        break;
    case ListChange::InsertFirst:
        grid.InsertItem(0, "0");
        grid.SetItemData(0, std::make_shared<CTransponderList>(ListOfSize(1, 7)));
        break;
    case ListChange::DeleteFirst:
        grid.DeleteItem(0);
        break;
    case ListChange::DeleteLast:
        grid.DeleteItem(grid.GetItemCount() - 1);
        break;
    case ListChange::Swap:
        grid.SwapRows(2, 500, 1);
        break;
    case ListChange::ReplaceAll:
        // The second pass puts back the same 300 names, but in newly made list objects.
        grid.DeleteAllItems();
        Fill(grid, kRows / 2, "other");
        break;
    }
}

// An empty result stands for a failed write or finish, which then shows as a mismatch of sizes.
// Finish has to succeed before the buffer is read.
QByteArray Written(const ListSnapshot& snapshot)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MeterWriter writer(buffer);
    if (!snapshot.WriteTo(writer) || !writer.Finish())
        return {};
    return buffer.data();
}

// The bytes of the grid, cell by cell and list by list.
QByteArray Walked(const CCellEditListCtrl& grid)
{
    MeterEncoder encoder;
    for (int row = 0; row < grid.GetItemCount(); ++row) {
        SatelliteCells cells;
        for (int column = 0; column < kSatelliteColumnCount; ++column)
            cells[std::size_t(column)] = grid.GetItemText(row, column);
        // A row without a list counts as one with an empty list, so the snapshot must write the
        // same bytes for both.
        const CTransponderList* list = grid.GetItemData(row);
        encoder.AddSatellite(cells, list ? *list : CTransponderList());
    }
    return encoder.Bytes();
}

// The position is the length of the common start: "abcd" and "abxd" give 2. If one array is the
// start of the other, it is the shorter size.
QByteArray FirstDifference(const QByteArray& a, const QByteArray& b)
{
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    return QByteArray("sizes ") + QByteArray::number(a.size()) + " and " +
           QByteArray::number(b.size()) + ", first difference at byte " + QByteArray::number(at);
}

} // namespace

void TestListSnapshot::snapshotWritesWhatTheGridHolds_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("name edited") << int(ListChange::EditName);
    QTest::newRow("entry changed in place") << int(ListChange::EntryChangedInPlace);
    QTest::newRow("entry added in place") << int(ListChange::EntryAddedInPlace);
    QTest::newRow("list emptied in place") << int(ListChange::ListEmptiedInPlace);
    QTest::newRow("new list") << int(ListChange::NewList);
    QTest::newRow("insert first") << int(ListChange::InsertFirst);
    QTest::newRow("delete first") << int(ListChange::DeleteFirst);
    QTest::newRow("delete last") << int(ListChange::DeleteLast);
    QTest::newRow("swap") << int(ListChange::Swap);
    QTest::newRow("replace all") << int(ListChange::ReplaceAll);
}

void TestListSnapshot::snapshotWritesWhatTheGridHolds()
{
    QFETCH(int, change);
    CCellEditListCtrl grid(0);
    for (int column = 0; column < kSatelliteColumnCount; ++column)
        grid.InsertColumn(column, QString::number(column), 40);
    Fill(grid, kRows, "sat");

    // Once with the last snapshot still held while the grid changes, once
    // with it written and gone; each snapshot takes what the last one shares.
    for (const bool held : {true, false}) {
        std::optional<ListSnapshot> before = ListSnapshot::Of(grid);
        const QByteArray walkedBefore = Walked(grid);
        QVERIFY2(Written(*before) == walkedBefore,
                 FirstDifference(Written(*before), walkedBefore).constData());
        if (!held)
            before.reset();
        // On the second pass some changes alter nothing, such as emptying row 11 again, while
        // others go further: row 9 grows from one entry to two, and DeleteFirst takes the count
        // from 599 to 598.
        Apply(grid, ListChange(change));
        if (before) {
            QVERIFY2(
                Written(*before) == walkedBefore,
                ("the earlier snapshot changed: " + FirstDifference(Written(*before), walkedBefore))
                    .constData());
        }
        const ListSnapshot after = ListSnapshot::Of(grid);
        QCOMPARE(after.SatelliteCount(), grid.GetItemCount());
        QVERIFY2(Written(after) == Walked(grid),
                 FirstDifference(Written(after), Walked(grid)).constData());
    }
}

QTEST_MAIN(TestListSnapshot)
#include "tst_listsnapshot.moc"
