// The grid's row model: every change inside its begin/end pair, item data
// moving with its row, and texts from a source until a cell is set.

#include "cellgridmodel.h"

#include <QAbstractItemModelTester>
#include <QTest>

class TestCellGridModel : public QObject
{
    Q_OBJECT

private slots:
    void rowChangesKeepTheModelConsistent();
    void setTextsWinOverTheSource();
};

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

    auto first = std::make_shared<int>(1);
    model.AppendRows({"1", "A", "2", "B", "3", "C"}, {first, nullptr, std::make_shared<int>(3)});
    model.InsertRow(1, "new");
    model.SetText(1, 1, "N");
    QCOMPARE(Column(model, 1), (QStringList{"A", "N", "B", "C"}));

    model.SwapRows(0, 3, 1); // the number stays, the rest and the item data move
    QCOMPARE(Column(model, 0), (QStringList{"1", "new", "2", "3"}));
    QCOMPARE(Column(model, 1), (QStringList{"C", "N", "B", "A"}));
    QCOMPARE(model.Data(3), CCellGridModel::ItemData(first));

    std::weak_ptr<int> watched = first;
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

QTEST_GUILESS_MAIN(TestCellGridModel)
#include "tst_cellgridmodel.moc"
