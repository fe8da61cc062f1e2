/*
 * Paints the group profile in a logical space of 600 by 560 units, which fitPicture maps to the
 * target. The grid, the band and the mean line share a second space, moved to the grid's corner,
 * in which factorX and meanStenY give positions. The order of painting matters: grid first, band
 * over it, line and dots on top. The legend comes after the return to the picture's own space.
 */
#include "GroupProfileDrawing.h"

#include "PictureText.h"
#include "ProfileGeometry.h"
#include "ProfileGrid.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace summary {

namespace {

constexpr qreal logicalWidth = 600;
constexpr qreal logicalHeight = 560;
constexpr qreal gridLeft = 40;
constexpr qreal gridTop = 60;
// The respondent's grid ends at the foot of its sten scale.
constexpr qreal gridBottom = gridTop + 394;

// In the grid's coordinates, so the painter has to be translated to the grid's corner before such
// points are drawn.
QPointF meanPoint(int k, double sten)
{
    return {static_cast<double>(questionnaire_b::factorX(k)), meanStenY(sten)};
}

void drawBand(QPainter &painter, const GroupProfileData &data)
{
    // One closed outline: along mean plus deviation from left to right, then back along mean minus
    // deviation. Running the second loop forwards would make the polygon cross itself.
    QPolygonF band;
    for (int k = 0; k < 16; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The height is limited to the scale, so a mean of 8 with a deviation of 3 gives a band
        // from 5 up to 10, not 11.
        band << meanPoint(k, data.meanStens[i] + data.stenDeviations[i]);
    }
    for (int k = 15; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        band << meanPoint(k, data.meanStens[i] - data.stenDeviations[i]);
    }
    // The opacity would otherwise carry over to the mean line drawn next.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(groupBandColour));
    painter.setOpacity(groupBandOpacity);
    painter.drawPolygon(band);
    painter.restore();
}

void drawMeanLine(QPainter &painter, const GroupProfileData &data)
{
    QPolygonF line;
    for (int k = 0; k < 16; ++k)
        line << meanPoint(k, data.meanStens[static_cast<std::size_t>(k)]);
    // This pen and the brush below are left set; the caller's restore() discards them.
    painter.setPen(QPen(QColor(groupMeanLineColour), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setBrush(QColor(groupMeanLineColour));
    for (const QPointF &p : line)
        painter.drawEllipse(p, 3, 3);
}

void drawLegend(QPainter &painter)
{
    // Counted from the grid's foot: 454 + 42 = 496, and the second legend line ends at 537, inside
    // the height of 560.
    const qreal y = gridBottom + 42;
    painter.setFont(pictureFont(13));

    painter.setPen(QPen(QColor(groupMeanLineColour), 2.5));
    painter.drawLine(QPointF(60, y + 9), QPointF(100, y + 9));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(110, y, 480, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("summary", "средний стен группы"));

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(groupBandColour));
    painter.setOpacity(groupBandOpacity);
    painter.drawRect(QRectF(60, y + 24, 40, 16));
    // Brings back full opacity and the black pen for the text that follows.
    painter.restore();
    painter.drawText(QRectF(110, y + 23, 480, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("summary", "среднее ± одно стандартное отклонение"));
}

} // namespace

QSizeF groupProfileSize()
{
    return {logicalWidth, logicalHeight};
}

QString groupProfileTitle()
{
    return QCoreApplication::translate("summary", "Профиль группы (Сорвел 187)");
}

QPointF groupProfileGridOrigin()
{
    return {gridLeft, gridTop};
}

double meanStenY(double sten)
{
    using questionnaire_b::stenY;
    const double s = std::clamp(sten, 1.0, 10.0);
    // At most 9, so that there is a level above to interpolate to: a sten of 10 gives below 9 and
    // along 1, which is exactly the level of 10. A sten of 7.25 gives below 7 and along 0.25, a
    // quarter of the way to 8.
    const int below = std::min(static_cast<int>(std::floor(s)), 9);
    const double along = s - below;
    return stenY(below) + along * (stenY(below + 1) - stenY(below));
}

void paintGroupProfile(QPainter &painter, const QRectF &target, const GroupProfileData &data)
{
    painter.save();
    fitPicture(painter, target, logicalWidth, logicalHeight);
    // Off for the grid's straight lines; it is turned on for the slanted line and the band.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    drawPictureHeading(painter, logicalWidth, groupProfileTitle(), data.respondents);

    painter.setFont(pictureFont(14));
    drawUpwardText(painter, 14, gridTop + 202, QCoreApplication::translate("summary", "Стены"));
    painter.drawText(QRectF(0, gridBottom + 8, logicalWidth, 22), Qt::AlignCenter,
                     QCoreApplication::translate("summary", "Факторы"));

    // The respondent's grid as it is drawn in their picture: its numbers and names on white cells.
    painter.save();
    painter.translate(gridLeft, gridTop);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    questionnaire_b::drawProfileGrid(painter);
    painter.setBackgroundMode(Qt::TransparentMode);
    // Over the grid, so that the band tints the grid instead of hiding it.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // With no respondents the means are not a result, so only the empty grid and the legend are
    // drawn.
    if (data.respondents > 0) {
        drawBand(painter, data);
        drawMeanLine(painter, data);
    }
    painter.restore();

    // The restore() above also brought back the setting without antialiasing, so it is turned on
    // again for the legend.
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawLegend(painter);
    painter.restore();
}

} // namespace summary
