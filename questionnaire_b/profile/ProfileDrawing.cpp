/*
 * Paints the title, then the grid, then the red sten line onto the caller's image with one
 * painter, whose pen, font and opaque background carry over into the grid helpers.
 */
#include "ProfileDrawing.h"

#include "ProfileGeometry.h"
#include "ProfileGrid.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

namespace questionnaire_b {

namespace {

// Same order as ProfileStens, so one index k picks a factor's name, column and sten.
constexpr const char *factorNames[] = {"A", "B", "C", "E", "F", "G", "H", "I",
                                       "L", "M", "N", "O", "Q1", "Q2", "Q3", "Q4"};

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

    painter.setFont(profileFont(profileTitleTextHeight));
    painter.setPen(QPen(Qt::black));
    // A point, not a rectangle: the title runs on in one line and the picture's edge cuts it.
    drawProfileText(painter, 50, 5, profileTitle(name));

    drawProfileGrid(painter);

    // Must follow drawProfileGrid, which leaves its own black pen set.
    painter.setPen(profileLinePen(QColor(255, 0, 0)));
    QPoint points[16];
    // For factor A, sten 5 gives the point (60, 236) and sten 6 gives (60, 168).
    for (int k = 0; k < 16; ++k)
        points[k] = QPoint(factorX(k), stenY(stens[static_cast<std::size_t>(k)]));
    painter.drawPolyline(points, 16);
}

} // namespace questionnaire_b
