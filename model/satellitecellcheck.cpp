#include "satellitecellcheck.h"

#include "decimalvalue.h"
#include "optiontables.h"
#include "satellitename.h"
#include "transpondervalue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdint>

using namespace GridColumns;
using namespace OptionTables;

namespace
{

constexpr int kMax16 = 0xFFFF;
constexpr int kMax8 = 0xFF;
constexpr int kEastMax = 1800;
constexpr int kFullCircle = 3600;
// The first LNB preset rows whose names Save writes with a code of their own,
// so that they read back whatever the LO values are: MDU1 to MDU5, Customised.
constexpr int kFirstMduRow = 9;

class Checker
{
public:
    explicit Checker(const SatelliteCells& cells) : m_cells(cells) {}

    std::vector<CellFinding> Run()
    {
        CheckName();
        CheckPosition();
        CheckLnb();
        CheckOption(kSatTone, kToneOptions);
        CheckOption(kSatPower, kPowerOptions);
        CheckOption(kSatSwitchType, kSwitchTypeOptions);
        Number(kSatPortSelector, kMax8);
        CheckSwitchInput();
        Number(kSatKeptSetting, kMax8);
        Number(kSatCustomLoLow, kMax16);
        Number(kSatCustomLoHigh, kMax16);
        CheckDiseqc10Port();
        CheckOption(kSatDiseqc11Port, kSwitchPortOptions);
        return std::move(m_findings);
    }

private:
    const QString& Cell(int column) const { return m_cells[std::size_t(column)]; }

    void Add(CellFinding::Kind kind, CellFinding::Reason reason, int column, QString value,
             QString savedAs = {}, int max = 0)
    {
        CellFinding finding;
        finding.kind = kind;
        finding.reason = reason;
        finding.column = column;
        finding.value = std::move(value);
        finding.savedAs = std::move(savedAs);
        finding.max = max;
        m_findings.push_back(std::move(finding));
    }

    // A number cell as Save reads it, checked as a typed Freq or SR cell is.
    std::optional<int> Number(int column, int max)
    {
        const std::optional<std::uint16_t> value = CheckedTransponderValue(Cell(column));
        if (!value || *value > max) {
            Add(CellFinding::Refused, CellFinding::NotANumber, column, Cell(column), {}, max);
            return std::nullopt;
        }
        return int(*value);
    }

    // Open shows a code no option names as "Code 7"; Save writes every text
    // that matches no option with code 0.
    template <std::size_t N> void CheckOption(int column, const std::array<const char*, N>& table)
    {
        static const QRegularExpression code(QStringLiteral("^Code \\d+$"));
        if (IndexOf(table, Cell(column)) < 0)
            Add(code.match(Cell(column)).hasMatch() ? CellFinding::Kept : CellFinding::Unsaved,
                CellFinding::NoOption, column, Cell(column), QStringLiteral("0"));
    }

    void CheckName()
    {
        const QString& name = Cell(kSatName);
        if (name.size() > kNameBytes)
            Add(CellFinding::Refused, CellFinding::TooLong, kSatName, name, {}, kNameBytes);
        else if (name.contains(QChar(0)))
            Add(CellFinding::Refused, CellFinding::ReadsBack, kSatName, name, NameUpToZero(name));
    }

    void CheckPosition()
    {
        const bool west = Is(Cell(kSatDir), kDirectionOptions[0]);
        if (!west && !Is(Cell(kSatDir), kDirectionOptions[1]))
            Add(CellFinding::Unsaved, CellFinding::ReadsBack, kSatDir, Cell(kSatDir),
                QLatin1StringView(kDirectionOptions[1]));
        const std::optional<int> longitude = Number(kSatLong, kMax16);
        if (!longitude || *longitude <= kEastMax)
            return;
        // Save's arithmetic and Open's, both in 16 bits.
        const std::uint16_t saved = std::uint16_t(west ? kFullCircle - *longitude : *longitude);
        const bool backWest = saved > kEastMax;
        const int back = backWest ? std::uint16_t(kFullCircle - saved) : saved;
        const QString shown = QStringLiteral("%1 %2").arg(Cell(kSatLong), Cell(kSatDir));
        if (back == *longitude && backWest == west)
            Add(CellFinding::Kept, CellFinding::OffCircle, kSatLong, shown);
        else
            Add(CellFinding::Unsaved, CellFinding::ReadsBack, kSatLong, shown,
                QStringLiteral("%1 %2").arg(back).arg(
                    QLatin1StringView(kDirectionOptions[backWest ? 0 : 1])));
    }

    void CheckLnb()
    {
        const QString& type = Cell(kSatLnbType);
        if (IsUnicableLnb(type)) {
            CheckUserBand();
            return;
        }
        const std::optional<int> low = Number(kSatLoLow, kMax16);
        const std::optional<int> high = Number(kSatLoHigh, kMax16);
        const int preset = LnbPresetRow(type);
        if (preset >= kFirstMduRow || !low || !high)
            return;
        // The name Open gives the code Save writes for the type.
        const int backRow = LnbPresetRowOfCode(LnbFileCode(type), *low, *high);
        const QString back = backRow >= 0
                                 ? QString::fromLatin1(kLnbPresets[std::size_t(backRow)].name)
                                 : QString::number(*low);
        if (back == type)
            return;
        // A bare LO frequency is what Open shows for the codes Save does not
        // write; an emptied cell is saved as the type the LO values make.
        const CellFinding::Kind kind = type == QString::number(*low) ? CellFinding::Kept
                                       : type.isEmpty()              ? CellFinding::Unsaved
                                                                     : CellFinding::Refused;
        Add(kind, CellFinding::ReadsBack, kSatLnbType, type, back);
    }

