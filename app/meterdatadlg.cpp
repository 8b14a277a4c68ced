#include "meterdatadlg.h"

#include "appicon.h"
#include "cellcombobox.h"
#include "celledit.h"
#include "gridcolumns.h"
#include "keyboardcommands.h"
#include "recoverycopy.h"
#include "resource.h"
#include "screenfit.h"
#include "textfit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace GridColumns;

namespace
{

QRect DialogRect(int x, int y, int w, int h)
{
    constexpr int k = kPixelsPerDialogUnit;
    return QRect(x * k, y * k, w * k, h * k);
}

QString HeaderText(const Column& column)
{
    return QCoreApplication::translate("GridColumns", column.header);
}

constexpr int kDialogWidth = 598;
constexpr int kDialogHeight = 337;

} // namespace

CMeterDataDlg::CMeterDataDlg(QWidget* parent) : QDialog(parent), m_hIcon(CreateAppIcon())
{
    setWindowTitle(QStringLiteral("Talvex"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kDialogWidth * kPixelsPerDialogUnit, kDialogHeight * kPixelsPerDialogUnit);

    m_pOpen = new QPushButton(tr("Open"), this);
    m_pOpen->setGeometry(DialogRect(458, 313, 47, 19));
    m_pSave = new QPushButton(tr("Save"), this);
    m_pSave->setGeometry(DialogRect(530, 313, 47, 19));
    m_tpGrid.setGeometry(DialogRect(467, 4, 128, 304));
    m_satGrid.setGeometry(DialogRect(3, 4, 462, 304));
    m_pHint1 = new QLabel(tr("1. Right-click to insert or delete the satellite/TP"), this);
    m_pHint1->setGeometry(DialogRect(19, 313, 275, 8));
    // The Move buttons are never seen, yet Move Up must be able to hold the
    // focus after F5 or F6, which a hidden widget cannot: both are shown at
    // no size, and Tab passes them by.
    m_pMoveUp = new QPushButton(tr("Move Up"), this);
    m_pMoveUp->setGeometry(DialogRect(314, 313, 0, 0));
    m_pMoveUp->setFocusPolicy(Qt::NoFocus);
    m_pMoveDown = new QPushButton(tr("Move Down"), this);
    m_pMoveDown->setGeometry(DialogRect(386, 313, 0, 0));
    m_pMoveDown->setFocusPolicy(Qt::NoFocus);
    m_pHint2 = new QLabel(tr("2. Move up: F5, Move down:  F6"), this);
    m_pHint2->setGeometry(DialogRect(19, 324, 275, 8));
    // A translated hint may take the room up to the Open button.
    const int hintRoom = DialogRect(19, 0, 437, 0).width();
    TextFit::FitLabel(*m_pHint1, hintRoom);
    TextFit::FitLabel(*m_pHint2, hintRoom);
    TextFit::FitButton(*m_pOpen);
    TextFit::FitButton(*m_pSave);

    setTabOrder(m_pOpen, m_pSave);
    setTabOrder(m_pSave, &m_tpGrid);
    setTabOrder(&m_tpGrid, &m_satGrid);
    setTabOrder(&m_satGrid, m_pMoveUp);
    setTabOrder(m_pMoveUp, m_pMoveDown);

    connect(m_pOpen, &QPushButton::clicked, this, &CMeterDataDlg::OnOpenFile);
    connect(m_pSave, &QPushButton::clicked, this, &CMeterDataDlg::OnSaveFile);
    connect(m_pMoveUp, &QPushButton::clicked, this, &CMeterDataDlg::OnMoveUp);
    connect(m_pMoveDown, &QPushButton::clicked, this, &CMeterDataDlg::OnMoveDown);
    // The list check looks from the job site, and follows it.
    m_listCheck.SetSite(m_jobSite.Site());
    m_jobSite.OnSiteChanged(
        [this](const std::optional<JobSite>& site) { m_listCheck.SetSite(site); });

    OnInitDialog();
    // Keys for what needs the mouse otherwise, and a fit to small screens;
    // both are children of the window.
    const auto* keys = new CKeyboardCommands(*this);
    connect(keys, &CKeyboardCommands::OpenAsked, this, &CMeterDataDlg::OnOpenFile);
    connect(keys, &CKeyboardCommands::SaveAsked, this, &CMeterDataDlg::OnSaveFile);
    new CScreenFit(*this);
    // A satellites.xml dropped on the window adds satellites from it.
    setAcceptDrops(true);
    // Sees F5 and F6 for every widget of this window before they are handled.
    qApp->installEventFilter(this);
}

CMeterDataDlg::~CMeterDataDlg()
{
    qApp->removeEventFilter(this);
}

bool CMeterDataDlg::OnInitDialog()
{
    setWindowIcon(m_hIcon);
    m_satGrid.SetOwner(this);
    m_tpGrid.SetOwner(this);
    SetUpSatelliteGrid();
    SetUpTransponderGrid();
    m_pOpen->setFocus();
    return true;
}

void CMeterDataDlg::SetUpSatelliteGrid()
{
    m_satGrid.ShowList(m_meterList);
    for (int i = 0; i < kSatelliteColumnCount; ++i)
        m_satGrid.InsertColumn(i, HeaderText(kSatelliteColumns[std::size_t(i)]),
                               kSatelliteColumns[std::size_t(i)].width);
    m_satGrid.SetColumnReadOnly(kSatNo, true);
    for (int i = kSatKeptSetting; i <= kSatUnicablePosition; ++i)
        m_satGrid.SetColumnReadOnly(i, true);
    m_satGrid.SetColumnReadOnly(kSatPortSelector, true);

    const QString digits = QLatin1StringView(kDigits);
    m_satGrid.SetValidChars(digits, kSatLong);
    m_satGrid.SetColumnDropDown(kSatDir, true);
    m_satGrid.SetColumnDropDown(kSatLnbType, true);
    m_satGrid.SetValidChars(digits, kSatLoLow);
    m_satGrid.SetValidChars(digits, kSatLoHigh);

    m_satGrid.SetColumnDropDown(kSatTone, true);
    m_satGrid.SetColumnDropDown(kSatPower, true);
    m_satGrid.SetColumnDropDown(kSatSwitchType, true);
    m_satGrid.SetColumnReadOnly(kSatSwitchInput, true);
    m_satGrid.SetDropDownVScroll(true);
}

void CMeterDataDlg::SetUpTransponderGrid()
{
    // Pol fills what the other columns leave of the client width; the
    // viewport is laid out only when shown, so take it from the frame.
    const int clientWidth = m_tpGrid.width() - 2 * m_tpGrid.frameWidth();
    for (int i = 0; i < kTransponderColumnCount; ++i) {
        const Column& column = kTransponderColumns[std::size_t(i)];
        const int width = i == kTpPol ? clientWidth - kPolWidthReserve : column.width;
        m_tpGrid.InsertColumn(i, HeaderText(column), width);
    }
    m_tpGrid.SetColumnReadOnly(kTpNo, true);
    m_tpGrid.SetColumnDropDown(kTpPol, true);
    m_tpGrid.SetValidChars(QLatin1StringView(kDigits), -1);
    m_tpGrid.SetDropDownVScroll(true);
}

void CMeterDataDlg::SetUserPrompts(CUserPrompts* prompts)
{
    m_pPrompts = prompts ? prompts : &m_defaultPrompts;
}

QWidget* CMeterDataDlg::GetDlgItem(int id) const
{
    switch (id) {
    case IDC_OPEN:
        return m_pOpen;
    case IDC_SAVE:
        return m_pSave;
    case IDC_LIST_TP:
        return const_cast<CCellEditListCtrl*>(&m_tpGrid);
    case IDC_LIST_SAT:
        return const_cast<CCellEditListCtrl*>(&m_satGrid);
    case IDC_MOVE_UP:
        return m_pMoveUp;
    case IDC_MOVE_DOWN:
        return m_pMoveDown;
    default:
        return nullptr;
    }
}

void CMeterDataDlg::MessageBox(const QString& text)
{
    if (m_bEnding)
        return;
    ++m_nMessagesShown;
    m_pPrompts->MessageBox(this, text);
}

void CMeterDataDlg::FinishOwnOpenEdit()
{
    // The editors are shared by every window of the program: only an edit
    // in this window's grids ends here.
    CCellEdit* edit = CCellEdit::Existing();
    if (edit && edit->IsEditing() && isAncestorOf(edit))
        edit->FinishEdit();
    CCellComboBox* dropDown = CCellComboBox::Existing();
    if (dropDown && dropDown->IsEditing() && isAncestorOf(dropDown))
        dropDown->FinishEdit();
}

void CMeterDataDlg::done(int result)
{
    // Closing asks nothing and writes nothing to the user's file. An edit
    // still open ends as if the focus had left it, without its messages,
    // and what is unsaved goes to the copy before the window goes.
    m_bEnding = true;
    FinishOwnOpenEdit();
    m_bEnding = false;
    m_unsavedWork.WritePending();
    m_comparison.Stop();
    QDialog::done(result);
    m_unsavedWork.WaitForDisk();
}

void CMeterDataDlg::SetCurrentRows(const Cursor& cursor)
{
    m_nSatSel = cursor.satSel;
    m_nTpSel = cursor.tpSel;
    m_bSatFocus = cursor.satFocus;
}

void CMeterDataDlg::OnSysCommand(int id)
{
    if ((id & kSysCommandMask) == IDM_ABOUTBOX)
        m_pPrompts->RunAboutBox(this);
}

void CMeterDataDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // No system menu here: the About item lives on the window's own background.
    QMenu menu(this);
    QAction* about = menu.addAction(tr("&About Talvex..."));
    menu.addSeparator();
    QAction* reopen = menu.addAction(tr("&Reopen Unsaved List"));
    reopen->setEnabled(!CRecoveryCopy::Unheld().empty());
    menu.addSeparator();
    QAction* newWindow = menu.addAction(tr("&New Window"));
    QAction* compare = menu.addAction(tr("Co&mpare with File..."));
    compare->setEnabled(!m_comparison.Running());
    QAction* download = menu.addAction(tr("&Download Current Transponder Data..."));
    QAction* check = menu.addAction(tr("Chec&k List..."));
    check->setShortcut(QKeySequence(Qt::Key_F7));
    menu.addSeparator();
    QAction* site = menu.addAction(tr("Job &Site..."));
    QAction* angles = menu.addAction(tr("Look An&gles..."));
    QAction* print = menu.addAction(tr("&Print Job Sheet..."));
    QAction* exportSheet = menu.addAction(tr("E&xport Job Sheet..."));
    QAction* chosen = m_pPrompts->TrackPopupMenu(menu, event->globalPos());
    if (chosen == about)
        OnSysCommand(IDM_ABOUTBOX);
    else if (chosen == reopen && reopen->isEnabled())
        m_unsavedWork.Reopen();
    else if (chosen == newWindow)
        emit NewWindowRequested();
    else if (chosen == compare && compare->isEnabled())
        m_comparison.CompareWithFile();
    else if (chosen == download)
        m_download.Open();
    else if (chosen == site)
        m_jobSite.EditSite();
    else if (chosen == angles)
        m_jobSite.ShowLookAngles();
    else if (chosen == print)
        m_jobSite.PrintSheet();
    else if (chosen == exportSheet)
        m_jobSite.ExportSheet();
    else if (chosen == check)
        m_listCheck.Open();
}

void CMeterDataDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter on a grid closes the window, as on a dialog without a default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    if (enter && (focus == &m_satGrid || focus == &m_tpGrid)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CMeterDataDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        IsOwnWindow(static_cast<QWidget*>(watched)->window())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return PreTranslateMessage(key) || m_undo.HandleKey(key) || m_listCheck.HandleKey(key) ||
               m_rowCommands.HandleKey(watched, key) || IgnoredByMoveButton(watched, key);
    }
    return QDialog::eventFilter(watched, event);
}

void CMeterDataDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!CSatXmlCommands::DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMeterDataDlg::dropEvent(QDropEvent* event)
{
    // A satellites.xml dropped on the window adds satellites from it.
    const QString path = CSatXmlCommands::DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    m_satXml.AddFromFile(path);
}

bool CMeterDataDlg::IsOwnWindow(const QWidget* window) const
{
    // The dropped list of a cell's drop-down is a window of its own.
    const CCellComboBox* dropDown = CCellComboBox::Existing();
    return window == this ||
           (dropDown && dropDown->window() == this && dropDown->view()->window() == window);
}

void CMeterDataDlg::OnGridClick(int gridId, int row)
{
    if (gridId == IDC_LIST_SAT)
        OnClickSatelliteGrid(row);
    else
        OnClickTransponderGrid(row);
}

