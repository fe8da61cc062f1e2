#pragma once

#include <QString>

class QColor;
class QFont;
class QPainter;
class QPen;

namespace questionnaire_b {

// The sten grid both profiles stand on, the respondent's and the group's: the sten scale with its
// ticks and numbers, the 5,5 axis with the ticks and names of the sixteen factors. It is drawn in the
// respondent's picture's own pixels (ProfileGeometry.h); a larger picture translates or scales the
// painter first. The painter is expected to paint text on an opaque white background, as the
// respondent's picture does; the grid sets its own pens and fonts.
void drawProfileGrid(QPainter &painter);

// The two text heights of the profile, in pixels of the picture.
inline constexpr int profileTitleTextHeight = 13;
inline constexpr int profileLabelTextHeight = 17;

// The profile's font at a text height: unsmoothed and in pixel sizes, so that neither the screen's
// resolution nor its scale factor changes the respondent's picture.
QFont profileFont(int pixelHeight);
// The profile's lines: two pixels wide with round ends and joins.
QPen profileLinePen(const QColor &colour);
// Text placed by the top-left corner of its character cell.
void drawProfileText(QPainter &painter, int x, int y, const QString &text);

} // namespace questionnaire_b
