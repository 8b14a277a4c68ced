#pragma once

#include "filesaving.h"
#include "headercells.h"
#include "transponderlist.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QBuffer;
class QIODevice;

/** The size of a block with this many transponders. */
qint64 SatelliteBlockSize(int transponderCount);

/**
 * Writes satellite blocks, top to bottom, in the meter's byte layout. Bytes
 * pass through a small reused buffer, so a large list costs no large memory.
 */
class MeterWriter
{
public:
    explicit MeterWriter(QIODevice& device);

    /** Header bytes 0-55 as given, then the count and the records of the list. */
    bool AddSatellite(const std::uint8_t* headerBody, const CTransponderList& transponders);
    bool AddSatellite(const SatelliteRecord& record, const CTransponderList& transponders);
    bool AddSatellite(const SatelliteCells& cells, const CTransponderList& transponders);
    /** Writes what is still buffered; false when any write failed. */
    bool Finish();

private:
    std::uint8_t* Reserve(std::size_t bytes);
    bool Flush();

    QIODevice& m_device;
    std::unique_ptr<std::uint8_t[]> m_buffer; // not zeroed: every byte is written before use
    std::size_t m_capacity;
    std::size_t m_used = 0;
    bool m_failed = false;
};

/** Encodes blocks into memory. */
class MeterEncoder
{
public:
    MeterEncoder();
    ~MeterEncoder();

    template <class... Args> void AddSatellite(const Args&... args)
    {
        m_writer.AddSatellite(args...);
    }
    const QByteArray& Bytes();

private:
    QByteArray m_bytes;
    std::unique_ptr<QBuffer> m_device;
    MeterWriter m_writer;
};

/**
 * Saves blocks to a file, as safely as SaveFileThrough can. writeBlocks adds
 * the blocks and returns false to give up. reason, when given, receives the
 * system's reason for a failure.
 */
SaveStatus SaveMeterFile(const QString& path, const std::function<bool(MeterWriter&)>& writeBlocks,
                         QString* reason = nullptr);
/** The same for bytes already encoded. */
SaveStatus SaveMeterFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
