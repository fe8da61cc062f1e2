#include "ProgramIcons.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>

namespace program_icons {

namespace {

// The pixels of one size as an image. The resources are stored uncompressed, so the bytes lie in
// the executable for as long as it runs and are only wrapped; the pixmap keeps them as they are,
// since they are in its own format. On a big-endian machine the bytes are put in its word order.
QImage sizeImage(const QByteArray &pixels, int size)
{
    const auto *bytes = reinterpret_cast<const uchar *>(pixels.constData());
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        return QImage(bytes, size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            line[x] = qFromLittleEndian<quint32>(bytes + (y * size + x) * 4);
    }
    return image;
}

} // namespace

QIcon programIcon(const QString &program)
{
    QIcon icon;
    for (const int size : iconSizes) {
        const QResource resource(QStringLiteral(":/icons/%1/%2.bgra").arg(program).arg(size));
        const QByteArray pixels = resource.uncompressedData();
        if (pixels.size() != size * size * 4)
            continue;
        icon.addPixmap(QPixmap::fromImage(sizeImage(pixels, size)));
    }
    return icon;
}

} // namespace program_icons
