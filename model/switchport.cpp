/*
 * Turns a row's switch texts into codes, each the text's index in its option table. The switch
 * type decides which hidden port cell is read; the other has no effect.
 */
#include "switchport.h"

#include "optiontables.h"

#include <algorithm>

using namespace GridColumns;
using namespace OptionTables;

int Diseqc10PortCode(const QString& portText)
{
    const int port = IndexOf(kSwitchPortOptions, portText);
    // "Port 4" has index 4 and passes; "Port 5" has index 5 and gives 0.
    return port > 0 && port < kPortsForDiseqc10 ? port : 0;
}

int Diseqc11PortCode(const QString& portText)
{
    return std::max(0, IndexOf(kSwitchPortOptions, portText));
}

int SwitchTypeCode(const QString& switchType)
{
    return std::max(0, IndexOf(kSwitchTypeOptions, switchType));
}

int PortColumnOf(const QString& switchType)
{
    switch (IndexOf(kSwitchTypeOptions, switchType)) {
    case kSwitchDiseqc10:
        return kSatDiseqc10Port;
    case kSwitchDiseqc11:
        return kSatDiseqc11Port;
    default:
        return -1;
    }
}

int SavedSwitchPort(const SatelliteCells& cells)
{
    switch (SwitchTypeCode(cells[kSatSwitchType])) {
    case kSwitchDiseqc10:
        return Diseqc10PortCode(cells[kSatDiseqc10Port]);
    case kSwitchDiseqc11:
        return Diseqc11PortCode(cells[kSatDiseqc11Port]);
    default:
        return 0;
    }
}

QString SavedSwitchPortText(const SatelliteCells& cells)
{
    // Both port codes stay within 0 to 16, so the index fits the 17-entry table.
    return QLatin1StringView(kSwitchPortOptions[std::size_t(SavedSwitchPort(cells))]);
}
