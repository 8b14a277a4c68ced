#include "benchfile.h"

#include "meterwriter.h"
#include "satellitecells.h"

#include <QFile>

#include <malloc.h>

QByteArray MakeLargestFile()
{
    constexpr int kSatellites = 64;
    constexpr int kTransponders = 65535;
    MeterEncoder encoder;
    for (int s = 0; s < kSatellites; ++s) {
        CTransponderList list;
        list.Reserve(kTransponders);
        for (int t = 0; t < kTransponders; ++t)
            list.AddTail({std::uint16_t(22000 + t % 8000), std::uint16_t(10700 + t % 2050),
                          t % 2 ? 'V' : 'H'});
        SatelliteCells cells = NewSatelliteCells(s);
        cells[1] = QStringLiteral("Satellite %1").arg(s + 1);
        encoder.AddSatellite(cells, list);
    }
    return encoder.Bytes();
}

qint64 PeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

void KeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
}
