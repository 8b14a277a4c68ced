/*
 * Assembles satellite blocks as raw bytes and writes test files. HeaderBuilder's setters write
 * into one 58-byte array and return the builder, so calls chain and a later call overwrites an
 * earlier one at the same offset. PlainBlock makes its records with Record and passes them to
 * Block, which sets the count and joins header and records.
 */
#include "testfiles.h"

#include <QFile>

#include <cstring>

HeaderBuilder::HeaderBuilder()
{
    Lo(9750, 10600).Lnb(1).Byte(48, 0xFF);
}

HeaderBuilder& HeaderBuilder::Name(const QByteArray& name)
{
    // Clearing all 32 bytes first removes the tail of an earlier, longer name. A name over 32
    // bytes is cut, and one of exactly 32 has no zero after it.
    std::memset(m_bytes.data(), 0, 32);
    std::memcpy(m_bytes.data(), name.constData(), std::min<std::size_t>(name.size(), 32));
    return *this;
}

HeaderBuilder& HeaderBuilder::Byte(int offset, int value)
{
    m_bytes[std::size_t(offset)] = std::uint8_t(value);
    return *this;
}

// High byte first: 10600 is 0x2968, so Lo puts 0x29 at offset 34 and 0x68 at 35. Bits above the
// low 16 are dropped.
HeaderBuilder& HeaderBuilder::Word(int offset, int value)
{
    m_bytes[std::size_t(offset)] = std::uint8_t(value >> 8);
    m_bytes[std::size_t(offset) + 1] = std::uint8_t(value);
    return *this;
}

HeaderBuilder& HeaderBuilder::Lo(int low, int high)
{
    return Word(32, low).Word(34, high);
}

HeaderBuilder& HeaderBuilder::Lnb(int code)
{
    return Byte(36, code);
}

HeaderBuilder& HeaderBuilder::Longitude(int value)
{
    return Word(45, value);
}

HeaderBuilder& HeaderBuilder::Count(int count)
{
    return Word(56, count);
}

QByteArray HeaderBuilder::Bytes() const
{
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data()), int(m_bytes.size()));
}

QByteArray Record(std::uint32_t frequency, std::uint32_t symbolRate, char polarity)
{
    QByteArray r(12, '\0');
    // High byte first here too: 10700 is 0x29CC and becomes 00 00 29 CC.
    for (int i = 0; i < 4; ++i) {
        r[i] = char(frequency >> (24 - 8 * i));
        r[4 + i] = char(symbolRate >> (24 - 8 * i));
    }
    r[8] = polarity;
    r[9] = 0x32;
    r[10] = 0x51;
    r[11] = 0x34;
    return r;
}

QByteArray Block(HeaderBuilder header, const QList<QByteArray>& records)
{
    // header is a copy, so the caller's builder keeps its own count.
    QByteArray bytes = header.Count(int(records.size())).Bytes();
    for (const QByteArray& record : records)
        bytes += record;
    return bytes;
}

QByteArray PlainBlock(const QByteArray& name, int count)
{
    QList<QByteArray> records;
    for (int i = 0; i < count; ++i)
        records.append(Record(10700u + std::uint32_t(i), 27500, i % 2 ? 'V' : 'H'));
    return Block(HeaderBuilder().Name(name), records);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool WriteSparseFile(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
}

QByteArray AstraAndHotBirdXml()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="19.2E Astra 1N/1P" flags="1" position="192">
		<transponder frequency="11494000" symbol_rate="22000000" polarization="0" fec_inner="3" system="0" modulation="1" />
	</sat>
	<sat name="13.0E Hot Bird" flags="1" position="130">
		<transponder frequency="10992000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1" />
	</sat>
</satellites>
)";
}
