#!/usr/bin/env python3
"""to_bgra.py PNG... — writes each PNG's pixels beside it as NAME.bgra: rows top to bottom, four bytes
per pixel, no header, in the layout of Qt's premultiplied 32-bit format on a little-endian machine:
blue, green, red, alpha, each colour already multiplied by the alpha as Qt does it (qPremultiply).
That is the format a Qt pixmap keeps pictures with transparency in, so the programs use these bytes
where they lie in the executable: no decoding, no conversion, no copy, and neither libpng nor an
image plugin at start-up. Reads the 8-bit RGBA, non-interlaced PNGs that rsvg-convert writes."""
import struct
import sys
import zlib


def rgba_of(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f'{path}: only 8-bit RGBA without interlacing is read (found depth {depth}, '
                 f'colour type {colour}, interlace {interlace})')
    raw, stride, bpp = zlib.decompress(idat), width * 4, 4
    out, previous = bytearray(), bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - bpp] if x >= bpp else 0
            up = previous[x]
            upper_left = previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                line[x] = (line[x] + predictor) & 0xFF
            elif kind != 0:
                sys.exit(f'{path}: unknown row filter {kind}')
        out += line
        previous = line
    return bytes(out)


def premultiplied(channel, alpha):
    # Qt's qPremultiply, channel by channel: channel * alpha / 255, rounded as Qt rounds it.
    product = channel * alpha
    return (product + (product >> 8) + 0x80) >> 8


def bgra_of(rgba):
    out = bytearray(len(rgba))
    for i in range(0, len(rgba), 4):
        red, green, blue, alpha = rgba[i:i + 4]
        out[i:i + 4] = bytes((premultiplied(blue, alpha), premultiplied(green, alpha),
                              premultiplied(red, alpha), alpha))
    return bytes(out)


for png in sys.argv[1:]:
    with open(png[:-len('.png')] + '.bgra', 'wb') as target:
        target.write(bgra_of(rgba_of(png)))
