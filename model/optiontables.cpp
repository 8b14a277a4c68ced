#include "optiontables.h"

#include <cstdlib>

namespace OptionTables
{

QStringList LnbTypeNames()
{
    QStringList names;
    names.reserve(int(kLnbPresets.size()));
    for (const LnbPreset& preset : kLnbPresets)
        names.append(QString::fromLatin1(preset.name));
    return names;
}

int LnbPresetRow(const QString& text)
{
    for (std::size_t i = 0; i < kLnbPresets.size(); ++i) {
        if (text == QLatin1StringView(kLnbPresets[i].name))
            return int(i);
    }
    return -1;
}

bool IsUnicableLnb(const QString& lnbType)
{
    const int row = LnbPresetRow(lnbType);
    // Rows 15 to 18; an unknown name gives -1 and fails the first test.
    return row >= kFirstUnicableRow && row < kFirstUnicableRow + kUnicableRowCount;
}

int LnbFileCode(const QString& lnbType)
{
    const int row = LnbPresetRow(lnbType);
    return row >= 0 ? kLnbPresets[std::size_t(row)].fileCode : kLnbCodeDefault;
}

int LnbPresetRowOfCode(int code, int loLow, int loHigh)
{
    int only = -1;
    int sharing = 0;
    for (std::size_t i = 0; i < kLnbPresets.size(); ++i) {
        if (kLnbPresets[i].fileCode == code) {
            only = int(i);
            ++sharing;
        }
    }
    if (sharing <= 1)
        return only;
    for (std::size_t i = 0; i < kLnbPresets.size(); ++i) {
        const LnbPreset& preset = kLnbPresets[i];
        if (preset.fileCode == code && std::atoi(preset.loLow) == loLow &&
            std::atoi(preset.loHigh) == loHigh)
            return int(i);
    }
    return -1;
}

} // namespace OptionTables
