#include "satellitesxml.h"

#include "filereading.h"
#include "orbitalposition.h"
#include "xmlencoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

// A transponder with no tuning of its own: DVB-S, modulation and FEC automatic.
constexpr int kFecAuto = 0;
constexpr int kSystemDvbS = 0;
constexpr int kModulationAuto = 0;
constexpr int kMaxPolarization = 3;
// What a meter can hold: 16 bits of MHz and of kS/s, positions round the globe.
constexpr qint64 kMaxKilohertz = 65535000;
constexpr qint64 kMaxSymbolRate = 65535000;
constexpr qint64 kMaxPosition = kFullCircleTenths;

const QLatin1StringView kFrequency("frequency");
const QLatin1StringView kSymbolRate("symbol_rate");
const QLatin1StringView kPolarization("polarization");

bool NumberAttribute(const QXmlStreamAttributes& attributes, QLatin1StringView name, qint64& value,
                     QString& problem)
{
    if (!attributes.hasAttribute(name)) {
        //: %1 is an attribute of a <transponder> or <sat> element, as "frequency".
        problem =
            QCoreApplication::translate("SatellitesXml", "the attribute '%1' is missing").arg(name);
        return false;
    }
    bool ok = false;
    value = attributes.value(name).toLongLong(&ok);
    if (!ok) {
        //: %1 is an attribute of a <transponder> or <sat> element, %2 its value in the file.
        problem = QCoreApplication::translate("SatellitesXml",
                                              "the attribute '%1' is not a whole number: '%2'")
                      .arg(name, attributes.value(name));
        return false;
    }
    return true;
}

bool ReadTransponder(const QXmlStreamAttributes& attributes, SatXmlDetail detail,
                     SatXmlTransponder& transponder, QString& problem)
{
    qint64 polarization = 0;
    if (!NumberAttribute(attributes, kFrequency, transponder.frequency, problem) ||
        !NumberAttribute(attributes, kSymbolRate, transponder.symbolRate, problem) ||
        !NumberAttribute(attributes, kPolarization, polarization, problem))
        return false;
    if (polarization < 0 || polarization > kMaxPolarization) {
        //: "polarization" is the attribute's name in the file; %1 its value.
        problem = QCoreApplication::translate("SatellitesXml", "polarization %1 is not 0 to 3")
                      .arg(polarization);
        return false;
    }
    if (transponder.frequency <= 0 || transponder.frequency > kMaxKilohertz ||
        transponder.symbolRate <= 0 || transponder.symbolRate > kMaxSymbolRate) {
        //: "frequency" and "symbol_rate" are the attributes' names in the file.
        problem = QCoreApplication::translate(
            "SatellitesXml", "frequency and symbol_rate must be from 1 to 65535000");
        return false;
    }
    transponder.polarization = int(polarization);
    if (detail == SatXmlDetail::WithTuning) {
        for (const QXmlStreamAttribute& attribute : attributes) {
            // An attribute of a namespace ("x:note") is no receiver's tuning,
            // and a file written with it would need the declaration too.
            if (!attribute.prefix().isEmpty() || !attribute.namespaceUri().isEmpty())
                continue;
            const QStringView name = attribute.qualifiedName();
            if (name != kFrequency && name != kSymbolRate && name != kPolarization)
                transponder.tuning.append({name.toString(), attribute.value().toString()});
        }
    }
    return true;
}

