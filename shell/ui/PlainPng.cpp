/*
 * Decodes a PNG held in memory in three passes: a chunk loop checks the header and joins the
 * compressed data, zlib inflates it in one go, and a row loop undoes the filters and packs the
 * pixels. Each row is rebuilt from the decoded row above it, so rows must be taken from the top
 * down. A failed check at any stage returns a null image, not a partial one.
 */
#include "PlainPng.h"

#include <QtEndian>

#include <utility>

namespace shell {

namespace {

constexpr int MaxSide = 4096; // far above any picture of a style
constexpr char Signature[] = "\x89PNG\r\n\x1a\n";

// Predicts a byte from whichever neighbour is nearest to left + up - upperLeft. With 10, 20 and 12
// the estimate is 18, the distances are 8, 2 and 6, and up (20) is taken. Ties go to left, then
// up; another order would decode wrong bytes.
uchar paeth(int left, int up, int upperLeft)
{
    const int estimate = left + up - upperLeft;
    const int toLeft = qAbs(estimate - left);
    const int toUp = qAbs(estimate - up);
    const int toUpperLeft = qAbs(estimate - upperLeft);
    if (toLeft <= toUp && toLeft <= toUpperLeft)
        return uchar(left);
    return uchar(toUp <= toUpperLeft ? up : upperLeft);
}

} // namespace

QImage readPlainPng(const QByteArray &data)
{
    // The array also holds the literal's closing zero, hence the explicit 8.
    if (!data.startsWith(QByteArrayView(Signature, 8)))
        return {};
    int width = 0;
    int height = 0;
    QByteArray compressed;
    bool ended = false;
    for (qsizetype pos = 8; !ended;) {
        // A chunk has 12 bytes besides its body: length, type and checksum, four each.
        if (data.size() - pos < 12)
            return {};
        const quint32 length = qFromBigEndian<quint32>(data.constData() + pos);
        if (length > quint32(data.size() - pos - 12))
            return {};
        const QByteArrayView type(data.constData() + pos + 4, 4);
        const auto *body = reinterpret_cast<const uchar *>(data.constData() + pos + 8);
        // A nonzero width means a header was already read, so a second one is refused. The length
        // is tested before the body's bytes are.
        if (type == "IHDR") {
            // 8 bits a channel, colour with alpha, deflate, the standard filters, no interlacing.
            if (width || length != 13 || body[8] != 8 || body[9] != 6 || body[10] || body[11] || body[12])
                return {};
            // Clamped before the cast to int: 5000 becomes 4097, which the check below still
            // refuses.
            width = int(qMin<quint32>(qFromBigEndian<quint32>(body), MaxSide + 1));
            height = int(qMin<quint32>(qFromBigEndian<quint32>(body + 4), MaxSide + 1));
            if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
                return {};
        } else if (type == "IDAT") {
            // One zlib stream may be split over several chunks, so it is joined before inflating.
            compressed.append(reinterpret_cast<const char *>(body), length);
        } else if (type == "IEND") {
            ended = true;
        } else if (type != "pHYs" && type != "bKGD") {
            // The physical size and the suggested background colour change no pixel (Qt's reader
            // draws nothing on the background); anything else is left to Qt's reader.
            return {};
        }
        pos += 12 + qsizetype(length);
    }
    if (!width || compressed.isEmpty())
        return {};

    // qUncompress takes the zlib stream after its expected size, four bytes big-endian.
    const qsizetype stride = qsizetype(width) * 4;
    // Each row has a filter byte in front: 2 by 3 pixels give (8 + 1) * 3 = 27 bytes.
    const qsizetype expected = (stride + 1) * height;
    QByteArray sized(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(expected), sized.data());
    const QByteArray rows = qUncompress(sized + compressed);
    if (rows.size() != expected)
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    // The row above the first counts as zeros.
    QByteArray previous(stride, '\0');
    QByteArray line(stride, '\0');
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const uchar *>(rows.constData() + y * (stride + 1));
        const uchar filter = in[0];
        ++in;
        auto *out = reinterpret_cast<uchar *>(line.data());
        const auto *up = reinterpret_cast<const uchar *>(previous.constData());
        for (qsizetype x = 0; x < stride; ++x) {
            // The same channel of the pixel to the left, already decoded; zero for the first
            // pixel.
            const int left = x >= 4 ? out[x - 4] : 0;
            const int upperLeft = x >= 4 ? up[x - 4] : 0;
            switch (filter) {
            case 0: out[x] = in[x]; break;
            case 1: out[x] = uchar(in[x] + left); break;
            case 2: out[x] = uchar(in[x] + up[x]); break;
            // The sum is halved as an int, before any wrap to a byte: 200 and 100 give 150.
            case 3: out[x] = uchar(in[x] + (left + up[x]) / 2); break;
            case 4: out[x] = uchar(in[x] + paeth(left, up[x], upperLeft)); break;
            default: return {};
            }
        }
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            pixels[x] = qRgba(out[x * 4], out[x * 4 + 1], out[x * 4 + 2], out[x * 4 + 3]);
        // The decoded row becomes the one above; the other buffer is wholly overwritten next time.
        std::swap(previous, line);
    }
    return image;
}

} // namespace shell
