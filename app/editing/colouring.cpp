// The colours of both grids, computed from each row's own texts at every
// paint: blue for cells that apply, grey for row-dependent cells that do not,
// and the focused row on a blue background.

#include "meterdatadlg.h"

#include "cellsapply.h"
#include "gridcolumns.h"

using namespace GridColumns;

namespace
{
const QColor kSatelliteText(55, 75, 255);
const QColor kTransponderText(75, 149, 255);
const QColor kDisabledText(150, 150, 150);
const QColor kDisabledFocusText(200, 200, 200);
const QColor kFocusBackground(75, 149, 229);
const QColor kWhite(255, 255, 255);
} // namespace

CellColours CMeterDataDlg::OnCustomDrawSatelliteGrid(int row, int column, bool focusedRow) const
{
    bool disabled = false;
    QColor text = kSatelliteText;
    switch (column) {
    case kSatLoLow:
    case kSatLoHigh:
        disabled = !LoCellsApply(m_satGrid.GetItemText(row, kSatLnbType));
        break;
    case kSatTone:
        disabled = !ToneApplies(m_satGrid.GetItemText(row, kSatLnbType));
        break;
    case kSatSwitchInput:
        disabled = !SwitchInputApplies(m_satGrid.GetItemText(row, kSatSwitchType));
        break;
    case kSatPortSelector:
        text = kWhite;
        break;
    default:
        if (column >= kSatKeptSetting)
            text = kWhite; // hidden columns
        break;
    }
    if (disabled)
        text = kDisabledText;
    if (focusedRow)
        return {disabled ? kDisabledFocusText : kWhite, kFocusBackground};
    return {text, kWhite};
}

CellColours CMeterDataDlg::OnCustomDrawTransponderGrid(bool focusedRow) const
{
    if (focusedRow)
        return {kWhite, kFocusBackground};
    return {kTransponderText, kWhite};
}
