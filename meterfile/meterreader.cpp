#include "meterreader.h"

#include "bigendian.h"

#include <QBuffer>
#include <QIODevice>

using namespace MeterLayout;

namespace
{

// QIODevice::read may deliver less than asked before the end; keep asking.
qint64 ReadFully(QIODevice& device, char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 got = device.read(data + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

void DecodeRecords(const std::uint8_t* bytes, int count, CTransponderList& list)
{
    // An entry keeps the low 16 bits of each 32-bit field: the last two bytes.
    TransponderEntry* entry = list.AppendZeroed(count);
    for (int i = 0; i < count; ++i, ++entry, bytes += kTransponderRecordSize) {
        entry->frequency = GetBigEndian16(bytes + kRecordFrequency + 2);
        entry->symbolRate = GetBigEndian16(bytes + kRecordSymbolRate + 2);
        entry->polarity = char(bytes[kRecordPolarity]);
    }
}

} // namespace

qint64 MeterData::TransponderCount() const
{
    qint64 count = 0;
    for (const SatelliteBlock& block : satellites)
        count += block.transponders.GetCount();
    return count;
}

MeterData ReadMeterData(QIODevice& device)
{
    MeterData data;
    const qint64 start = device.pos();
    qint64 remaining = device.size() - start;
    std::vector<std::uint8_t> records;

    const auto fail = [&](bool inRecords, qint64 wanted) {
        MeterReadError error;
        error.block = int(data.satellites.size()) - (inRecords ? 1 : 0);
        error.inRecords = inRecords;
        error.offset = device.size() - remaining;
        error.wanted = wanted;
        error.available = remaining;
        if (remaining >= wanted)
            error.deviceError = device.errorString();
        data.error = error;
    };

    while (remaining > 0) {
        SatelliteBlock block;
        char* header = reinterpret_cast<char*>(block.header.data());
        if (remaining < kSatelliteHeaderSize ||
            ReadFully(device, header, kSatelliteHeaderSize) != kSatelliteHeaderSize) {
            fail(false, kSatelliteHeaderSize);
            break;
        }
        remaining -= kSatelliteHeaderSize;
        const int count = GetBigEndian16(block.header.data() + kTransponderCount);
        data.satellites.push_back(std::move(block));
        if (count == 0)
            continue;

        const qint64 recordBytes = qint64(count) * kTransponderRecordSize;
        if (remaining < recordBytes) {
            fail(true, recordBytes);
            break;
        }
        records.resize(std::size_t(recordBytes));
        if (ReadFully(device, reinterpret_cast<char*>(records.data()), recordBytes) !=
            recordBytes) {
            fail(true, recordBytes);
            break;
        }
        DecodeRecords(records.data(), count, data.satellites.back().transponders);
        remaining -= recordBytes;
    }
    return data;
}

MeterData DecodeMeterData(QByteArrayView bytes)
{
    QByteArray shared = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    return ReadMeterData(buffer);
}

QString DescribeReadError(const MeterReadError& error)
{
    QString text = QStringLiteral("block %1: the %2 at byte offset %3 needs %4 bytes, %5 left")
                       .arg(error.block + 1)
                       .arg(error.inRecords ? QStringLiteral("transponder records")
                                            : QStringLiteral("satellite header"))
                       .arg(error.offset)
                       .arg(error.wanted)
                       .arg(error.available);
    if (!error.deviceError.isEmpty())
        text += QStringLiteral(" (%1)").arg(error.deviceError);
    return text;
}
