#include "meterwriter.h"

#include "bigendian.h"
#include "meterlayout.h"

#include <QSaveFile>

#include <cstring>

using namespace MeterLayout;

qint64 SatelliteBlockSize(int transponderCount)
{
    return kSatelliteHeaderSize + qint64(transponderCount) * kTransponderRecordSize;
}

void MeterEncoder::AddSatellite(const std::uint8_t* headerBody,
                                const CTransponderList& transponders)
{
    const int count = transponders.GetCount();
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + SatelliteBlockSize(count));
    auto* out = reinterpret_cast<std::uint8_t*>(m_bytes.data()) + start;

    std::memcpy(out, headerBody, kHeaderBodySize);
    PutBigEndian16(out + kTransponderCount, std::uint32_t(count));
    out += kSatelliteHeaderSize;
    for (const TransponderEntry& entry : transponders) {
        PutBigEndian32(out + kRecordFrequency, entry.frequency);
        PutBigEndian32(out + kRecordSymbolRate, entry.symbolRate);
        out[kRecordPolarity] = std::uint8_t(entry.polarity);
        std::memcpy(out + kRecordTrailer, kRecordTrailerBytes, sizeof kRecordTrailerBytes);
        out += kTransponderRecordSize;
    }
}

void MeterEncoder::AddSatellite(const SatelliteRecord& record, const CTransponderList& transponders)
{
    std::uint8_t header[kHeaderBodySize];
    PackSatelliteRecord(record, header);
    AddSatellite(header, transponders);
}

void MeterEncoder::AddSatellite(const SatelliteCells& cells, const CTransponderList& transponders)
{
    AddSatellite(BuildSatelliteRecord(cells), transponders);
}

SaveStatus SaveMeterFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveStatus::OpenFailed;
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return SaveStatus::WriteFailed;
    return SaveStatus::Saved;
}