void CMeterDataDlg::OnGridRightClick(int gridId, int row)
{
    if (gridId == IDC_LIST_SAT)
        OnRClickSatelliteGrid(row);
    else
        OnRClickTransponderGrid(row);
}

void CMeterDataDlg::OnGridEditEnding(int)
{
    // The stored text and everything its commit changes make one step.
    m_undo.BeginStep();
}

void CMeterDataDlg::OnGridCellEdited(int gridId, const GridEditRecord& record)
{
    if (gridId == IDC_LIST_TP)
        CommitTransponderCell(record);
    else
        CommitSatelliteCell(record);
    m_undo.EndStep();
}

CellColours CMeterDataDlg::OnGridCellColours(int gridId, int row, int column, bool focusedRow)
{
    if (gridId == IDC_LIST_SAT)
        return OnCustomDrawSatelliteGrid(row, column, focusedRow);
    return OnCustomDrawTransponderGrid(focusedRow);
}

CTransponderList* CMeterDataDlg::SatelliteList(int row) const
{
    return m_satGrid.GetItemData(row);
}

SatelliteCells CMeterDataDlg::RowCells(int row) const
{
    SatelliteCells cells;
    for (int column = 0; column < kSatelliteColumnCount; ++column)
        cells[std::size_t(column)] = m_satGrid.GetItemText(row, column);
    return cells;
}
