#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QtMath>
#include <QString>

#include <cstdlib>

namespace testing {

// The colour a translucent paint leaves on white.
inline QRgb overWhite(QRgb colour, double opacity)
{
    const auto mix = [&](int c) { return qRound(255 * (1 - opacity) + c * opacity); };
    return qRgb(mix(qRed(colour)), mix(qGreen(colour)), mix(qBlue(colour)));
}

// Within a few levels in each channel: smoothing and rounding move colours by one or two.
inline bool near(QRgb a, QRgb b, int tolerance = 6)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The pixel under a point given in the picture's own units, for a picture drawn at `scale`.
inline QRgb pixelAt(const QImage &picture, QPointF logical, double scale)
{
    return picture.pixel(qFloor(logical.x() * scale), qFloor(logical.y() * scale));
}

inline QString describe(QPointF p, QRgb colour)
{
    return QStringLiteral("(%1, %2) is #%3").arg(p.x()).arg(p.y()).arg(colour & 0xffffff, 6, 16, QChar(u'0'));
}

} // namespace testing
