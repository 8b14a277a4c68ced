/*
 * Drives a real CMeterDataDlg with simulated clicks and keys, while FakePrompts answers the modal
 * prompts and records what was asked. Helpers that lead to a prompt store its answer before they
 * click, because the window asks for it while it handles the click. Cell helpers click first and
 * then look for the editor that the click opened. An expectation that fails inside a helper ends
 * the whole test program through qFatal.
 */
#include "dialogfixture.h"

#include "testfiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

QAction* FakePrompts::TrackPopupMenu(QMenu& menu, const QPoint&)
{
    menuItems.clear();
    menuTexts.clear();
    QAction* chosen = nullptr;
    for (QAction* action : menu.actions()) {
        // Keyed by text, so separators and items with equal texts share one entry here; menuTexts
        // keeps each of them.
        menuItems.insert(action->text(), action->isEnabled());
        menuTexts.append(action->text());
        // Without the check for an empty pick, a separator, whose text is empty, would count as
        // chosen.
        if (!menuPick.isEmpty() && action->text() == menuPick)
            chosen = action;
    }
    return chosen;
}

void FakePrompts::PrintJobSheet(QWidget*, const std::function<void(QPagedPaintDevice&)>& paint)
{
    // A printer with the printer's own paper and margins, writing a PDF to read back.
    printed.clear();
    // Declared before the writer, so it is destroyed after it and the writer's device outlives it.
    QBuffer buffer(&printed);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter printer(&buffer);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    paint(printer);
}

namespace
{
class FakeProgress : public CProgressReport
{
public:
    explicit FakeProgress(FakePrompts& prompts) : m_prompts(prompts) {}
    bool Update(qint64, qint64) override
    {
        // Compares first, then counts: with cancelAtUpdate at 2, two updates return true and the
        // third returns false. The count lives in FakePrompts and runs on from one task to the
        // next.
        return m_prompts.progressUpdates++ != m_prompts.cancelAtUpdate;
    }

private:
    FakePrompts& m_prompts;
};
} // namespace

std::unique_ptr<CProgressReport> FakePrompts::BeginProgress(QWidget*, const QString& label)
{
    progressLabels.append(label);
    return std::make_unique<FakeProgress>(*this);
}

std::vector<int> FakePrompts::PickSatellites(QWidget*, const SatXmlFile& file, int room)
{
    // The room is only recorded; more entries than fit can be returned.
    pickerRoom = room;
    std::vector<int> picked;
    for (std::size_t i = 0; i < file.satellites.size(); ++i) {
        if (pickNames.contains(file.satellites[i].name))
            picked.push_back(int(i));
    }
    return picked;
}

FileDialogSeen SeeFileDialog(const std::function<void()>& open)
{
    FileDialogSeen seen;
    QTimer poll;
    // A modal dialog keeps open() from returning, so the timer reads it from the dialog's own
    // event loop. Rejecting it lets open() go on. If no file dialog becomes active before open()
    // returns, the result stays empty.
    QObject::connect(&poll, &QTimer::timeout, [&seen, &poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        seen = {dialog->windowTitle(), dialog->labelText(QFileDialog::Accept)};
        dialog->reject();
    });
    poll.start(10);
    open();
    return seen;
}

DialogFixture::DialogFixture()
{
    // Copies of unsaved work go to this fixture's folder, never the user's.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    dlg = std::make_unique<CMeterDataDlg>();
    dlg->SetUserPrompts(&prompts);
}

DialogFixture::~DialogFixture()
{
    // Members are destroyed in reverse order of declaration, which would remove m_dir and prompts
    // before the window. Resetting it here lets the window close while both still exist.
    dlg.reset();
}

bool DialogFixture::Show()
{
    dlg->show();
    dlg->activateWindow();
    return QTest::qWaitForWindowActive(dlg.get());
}

void DialogFixture::Open(const QByteArray& bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("open%1.SAT").arg(++m_fileCount));
    if (!WriteFile(path, bytes))
        qFatal("cannot write the test file");
    OpenPath(path);
}

void DialogFixture::OpenPath(const QString& path)
{
    prompts.openPath = path;
    QTest::mouseClick(dlg->GetDlgItem(IDC_OPEN), Qt::LeftButton);
}

QByteArray DialogFixture::Save()
{
    // The counter is shared with Open, so an Open and then a Save use open1.SAT and save2.SAT.
    // With a new name each time, a save that writes nothing cannot return an earlier file's bytes.
    const QString path = m_dir.filePath(QStringLiteral("save%1.SAT").arg(++m_fileCount));
    prompts.savePath = path;
    QTest::mouseClick(dlg->GetDlgItem(IDC_SAVE), Qt::LeftButton);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<not saved>");
    return file.readAll();
}

QPoint DialogFixture::CellCenter(CCellEditListCtrl& grid, int row, int column)
{
    return grid.visualRect(grid.model()->index(row, column)).center();
}

void DialogFixture::Click(CCellEditListCtrl& grid, int row, int column, Qt::KeyboardModifiers mods)
{
    // A cell scrolled out of view has its rectangle outside the viewport, where the click would
    // miss it.
    grid.scrollTo(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, mods, CellCenter(grid, row, column));
}

void DialogFixture::RightClick(CCellEditListCtrl& grid, int row, const QString& pick)
{
    prompts.menuPick = pick;
    QPoint point;
    if (row >= 0) {
        grid.scrollTo(grid.model()->index(row, 1));
        point = CellCenter(grid, row, 1);
    } else {
        // Works only while the rows leave the bottom of the viewport free.
        point = QPoint(20, grid.viewport()->height() - 3); // below the last row
    }
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, point);
    // Keeps a later menu from being answered with this pick.
    prompts.menuPick.clear();
}

CCellEdit* DialogFixture::OpenEdit() const
{
    CCellEdit* edit = CCellEdit::Existing();
    // An editor may exist without editing, and that counts as none open.
    return edit && edit->IsEditing() ? edit : nullptr;
}

CCellComboBox* DialogFixture::OpenDropDown() const
{
    CCellComboBox* dropDown = CCellComboBox::Existing();
    return dropDown && dropDown->IsEditing() ? dropDown : nullptr;
}

void DialogFixture::TypeIntoCell(CCellEditListCtrl& grid, int row, int column, const QString& text,
                                 Qt::Key end)
{
    Click(grid, row, column);
    CCellEdit* edit = OpenEdit();
    if (!edit)
        qFatal("no edit box opened in column %d", column);
    // Typing an empty text would send no keys and leave the old text in place.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete); // the whole text is selected
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, end);
}

void DialogFixture::ChooseInCell(CCellEditListCtrl& grid, int row, int column,
                                 const QString& choice)
{
    Click(grid, row, column);
    CCellComboBox* dropDown = OpenDropDown();
    if (!dropDown)
        qFatal("no drop-down opened in column %d", column);
    const int index = dropDown->findText(choice, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("no choice '%s'", qPrintable(choice));
    // This only selects the entry; the Return key commits it.
    dropDown->setCurrentIndex(index);
    QTest::keyClick(dropDown, Qt::Key_Return);
}

QStringList DialogFixture::RowTexts(CCellEditListCtrl& grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        texts.append(grid.GetItemText(row, column));
    return texts;
}
