#pragma once

#include <QString>

#include <cstdint>
#include <optional>

/**
 * The value a Freq or SR cell takes from a text, checked as a typed cell is:
 * the edit box takes digits only, and an empty cell is refused. A value past
 * 16 bits, which a typed cell would keep on screen and save cut short, is
 * refused as well, so text from elsewhere never lands as another number.
 */
std::optional<std::uint16_t> CheckedTransponderValue(const QString& digits);
