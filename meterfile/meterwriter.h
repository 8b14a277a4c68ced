#pragma once

#include "headercells.h"
#include "transponderlist.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

/** Encodes satellite blocks, top to bottom, in the meter's byte layout. */
class MeterEncoder
{
public:
    /** Header bytes 0-55 as given, then the count and the records of the list. */
    void AddSatellite(const std::uint8_t* headerBody, const CTransponderList& transponders);
    void AddSatellite(const SatelliteRecord& record, const CTransponderList& transponders);
    void AddSatellite(const SatelliteCells& cells, const CTransponderList& transponders);

    void Reserve(qsizetype bytes) { m_bytes.reserve(bytes); }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

/** The size of a block with this many transponders. */
qint64 SatelliteBlockSize(int transponderCount);

enum class SaveStatus { Saved, OpenFailed, WriteFailed };

/**
 * Writes bytes to path through a temporary file that replaces the old one
 * only when everything was written, so a failure leaves the old file whole.
 */
SaveStatus SaveMeterFile(const QString& path, const QByteArray& bytes);