bool ParseSatellitesXml(QXmlStreamReader& xml, SatXmlDetail detail, SatXmlFile& file,
                        QString& problem)
{
    bool inSatellites = false;
    SatXmlSatellite* satellite = nullptr;
    while (problem.isEmpty() && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Published files have none; declared entities could make a small file huge.
            //: DOCTYPE is the XML keyword, as it stands in a file.
            problem = QCoreApplication::translate("SatellitesXml",
                                                  "a DOCTYPE or entity declaration is not taken");
            continue;
        }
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
                //: <satellites> is the element a satellites.xml starts with.
                problem = QCoreApplication::translate("SatellitesXml",
                                                      "the document is not <satellites>");
            inSatellites = true;
        } else if (element == QLatin1StringView("sat")) {
            qint64 position = 0;
            if (satellite) {
                //: <sat> is an element of the file: one satellite's entry.
                problem = QCoreApplication::translate("SatellitesXml", "<sat> inside <sat>");
            } else if (NumberAttribute(attributes, QLatin1StringView("position"), position,
                                       problem) &&
                       std::abs(position) > kMaxPosition) {
                //: "position" is the attribute's name in the file; %1 its value.
                problem = QCoreApplication::translate("SatellitesXml",
                                                      "position %1 is past 3600 tenths of a degree")
                              .arg(position);
            } else if (problem.isEmpty()) {
                file.satellites.emplace_back();
                satellite = &file.satellites.back();
                satellite->name = attributes.value(QLatin1StringView("name")).toString();
                satellite->position = int(position);
            }
        } else if (element == QLatin1StringView("transponder")) {
            SatXmlTransponder transponder;
            if (!satellite)
                //: <transponder> and <sat> are elements of the file.
                problem =
                    QCoreApplication::translate("SatellitesXml", "<transponder> outside <sat>");
            else if (ReadTransponder(attributes, detail, transponder, problem))
                satellite->transponders.push_back(std::move(transponder));
        }
        // Other elements are not the meter's concern.
    }
    if (problem.isEmpty() && xml.hasError())
        problem = xml.errorString();
    if (problem.isEmpty() && !inSatellites)
        problem = QCoreApplication::translate("SatellitesXml", "the document is empty");
    return problem.isEmpty();
}

constexpr qint64 kReadChunk = 64 * 1024;
constexpr double kBytesPerMegabyte = 1024 * 1024;

// Rounded up, so that a file just past the bound never reads as the bound.
QString Megabytes(qint64 bytes)
{
    return QString::number(std::ceil(double(bytes) * 10 / kBytesPerMegabyte) / 10, 'f', 1);
}

// What device holds from where it stands, at most kMaxSatellitesXmlBytes.
bool ReadBounded(QIODevice& device, QByteArray& bytes, QString& error)
{
    const QString bound = QString::number(qint64(kMaxSatellitesXmlBytes / kBytesPerMegabyte));
    if (!device.isSequential()) {
        const qint64 size = device.size() - device.pos();
        if (size > kMaxSatellitesXmlBytes) {
            //: Why a satellites.xml could not be read: %1 is its size in megabytes, %2 the most
            //: a satellites.xml may hold.
            error =
                QCoreApplication::translate(
                    "SatellitesXml", "it is %1 MB, more than the %2 MB a satellites.xml may hold")
                    .arg(Megabytes(size), bound);
            return false;
        }
        bytes.reserve(qsizetype(size));
    }
    // One byte past the bound tells a stream that goes on from one that ends there.
    for (;;) {
        const qsizetype before = bytes.size();
        const qint64 wanted = std::min(kReadChunk, kMaxSatellitesXmlBytes + 1 - before);
        bytes.resize(before + qsizetype(wanted));
        const qint64 got = device.read(bytes.data() + before, wanted);
        bytes.resize(before + qsizetype(std::max<qint64>(got, 0)));
        if (got < 0) {
            error = device.errorString();
            return false;
        }
        if (got == 0)
            return true;
        if (bytes.size() > kMaxSatellitesXmlBytes) {
            error = SatXmlTooLongText();
            return false;
        }
    }
}

QString AtPlace(qint64 line, qint64 column, const QString& problem)
{
    //: %1 and %2 say where in the file the problem %3 is.
    return QCoreApplication::translate("SatellitesXml", "line %1, column %2: %3")
        .arg(QString::number(line), QString::number(column), problem);
}

} // namespace

QString SatXmlTooLongText()
{
    //: Why a satellites.xml read from a pipe or a download could not be read: %1 is the most
    //: a satellites.xml may hold, in megabytes.
    return QCoreApplication::translate("SatellitesXml",
                                       "it goes on past %1 MB, the most a satellites.xml may hold")
        .arg(qint64(kMaxSatellitesXmlBytes / kBytesPerMegabyte));
}

