#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>

/**
 * The fixed vocabularies of every enumerated setting. Where the meter data
 * file stores a code, the code is the index of the text in its table. All
 * comparisons with these texts are exact and case-sensitive.
 */
namespace OptionTables
{

// The LNB type codes of the file. A code that several presets share is told
// apart by their LO values.
inline constexpr int kLnbCodeSingleLow = 0;
inline constexpr int kLnbCodeDefault = 1;
inline constexpr int kLnbCodeCustomised = 3;
inline constexpr int kLnbCodeMdu1 = 4;
inline constexpr int kLnbCodeMdu2 = 5;
inline constexpr int kLnbCodeMdu3 = 6;
inline constexpr int kLnbCodeMdu4 = 7;
inline constexpr int kLnbCodeMdu5 = 8;
inline constexpr int kLnbCodeUnicableA1 = 9;
inline constexpr int kLnbCodeUnicableA2 = 10;
inline constexpr int kLnbCodeUnicableB1 = 11;
inline constexpr int kLnbCodeUnicableB2 = 12;

struct LnbPreset {
    const char* name;
    const char* loLow;
    const char* loHigh;
    int fileCode; // the LNB type code Save writes for it
};

inline constexpr std::array<LnbPreset, 19> kLnbPresets{{
    {"Universal", "9750", "10600", kLnbCodeDefault},
    {"9750/10750", "9750", "10750", kLnbCodeDefault},
    {"5150", "5150", "0", kLnbCodeSingleLow},
    {"5750", "5750", "0", kLnbCodeSingleLow},
    {"9750", "9750", "0", kLnbCodeDefault},
    {"10600", "10600", "0", kLnbCodeDefault},
    {"10750", "10750", "0", kLnbCodeDefault},
    {"11300", "11300", "0", kLnbCodeDefault},
    {"11475", "11475", "0", kLnbCodeDefault},
    {"MDU1", "10000", "10450", kLnbCodeMdu1},
    {"MDU2", "9550", "9925", kLnbCodeMdu2},
    {"MDU3", "9830", "12930", kLnbCodeMdu3},
    {"MDU4", "12650", "13035", kLnbCodeMdu4},
    {"MDU5", "12647", "12976", kLnbCodeMdu5},
    {"Customised", "9750", "10600", kLnbCodeCustomised},
    {"unicable_A1", "1", "1400", kLnbCodeUnicableA1},
    {"unicable_A2", "1", "1400", kLnbCodeUnicableA2},
    {"unicable_B1", "1", "1400", kLnbCodeUnicableB1},
    {"unicable_B2", "1", "1400", kLnbCodeUnicableB2},
}};

// Rows of the preset table that other code names directly.
inline constexpr int kUniversalRow = 0;
inline constexpr int kMdu5Row = 13;
inline constexpr int kCustomisedRow = 14;
inline constexpr int kFirstUnicableRow = 15;
inline constexpr int kUnicableRowCount = 4;

inline constexpr std::array<const char*, 3> kToneOptions{"OFF", "ON", "AUTO"};
inline constexpr int kToneOn = 1;
inline constexpr int kToneAuto = 2;

inline constexpr std::array<const char*, 4> kPowerOptions{"OFF", "AUTO", "13V", "18V"};
inline constexpr int kPowerOff = 0;
inline constexpr int kPowerAuto = 1;
inline constexpr int kPower13V = 2;
inline constexpr int kPower18V = 3;

inline constexpr std::array<const char*, 3> kSwitchTypeOptions{"None", "DiSEqC1.0", "DiSEqC1.1"};
inline constexpr int kSwitchNone = 0;
inline constexpr int kSwitchDiseqc10 = 1;
inline constexpr int kSwitchDiseqc11 = 2;

inline constexpr std::array<const char*, 17> kSwitchPortOptions{
    "None",   "Port 1",  "Port 2",  "Port 3",  "Port 4",  "Port 5",  "Port 6",  "Port 7", "Port 8",
    "Port 9", "Port 10", "Port 11", "Port 12", "Port 13", "Port 14", "Port 15", "Port 16"};
// How many port entries each switch type offers: "None" only, "None" to
// "Port 4", or all of them.
inline constexpr int kPortsForNone = 1;
inline constexpr int kPortsForDiseqc10 = 5;
inline constexpr int kPortsForDiseqc11 = 17;

inline constexpr std::array<const char*, 8> kUserBandSlotOptions{"1", "2", "3", "4",
                                                                 "5", "6", "7", "8"};

inline constexpr std::array<const char*, 12> kUserBandFrequencyOptions{
    "1210", "1284", "1400", "1420", "1516", "1632", "1680", "1748", "1864", "1980", "2040", "2096"};

inline constexpr std::array<const char*, 2> kDirectionOptions{"W", "E"};
inline constexpr std::array<const char*, 2> kPolarityOptions{"H", "V"};

/** The first count texts of a table, in table order, as drop-down choices. */
template <std::size_t N>
QStringList Choices(const std::array<const char*, N>& table, std::size_t count = N)
{
    QStringList list;
    list.reserve(int(count));
    for (std::size_t i = 0; i < count && i < N; ++i)
        list.append(QString::fromLatin1(table[i]));
    return list;
}

/** Index of the first entry equal to text, or -1. */
template <std::size_t N> int IndexOf(const std::array<const char*, N>& table, const QString& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QLatin1StringView(table[i]))
            return int(i);
    }
    return -1;
}

/** The names of the LNB preset table, in table order. */
QStringList LnbTypeNames();

/** Preset row whose name equals text, or -1. */
int LnbPresetRow(const QString& text);

bool IsUnicableLnb(const QString& lnbType);

/** The LNB type code Save writes for an LNB type text: 1 for a text no preset names. */
int LnbFileCode(const QString& lnbType);

/**
 * The preset row a file's LNB type code and LO values stand for, or -1
 * where they name none (the grid then shows the LO LOW value as the type).
 */
int LnbPresetRowOfCode(int code, int loLow, int loHigh);

inline bool Is(const QString& text, const char* option)
{
    return text == QLatin1StringView(option);
}

} // namespace OptionTables
