#include "ProfileDrawing.h"

#include "ProfileGeometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

namespace questionnaire_b {

namespace {

// The two text sizes are character heights without internal leading, which is the font's em size:
// QFont::setPixelSize. In Liberation Sans (Arial's metrics) that gives character cells of 15 and 19
// pixels, as Arial has at these heights. Pixel sizes, not point sizes, so that neither the screen's
// resolution nor its scale factor changes the picture.
constexpr int titleTextHeight = 13;
constexpr int labelTextHeight = 17;

QFont profileFont(int pixelHeight)
{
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

// Text is placed by the top-left corner of its character cell, on the painter's opaque background.
void drawTextAt(QPainter &painter, int x, int y, const QString &text)
{
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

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

constexpr const char *factorNames[] = {"A", "B", "C", "E", "F", "G", "H", "I",
                                       "L", "M", "N", "O", "Q1", "Q2", "Q3", "Q4"};
constexpr int factorLabelY = 175;

QPen linePen(const QColor &colour)
{
    // Two-pixel lines with round ends and joins, as a wide solid pen is drawn by the classic
    // desktop canvas; the lines are not smoothed, so their colours stay pure.
    return QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QString profileTitle(const QString &name)
{
    return QStringLiteral("ПРОФИЛЬ ЛИЧНОСТИ: ") + name;
}

QString profileFactorName(int k)
{
    return QString::fromLatin1(factorNames[k]);
}

void drawProfile(QImage &picture, const QString &name, const ProfileStens &stens)
{
    QPainter painter(&picture);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);

    painter.setFont(profileFont(titleTextHeight));
    painter.setPen(QPen(Qt::black));
    // A point, not a rectangle: the title runs on in one line and the picture's edge cuts it.
    drawTextAt(painter, 50, 5, profileTitle(name));

    painter.setPen(linePen(Qt::black));
    painter.drawLine(40, 394, 40, 12);
    for (int level = 0; level < 11; ++level) {
        const int y = 372 - 34 * level;
        painter.drawLine(35, y, 45, y);
    }

    painter.setFont(profileFont(labelTextHeight));
    for (const Label &label : scaleLabels)
        drawTextAt(painter, label.x, label.y, QString::fromLatin1(label.text));

    painter.drawLine(35, middleAxisY, 500, middleAxisY);
    for (int k = 0; k < 16; ++k)
        painter.drawLine(factorX(k), 207, factorX(k), 197);
    for (int k = 0; k < 16; ++k) {
        const QString label = profileFactorName(k);
        drawTextAt(painter, factorX(k) - (label.size() == 1 ? 4 : 9), factorLabelY, label);
    }

    painter.setPen(linePen(QColor(255, 0, 0)));
    QPoint points[16];
    for (int k = 0; k < 16; ++k)
        points[k] = QPoint(factorX(k), stenY(stens[static_cast<std::size_t>(k)]));
    painter.drawPolyline(points, 16);
}

} // namespace questionnaire_b
