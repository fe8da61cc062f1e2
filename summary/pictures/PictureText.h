#pragma once

#include <QString>

class QFont;
class QPainter;
class QRectF;

namespace summary {

// The texts and fonts the two group pictures share.

// "Респондентов: 25".
QString respondentCountText(int respondents);

// A sans-serif font at a height in the picture's own units, smoothed: the group pictures are
// drawn at the size of their window or page, so their text scales with them.
QFont pictureFont(qreal pixelHeight, bool bold = false);

// Draws the picture's title and the count of respondents centred at the top of a picture `width` wide.
void drawPictureHeading(QPainter &painter, qreal width, const QString &title, int respondents);

// Draws text turned a quarter to the left (reading upwards), centred on the point.
void drawUpwardText(QPainter &painter, qreal centreX, qreal centreY, const QString &text);

// Scales the painter so that a picture of the logical size fills as much of the target as it can
// without changing its proportions, centred; the target is painted white first.
void fitPicture(QPainter &painter, const QRectF &target, qreal logicalWidth, qreal logicalHeight);

} // namespace summary
