/*
 * Reads meter data block by block, each a header followed by as many records as the header counts.
 * MeterBlockReader takes one of two routes: on a device of known size it checks each part against
 * the bytes left before reading it, on a stream it learns of a shortage only when the data ends.
 * The first error is kept and ends the reading; ReadMeterData then hands it over together with the
 * blocks read so far.
 */
#include "meterreader.h"

#include "bigendian.h"

#include <QBuffer>
#include <QIODevice>

using namespace MeterLayout;

namespace
{

// QIODevice::read may deliver less than asked before the end; keep asking.
// failed, when given, says whether the device failed rather than ended.
qint64 ReadFully(QIODevice& device, char* data, qint64 size, bool* failed = nullptr)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 got = device.read(data + done, size - done);
        if (got <= 0) {
            // Written only when a read brings nothing, so a caller must set the flag to false
            // beforehand.
            if (failed)
                *failed = got < 0;
            break;
        }
        done += got;
    }
    return done;
}

void DecodeRecords(const std::uint8_t* bytes, int count, CTransponderList& list)
{
    // An entry keeps the low 16 bits of each 32-bit field: the last two bytes.
    TransponderEntry* entry = list.AppendZeroed(count);
    for (int i = 0; i < count; ++i, ++entry, bytes += kTransponderRecordSize) {
        // Fields are big-endian, so + 2 skips the high half: bytes 00 00 2E 7C give 0x2E7C =
        // 11900. The three trailer bytes of a record are not looked at.
        entry->frequency = GetBigEndian16(bytes + kRecordFrequency + 2);
        entry->symbolRate = GetBigEndian16(bytes + kRecordSymbolRate + 2);
        entry->polarity = char(bytes[kRecordPolarity]);
    }
}

} // namespace

qint64 MeterData::TransponderCount() const
{
    // 64 bits, because 65535 blocks of 65535 records each would overflow a 32-bit int.
    qint64 count = 0;
    for (const SatelliteBlock& block : satellites)
        count += block.transponders.GetCount();
    return count;
}

// Reading starts at the device's current position, not at its beginning. The device is held by
// reference and must outlive the reader; m_stream must be declared before the two members whose
// initial values depend on it.
MeterBlockReader::MeterBlockReader(QIODevice& device)
    : m_device(device), m_stream(device.isSequential()),
      m_remaining(m_stream ? 0 : device.size() - device.pos()),
      m_offset(m_stream ? 0 : device.pos())
{
}

void MeterBlockReader::Fail(bool inRecords, qint64 wanted)
{
    MeterReadError error;
    error.block = m_blocks;
    error.inRecords = inRecords;
    // m_remaining drops only after a part is read whole, so this is where the failing part starts.
    // In a 100-byte file whose header counts 5 records, the records need 60 bytes at offset 58 and
    // 42 are left.
    error.offset = m_device.size() - m_remaining;
    error.wanted = wanted;
    error.available = m_remaining;
    // Enough bytes were left, so the shortage does not explain the failure and the device's own
    // message is added.
    if (m_remaining >= wanted)
        error.deviceError = m_device.errorString();
    m_error = error;
}

// A stream says how much was left only by ending: what came is what was left.
void MeterBlockReader::FailInStream(bool inRecords, qint64 wanted, qint64 got, bool deviceFailed)
{
    MeterReadError error;
    error.block = m_blocks;
    error.inRecords = inRecords;
    error.offset = m_offset;
    error.wanted = wanted;
    error.available = got;
    if (deviceFailed)
        error.deviceError = m_device.errorString();
    m_error = error;
}

bool MeterBlockReader::NextFromStream(SatelliteBlock& block, bool skipRecords)
{
    bool failed = false;
    char* header = reinterpret_cast<char*>(block.header.data());
    const qint64 got = ReadFully(m_device, header, kSatelliteHeaderSize, &failed);
    if (got == 0 && !failed)
        return false; // the stream ended between blocks
    if (got != kSatelliteHeaderSize) {
        FailInStream(false, kSatelliteHeaderSize, got, failed);
        return false;
    }
    // Moved on before the records are read, so that an error in them reports their own start and
    // not the block's.
    m_offset += kSatelliteHeaderSize;
    const int count = GetBigEndian16(block.header.data() + kTransponderCount);
    const qint64 recordBytes = qint64(count) * kTransponderRecordSize;
    if (count > 0) {
        m_records.resize(std::size_t(recordBytes));
        // A stream cannot seek, so the records are read even when they are to be skipped; only the
        // decoding is left out.
        const qint64 records =
            ReadFully(m_device, reinterpret_cast<char*>(m_records.data()), recordBytes, &failed);
        if (records != recordBytes) {
            FailInStream(true, recordBytes, records, failed);
            return false;
        }
        if (!skipRecords)
            DecodeRecords(m_records.data(), count, block.transponders);
    }
    m_offset += recordBytes;
    ++m_blocks;
    return true;
}

