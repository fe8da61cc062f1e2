/*
 * Draws both pictures with QPainter on transparent pixmaps, in fixed pixel coordinates. Later
 * shapes cover earlier ones, so the order of the calls matters.
 */
#include "DarmikPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace inventory_a {

QPixmap informationPicture()
{
    QPixmap picture(32, 32);
    // A new pixmap holds undefined pixels; without the fill they would show around the disc.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 60, 140), 1.5));
    painter.setBrush(QColor(40, 100, 200));
    // Half of the 1.5 pen lies outside the ellipse: the outline runs from 0.75 to 31.25 and stays
    // within the 32 pixels.
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(14, 6.5, 4, 4));
    painter.drawRoundedRect(QRectF(14, 13, 4, 13), 1, 1);
    return picture;
}

QIcon savePicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The case with a cut corner, the metal shutter at the top and the white label below.
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12, 1.5);
    body.lineTo(14.5, 4);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    painter.setPen(QPen(QColor(20, 40, 90), 1));
    painter.setBrush(QColor(50, 90, 170));
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 205, 215));
    painter.drawRect(QRectF(4, 2, 7, 4));
    painter.setBrush(QColor(50, 90, 170));
    // The body's colour over the shutter makes this look like an opening in it.
    painter.drawRect(QRectF(8, 2.5, 2, 3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 8.5, 9, 5.5));
    return QIcon(picture);
}

} // namespace inventory_a
