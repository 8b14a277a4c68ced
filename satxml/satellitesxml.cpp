#include "satellitesxml.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>

namespace
{

// The values a meter cannot hold are left at auto and DVB-S (QPSK).
constexpr int kFecAuto = 0;
constexpr int kSystemDvbS = 0;
constexpr int kModulationQpsk = 1;
constexpr int kMaxPolarization = 3;
// What a meter can hold: 16 bits of MHz and of kS/s, positions round the globe.
constexpr qint64 kMaxKilohertz = 65535000;
constexpr qint64 kMaxSymbolRate = 65535000;
constexpr qint64 kMaxPosition = 3600;

bool NumberAttribute(const QXmlStreamAttributes& attributes, QLatin1StringView name, qint64& value,
                     QString& problem)
{
    if (!attributes.hasAttribute(name)) {
        problem = QStringLiteral("the attribute '%1' is missing").arg(name);
        return false;
    }
    bool ok = false;
    value = attributes.value(name).toLongLong(&ok);
    if (!ok) {
        problem = QStringLiteral("the attribute '%1' is not a whole number: '%2'")
                      .arg(name, attributes.value(name));
        return false;
    }
    return true;
}

bool ReadTransponder(const QXmlStreamAttributes& attributes, SatXmlTransponder& transponder,
                     QString& problem)
{
    qint64 polarization = 0;
    if (!NumberAttribute(attributes, QLatin1StringView("frequency"), transponder.frequency,
                         problem) ||
        !NumberAttribute(attributes, QLatin1StringView("symbol_rate"), transponder.symbolRate,
                         problem) ||
        !NumberAttribute(attributes, QLatin1StringView("polarization"), polarization, problem))
        return false;
    if (polarization < 0 || polarization > kMaxPolarization) {
        problem = QStringLiteral("polarization %1 is not 0 to 3").arg(polarization);
        return false;
    }
    if (transponder.frequency <= 0 || transponder.frequency > kMaxKilohertz ||
        transponder.symbolRate <= 0 || transponder.symbolRate > kMaxSymbolRate) {
        problem = QStringLiteral("frequency and symbol_rate must be from 1 to 65535000");
        return false;
    }
    transponder.polarization = int(polarization);
    return true;
}

} // namespace

bool ReadSatellitesXml(QIODevice& device, SatXmlFile& file, QString& error)
{
    file = SatXmlFile();
    QXmlStreamReader xml(&device);
    QString problem;
    bool inSatellites = false;
    SatXmlSatellite* satellite = nullptr;
    while (problem.isEmpty() && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1StringView("sat"))
                satellite = nullptr;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!inSatellites) {
            if (element != QLatin1StringView("satellites"))
                problem = QStringLiteral("the document is not <satellites>");
            inSatellites = true;
        } else if (element == QLatin1StringView("sat")) {
            qint64 position = 0;
            if (satellite) {
                problem = QStringLiteral("<sat> inside <sat>");
            } else if (NumberAttribute(attributes, QLatin1StringView("position"), position,
                                       problem) &&
                       std::abs(position) > kMaxPosition) {
                problem =
                    QStringLiteral("position %1 is past 3600 tenths of a degree").arg(position);
            } else if (problem.isEmpty()) {
                file.satellites.emplace_back();
                satellite = &file.satellites.back();
                satellite->name = attributes.value(QLatin1StringView("name")).toString();
                satellite->position = int(position);
            }
        } else if (element == QLatin1StringView("transponder")) {
            SatXmlTransponder transponder;
            if (!satellite)
                problem = QStringLiteral("<transponder> outside <sat>");
            else if (ReadTransponder(attributes, transponder, problem))
                satellite->transponders.push_back(transponder);
        }
        // Other elements are not the meter's concern.
    }
    if (problem.isEmpty() && xml.hasError())
        problem = xml.errorString();
    if (problem.isEmpty() && !inSatellites)
        problem = QStringLiteral("the document is empty");
    if (problem.isEmpty())
        return true;
    error = QStringLiteral("line %1, column %2: %3")
                .arg(xml.lineNumber())
                .arg(xml.columnNumber())
                .arg(problem);
    file = SatXmlFile();
    return false;
}

bool LoadSatellitesXml(const QString& path, SatXmlFile& file, QString& error)
{
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        error = device.errorString();
        return false;
    }
    return ReadSatellitesXml(device, file, error);
}

bool WriteSatellitesXml(QIODevice& device, const SatXmlFile& file)
{
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1); // tabs, as the published files have
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("satellites"));
    for (const SatXmlSatellite& satellite : file.satellites) {
        xml.writeStartElement(QStringLiteral("sat"));
        xml.writeAttribute(QStringLiteral("name"), satellite.name);
        xml.writeAttribute(QStringLiteral("flags"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("position"), QString::number(satellite.position));
        for (const SatXmlTransponder& transponder : satellite.transponders) {
            xml.writeEmptyElement(QStringLiteral("transponder"));
            xml.writeAttribute(QStringLiteral("frequency"), QString::number(transponder.frequency));
            xml.writeAttribute(QStringLiteral("symbol_rate"),
                               QString::number(transponder.symbolRate));
            xml.writeAttribute(QStringLiteral("polarization"),
                               QString::number(transponder.polarization));
            xml.writeAttribute(QStringLiteral("fec_inner"), QString::number(kFecAuto));
            xml.writeAttribute(QStringLiteral("system"), QString::number(kSystemDvbS));
            xml.writeAttribute(QStringLiteral("modulation"), QString::number(kModulationQpsk));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}
