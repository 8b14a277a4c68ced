// Decode and encode of the largest meter data file against the cost of
// moving the same bytes, and the peak memory of holding a decoded file.
//
//   codec_bench            timings and ratios
//   codec_bench --hold F   decodes F, holds it, prints the peak memory
//   codec_bench --write F  writes the largest file to F, for other benchmarks

#include "benchfile.h"

#include "meterreader.h"
#include "meterwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

static int HoldFile(const QString& path)
{
    // The peak only rises, so taking it before the read lets the difference show what reading
    // added. With 20 MB before, a peak of 70 MB and a 25 MB file, peak/file is 2.80 and
    // growth/file 2.00.
    const qint64 before = PeakResidentBytes();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const MeterData data = ReadMeterData(file);
    const qint64 peak = PeakResidentBytes();
    std::printf("held %lld transponders; peak %.1f MB (%.1f MB before reading), file %.1f MB\n",
                qlonglong(data.TransponderCount()), peak / 1e6, before / 1e6, file.size() / 1e6);
    std::printf("peak/file = %.2f, growth/file = %.2f\n", double(peak) / double(file.size()),
                double(peak - before) / double(file.size()));
    return data.error ? 1 : 0;
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Handled before KeepFreedMemory, so the process that measures memory runs without that
    // setting. Both modes need exactly one file name; any other command line runs the timings.
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0)
        return HoldFile(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0)
        return WriteWholeFile(QString::fromLocal8Bit(argv[2]), MakeLargestFile()) ? 0 : 1;

    KeepFreedMemory();
    const int runs = 7;
    QTemporaryDir dir;
    const QString path = dir.filePath("largest.SAT");
    const QByteArray bytes = MakeLargestFile();
    if (!WriteWholeFile(path, bytes))
        return 1;
    std::printf("file: 64 x 65535 transponders, %lld bytes\n", qlonglong(bytes.size()));

    // Declared outside the timed work because the encode and save runs below write out what the
    // last decode left here.
    MeterData decoded;
    const double decode = MedianMs(runs, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        decoded = ReadMeterData(file);
    });
    // Allocated at full size once, so the floors time the copying and not the allocation; the file
    // read back has this same length.
    QByteArray copy(bytes.size(), '\0');
    const double decodeFloor = MedianMs(runs, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray all = file.readAll();
        std::memcpy(copy.data(), all.constData(), std::size_t(all.size()));
    });

    // Passes the decoded header bytes straight through, with no cell texts involved. The file is
    // also closed inside the timed work, so flushing its buffer counts.
    const double encode = MedianMs(runs, [&] {
        QFile file(dir.filePath("encoded.SAT"));
        file.open(QIODevice::WriteOnly);
        MeterWriter writer(file);
        for (const SatelliteBlock& block : decoded.satellites)
            writer.AddSatellite(block.header.data(), block.transponders);
        writer.Finish();
    });
    const double encodeFloor = MedianMs(runs, [&] {
        std::memcpy(copy.data(), bytes.constData(), std::size_t(bytes.size()));
        WriteWholeFile(dir.filePath("copied.SAT"), copy);
    });
    // Unlike the encode above, each header is first turned into cell texts, so this time includes
    // that conversion. It is still divided by the encode floor: 60 ms over a floor of 40 ms prints
    // 1.50.
    const double save = MedianMs(runs, [&] {
        SaveMeterFile(dir.filePath("saved.SAT"), [&](MeterWriter& writer) {
            for (const SatelliteBlock& block : decoded.satellites)
                writer.AddSatellite(CellsFromHeader(block.header.data()), block.transponders);
            return true;
        });
    });

    std::printf("decode %.1f ms, floor (read + copy) %.1f ms, ratio %.2f\n", decode, decodeFloor,
                decode / decodeFloor);
    std::printf("encode %.1f ms, floor (copy + write) %.1f ms, ratio %.2f\n", encode, encodeFloor,
                encode / encodeFloor);
    std::printf("save from cell texts through a safe replace %.1f ms, ratio %.2f\n", save,
                save / encodeFloor);

    // Memory is measured in a fresh process, so this one's buffers do not count.
    QProcess hold;
    hold.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs this same program on the file written above; dir removes that file when main returns,
    // so the child has to end first.
    hold.start(QCoreApplication::applicationFilePath(), {"--hold", path});
    // -1 waits without a limit, where the default would give up after 30 seconds.
    hold.waitForFinished(-1);
    return hold.exitCode();
}
