// The grid's row model: every change inside its begin/end pair, item data
// moving with its row, texts from a source until a cell is set, and copies
// of the rows that keep them as they were while the model changes.

#include "cellgridmodel.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <optional>

class TestCellGridModel : public QObject
{
    Q_OBJECT

private slots:
    void rowChangesKeepTheModelConsistent();
    void setTextsWinOverTheSource();
    void copiesKeepTheirRowsWhileTheModelChanges_data();
    void copiesKeepTheirRowsWhileTheModelChanges();
};

// Item data that says which value it was made with: a list of one entry,
// its frequency the value plus kItemBase, so small negative values fit.
constexpr int kItemBase = 100;

static CCellGridModel::ItemData Item(int value)
{
    auto list = std::make_shared<CTransponderList>();
    list->AddTail({0, std::uint16_t(value + kItemBase), 'H'});
    return list;
}

static QStringList Column(const CCellGridModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.Text(row, column));
    return texts;
}

void TestCellGridModel::rowChangesKeepTheModelConsistent()
{
    CCellGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.AddColumn(0, "No");
    model.AddColumn(1, "Name");

    auto first = Item(1);
    model.AppendRows({"1", "A", "2", "B", "3", "C"}, {first, nullptr, Item(3)});
    model.InsertRow(1, "new");
    model.SetText(1, 1, "N");
    QCOMPARE(Column(model, 1), (QStringList{"A", "N", "B", "C"}));

    model.SwapRows(0, 3, 1); // the number stays, the rest and the item data move
    QCOMPARE(Column(model, 0), (QStringList{"1", "new", "2", "3"}));
    QCOMPARE(Column(model, 1), (QStringList{"C", "N", "B", "A"}));
    QCOMPARE(model.Data(3), CCellGridModel::ItemData(first));

    std::weak_ptr<CTransponderList> watched = first;
    first.reset();
    model.RemoveRow(3); // its item data goes with it
    QVERIFY(watched.expired());
    model.RemoveAll();
    QCOMPARE(model.rowCount(), 0);
}

void TestCellGridModel::setTextsWinOverTheSource()
{
    CCellGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.AddColumn(0, "No");
    model.AddColumn(1, "Freq");
    model.SetRowsFromSource(3,
                            [](int row, int column) { return QString::number(row * 10 + column); });
    QCOMPARE(Column(model, 1), (QStringList{"1", "11", "21"}));
    model.SetText(1, 1, "typed");
    model.SetText(2, 1, QString()); // an empty text stays empty
    QCOMPARE(Column(model, 1), (QStringList{"1", "typed", ""}));
    QCOMPARE(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QString());
    model.RemoveAll();
    model.AppendRows({"1", "x"}, {});
    QCOMPARE(model.Text(0, 1), QString("x")); // the source went with the rows
}

namespace
{

// More rows than one block holds, so changes move rows between blocks.
constexpr int kManyRows = 600;

enum class RowChange {
    Edit,
    GiveBackToSource,
    NewItemData,
    InsertFirst,
    InsertAtBlockStart,
    Append,
    RemoveFirst,
    RemoveLast,
    SwapAcrossBlocks,
    ReplaceAll,
    ReplaceFromSource,
};

void Apply(CCellGridModel& model, RowChange change)
{
    switch (change) {
    case RowChange::Edit:
        model.SetText(300, 1, "edited");
        break;
    case RowChange::GiveBackToSource:
        model.SetRawText(5, 1, QString());
        break;
    case RowChange::NewItemData:
        model.SetData(kManyRows - 1, Item(-1));
        break;
    case RowChange::InsertFirst:
        model.InsertRow(0, "first");
        break;
    case RowChange::InsertAtBlockStart:
        model.InsertRow(256, "at 256");
        break;
    case RowChange::Append:
        model.AppendRows({"x", "y", "z", "w"}, {Item(-2)});
        break;
    case RowChange::RemoveFirst:
        model.RemoveRow(0);
        break;
    case RowChange::RemoveLast:
        model.RemoveRow(model.rowCount() - 1);
        break;
    case RowChange::SwapAcrossBlocks:
        model.SwapRows(3, 500, 1);
        break;
    case RowChange::ReplaceAll:
        model.RemoveAll();
        model.AppendRows({"a", "b"}, {Item(-3)});
        break;
    case RowChange::ReplaceFromSource:
        // Its blocks start out shared with each other.
        model.SetRowsFromSource(
            kManyRows + 1, [](int row, int column) { return QString::number(row * 2 + column); });
        model.SwapRows(3, 300, 0);
        model.SetText(3, 1, "own");
        model.SetData(300, Item(-4));
        break;
    }
}

QString ItemValue(const CCellGridModel::ItemData& data)
{
    return data ? QString::number(data->GetAt(0).frequency - kItemBase) : QStringLiteral("-");
}

// Every text and item data, row by row, as the model or a copy shows them.
template <class Rows> QStringList Walk(const Rows& rows, int rowCount, int columnCount)
{
    QStringList all;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column)
            all.append(rows.Text(row, column));
        all.append(ItemValue(rows.Data(row)));
    }
    return all;
}

QStringList Walk(const CCellGridModel& model)
{
    return Walk(model, model.rowCount(), model.columnCount());
}

QStringList Walk(const CCellGridRows& rows)
{
    return Walk(rows, rows.RowCount(), rows.ColumnCount());
}

} // namespace

void TestCellGridModel::copiesKeepTheirRowsWhileTheModelChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("edit") << int(RowChange::Edit);
    QTest::newRow("text given back to the source") << int(RowChange::GiveBackToSource);
    QTest::newRow("new item data") << int(RowChange::NewItemData);
    QTest::newRow("insert first") << int(RowChange::InsertFirst);
    QTest::newRow("insert at a block's start") << int(RowChange::InsertAtBlockStart);
    QTest::newRow("append") << int(RowChange::Append);
    QTest::newRow("remove first") << int(RowChange::RemoveFirst);
    QTest::newRow("remove last") << int(RowChange::RemoveLast);
    QTest::newRow("swap across blocks") << int(RowChange::SwapAcrossBlocks);
    QTest::newRow("replace all") << int(RowChange::ReplaceAll);
    QTest::newRow("replace from a source") << int(RowChange::ReplaceFromSource);
}

void TestCellGridModel::copiesKeepTheirRowsWhileTheModelChanges()
{
    QFETCH(int, change);
    CCellGridModel model;
    model.AddColumn(0, "No");
    model.AddColumn(1, "Name");
    // Half the rows take their names from a source, half have their own.
    model.SetRowsFromSource(kManyRows,
                            [](int row, int) { return QStringLiteral("src %1").arg(row); });
    for (int row = 0; row < kManyRows; ++row) {
        model.SetText(row, 0, QString::number(row + 1));
        if (row % 2 == 0)
            model.SetText(row, 1, QStringLiteral("own %1").arg(row));
        model.SetData(row, Item(row));
    }

    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Once with a copy held while the model changes, once with none.
    for (const bool copyHeld : {true, false}) {
        std::optional<CCellGridRows> before;
        QStringList walkedBefore;
        if (copyHeld) {
            before = model.Rows();
            walkedBefore = Walk(model);
            QCOMPARE(Walk(*before), walkedBefore);
        }
        Apply(model, RowChange(change));
        if (before)
            QCOMPARE(Walk(*before), walkedBefore); // the copy kept its rows
        QCOMPARE(Walk(model.Rows()), Walk(model));
    }
}

QTEST_GUILESS_MAIN(TestCellGridModel)
#include "tst_cellgridmodel.moc"
