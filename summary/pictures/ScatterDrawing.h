#pragma once

#include "GroupPictureData.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;
class QRectF;

namespace summary {

// DarmikEPI's group picture: a point per respondent at extraversion (0–24, across) and neuroticism
// (0–24, up), with the midlines of both scales. Respondents whose sincerity reads «Лживый» are drawn
// apart as hollow points, and the legend says why. Several respondents on one spot show their
// number beside the point.
//
// It is drawn in its own units (scatterSize) and scaled to fill the target.
void paintScatter(QPainter &painter, const QRectF &target, const ScatterData &points);

QSizeF scatterSize();
QString scatterTitle();

// The centre of the point for the two scores, in the picture's units.
QPointF scatterPointAt(int extraversion, int neuroticism);
inline constexpr qreal scatterPointRadius = 6;
inline constexpr qreal scatterHollowRadius = 7;

inline constexpr QRgb scatterPointColour = qRgb(0, 70, 170);
inline constexpr QRgb scatterHollowColour = qRgb(200, 60, 0);
inline constexpr QRgb scatterMidlineColour = qRgb(110, 110, 110);

} // namespace summary