bool MeterBlockReader::Next(SatelliteBlock& block, bool skipRecords)
{
    // Cleared before anything can fail, so a skipped or broken block never shows the previous
    // block's transponders. This also makes a moved-from block usable again.
    block.transponders.RemoveAll();
    // An error is final: later calls return false without touching the device.
    if (m_error)
        return false;
    if (m_stream)
        return NextFromStream(block, skipRecords);
    if (m_remaining <= 0)
        return false;
    char* header = reinterpret_cast<char*>(block.header.data());
    // A tail shorter than a header fails without being read, and m_remaining still gives its full
    // length to the error.
    if (m_remaining < kSatelliteHeaderSize ||
        ReadFully(m_device, header, kSatelliteHeaderSize) != kSatelliteHeaderSize) {
        Fail(false, kSatelliteHeaderSize);
        return false;
    }
    m_remaining -= kSatelliteHeaderSize;
    const int count = GetBigEndian16(block.header.data() + kTransponderCount);
    const qint64 recordBytes = qint64(count) * kTransponderRecordSize;
    // Checked before the buffer grows, so a count the file cannot back allocates nothing. The
    // largest count, 65535, asks for 786420 bytes.
    if (m_remaining < recordBytes) {
        Fail(true, recordBytes);
        return false;
    }
    if (skipRecords) {
        if (recordBytes > 0 && !m_device.seek(m_device.pos() + recordBytes)) {
            Fail(true, recordBytes);
            return false;
        }
    } else if (count > 0) {
        m_records.resize(std::size_t(recordBytes));
        if (ReadFully(m_device, reinterpret_cast<char*>(m_records.data()), recordBytes) !=
            recordBytes) {
            Fail(true, recordBytes);
            return false;
        }
        DecodeRecords(m_records.data(), count, block.transponders);
    }
    m_remaining -= recordBytes;
    // On this route the offset moves by whole blocks, from the start of one to the start of the
    // next.
    m_offset += kSatelliteHeaderSize + recordBytes;
    ++m_blocks;
    return true;
}

// Returns false only when keepGoing stops the reading. Data that breaks off still returns true,
// with data.error set, so callers must check both. Blocks are appended to what data already holds.
bool ReadMeterData(QIODevice& device, MeterData& data,
                   const std::function<bool(const MeterData&)>& keepGoing)
{
    MeterBlockReader reader(device);
    SatelliteBlock block;
    while (reader.Next(block)) {
        data.satellites.push_back(std::move(block));
        if (keepGoing && !keepGoing(data))
            return false;
    }
    data.error = reader.Error();
    // A block whose records failed stays, with its header and no transponders.
    if (data.error && data.error->inRecords)
        data.satellites.push_back(std::move(block));
    return true;
}

MeterData ReadMeterData(QIODevice& device)
{
    MeterData data;
    ReadMeterData(device, data, {});
    return data;
}

MeterData DecodeMeterData(QByteArrayView bytes)
{
    // Wraps the bytes without copying them, so they must stay valid until this call returns.
    QByteArray shared = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    return ReadMeterData(buffer);
}

QString DescribeReadError(const MeterReadError& error)
{
    // Whole sentences, as "records" takes "need" and "header" "needs".
    QString text = (error.inRecords ? QStringLiteral("block %1: the transponder records at byte "
                                                     "offset %2 need %3 bytes, %4 left")
                                    : QStringLiteral("block %1: the satellite header at byte "
                                                     "offset %2 needs %3 bytes, %4 left"))
                       .arg(error.block + 1)
                       .arg(error.offset)
                       .arg(error.wanted)
                       .arg(error.available);
    // Appended after the numbers are filled in, so a percent sign in the device's message cannot
    // be taken for a placeholder.
    if (!error.deviceError.isEmpty())
        text += QStringLiteral(" (%1)").arg(error.deviceError);
    return text;
}
