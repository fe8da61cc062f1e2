/*
 * Shared text and placement helpers for the pictures, working on a painter the caller owns.
 * fitPicture changes the painter's transform and the heading changes its pen and font without
 * restoring them, so a caller wraps them in save() and restore(). fitPicture comes first, since
 * the other positions are in logical units.
 */
#include "PictureText.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace summary {

QString respondentCountText(int respondents)
{
    return QCoreApplication::translate("summary", "Респондентов: %1").arg(respondents);
}

QFont pictureFont(qreal pixelHeight, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes, so that the text keeps its place in the picture on any screen and on paper;
    // QFont takes whole pixels, the painter's scale does the rest.
    font.setPixelSize(std::max(1, qRound(pixelHeight)));
    font.setBold(bold);
    return font;
}

void drawPictureHeading(QPainter &painter, qreal width, const QString &title, int respondents)
{
    painter.setPen(Qt::black);
    painter.setFont(pictureFont(18, true));
    painter.drawText(QRectF(0, 6, width, 24), Qt::AlignCenter, title);
    painter.setFont(pictureFont(14));
    painter.drawText(QRectF(0, 30, width, 20), Qt::AlignCenter, respondentCountText(respondents));
}

void drawUpwardText(QPainter &painter, qreal centreX, qreal centreY, const QString &text)
{
    painter.save();
    painter.translate(centreX, centreY);
    painter.rotate(-90);
    // Centred on the moved origin; after the turn its 400 units of length run vertically, 200 to
    // each side of the point.
    painter.drawText(QRectF(-200, -10, 400, 20), Qt::AlignCenter, text);
    painter.restore();
}

void fitPicture(QPainter &painter, const QRectF &target, qreal logicalWidth, qreal logicalHeight)
{
    painter.fillRect(target, Qt::white);
    // The smaller ratio wins: 600 by 560 in a target of 1200 by 1200 gives 2, not 2.14, and the
    // spare 80 units of height are split into 40 above and 40 below.
    const qreal scale = std::min(target.width() / logicalWidth, target.height() / logicalHeight);
    painter.translate(target.x() + (target.width() - logicalWidth * scale) / 2,
                      target.y() + (target.height() - logicalHeight * scale) / 2);
    painter.scale(scale, scale);
}

} // namespace summary
