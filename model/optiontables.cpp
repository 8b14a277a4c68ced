/*
 * Looks LNB types up by exact name in the preset table, whose row order also decides which types
 * count as Unicable.
 */
#include "optiontables.h"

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

} // namespace OptionTables
