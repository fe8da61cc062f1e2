/*
 * Draws the respondents' two scores as a scatter plot in a logical space of 600 by 690 units,
 * scaled to the target by fitPicture. scatterPointAt is the one mapping from scores to positions,
 * used for grid lines, tick labels and points alike, so they stay aligned. Points with equal
 * scores are counted first and drawn once per spot, after the axes so that they lie on top. The
 * drawing helpers leave their pen and brush set, so each step sets its own before it draws.
 */
#include "ScatterDrawing.h"

#include "PictureText.h"

#include <QCoreApplication>
#include <QMap>
#include <QPainter>
#include <QPen>

#include <utility>

namespace summary {

namespace {

constexpr qreal logicalWidth = 600;
constexpr qreal logicalHeight = 690;
constexpr qreal originX = 80;  // extraversion 0
constexpr qreal originY = 570; // neuroticism 0
constexpr qreal unit = 20;     // one point of either score
// Both axes run from 0 to this score. Points are not limited to it: a higher score would be drawn
// outside the frame.
constexpr int scaleMaximum = 24;
constexpr int midline = 12;

// The plot's frame, half a point beyond the scale's ends so that points there are whole.
QRectF plotFrame()
{
    // With these constants the frame spans x from 70 to 570 and y from 80 to 580, while a score of
    // 24 lies at x 560 or y 90, ten units inside.
    return QRectF(QPointF(originX - unit / 2, originY - (scaleMaximum + 0.5) * unit),
                  QPointF(originX + (scaleMaximum + 0.5) * unit, originY + unit / 2));
}

void drawAxes(QPainter &painter)
{
    const QRectF frame = plotFrame();
    painter.setPen(QPen(QColor(225, 225, 225), 1));
    for (int v = 0; v <= scaleMaximum; v += 4) {
        // The middle gets its own dashed line below, and a grey one under it would show through
        // the gaps.
        if (v == midline)
            continue;
        // One diagonal point serves both directions: its x places the vertical line and its y the
        // horizontal one.
        const QPointF p = scatterPointAt(v, v);
        painter.drawLine(QPointF(p.x(), frame.top()), QPointF(p.x(), frame.bottom()));
        painter.drawLine(QPointF(frame.left(), p.y()), QPointF(frame.right(), p.y()));
    }

    painter.setPen(QPen(QColor(scatterMidlineColour), 2, Qt::DashLine));
    const QPointF middle = scatterPointAt(midline, midline);
    painter.drawLine(QPointF(middle.x(), frame.top()), QPointF(middle.x(), frame.bottom()));
    painter.drawLine(QPointF(frame.left(), middle.y()), QPointF(frame.right(), middle.y()));

    painter.setPen(QPen(Qt::black, 1.5));
    // A brush left on the painter would fill the frame and cover the lines just drawn.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    painter.setFont(pictureFont(13));
    // Here the middle is not skipped, so 12 is numbered like the other steps of four. The ticks
    // still use the frame's black pen.
    for (int v = 0; v <= scaleMaximum; v += 4) {
        const QPointF p = scatterPointAt(v, v);
        painter.drawLine(QPointF(p.x(), frame.bottom()), QPointF(p.x(), frame.bottom() + 5));
        painter.drawLine(QPointF(frame.left() - 5, p.y()), QPointF(frame.left(), p.y()));
        painter.drawText(QRectF(p.x() - 20, frame.bottom() + 6, 40, 18), Qt::AlignCenter, QString::number(v));
        painter.drawText(QRectF(frame.left() - 40, p.y() - 9, 32, 18), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(v));
    }

    painter.setFont(pictureFont(14));
    // Starts 24 units below the frame, just where the tick numbers end (6 + 18).
    painter.drawText(QRectF(frame.left(), frame.bottom() + 24, frame.width(), 20), Qt::AlignCenter,
                     QCoreApplication::translate("summary", "Экстраверсия"));
    drawUpwardText(painter, 18, frame.center().y(), QCoreApplication::translate("summary", "Нейротизм"));
}

void drawPoint(QPainter &painter, const QPointF &centre, bool insincere)
{
    if (insincere) {
        painter.setPen(QPen(QColor(scatterHollowColour), 2));
        // Hollow, so that a filled point on the same spot stays visible inside the ring.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, scatterHollowRadius, scatterHollowRadius);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(scatterPointColour));
        painter.drawEllipse(centre, scatterPointRadius, scatterPointRadius);
    }
}

void drawPoints(QPainter &painter, const ScatterData &points)
{
    // Respondents on one spot are one point with their number beside it: the sincere above right,
    // the insincere below right, so that both show where both are.
    QMap<std::pair<int, int>, int> sincere, insincere;
    // A key seen for the first time starts at 0, so three sincere respondents with scores 10 and 8
    // end as one entry with the value 3.
    for (const ScatterPoint &p : points)
        ++(p.insincere ? insincere : sincere)[{p.extraversion, p.neuroticism}];

    painter.setFont(pictureFont(11));
    // Sincere spots first, then the rings over them. Within each map the order follows the scores,
    // so the picture does not depend on the order of the input.
    for (const bool apart : {false, true}) {
        const auto &spots = apart ? insincere : sincere;
        for (auto it = spots.cbegin(); it != spots.cend(); ++it) {
            const QPointF centre = scatterPointAt(it.key().first, it.key().second);
            drawPoint(painter, centre, apart);
            // A single respondent gets no number.
            if (it.value() > 1) {
                // Needed before the text: after a filled point the painter has no pen, and text is
                // drawn with the pen.
                painter.setPen(QColor(apart ? scatterHollowColour : scatterPointColour));
                // For a spot at (280, 410) the number of the sincere takes y from 394 to 408 and
                // that of the insincere from 412 to 426, so the two don't overlap.
                const QRectF label = apart ? QRectF(centre.x() + 7, centre.y() + 2, 30, 14)
                                           : QRectF(centre.x() + 7, centre.y() - 16, 30, 14);
                painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, QString::number(it.value()));
            }
        }
    }
}

void drawLegend(QPainter &painter)
{
    // At 580 + 56 = 636, below the axis name; the second line ends at 678, inside the height of
    // 690.
    const qreal y = plotFrame().bottom() + 56;
    painter.setFont(pictureFont(13));
    // The samples go through drawPoint, so the legend follows a change in how points look.
    drawPoint(painter, QPointF(70, y + 9), false);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(86, y, 500, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("summary", "респондент (искренность 0–6)"));
    drawPoint(painter, QPointF(70, y + 33), true);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(86, y + 24, 500, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate(
                         "summary", "искренность 7–9 («Лживый»): ответам нельзя вполне доверять"));
}

} // namespace

QSizeF scatterSize()
{
    return {logicalWidth, logicalHeight};
}

QString scatterTitle()
{
    return QCoreApplication::translate("summary", "Экстраверсия и нейротизм группы (Darmik101)");
}

QPointF scatterPointAt(int extraversion, int neuroticism)
{
    // The vertical score is subtracted because the painter's y grows downwards: scores of 12 and
    // 12 give (320, 330).
    return {originX + extraversion * unit, originY - neuroticism * unit};
}

void paintScatter(QPainter &painter, const QRectF &target, const ScatterData &points)
{
    painter.save();
    fitPicture(painter, target, logicalWidth, logicalHeight);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Counts respondents, not spots, so it can be larger than the number of marks visible; the
    // insincere are included.
    drawPictureHeading(painter, logicalWidth, scatterTitle(), static_cast<int>(points.size()));
    drawAxes(painter);
    drawPoints(painter, points);
    drawLegend(painter);
    painter.restore();
}

} // namespace summary
