#include "cellsapply.h"

#include "optiontables.h"

using namespace OptionTables;

bool LoCellsApply(const QString& lnbType)
{
    return Is(lnbType, kLnbPresets[kCustomisedRow].name) || IsUnicableLnb(lnbType);
}

bool ToneApplies(const QString& lnbType)
{
    return !Is(lnbType, kLnbPresets[kUniversalRow].name);
}

bool SwitchInputApplies(const QString& switchType)
{
    return !Is(switchType, kSwitchTypeOptions[kSwitchNone]);
}
