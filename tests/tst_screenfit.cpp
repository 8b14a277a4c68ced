// The window on a screen smaller than itself: 1366 x 768 at 125 %, whose
// available area is 1093 x 614 logical pixels. The window fits the screen,
// its page scrolls, and every control can still be reached.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace GridColumns;

namespace
{

// Whether the whole of a control shows in the window.
bool Shown(QWidget* control)
{
    QWidget* window = control->window();
    const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    QScrollArea* area = window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    const QRect viewport(area->viewport()->mapTo(window, QPoint(0, 0)), area->viewport()->size());
    return viewport.contains(inWindow);
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFitsTheAvailableArea();
    void pageOpensAtItsTopLeftAndStaysOnReactivation();
    void tabScrollsEachControlIntoView();
    void scrollBarsReachOpenAndSave();
    void keysReachCellsOffTheVisiblePart();

private:
    std::unique_ptr<DialogFixture> f;
};

void TestScreenFit::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->Open(Block(HeaderBuilder().Name("Astra"), {Record(10700, 22000, 'H')}) +
            Block(HeaderBuilder().Name("Hot Bird")));
}

void TestScreenFit::cleanup()
{
    f.reset();
}

void TestScreenFit::windowFitsTheAvailableArea()
{
    const QRect available = f->dlg->screen()->availableGeometry();
    QCOMPARE(available.size(), QSize(1093, 614));
    QTRY_VERIFY(available.contains(f->dlg->frameGeometry()));
    QCOMPARE(f->dlg->minimumSize(), f->dlg->maximumSize()); // still not resizable
    // Nothing was made smaller: the controls keep their places on the page.
    QCOMPARE(f->Sat().size(), QSize(924, 608));
    QCOMPARE(f->dlg->GetDlgItem(IDC_SAVE)->geometry(), QRect(1060, 626, 94, 38));
}

void TestScreenFit::pageOpensAtItsTopLeftAndStaysOnReactivation()
{
    // A window as the program starts one: the focus on Open, which lies out of sight.
    DialogFixture fresh;
    QVERIFY(fresh.Show());
    QWidget* open = fresh.dlg->GetDlgItem(IDC_OPEN);
    QCOMPARE(QApplication::focusWidget(), open);
    QScrollArea* area = fresh.dlg->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QCOMPARE(area->horizontalScrollBar()->value(), 0);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    QVERIFY(Shown(fresh.Sat().horizontalHeader()));

    // Another window and back: the focus comes back to Open, but has not moved.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    fresh.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fresh.dlg.get()));
    QCOMPARE(QApplication::focusWidget(), open);
    QCOMPARE(area->verticalScrollBar()->value(), 0);

    // A move of the focus is followed.
    QTest::keyClick(open, Qt::Key_Tab);
    QVERIFY(Shown(fresh.dlg->GetDlgItem(IDC_SAVE)));
}

void TestScreenFit::tabScrollsEachControlIntoView()
{
    QWidget* open = f->dlg->GetDlgItem(IDC_OPEN);
    QWidget* save = f->dlg->GetDlgItem(IDC_SAVE);
    QScrollArea* area = f->dlg->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    f->Click(f->Sat(), 0, kSatNo);
    QVERIFY(!Shown(open));
    QTest::keyClick(&f->Sat(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), open);
    QVERIFY(Shown(open));
    QTest::keyClick(open, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), save);
    QVERIFY(Shown(save));
}

void TestScreenFit::scrollBarsReachOpenAndSave()
{
    QScrollArea* area = f->dlg->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QWidget* open = f->dlg->GetDlgItem(IDC_OPEN);
    QWidget* save = f->dlg->GetDlgItem(IDC_SAVE);
    QVERIFY(Shown(open));
    QVERIFY(Shown(save));
    f->prompts.savePath = f->FilePath("reached.SAT");
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(QFile::exists(f->prompts.savePath));
}

void TestScreenFit::keysReachCellsOffTheVisiblePart()
{
    // The transponder grid's SR column lies past the window's right edge.
    f->Click(f->Tp(), 0, kTpNo);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&f->Tp(), Qt::Key_Right);
    QCOMPARE(f->Tp().currentIndex().column(), int(kTpSr));
    QScrollArea* area = f->dlg->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    const QRect cell = f->Tp().visualRect(f->Tp().currentIndex());
    const QRect shown(
        area->viewport()->mapFromGlobal(f->Tp().viewport()->mapToGlobal(cell.topLeft())),
        cell.size());
    QVERIFY2(area->viewport()->rect().contains(shown), "the focused cell is out of sight");
    // The arrows at the grid's last row move nothing else: the page stays.
    const int scrolled = area->verticalScrollBar()->value();
    QTest::keyClick(&f->Tp(), Qt::Key_Down);
    QCOMPARE(area->verticalScrollBar()->value(), scrolled);
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
