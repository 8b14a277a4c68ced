#pragma once

// Builds meter data bytes by hand, field by field, so that tests check the
// codec against the layout rather than against itself.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class HeaderBuilder
{
public:
    HeaderBuilder();

    HeaderBuilder& Name(const QByteArray& name);
    HeaderBuilder& Byte(int offset, int value);
    HeaderBuilder& Word(int offset, int value);
    HeaderBuilder& Lo(int low, int high);
    HeaderBuilder& Lnb(int code);
    HeaderBuilder& Longitude(int value);
    HeaderBuilder& Count(int count);

    const std::uint8_t* Data() const { return m_bytes.data(); }
    QByteArray Bytes() const;

private:
    std::array<std::uint8_t, 58> m_bytes{};
};

/** One 12-byte record with the trailer the meter writes. */
QByteArray Record(std::uint32_t frequency, std::uint32_t symbolRate, char polarity);

/** A header followed by its records; the count is set from the records. */
QByteArray Block(HeaderBuilder header, const QList<QByteArray>& records = {});

/** Writes bytes to a new file at path; false on failure. */
bool WriteFile(const QString& path, const QByteArray& bytes);

/**
 * Writes head to a new file at path and extends it with zero bytes to size.
 * The zero bytes take no room on disk, so a file of any size costs nothing.
 */
bool WriteSparseFile(const QString& path, const QByteArray& head, qint64 size);

/** A block of a plain "Universal" satellite with count transponders. */
QByteArray PlainBlock(const QByteArray& name, int count);

/** A satellites.xml of two satellites, 19.2E and 13.0E, one transponder each. */
QByteArray AstraAndHotBirdXml();
