// Checking an edited cell and carrying its value into the cells, hidden
// columns, editor sets or transponder entry that depend on it.

#include "meterdatadlg.h"

#include "cellsapply.h"
#include "decimalvalue.h"
#include "gridcolumns.h"
#include "optiontables.h"
#include "polarity.h"
#include "switchport.h"

using namespace GridColumns;
using namespace OptionTables;

void CMeterDataDlg::CommitSatelliteCell(const GridEditRecord& record)
{
    // An edit opens only on the row that its click made current, so the
    // edited row is the current satellite.
    const int row = record.row;
    const QString& text = record.text;
    switch (record.column) {
    case kSatName:
        if (text.isEmpty()) {
            MessageBox(tr("Can not empty!"));
            m_satGrid.SetItemText(row, kSatName, QStringLiteral("NewSat"));
        }
        break;
    case kSatLong:
        if (text.isEmpty()) {
            MessageBox(tr("Can not empty!"));
            m_satGrid.SetItemText(row, kSatLong, QStringLiteral("0"));
        }
        break;
    case kSatLnbType:
        CommitLnbType(row,
                      text.isEmpty() ? QLatin1StringView(kLnbPresets[kUniversalRow].name) : text);
        break;
    case kSatLoLow:
    case kSatLoHigh:
        CommitLoCell(row, record.column, text);
        break;
    case kSatSwitchType:
        CommitSwitchType(row, text.isEmpty() ? QLatin1StringView(kSwitchTypeOptions[kSwitchNone])
                                             : text);
        break;
    case kSatSwitchInput: {
        const QString port = text.isEmpty() ? QLatin1StringView(kSwitchPortOptions[0]) : text;
        if (const int portColumn = PortColumnOf(m_satGrid.GetItemText(row, kSatSwitchType));
            portColumn >= 0)
            m_satGrid.SetItemText(row, portColumn, port);
        break;
    }
    default:
        break;
    }
}

void CMeterDataDlg::CommitLnbType(int row, const QString& lnbType)
{
    SetLnbTypeEditors(lnbType);
    const int preset = LnbPresetRow(lnbType);
    if (preset == kUniversalRow) {
        const LnbPreset& universal = kLnbPresets[kUniversalRow];
        m_satGrid.SetItemText(row, kSatTone, QLatin1StringView(kToneOptions[kToneAuto]));
        m_satGrid.SetItemText(row, kSatLoLow, QLatin1StringView(universal.loLow));
        m_satGrid.SetItemText(row, kSatLoHigh, QLatin1StringView(universal.loHigh));
        return;
    }
    QString loLow;
    QString loHigh;
    if (preset == kCustomisedRow) {
        loLow = m_satGrid.GetItemText(row, kSatCustomLoLow);
        loHigh = m_satGrid.GetItemText(row, kSatCustomLoHigh);
    } else if (IsUnicableLnb(lnbType)) {
        loLow = m_satGrid.GetItemText(row, kSatUserBandSlot);
        loHigh = m_satGrid.GetItemText(row, kSatUserBandFrequency);
    } else {
        // A text that names no fixed preset is written as "MDU5".
        const LnbPreset& fixed = kLnbPresets[preset >= 0 ? preset : kMdu5Row];
        loLow = QLatin1StringView(fixed.loLow);
        loHigh = QLatin1StringView(fixed.loHigh);
    }
    m_satGrid.SetItemText(row, kSatLoLow, loLow);
    m_satGrid.SetItemText(row, kSatLoHigh, loHigh);
}

void CMeterDataDlg::CommitLoCell(int row, int column, const QString& text)
{
    const bool low = column == kSatLoLow;
    const QString lnbType = m_satGrid.GetItemText(row, kSatLnbType);
    if (IsUnicableLnb(lnbType)) {
        // The visible cell keeps what was chosen; the hidden copy is what Save writes.
        const char* fallback = low ? kUserBandSlotOptions[0] : kUserBandFrequencyOptions[0];
        m_satGrid.SetItemText(row, low ? kSatUserBandSlot : kSatUserBandFrequency,
                              text.isEmpty() ? QLatin1StringView(fallback) : text);
        return;
    }
    // Otherwise the type is "Customised", the only other one whose LO cells are edited.
    QString value = text;
    if (value.isEmpty()) {
        MessageBox(tr("Can not empty!"));
        value = QStringLiteral("0");
        m_satGrid.SetItemText(row, column, value);
    }
    m_satGrid.SetItemText(row, low ? kSatCustomLoLow : kSatCustomLoHigh, value);
}

void CMeterDataDlg::CommitSwitchType(int row, const QString& switchType)
{
    const int portColumn = PortColumnOf(switchType);
    SetSwitchInputEditor(SwitchInputApplies(switchType));
    m_satGrid.SetItemText(row, kSatSwitchInput,
                          portColumn >= 0 ? m_satGrid.GetItemText(row, portColumn)
                                          : QLatin1StringView(kSwitchPortOptions[0]));
}

void CMeterDataDlg::CommitTransponderCell(const GridEditRecord& record)
{
    // Row j of the grid is entry j of the list on display; no other list is touched.
    CTransponderList* list = EditableTransponderList();
    if (!list || !list->IsValidIndex(record.row)) {
        // The cell took the edited text; it goes back to what the list holds.
        RefreshTransponderCell(record.row, record.column);
        return;
    }
    TransponderEntry entry = list->GetAt(record.row);
    const QString& text = record.text;
    switch (record.column) {
    case kTpFreq:
    case kTpSr: {
        std::uint16_t& value = record.column == kTpFreq ? entry.frequency : entry.symbolRate;
        if (text.isEmpty()) {
            MessageBox(tr("Can not empty!"));
            m_tpGrid.SetItemText(record.row, record.column, QString::number(value));
        } else {
            value = std::uint16_t(DecimalValue(text));
        }
        break;
    }
    case kTpPol:
        entry.polarity = PolarityFromText(text);
        break;
    default:
        break;
    }
    if (!(list->GetAt(record.row) == entry))
        m_undo.RecordShownListChange(
            {ListChange::Set, nullptr, record.row, 0, list->GetAt(record.row), entry});
    list->GetAt(record.row) = entry;
}

bool CMeterDataDlg::EndEditBeforeCommand()
{
    // Called by the command itself, not left to a loss of focus, which a
    // window that is not active never reports. A commit that had to say
    // something (an emptied cell refilled) stops the command, so the person
    // sees what the cell kept before anything is written or replaced.
    const quint64 said = m_nMessagesShown;
    FinishOpenEdit();
    return m_nMessagesShown == said;
}

void CMeterDataDlg::FinishOpenEdit()
{
    // Any edit ends, dropped list or not, with the checks of committing, in
    // the cell of the list it was opened on: every command that moves,
    // inserts, removes or replaces rows calls this before it touches them.
    CCellEditListCtrl::FinishOpenEdits();
}
