/*
 * Walks the marker segments from the start marker to the first scan header with one index, and
 * returns at the first fault. Each bounds check must stay ahead of the reads it covers. The
 * compressed data after the scan header is not examined, so a picture cut off there still passes.
 */
#include "JpegHeader.h"

namespace shell {

namespace {

const QString cutShort = QStringLiteral("рисунок обрывается");
const QString damaged = QStringLiteral("рисунок повреждён");

// The start-of-frame markers: C0 to CF but for DHT (C4), JPG (C8) and DAC (CC).
bool isFrameMarker(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

QString jpegHeaderError(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("пустой файл рисунка");
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return QStringLiteral("это не рисунок JPEG");

    bool frameSeen = false;
    qsizetype at = 2;
    for (;;) {
        if (at >= size)
            return cutShort;
        if (data[at] != 0xFF)
            return damaged;
        while (at < size && data[at] == 0xFF) // fill bytes may stand before a marker
            ++at;
        if (at >= size)
            return cutShort;
        const unsigned char marker = data[at++];
        if (marker == 0xD9)
            return QStringLiteral("в рисунке нет изображения");
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) // markers without a segment
            continue;
        if (at + 2 > size)
            return cutShort;
        // Big-endian, and it counts its own two bytes: 00 11 gives 17, of which 15 are contents.
        const int length = data[at] << 8 | data[at + 1];
        if (length < 2)
            return damaged;
        if (at + length > size)
            return cutShort;
        const unsigned char *segment = data + at + 2;
        if (isFrameMarker(marker)) {
            // The fixed fields end at segment[5], so a length below 8 would let the reads below
            // leave the segment.
            if (frameSeen || length < 8)
                return damaged;
            if (segment[0] != 8) // libjpeg as built here decodes 8-bit samples only
                return QStringLiteral("рисунок записан в неподдерживаемом виде");
            const int height = segment[1] << 8 | segment[2];
            const int width = segment[3] << 8 | segment[4];
            const int components = segment[5];
            if (height == 0 || width == 0)
                return QStringLiteral("у рисунка нет размеров");
            // Two length bytes, six fixed bytes and three per component: three components need
            // exactly 17.
            if (components < 1 || components > 4 || length != 8 + 3 * components)
                return damaged;
            frameSeen = true;
        } else if (marker == 0xDA) {
            return frameSeen ? QString() : damaged;
        }
        // Here at still stands on the length field, so adding length lands just past the segment,
        // where the next marker must begin.
        at += length;
    }
}

} // namespace shell
