"""Meter data files built and read field by field, independently of the
program's own codec, so the real-input tests judge the bytes it saves."""

import struct

HEADER_SIZE = 58
RECORD_SIZE = 12


def header(name, lnb=1, lo=(9750, 10600), longitude=192, count=0):
    h = bytearray(HEADER_SIZE)
    h[0:len(name)] = name
    struct.pack_into('>HH', h, 32, *lo)
    h[36] = lnb
    h[48] = 0xFF  # no Unicable user band
    struct.pack_into('>H', h, 45, longitude)
    struct.pack_into('>H', h, 56, count)
    return bytes(h)


def record(frequency, symbol_rate, polarity):
    return struct.pack('>II', frequency, symbol_rate) + bytes([ord(polarity), 0x32, 0x51, 0x34])


def block(name, transponders, **fields):
    return header(name, count=len(transponders), **fields) + b''.join(
        record(*t) for t in transponders)


class Satellite:
    def __init__(self, head, records):
        self.header = head
        self.records = records

    @property
    def name(self):
        return self.header[0:32].split(b'\0')[0]

    @property
    def longitude(self):
        return struct.unpack_from('>H', self.header, 45)[0]

    @property
    def lnb_code(self):
        return self.header[36]

    @property
    def lo(self):
        return struct.unpack_from('>HH', self.header, 32)

    def transponder(self, i):
        frequency, symbol_rate = struct.unpack_from('>II', self.records[i], 0)
        return frequency, symbol_rate, chr(self.records[i][8])


def parse(data):
    """The satellites of a whole file; raises ValueError on a broken one."""
    satellites = []
    offset = 0
    while offset < len(data):
        head = data[offset:offset + HEADER_SIZE]
        if len(head) < HEADER_SIZE:
            raise ValueError('broken header at %d' % offset)
        count = struct.unpack_from('>H', head, 56)[0]
        offset += HEADER_SIZE
        body = data[offset:offset + count * RECORD_SIZE]
        if len(body) < count * RECORD_SIZE:
            raise ValueError('broken records at %d' % offset)
        records = [body[i:i + RECORD_SIZE] for i in range(0, len(body), RECORD_SIZE)]
        satellites.append(Satellite(head, records))
        offset += count * RECORD_SIZE
    return satellites
