#pragma once

#include "meterlayout.h"
#include "transponderlist.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

/** One satellite block as the file holds it: the raw header and its records. */
struct SatelliteBlock {
    std::array<std::uint8_t, MeterLayout::kSatelliteHeaderSize> header{};
    CTransponderList transponders;
};

/** Where a file stopped delivering what its blocks need. */
struct MeterReadError {
    int block = 0;          // index of the block whose read failed
    bool inRecords = false; // false: its header, true: its transponder records
    qint64 offset = 0;      // byte offset at which the failed read started
    qint64 wanted = 0;      // bytes the read needed
    qint64 available = 0;   // bytes the file had left from that offset
    QString deviceError;    // the device's own message when it failed to read
};

/**
 * What a read delivered. On an error the blocks before the failing one stay,
 * and a block whose records failed stays with its header and no transponders.
 */
struct MeterData {
    std::vector<SatelliteBlock> satellites;
    std::optional<MeterReadError> error;

    qint64 TransponderCount() const;
};

/**
 * Walks the blocks of a file one at a time, from the device's position to
 * its end, so a caller can handle each block and forget it. A stream (a
 * pipe, a FIFO, a terminal) is read until it ends; its size says nothing.
 */
class MeterBlockReader
{
public:
    explicit MeterBlockReader(QIODevice& device);

    /**
     * Reads the next block into block. False at the end of the file and on an
     * error; after an error whose header was read, block holds that header.
     * With skipRecords the records are passed over, not decoded.
     */
    bool Next(SatelliteBlock& block, bool skipRecords = false);
    const std::optional<MeterReadError>& Error() const { return m_error; }
    int BlocksRead() const { return m_blocks; }
    /** The byte offset of the next block: the bytes read, for a stream. */
    qint64 Offset() const { return m_offset; }

private:
    bool NextFromStream(SatelliteBlock& block, bool skipRecords);
    void Fail(bool inRecords, qint64 wanted);
    void FailInStream(bool inRecords, qint64 wanted, qint64 got, bool deviceFailed);

    QIODevice& m_device;
    bool m_stream;
    qint64 m_remaining; // of a file of known size
    qint64 m_offset;
    int m_blocks = 0;
    std::vector<std::uint8_t> m_records;
    std::optional<MeterReadError> m_error;
};

/** Reads all blocks from the device's position to its end. */
MeterData ReadMeterData(QIODevice& device);

/**
 * The same, asking keepGoing after each block whether to go on. False when
 * keepGoing stopped the read; data then holds the blocks read so far.
 */
bool ReadMeterData(QIODevice& device, MeterData& data,
                   const std::function<bool(const MeterData&)>& keepGoing);

/** The same walk over bytes in memory. */
MeterData DecodeMeterData(QByteArrayView bytes);

/** One line that says where and why the read stopped. */
QString DescribeReadError(const MeterReadError& error);
