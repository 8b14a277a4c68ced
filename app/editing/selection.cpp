// What a click selects and shows: the current rows, the transponders of the
// current satellite, and the editors that fit the clicked satellite row.

#include "meterdatadlg.h"

#include "cellsapply.h"
#include "gridcolumns.h"
#include "optiontables.h"
#include "polarity.h"

using namespace GridColumns;
using namespace OptionTables;

void CMeterDataDlg::OnClickTransponderGrid(int row)
{
    if (row >= 0)
        m_nTpSel = row;
    m_bSatFocus = false;
    m_tpGrid.setFocus(Qt::MouseFocusReason);
}

void CMeterDataDlg::OnClickSatelliteGrid(int row)
{
    if (row >= 0) {
        m_nSatSel = row;
        ShowTransponders(m_nSatSel);
        const QString lnbType = m_satGrid.GetItemText(row, kSatLnbType);
        SetLnbTypeEditors(lnbType);
        if (!ToneApplies(lnbType))
            m_satGrid.SetItemText(row, kSatTone, QLatin1StringView(kToneOptions[kToneAuto]));
        SetSwitchInputEditor(SwitchInputApplies(m_satGrid.GetItemText(row, kSatSwitchType)));
    }
    m_bSatFocus = true;
    m_satGrid.setFocus(Qt::MouseFocusReason);
}

void CMeterDataDlg::SetLnbTypeEditors(const QString& lnbType)
{
    m_satGrid.SetColumnDropDown(kSatLoLow, false);
    m_satGrid.SetColumnDropDown(kSatLoHigh, false);
    if (!ToneApplies(lnbType)) {
        // Universal: fixed oscillators, and the tone always AUTO.
        m_satGrid.SetColumnReadOnly(kSatLoLow, true);
        m_satGrid.SetColumnReadOnly(kSatLoHigh, true);
        m_satGrid.SetColumnDropDown(kSatTone, false);
        m_satGrid.SetColumnReadOnly(kSatTone, true);
        return;
    }
    const bool customised = Is(lnbType, kLnbPresets[kCustomisedRow].name);
    m_satGrid.SetColumnReadOnly(kSatLoLow, !customised);
    m_satGrid.SetColumnReadOnly(kSatLoHigh, !customised);
    if (IsUnicableLnb(lnbType)) {
        m_satGrid.SetColumnDropDown(kSatLoLow, true);
        m_satGrid.SetColumnDropDown(kSatLoHigh, true);
    }
    m_satGrid.SetColumnDropDown(kSatTone, true);
}

void CMeterDataDlg::SetSwitchInputEditor(bool choosable)
{
    m_satGrid.SetColumnDropDown(kSatSwitchInput, choosable);
    if (!choosable)
        m_satGrid.SetColumnReadOnly(kSatSwitchInput, true);
}

void CMeterDataDlg::FillTransponderGrid(int satRow)
{
    // The texts are made from the list only for the rows on screen; row j of
    // the grid always shows entry j of the list, so they need no copy.
    const CTransponderList* list = SatelliteList(satRow);
    if (!list || list->IsEmpty())
        return;
    m_tpGrid.SetRowsFromSource(list->GetCount(), [list](int row, int column) {
        return TransponderCellText(*list, row, column);
    });
}

QString CMeterDataDlg::TransponderCellText(const CTransponderList& list, int row, int column)
{
    if (!list.IsValidIndex(row))
        return QString();
    const TransponderEntry& entry = list.GetAt(row);
    switch (column) {
    case kTpNo:
        return QString::number(row + 1);
    case kTpFreq:
        return QString::number(entry.frequency);
    case kTpPol:
        return PolarityText(entry.polarity);
    case kTpSr:
        return QString::number(entry.symbolRate);
    default:
        return QString();
    }
}

void CMeterDataDlg::RefreshTransponderCell(int row, int column)
{
    if (const CTransponderList* list = DisplayedList(); list && list->IsValidIndex(row))
        m_tpGrid.SetItemText(row, column, TransponderCellText(*list, row, column));
}

void CMeterDataDlg::ShowTransponders(int satRow)
{
    m_tpGrid.DeleteAllItems();
    m_nShownSat = SatelliteList(satRow) ? satRow : -1;
    FillTransponderGrid(satRow);
}

CTransponderList* CMeterDataDlg::DisplayedList() const
{
    return SatelliteList(m_nShownSat);
}

CTransponderList* CMeterDataDlg::EditableTransponderList() const
{
    // With no satellite current (a right-click below the rows), transponder
    // commands change nothing, not even the list still on display.
    return m_nSatSel >= 0 && m_nSatSel < m_satGrid.GetItemCount() ? DisplayedList() : nullptr;
}
