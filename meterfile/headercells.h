#pragma once

#include "meterlayout.h"
#include "satellitecells.h"

#include <QString>

#include <cstdint>

/** One satellite as numbers, between the row's cell texts and the header bytes. */
struct SatelliteRecord {
    char name[MeterLayout::kNameSize] = {};
    std::uint16_t loLow = 0;
    std::uint16_t loHigh = 0;
    int lnbTypeCode = 0;
    int portSelector = 0;
    int switchTypeCode = 0;
    int diseqc10Port = 0;
    int diseqc11Port = 0;
    int toneCode = 0;
    int powerCode = 0;
    std::uint8_t keptSetting = 0;
    std::uint16_t longitude = 0;
    std::uint8_t userBandSlot = 0;
    std::uint16_t userBandFrequency = 0;
    std::uint8_t unicablePositionCode = 0;
};

/** The 20 cell texts that a satellite header shows. */
SatelliteCells CellsFromHeader(const std::uint8_t* header);

/** The record that Save writes for a row's cell texts. */
SatelliteRecord BuildSatelliteRecord(const SatelliteCells& cells);

/** The LNB type code for an LNB type text; 1 for a text no code names. */
int LnbTypeCodeFromName(const QString& lnbType);

/** Writes header bytes 0 to 55 (all but the transponder count). */
void PackSatelliteRecord(const SatelliteRecord& record, std::uint8_t* header);

/** The text a coded value shows when its table has no entry for it. */
QString UnknownCodeText(int code);
