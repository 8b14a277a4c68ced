#include "meterwriter.h"

#include "bigendian.h"
#include "filesaving.h"
#include "meterlayout.h"

#include <QBuffer>

#include <cstring>

using namespace MeterLayout;

namespace
{
// The buffer starts small, for the many small lists, and grows with each
// flush up to a size that keeps large writes efficient.
constexpr std::size_t kFirstBufferSize = 4 * 1024;
constexpr std::size_t kMaxBufferSize = 256 * 1024;
} // namespace

qint64 SatelliteBlockSize(int transponderCount)
{
    // Widened before the product, so a long list cannot overflow an int.
    return kSatelliteHeaderSize + qint64(transponderCount) * kTransponderRecordSize;
}

MeterWriter::MeterWriter(QIODevice& device)
    : m_device(device), m_buffer(new std::uint8_t[kFirstBufferSize]), m_capacity(kFirstBufferSize)
{
}

// The pointer holds only until the next call, which may empty or replace the buffer, so fill the
// space first. The capacity doubles once without looking at bytes, so a request must fit the first
// 4096.
std::uint8_t* MeterWriter::Reserve(std::size_t bytes)
{
    if (m_used + bytes > m_capacity) {
        if (!Flush())
            return nullptr;
        if (m_capacity < kMaxBufferSize) {
            m_capacity *= 2;
            m_buffer.reset(new std::uint8_t[m_capacity]);
        }
    }
    std::uint8_t* at = m_buffer.get() + m_used;
    m_used += bytes;
    return at;
}

bool MeterWriter::Flush()
{
    // After a failed write nothing more is sent, so no later bytes follow a gap.
    if (m_used > 0 && !m_failed) {
        const auto written =
            m_device.write(reinterpret_cast<const char*>(m_buffer.get()), qint64(m_used));
        m_failed = written != qint64(m_used);
    }
    m_used = 0;
    return !m_failed;
}

bool MeterWriter::AddSatellite(const std::uint8_t* headerBody, const CTransponderList& transponders)
{
    std::uint8_t* header = Reserve(kSatelliteHeaderSize);
    if (!header)
        return false;
    std::memcpy(header, headerBody, kHeaderBodySize);
    PutBigEndian16(header + kTransponderCount, std::uint32_t(transponders.GetCount()));
    for (const TransponderEntry& entry : transponders) {
        std::uint8_t* out = Reserve(kTransponderRecordSize);
        if (!out)
            return false;
        PutBigEndian32(out + kRecordFrequency, entry.frequency);
        PutBigEndian32(out + kRecordSymbolRate, entry.symbolRate);
        out[kRecordPolarity] = std::uint8_t(entry.polarity);
        std::memcpy(out + kRecordTrailer, kRecordTrailerBytes, sizeof kRecordTrailerBytes);
    }
    // A failed flush still empties the buffer, so a later block can find room and get this far;
    // the flag makes it report false.
    return !m_failed;
}

bool MeterWriter::AddSatellite(const SatelliteRecord& record, const CTransponderList& transponders)
{
    std::uint8_t header[kHeaderBodySize];
    PackSatelliteRecord(record, header);
    return AddSatellite(header, transponders);
}

bool MeterWriter::AddSatellite(const SatelliteCells& cells, const CTransponderList& transponders)
{
    return AddSatellite(BuildSatelliteRecord(cells), transponders);
}

bool MeterWriter::Finish()
{
    return Flush();
}

MeterEncoder::MeterEncoder() : m_device(std::make_unique<QBuffer>(&m_bytes)), m_writer(*m_device)
{
    m_device->open(QIODevice::WriteOnly);
}

// Defaulted here because deleting the QBuffer needs its complete type, which the header only
// declares.
MeterEncoder::~MeterEncoder() = default;

const QByteArray& MeterEncoder::Bytes()
{
    m_writer.Finish();
    return m_bytes;
}

SaveStatus SaveMeterFile(const QString& path, const std::function<bool(MeterWriter&)>& writeBlocks,
                         QString* reason)
{
    return SaveFileThrough(
        path,
        [&](QIODevice& device) {
            MeterWriter writer(device);
            return writeBlocks(writer) && writer.Finish();
        },
        reason);
}

SaveStatus SaveMeterFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    return SaveFileThrough(
        path, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); }, reason);
}
