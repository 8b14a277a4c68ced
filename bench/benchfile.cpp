/*
 * Gives the benchmarks their input files and their measurements of memory and event loop stalls.
 * The memory figures come from Linux's /proc. The kernel's peak only rises, so measuring one piece
 * of work means calling ResetPeakResident before it and PeakResidentBytes after it.
 */
#include "benchfile.h"

#include "meterwriter.h"
#include "satellitecells.h"

#include <QEventLoop>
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
        // Both numbers cycle and stay within 16 bits: t = 8001 gives 22001, 12551 and 'V'.
        for (int t = 0; t < kTransponders; ++t)
            list.AddTail({std::uint16_t(22000 + t % 8000), std::uint16_t(10700 + t % 2050),
                          t % 2 ? 'V' : 'H'});
        SatelliteCells cells = NewSatelliteCells(s);
        cells[1] = QStringLiteral("Satellite %1").arg(s + 1);
        encoder.AddSatellite(cells, list);
    }
    return encoder.Bytes();
}

bool WriteHugeFile(const QString& path)
{
    const QByteArray largest = MakeLargestFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (file.write(largest) != largest.size())
            return false;
    }
    // Bytes may still sit in QFile's buffer after write(), so a full disk can show up only here.
    return file.flush();
}

namespace
{
// A figure of /proc/self/status in kB ("VmHWM:", "VmRSS:"), in bytes.
qint64 StatusBytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   1234 kB" is cut down to "1234" and gives 1263616 bytes. A missing key or an
        // unreadable file gives -1.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}
} // namespace

qint64 PeakResidentBytes()
{
    return StatusBytes("VmHWM:");
}

qint64 ResidentBytes()
{
    return StatusBytes("VmRSS:");
}

void ResetPeakResident()
{
    // Linux starts the peak over on "5" (see proc(5), clear_refs).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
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

LongestStall::LongestStall()
{
    m_clock.start();
    m_last = m_clock.nsecsElapsed();
    QObject::connect(&m_tick, &QTimer::timeout, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        // The gap includes the timer's own interval, so an undisturbed loop reads about 1 ms, not
        // 0. A stall counts only once the next tick has come.
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    });
    m_tick.start(1);
}

double LongestStall::WhileIdleMs(int ms)
{
    // Its timer ticks only while loop.exec() below runs on this thread.
    const LongestStall stall;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return stall.Ms();
}