    void CheckUserBand()
    {
        // Save writes the hidden pair; the LO cells show it.
        const QString& slot = Cell(kSatUserBandSlot);
        const int slotByte = std::uint8_t(DecimalValue(slot) - 1);
        const QString slotBack = QString::number(int(std::int8_t(slotByte)) + 1);
        if (slot != slotBack)
            Add(CellFinding::Refused, CellFinding::ReadsBack, kSatUserBandSlot, slot, slotBack);
        else if (IndexOf(kUserBandSlotOptions, slot) < 0)
            Add(CellFinding::Kept, CellFinding::NoOption, kSatUserBandSlot, slot,
                QString::number(slotByte));
        if (Cell(kSatLoLow) != slot)
            Add(CellFinding::Refused, CellFinding::ReadsBack, kSatLoLow, Cell(kSatLoLow), slotBack);

        const std::optional<int> frequency = Number(kSatUserBandFrequency, kMax16);
        if (!frequency)
            return;
        if (IndexOf(kUserBandFrequencyOptions, Cell(kSatUserBandFrequency)) < 0)
            Add(CellFinding::Kept, CellFinding::NoOption, kSatUserBandFrequency,
                Cell(kSatUserBandFrequency), QString::number(*frequency));
        if (Cell(kSatLoHigh) != QString::number(*frequency))
            Add(CellFinding::Refused, CellFinding::ReadsBack, kSatLoHigh, Cell(kSatLoHigh),
                QString::number(*frequency));
    }

    void CheckSwitchInput()
    {
        // Save never reads Switch Input: Open takes it from the port that the
        // port selector names.
        const int selector = DecimalValue(Cell(kSatPortSelector)) & kMax8;
        const QString back = selector == 1   ? Cell(kSatDiseqc10Port)
                             : selector == 2 ? Cell(kSatDiseqc11Port)
                                             : QLatin1StringView(kSwitchPortOptions[0]);
        if (Cell(kSatSwitchInput) != back)
            Add(CellFinding::Unsaved, CellFinding::ReadsBack, kSatSwitchInput,
                Cell(kSatSwitchInput), back);
    }

    void CheckDiseqc10Port()
    {
        const int port = IndexOf(kSwitchPortOptions, Cell(kSatDiseqc10Port));
        if (port < 0)
            CheckOption(kSatDiseqc10Port, kSwitchPortOptions);
        else if (port >= kPortsForDiseqc10)
            Add(CellFinding::Kept, CellFinding::Dropped, kSatDiseqc10Port, Cell(kSatDiseqc10Port),
                QStringLiteral("0"));
    }

    const SatelliteCells& m_cells;
    std::vector<CellFinding> m_findings;
};

} // namespace

std::vector<CellFinding> CheckSatelliteCells(const SatelliteCells& cells)
{
    return Checker(cells).Run();
}

std::optional<CellFinding> CheckPolarityText(const QString& text)
{
    if (IndexOf(kPolarityOptions, text) >= 0)
        return std::nullopt;
    CellFinding finding;
    finding.kind = CellFinding::Unsaved;
    finding.reason = CellFinding::NoOption;
    finding.value = text;
    finding.savedAs = QString::number(int('V'));
    return finding;
}

QString DescribeCellFinding(const CellFinding& finding, const QString& key)
{
    switch (finding.reason) {
    case CellFinding::NotANumber:
        //: %1 names a cell (as "loLow"), %2 is its text, %3 the largest number it holds.
        return QCoreApplication::translate("CellCheck",
                                           "%1 \"%2\" is not a whole number from 0 to %3")
            .arg(key, finding.value, QString::number(finding.max));
    case CellFinding::TooLong:
        //: %1 names a cell (as "name"), %2 is its text, %3 how many characters the file holds.
        return QCoreApplication::translate("CellCheck",
                                           "%1 \"%2\" is longer than the %3 characters the file "
                                           "holds")
            .arg(key, finding.value, QString::number(finding.max));
    case CellFinding::ReadsBack:
        //: %1 names a cell (as "lnbType"), %2 is its text, %3 the text it shows once saved
        //: and opened again.
        return QCoreApplication::translate("CellCheck",
                                           "%1 \"%2\" is saved as a value that reads back as "
                                           "\"%3\"")
            .arg(key, finding.value, finding.savedAs);
    case CellFinding::NoOption:
        //: %1 names a cell (as "tone"), %2 is its text, %3 the code Save writes for it.
        return QCoreApplication::translate("CellCheck",
                                           "%1 \"%2\" matches no option: Save writes code %3")
            .arg(key, finding.value, finding.savedAs);
    // Texts an opened file shows too are taken wherever a paste reads them:
    // only talvex-sat, in English, says them.
    case CellFinding::Dropped:
        return QStringLiteral("%1 \"%2\" has no code for a DiSEqC 1.0 switch: Save writes code %3")
            .arg(key, finding.value, finding.savedAs);
    case CellFinding::OffCircle:
        return QStringLiteral("%1 \"%2\" is above 1800 tenths of a degree").arg(key, finding.value);
    }
    return {};
}