bool ReadSatellitesXml(QIODevice& device, SatXmlFile& file, QString& error, SatXmlDetail detail)
{
    file = SatXmlFile();
    QByteArray bytes;
    if (!ReadBounded(device, bytes, error))
        return false;
    return ReadSatellitesXml(bytes, file, error, detail);
}

bool ReadSatellitesXml(const QByteArray& bytes, SatXmlFile& file, QString& error,
                       SatXmlDetail detail)
{
    file = SatXmlFile();
    if (bytes.size() > kMaxSatellitesXmlBytes) {
        error = SatXmlTooLongText();
        return false;
    }
    EncodingError encoding;
    if (FindEncodingError(bytes, encoding)) {
        error = AtPlace(encoding.line, encoding.column, encoding.problem);
        return false;
    }
    QXmlStreamReader xml(bytes);
    QString problem;
    if (ParseSatellitesXml(xml, detail, file, problem))
        return true;
    error = AtPlace(xml.lineNumber(), xml.columnNumber(), problem);
    file = SatXmlFile();
    return false;
}

bool LoadSatellitesXml(const QString& path, SatXmlFile& file, QString& error, SatXmlSource source,
                       SatXmlDetail detail)
{
    QFile device;
    if (source == SatXmlSource::RegularFile ? !OpenRegularFile(device, path, &error)
                                            : !OpenForReading(device, path, &error))
        return false;
    return ReadSatellitesXml(device, file, error, detail);
}

QString WritableName(const QString& name)
{
    QString kept;
    kept.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            kept.append(c).append(name[++i]);
            continue;
        }
        // Controls (tabs and line breaks too) would come out as character
        // references that receivers and editors show as they stand.
        if (c.category() == QChar::Other_Control || c.isSurrogate() || c.unicode() == 0xFFFE ||
            c.unicode() == 0xFFFF)
            continue;
        kept.append(c);
    }
    return kept.trimmed();
}

bool WriteSatellitesXml(QIODevice& device, const SatXmlFile& file, QString* error)
{
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1); // tabs, as the published files have
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("satellites"));
    const auto failed = [&](const QString& where) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(
                where, device.errorString().isEmpty()
                           ? QCoreApplication::translate("SatellitesXml", "the write failed")
                           : device.errorString());
        return false;
    };
    for (const SatXmlSatellite& satellite : file.satellites) {
        xml.writeStartElement(QStringLiteral("sat"));
        xml.writeAttribute(QStringLiteral("name"), WritableName(satellite.name));
        xml.writeAttribute(QStringLiteral("flags"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("position"), QString::number(satellite.position));
        for (const SatXmlTransponder& transponder : satellite.transponders) {
            xml.writeEmptyElement(QStringLiteral("transponder"));
            xml.writeAttribute(kFrequency, QString::number(transponder.frequency));
            xml.writeAttribute(kSymbolRate, QString::number(transponder.symbolRate));
            xml.writeAttribute(kPolarization, QString::number(transponder.polarization));
            if (transponder.tuning.isEmpty()) {
                xml.writeAttribute(QStringLiteral("fec_inner"), QString::number(kFecAuto));
                xml.writeAttribute(QStringLiteral("system"), QString::number(kSystemDvbS));
                xml.writeAttribute(QStringLiteral("modulation"), QString::number(kModulationAuto));
            }
            for (const auto& [name, value] : transponder.tuning)
                xml.writeAttribute(name, WritableName(value));
        }
        xml.writeEndElement();
        if (xml.hasError())
            //: %1 is the satellite's name, %2 its position attribute in tenths of a degree.
            return failed(
                QCoreApplication::translate("SatellitesXml",
                                            "the satellite \"%1\" at %2 could not be written")
                    .arg(WritableName(satellite.name), QString::number(satellite.position)));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() || failed(QCoreApplication::translate(
                                  "SatellitesXml", "the end of the file could not be written"));
}
