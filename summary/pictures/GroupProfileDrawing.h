#pragma once

#include "GroupPictureData.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;
class QRectF;

namespace summary {

// The group profile: the respondent's profile grid (the sten scale, the 5,5 axis and the factors)
// with the group's mean sten of every factor joined by a line, and the band of one standard
// deviation around the means shaded. Under the grid the legend says what the line and the band are.
//
// It is drawn in its own units (groupProfileSize) and scaled to fill the target, so it follows its
// window and prints at the page's resolution.
void paintGroupProfile(QPainter &painter, const QRectF &target, const GroupProfileData &data);

QSizeF groupProfileSize();
QString groupProfileTitle();

// Where the grid stands in the group profile's units: the respondent's picture's pixel (x, y) is
// at groupProfileGridOrigin() + (x, y).
QPointF groupProfileGridOrigin();
// The height, in the respondent's picture's pixels, of a sten that need not be whole: between two
// whole stens it lies on the straight line between their levels, so that a mean of 5,5 lies on
// the 5,5 axis. Stens outside 1 … 10 are drawn at the ends of the scale.
double meanStenY(double sten);

inline constexpr QRgb groupMeanLineColour = qRgb(0, 70, 170);
// The band is this colour laid over the picture at groupBandOpacity.
inline constexpr QRgb groupBandColour = qRgb(90, 150, 230);
inline constexpr double groupBandOpacity = 0.35;

} // namespace summary
