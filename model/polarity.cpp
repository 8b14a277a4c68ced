#include "polarity.h"

#include "optiontables.h"

const QString& PolarityText(char polarity)
{
    // Shared, not made again for each of the many cells and rows that ask.
    static const QString kTexts[2] = {QLatin1StringView(OptionTables::kPolarityOptions[0]),
                                      QLatin1StringView(OptionTables::kPolarityOptions[1])};
    return kTexts[PolarityOption(polarity)];
}
