#include "ProgramIcons.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace program_icons {

QIcon programIcon(const QString &program)
{
    QIcon icon;
    for (const int size : iconSizes) {
        const QResource resource(QStringLiteral(":/icons/%1/%2.rgba").arg(program).arg(size));
        const QByteArray pixels = resource.uncompressedData();
        if (pixels.size() != size * size * 4)
            continue;
        // The bytes are only wrapped, not decoded; fromImage copies them before they go.
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size, size * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace program_icons
