#pragma once

#include "celleditlistctrl.h"
#include "filecomparison.h"
#include "headercells.h"
#include "jobsitecommands.h"
#include "listcheckcommand.h"
#include "listwindow.h"
#include "meterlist.h"
#include "resource.h"
#include "rowcommands.h"
#include "satellitecells.h"
#include "satxmlcommands/satxmlcommands.h"
#include "satxmldownload.h"
#include "transponderlist.h"
#include "undorecorder.h"
#include "unsavedwork.h"
#include "userprompts.h"

#include <QDialog>
#include <QIcon>

class MeterWriter;
class QLabel;
class QPushButton;

/**
 * The main window: the satellite grid, the transponder grid of the current
 * satellite, Open and Save. All data lives in the grids: every satellite
 * setting is a cell text, and every satellite row owns its transponder list.
 * What the window does beyond that, each capability is a member of its own.
 */
class CMeterDataDlg : public QDialog, public CGridOwner, public CListWindow
{
    Q_OBJECT

public:
    explicit CMeterDataDlg(QWidget* parent = nullptr);
    ~CMeterDataDlg() override;

    /** Replaces the modal prompts (not owned); null restores the real ones. */
    void SetUserPrompts(CUserPrompts* prompts);
    QWidget* GetDlgItem(int id) const;

    // Commands.
    void OnOpenFile();
    void OnSaveFile();
    /** Open and Save once a path has been chosen; Open says whether the grids were replaced. */
    bool OpenFile(const QString& path) override;
    void SaveFile(const QString& path);
    void OnInsert();
    void OnDelete() override;
    void OnMoveUp();
    void OnMoveDown();
    void OnSysCommand(int id);
    void done(int result) override;

    // What the window does beyond its own commands.
    CUndoRecorder& Undo() override { return m_undo; }
    CUnsavedWork& UnsavedWork() override { return m_unsavedWork; }
    /** Cut, copy and paste of rows, sorting and dropping repeated transponders. */
    CRowCommands& RowCommands() { return m_rowCommands; }
    CSatXmlCommands& SatXml() { return m_satXml; }
    CFileComparison& Comparison() { return m_comparison; }
    CJobSiteCommands& JobSiteCommands() { return m_jobSite; }
    CSatXmlDownload& Download() { return m_download; }
    CListCheck& ListCheck() { return m_listCheck; }

    SatelliteRecord BuildSatelliteRecord(int row) const override;
    int LnbTypeCodeFromName(int row) const;
    SatelliteCells RowCells(int row) const override;
    /** The list of a satellite row; null when there is no such row. */
    CTransponderList* SatelliteList(int row) const override;
    /** The satellite whose transponders are on display; -1 for none. */
    int ShownSatellite() const override { return m_nShownSat; }

    // The grid owner's side of the two grids.
    void OnGridClick(int gridId, int row) override;
    void OnGridRightClick(int gridId, int row) override;
    void OnGridFillChoices(int column, QStringList& choices) override;
    void OnGridEditEnding(int gridId) override;
    void OnGridCellEdited(int gridId, const GridEditRecord& record) override;
    CellColours OnGridCellColours(int gridId, int row, int column, bool focusedRow) override;

    CMeterList m_meterList; // the satellite rows, which the satellite grid shows
    CCellEditListCtrl m_satGrid{IDC_LIST_SAT, this};
    CCellEditListCtrl m_tpGrid{IDC_LIST_TP, this};
    QIcon m_hIcon;
    int m_nSatSel = -1;
    int m_nTpSel = -1;
    bool m_bSatFocus = true;

signals:
    /** The person asked for an empty window beside this one. */
    void NewWindowRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The capabilities' view of the window.
    QWidget& Window() override { return *this; }
    CUserPrompts& Prompts() override { return *m_pPrompts; }
    CCellEditListCtrl& SatelliteGrid() override { return m_satGrid; }
    CCellEditListCtrl& TransponderGrid() override { return m_tpGrid; }
    Cursor CurrentRows() const override { return {m_nSatSel, m_nTpSel, m_bSatFocus}; }
    void SetCurrentRows(const Cursor& cursor) override;
    QString TransponderText(const CTransponderList& list, int row, int column) const override
    {
        return TransponderCellText(list, row, column);
    }
    void RenumberSatellites(int from) override { RenumberRows(m_satGrid, from); }

    bool IsOwnWindow(const QWidget* window) const;
    bool OnInitDialog();
    void SetUpSatelliteGrid();
    void SetUpTransponderGrid();
    void MessageBox(const QString& text) override;
    void RefuseOpen(const QString& message);

    // Selection and the transponder display.
    void OnClickSatelliteGrid(int row) override;
    void OnClickTransponderGrid(int row);
    void FillTransponderGrid(int satRow);
    static QString TransponderCellText(const CTransponderList& list, int row, int column);
    void RefreshTransponderCell(int row, int column);
    void ShowTransponders(int satRow) override;
    CTransponderList* DisplayedList() const override;
    CTransponderList* EditableTransponderList() const override;
    void SetLnbTypeEditors(const QString& lnbType);
    void SetSwitchInputEditor(bool choosable);

    // Committing edits.
    void CommitSatelliteCell(const GridEditRecord& record);
    void CommitTransponderCell(const GridEditRecord& record);
    void CommitLnbType(int row, const QString& text);
    void CommitLoCell(int row, int column, const QString& text);
    void CommitSwitchType(int row, const QString& text);

    // Inserting and deleting.
    void OnRClickSatelliteGrid(int row);
    void OnRClickTransponderGrid(int row);
    void TrackContextMenu(bool insertEnabled, bool deleteEnabled, bool satelliteGrid);
    void InsertSatellite();
    void InsertTransponder();
    void DeleteSatellite();
    void DeleteTransponder();
    static void RenumberRows(CCellEditListCtrl& grid, int from);

    // Reordering.
    bool PreTranslateMessage(const QKeyEvent* event);
    bool IgnoredByMoveButton(const QObject* watched, const QKeyEvent* event) const;

    // Ending edits.
    void FinishOwnOpenEdit();
    bool WriteRows(MeterWriter& writer) const;
    void FinishOpenEdit() override;
    /** Ends an open edit before Open or Save; false when its commit had to refuse the text. */
    bool EndEditBeforeCommand();
    void MoveSatelliteUp();
    void MoveSatelliteDown();
    void MoveTransponderUp();
    void MoveTransponderDown();
    void SwapSatellites(int a, int b) override;
    void SwapTransponders(int a, int b);

    // Colouring.
    CellColours OnCustomDrawSatelliteGrid(int row, int column, bool focusedRow) const;
    CellColours OnCustomDrawTransponderGrid(bool focusedRow) const;

    CUserPrompts m_defaultPrompts;
    CUserPrompts* m_pPrompts = &m_defaultPrompts;
    // The satellite whose transponders the transponder grid shows; -1 for none.
    // Transponder commands act on this list only.
    int m_nShownSat = -1;

    bool m_bEnding = false; // closing: a last commit shows no messages
    quint64 m_nMessagesShown = 0;

    CUndoRecorder m_undo{*this};
    CUnsavedWork m_unsavedWork{*this, m_undo};
    CRowCommands m_rowCommands{*this};
    CSatXmlCommands m_satXml{*this};
    CFileComparison m_comparison{*this};
    CJobSiteCommands m_jobSite{*this};
    CSatXmlDownload m_download{*this};
    CListCheck m_listCheck{*this};

    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pMoveUp = nullptr;
    QPushButton* m_pMoveDown = nullptr;
    QLabel* m_pHint1 = nullptr;
    QLabel* m_pHint2 = nullptr;
};
