#pragma once

#include "celleditlistctrl.h"
#include "headercells.h"
#include "resource.h"
#include "rowcommands.h"
#include "satellitecells.h"
#include "satellitesxml.h"
#include "transponderlist.h"
#include "undohistory.h"
#include "unsavedworkkeeper.h"
#include "userprompts.h"

#include <QDialog>
#include <QIcon>

class CMeterDataDlg;
class MeterWriter;

/** Makes everything done while it lives one step of the undo history. */
class CStepScope
{
public:
    explicit CStepScope(CMeterDataDlg& dlg);
    ~CStepScope();
    CStepScope(const CStepScope&) = delete;
    CStepScope& operator=(const CStepScope&) = delete;

private:
    CMeterDataDlg& m_dlg;
};

class QLabel;
class QPushButton;

/**
 * The main window: the satellite grid, the transponder grid of the current
 * satellite, Open and Save. All data lives in the grids: every satellite
 * setting is a cell text, and every satellite row owns its transponder list.
 */
class CMeterDataDlg : public QDialog, public CGridOwner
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
    bool OpenFile(const QString& path);
    void SaveFile(const QString& path);
    void OnInsert();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    void OnSysCommand(int id);
    /** Replaces the current satellite's transponders with what a satellites.xml offers it. */
    void OnUpdateFromSatellitesXml();
    /** Adds satellites picked from a satellites.xml after the current one. */
    void OnAddFromSatellitesXml(const QString& path = {});
    /** Cut, copy and paste of rows, sorting and dropping repeated transponders. */
    CRowCommands& RowCommands() { return m_rowCommands; }
    /** Writes the list as a satellites.xml, tuned like the one last imported. */
    void OnExportToSatellitesXml();
    void OnUndo();
    void OnRedo();
    bool CanUndo() const { return m_history.CanUndo(); }
    /** The satellite whose transponders are on display; -1 for none. */
    int ShownSatellite() const { return m_nShownSat; }
    bool CanRedo() const { return m_history.CanRedo(); }
    /** Opens the copy of the list with unsaved changes, as Open would. */
    void OnReopenUnsaved();
    /** Shows what differs between a file the person picks and the list on screen. */
    void OnCompareWithFile();
    bool HasUnsavedChanges() const;
    /** Writes the copy of unsaved changes now rather than when its timer runs out, and waits for
     * it. */
    void WriteRecoveryCopy();
    void done(int result) override;

    SatelliteRecord BuildSatelliteRecord(int row) const;
    int LnbTypeCodeFromName(int row) const;
    SatelliteCells RowCells(int row) const;
    /** The list of a satellite row; null when there is no such row. */
    CTransponderList* SatelliteList(int row) const;

    // The grid owner's side of the two grids.
    void OnGridClick(int gridId, int row) override;
    void OnGridRightClick(int gridId, int row) override;
    void OnGridFillChoices(int column, QStringList& choices) override;
    void OnGridEditEnding(int gridId) override;
    void OnGridCellEdited(int gridId, const GridEditRecord& record) override;
    CellColours OnGridCellColours(int gridId, int row, int column, bool focusedRow) override;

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
    bool IsOwnWindow(const QWidget* window) const;
    bool OnInitDialog();
    void SetUpSatelliteGrid();
    void SetUpTransponderGrid();
    void MessageBox(const QString& text);
    void RefuseOpen(const QString& message);
    static QString CouldNotOpenMessage(const QString& path);
    bool LoadSatellitesXmlOrSay(const QString& path, SatXmlFile& file);

    // Selection and the transponder display.
    void OnClickSatelliteGrid(int row);
    void OnClickTransponderGrid(int row);
    void FillTransponderGrid(int satRow);
    static QString TransponderCellText(const CTransponderList& list, int row, int column);
    void RefreshTransponderCell(int row, int column);
    void ShowTransponders(int satRow);
    CTransponderList* DisplayedList() const;
    CTransponderList* EditableTransponderList() const;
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

    friend class CRowCommands;

    // Reordering.
    bool PreTranslateMessage(const QKeyEvent* event);
    bool IgnoredByMoveButton(const QObject* watched, const QKeyEvent* event) const;

    // Undo and redo.
    friend class CStepScope;
    void BeginStep();
    void EndStep();
    void RecordListChange(ListChange change);
    void RecordRowSwap(int a, int b);
    void SwapSatelliteRows(const std::vector<RowSwap>& swaps, bool undo);
    std::vector<SatelliteRowState> SatelliteRowStates(int first, std::size_t count) const;
    CCellGridModel::ItemData DisplayedListHandle() const;
    std::vector<SatelliteRowState> SatelliteRowStates() const;
    std::shared_ptr<const std::vector<TransponderOverride>> TransponderOverrides();
    WindowView CaptureView();
    void ApplyView(const WindowView& view);
    void ReplaceSatelliteRows(int first, std::size_t count,
                              const std::vector<SatelliteRowState>& rows);
    void ApplyCellChanges(const std::vector<SatelliteCellChange>& changes, bool undo);
    static void ApplyListChanges(const std::vector<ListChange>& changes, bool undo);
    bool UndoRedoKey(const QKeyEvent* event);
    void FocusCommandGrid();

    // Unsaved work.
    void OnListChanged();
    void OnFileOpened(const QString& path);
    void OnFileSaved(const QString& path);
    /** Before anything replaces the list on screen: what is unsaved goes to the copy. */
    void KeepUnsavedWorkBeforeReplacingList();
    CUnsavedWorkKeeper::Contents UnsavedContents() const;
    void FinishOwnOpenEdit();
    std::optional<CRecoveryCopy> ChooseUnsavedCopy();
    bool WriteRows(MeterWriter& writer) const;
    void FinishOpenEdit();
    void MoveSatelliteUp();
    void MoveSatelliteDown();
    void MoveTransponderUp();
    void MoveTransponderDown();
    void SwapSatellites(int a, int b);
    void SwapTransponders(int a, int b);

    // Colouring.
    CellColours OnCustomDrawSatelliteGrid(int row, int column, bool focusedRow) const;
    CellColours OnCustomDrawTransponderGrid(bool focusedRow) const;

    CUserPrompts m_defaultPrompts;
    CUserPrompts* m_pPrompts = &m_defaultPrompts;
    // The satellite whose transponders the transponder grid shows; -1 for none.
    // Transponder commands act on this list only.
    int m_nShownSat = -1;

    CUndoHistory m_history;
    int m_nStepDepth = 0;
    std::vector<SatelliteRowState> m_stepRows;
    WindowView m_stepView;
    std::vector<ListChange> m_stepListChanges;
    std::vector<RowSwap> m_stepRowSwaps;
    std::shared_ptr<const std::vector<TransponderOverride>> m_pOverrides;
    quint64 m_nOverridesVersion = 0;

    QString m_strOriginalPath;      // the file the list was last opened from or saved to
    QString m_strLastSatellitesXml; // the satellites.xml last read, a reference for export
    bool m_bOpenedFromCopy = false;
    bool m_bEnding = false; // closing: a last commit shows no messages
    CUnsavedWorkKeeper m_unsaved{[this] { return UnsavedContents(); }};
    CRowCommands m_rowCommands{*this};

    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pMoveUp = nullptr;
    QPushButton* m_pMoveDown = nullptr;
    QLabel* m_pHint1 = nullptr;
    QLabel* m_pHint2 = nullptr;
};
