// Importing a real satellites.xml into a list of 64 satellites, against the
// floor of reading the same bytes through QXmlStreamReader and doing nothing.
//
//   satxml_bench [satellites.xml]   (by default the one in ../shared/data)

#include "benchfile.h"

#include "orbitalposition.h"
#include "receivable.h"
#include "satellitesxml.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <set>

// The file is read and parsed once up front to choose the list, then the floor and the import are
// timed over the same bytes in memory, so neither figure includes the disk. A file that cannot be
// read or parsed ends the run with 1 before any timing.
int main(int argc, char* argv[])
{
    const QString path = argc > 1
                             ? QString::fromLocal8Bit(argv[1])
                             : QStringLiteral(TALVEX_SOURCE_DIR "/../shared/data/satellites.xml");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    KeepFreedMemory();

    // A list of 64 satellites at positions the file has, as an installer's would be.
    SatXmlFile parsed;
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QString error;
    if (!ReadSatellitesXml(source, parsed, error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    std::vector<SatelliteCells> list;
    std::set<int> positions;
    for (const SatXmlSatellite& satellite : parsed.satellites) {
        const int position = RealPosition(satellite);
        // The size test comes first, so nothing is inserted once 64 are chosen. A position already
        // in the set is passed over: entries at 192, 192 and 235 give two satellites. A file with
        // fewer than 64 different positions gives a shorter list, which is why the report prints
        // the list's real size.
        if (list.size() < 64 && positions.insert(position).second) {
            SatelliteCells cells = NewSatelliteCells(int(list.size()));
            SetMeterPosition(cells, position);
            list.push_back(cells);
        }
    }

    const int runs = 21;
    const double floor = MedianMs(runs, [&] {
        // A reader is used up once it reaches the end, so each run needs its own.
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            xml.readNext();
    });
    int transponders = 0;
    const double import = MedianMs(runs, [&] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        SatXmlFile read;
        QString message;
        ReadSatellitesXml(buffer, read, message);
        // Reset in each run, so the report shows the total of one import and not the sum over the
        // runs. The file is parsed once per run, but an update is planned for every satellite in
        // the list.
        transponders = 0;
        for (const SatelliteCells& cells : list)
            transponders += PlanUpdate(read, cells).received.list.GetCount();
    });
    std::printf("%lld bytes, %zu satellites: import into %zu satellites (%d transponders) "
                "%.2f ms, floor (QXmlStreamReader alone) %.2f ms, ratio %.2f\n",
                qlonglong(bytes.size()), parsed.satellites.size(), list.size(), transponders,
                import, floor, import / floor);
    return 0;
}
