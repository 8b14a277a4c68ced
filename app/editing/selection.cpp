// What a click selects and shows: the current rows, the transponders of the
// current satellite, and the editors that fit the clicked satellite row.

#include "meterdatadlg.h"

#include "gridcolumns.h"
#include "optiontables.h"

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
        if (Is(lnbType, kLnbPresets[kUniversalRow].name))
            m_satGrid.SetItemText(row, kSatTone, QLatin1StringView(kToneOptions[kToneAuto]));
        const QString switchType = m_satGrid.GetItemText(row, kSatSwitchType);
        SetSwitchInputEditor(!Is(switchType, kSwitchTypeOptions[kSwitchNone]));
    }
    m_bSatFocus = true;
    m_satGrid.setFocus(Qt::MouseFocusReason);
}

void CMeterDataDlg::SetLnbTypeEditors(const QString& lnbType)
{
    m_satGrid.SetColumnDropDown(kSatLoLow, false);
    m_satGrid.SetColumnDropDown(kSatLoHigh, false);
    if (Is(lnbType, kLnbPresets[kUniversalRow].name)) {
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
    const CTransponderList* list = SatelliteList(satRow);
    if (!list)
        return;
    static const QString kHorizontal = QLatin1StringView(kPolarityOptions[0]);
    static const QString kVertical = QLatin1StringView(kPolarityOptions[1]);
    std::vector<QString> cells;
    cells.reserve(std::size_t(list->GetCount()) * kTransponderColumnCount);
    int number = 0;
    for (const TransponderEntry& entry : *list) {
        cells.push_back(QString::number(++number));
        cells.push_back(QString::number(entry.frequency));
        cells.push_back(entry.polarity == 'H' ? kHorizontal : kVertical);
        cells.push_back(QString::number(entry.symbolRate));
    }
    m_tpGrid.AppendRows(std::move(cells));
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
