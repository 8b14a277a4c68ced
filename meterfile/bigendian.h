/*
 * Builds integers from bytes and back by shifting, so neither the host's byte order nor alignment
 * matters. The Put functions drop bits above the field's width and return the pointer they were
 * given, not one past the bytes written.
 */
#pragma once

#include <cstdint>

// Every multi-byte field of the meter data file is big-endian.

inline std::uint16_t GetBigEndian16(const std::uint8_t* bytes)
{
    return std::uint16_t((bytes[0] << 8) | bytes[1]);
}

inline std::uint32_t GetBigEndian32(const std::uint8_t* bytes)
{
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
           (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
}

inline std::uint8_t* PutBigEndian16(std::uint8_t* bytes, std::uint32_t value)
{
    bytes[0] = std::uint8_t(value >> 8);
    bytes[1] = std::uint8_t(value);
    return bytes;
}

inline std::uint8_t* PutBigEndian32(std::uint8_t* bytes, std::uint32_t value)
{
    bytes[0] = std::uint8_t(value >> 24);
    bytes[1] = std::uint8_t(value >> 16);
    bytes[2] = std::uint8_t(value >> 8);
    bytes[3] = std::uint8_t(value);
    return bytes;
}
