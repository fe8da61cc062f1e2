#include "ProfileGrid.h"

#include "ProfileDrawing.h"
#include "ProfileGeometry.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPoint>

namespace questionnaire_b {

namespace {

struct Label
{
    const char *text;
    int x;
    int y;
};

// Bottom to top, each 10 pixels above its tick; "5,5" and "10" start further left to end near the axis.
constexpr Label scaleLabels[] = {
    {"1", 20, 362},  {"2", 20, 328},   {"3", 20, 294}, {"4", 20, 260}, {"5", 20, 226}, {"5,5", 6, 192},
    {"6", 20, 158},  {"7", 20, 124},   {"8", 20, 90},  {"9", 20, 56},  {"10", 10, 22},
};

constexpr int factorLabelY = 175;

} // namespace

QFont profileFont(int pixelHeight)
{
    // The two text sizes are character heights without internal leading, which is the font's em size:
    // QFont::setPixelSize. In Liberation Sans (Arial's metrics) that gives character cells of 15 and 19
    // pixels, as Arial has at these heights.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    // Unsmoothed glyphs: every pixel of the text is ink or background, so drawing the profile again over
    // itself changes nothing (smoothed edges outside the background cell would darken with every show).
    font.setStyleStrategy(QFont::NoAntialias);
    // Said outright: left to its default, Qt drops hinting whenever the display is scaled, and the
    // saved picture's glyphs would change with the desktop's scale factor.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QPen profileLinePen(const QColor &colour)
{
    // Two-pixel lines with round ends and joins, as a wide solid pen is drawn by the classic
    // desktop canvas; the lines are not smoothed, so their colours stay pure.
    return QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawProfileText(QPainter &painter, int x, int y, const QString &text)
{
    // On the painter's opaque background: the cell is white, whatever lies under it.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

void drawProfileGrid(QPainter &painter)
{
    painter.setPen(profileLinePen(Qt::black));
    painter.drawLine(40, 394, 40, 12);
    for (int level = 0; level < 11; ++level) {
        const int y = 372 - 34 * level;
        painter.drawLine(35, y, 45, y);
    }

    painter.setFont(profileFont(profileLabelTextHeight));
    for (const Label &label : scaleLabels)
        drawProfileText(painter, label.x, label.y, QString::fromLatin1(label.text));

    painter.drawLine(35, middleAxisY, 500, middleAxisY);
    for (int k = 0; k < 16; ++k)
        painter.drawLine(factorX(k), 207, factorX(k), 197);
    for (int k = 0; k < 16; ++k) {
        const QString label = profileFactorName(k);
        drawProfileText(painter, factorX(k) - (label.size() == 1 ? 4 : 9), factorLabelY, label);
    }
}

} // namespace questionnaire_b
