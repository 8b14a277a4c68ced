// The choices a drop-down cell offers, from the option tables.

#include "meterdatadlg.h"

#include "gridcolumns.h"
#include "optiontables.h"

using namespace GridColumns;
using namespace OptionTables;

// Fills choices for the cell about to drop down. The column alone picks the table, save for the
// switch input, whose list also depends on the current satellite's switch type.
void CMeterDataDlg::OnGridFillChoices(int column, QStringList& choices)
{
    // Cleared first, so a column without a drop-down leaves the list empty rather than with
    // another column's choices.
    choices.clear();
    if (!m_bSatFocus) {
        if (column == kTpPol)
            choices = Choices(kPolarityOptions);
        return;
    }
    switch (column) {
    case kSatDir:
        choices = Choices(kDirectionOptions);
        break;
    case kSatLnbType:
        choices = LnbTypeNames();
        break;
    case kSatLoLow:
        choices = Choices(kUserBandSlotOptions);
        break;
    case kSatLoHigh:
        choices = Choices(kUserBandFrequencyOptions);
        break;
    case kSatTone:
        choices = Choices(kToneOptions);
        break;
    case kSatPower:
        choices = Choices(kPowerOptions);
        break;
    case kSatSwitchType:
        choices = Choices(kSwitchTypeOptions);
        break;
    // The switch types share one table of ports, and only its first count entries are offered. A
    // type that is neither of the two tested below keeps the DiSEqC 1.1 count.
    case kSatSwitchInput: {
        const QString switchType = m_satGrid.GetItemText(m_nSatSel, kSatSwitchType);
        int count = kPortsForDiseqc11;
        if (Is(switchType, kSwitchTypeOptions[kSwitchNone]))
            count = kPortsForNone;
        else if (Is(switchType, kSwitchTypeOptions[kSwitchDiseqc10]))
            count = kPortsForDiseqc10;
        choices = Choices(kSwitchPortOptions, std::size_t(count));
        break;
    }
    default:
        break;
    }
}
