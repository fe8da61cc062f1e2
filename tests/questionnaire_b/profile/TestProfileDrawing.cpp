/*
 * Draws profiles into 514 × 463 pictures and checks the result pixel by pixel: the red profile
 * line, the black axes and ticks, the white text cells and the title. The expected places come
 * from factorX, stenY and middleAxisY, which one test first pins to literal numbers, and from
 * helpers that work out the line's segments and axis crossings without a painter. Three of the
 * tests run over the same set of profiles from addProfiles(). Each test draws its own pictures, so
 * their order does not matter.
 */
#include "ProfileDrawing.h"
#include "ProfileGeometry.h"
#include "ProfilePicture.h"

#include <QLineF>
#include <QTest>

#include <cmath>

using namespace questionnaire_b;

// Lets the stens travel through QtTest's data table, which stores values by meta type. The macro
// has to stand outside the namespaces.
Q_DECLARE_METATYPE(ProfileStens)

namespace {

// qRgb() sets alpha to 255, as pixel() does for an RGB888 image, so the colours can be compared
// directly.
const QRgb red = qRgb(255, 0, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb grey = qRgb(128, 128, 128);

ProfileStens filled(int sten)
{
    ProfileStens stens;
    stens.fill(sten);
    return stens;
}

ProfilePicture drawn(const ProfileStens &stens, const QString &name = QStringLiteral("Петрова Анна"))
{
    ProfilePicture picture;
    drawProfile(picture, name, stens);
    return picture;
}

QList<QLineF> segmentsOf(const ProfileStens &stens)
{
    QList<QLineF> segments;
    // Sixteen factors give fifteen segments, each from factor k − 1 to factor k. Stens 5 and 6 at
    // the start give the segment from (60, 236) to (88, 168).
    for (int k = 1; k < 16; ++k)
        segments.append(QLineF(factorX(k - 1), stenY(stens[k - 1]), factorX(k), stenY(stens[k])));
    return segments;
}

double distanceToSegment(const QPointF &p, const QLineF &segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    // t is the place of p's projection along the segment; clamping it to 0..1 measures points past
    // an end from that end. For (60, 236)–(88, 236) and the point (100, 241), t is 1120 / 784,
    // clamped to 1, and the distance is hypot(12, 5) = 13. A segment of zero length would divide
    // by zero, hence the test.
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - segment.p1(), d) / length2, 0.0, 1.0);
    const QPointF nearest = segment.p1() + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Where the red line crosses the 5,5 axis.
QList<double> crossingsOfMiddleAxis(const ProfileStens &stens)
{
    QList<double> xs;
    for (const QLineF &s : segmentsOf(stens)) {
        // A segment crosses when its ends lie on different sides of the axis, which also means
        // that y1 and y2 differ and the division is defined. From (60, 236) to (88, 168) with the
        // axis at 202 the crossing is 60 + (−34 · 28) / −68 = 74.
        if ((s.y1() < middleAxisY) != (s.y2() < middleAxisY))
            xs.append(s.x1() + (middleAxisY - s.y1()) * (s.x2() - s.x1()) / (s.y2() - s.y1()));
    }
    return xs;
}

bool nearAny(double x, const QList<double> &xs, double tolerance)
{
    // An empty list gives false, so for a profile that never crosses the axis no x counts as near
    // a crossing.
    return std::any_of(xs.begin(), xs.end(), [&](double c) { return std::abs(x - c) <= tolerance; });
}

QString at(int x, int y)
{
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

} // namespace

class TestProfileDrawing : public QObject
{
    Q_OBJECT

private:
    static void addProfiles()
    {
        QTest::addColumn<ProfileStens>("stens");
        // Swings between the two ends of the scale, which gives the steepest segments possible and
        // a crossing in each of the fifteen.
        ProfileStens alternating;
        for (std::size_t k = 0; k < 16; ++k)
            alternating[k] = k % 2 == 0 ? 1 : 10;
        // Index 8 is factor L in the order of the labels. Its 9 among fives makes a single peak
        // with two crossings, one on each side.
        ProfileStens lApart = filled(5);
        lApart[8] = 9;
        // The two flat profiles run just below and just above the axis and never cross it, so they
        // cover the case of an empty crossing list.
        QTest::newRow("all 5") << filled(5);
        QTest::newRow("all 6") << filled(6);
        QTest::newRow("alternating 1 and 10") << alternating;
        QTest::newRow("L apart from its neighbours") << lApart;
        QTest::newRow("every sten") << ProfileStens{5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5};
    }

private slots:
    void positionsOfColumnsAndLevels()
    {
        // Written out as literals so that a change in the geometry fails here: the other tests
        // call the same functions and would move along with it. The columns lie 28 apart, from 60
        // to 60 + 15 · 28 = 480.
        const int columns[16] = {60, 88, 116, 144, 172, 200, 228, 256, 284, 312, 340, 368, 396, 424, 452, 480};
        for (int k = 0; k < 16; ++k)
            QCOMPARE(factorX(k), columns[k]);
        // Entry 0 only pads the array, since stens start at 1. A sten is 34 pixels high, but 5 and
        // 6 lie two such steps apart, at 236 and 168, to leave room for the 5,5 axis at 202.
        const int levels[11] = {0, 372, 338, 304, 270, 236, 168, 134, 100, 66, 32};
        for (int s = 1; s <= 10; ++s)
            QCOMPARE(stenY(s), levels[s]);
        QCOMPARE(stenY(5) - stenY(6), 68);
        QCOMPARE(middleAxisY, (stenY(5) + stenY(6)) / 2);
    }

    void freshPictureIsWhite()
    {
        const ProfilePicture picture;
        QCOMPARE(picture.size(), QSize(514, 463));
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        // This local image hides the colour constant of the same name. A QImage made from a size
        // alone has undefined contents, so it is filled before the comparison.
        QImage white(picture.size(), QImage::Format_RGB888);
        white.fill(Qt::white);
        QCOMPARE(static_cast<const QImage &>(picture), white);
    }

    void redLineThroughEveryFactor_data() { addProfiles(); }
    void redLineThroughEveryFactor()
    {
        QFETCH(ProfileStens, stens);
        const ProfilePicture picture = drawn(stens);
        for (int k = 0; k < 16; ++k) {
            const int x = factorX(k), y = stenY(stens[k]);
            QVERIFY2(picture.pixel(x, y) == red, qPrintable(QStringLiteral("vertex %1 at ").arg(k) + at(x, y)));
        }
        // Fifteen straight segments, each one unbroken in its middle.
        for (const QLineF &segment : segmentsOf(stens)) {
            // The middle is rounded to a whole pixel: the segment from (60, 236) to (88, 168) is
            // probed at (74, 202).
            const QPoint middle = segment.center().toPoint();
            QVERIFY2(picture.pixel(middle) == red, qPrintable(at(middle.x(), middle.y())));
        }
        // Nothing else is red: no markers at the points, no red text, no line beyond the ends.
        const QList<QLineF> segments = segmentsOf(stens);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != red)
                    continue;
                // A pixel covers a unit square, so the distance is taken from its centre. The
                // limit of 2 allows for the line's thickness and for rounding.
                const QPointF centre(x + 0.5, y + 0.5);
                const bool onLine = std::any_of(segments.begin(), segments.end(), [&](const QLineF &s) {
                    return distanceToSegment(centre, s) <= 2.0;
                });
                QVERIFY2(onLine, qPrintable(QStringLiteral("stray red at ") + at(x, y)));
            }
        }
    }

    void middleAxisRedOnlyWhereCrossed_data() { addProfiles(); }
    void middleAxisRedOnlyWhereCrossed()
    {
        QFETCH(ProfileStens, stens);
        const ProfilePicture picture = drawn(stens);
        const QList<double> crossings = crossingsOfMiddleAxis(stens);
        int redOnAxis = 0;
        // Five rows, 200 to 204, take in the axis and the pixels next to it.
        for (int y = middleAxisY - 2; y <= middleAxisY + 2; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != red)
                    continue;
                ++redOnAxis;
                // Even the least steep crossing, between stens 5 and 6, shifts sideways by only 2
                // · 28 / 68, about 0.8 pixels, over two rows. The tolerance of 3 leaves the rest
                // for the line's thickness.
                QVERIFY2(nearAny(x, crossings, 3), qPrintable(QStringLiteral("red on the 5,5 line at ") + at(x, y)));
            }
        }
        // Works both ways: a profile with crossings must leave red on the axis, and one without
        // must leave none.
        QCOMPARE(redOnAxis > 0, !crossings.isEmpty());
    }

    void axesAndTicksBlack_data() { addProfiles(); }
    void axesAndTicksBlack()
    {
        QFETCH(ProfileStens, stens);
        const ProfilePicture picture = drawn(stens);
        // Misses are collected instead of stopping at the first, so the message can list up to
        // five of them and show a pattern.
        QStringList notBlack;
        const auto expectBlack = [&](int x, int y, const char *what) {
            if (picture.pixel(x, y) != black)
                notBlack.append(QString::fromLatin1(what) + u' ' + at(x, y));
        };
        for (int y = 12; y <= 394; ++y)
            expectBlack(40, y, "vertical axis");
        // Eleven levels for ten stens, because the sixth, 372 − 34 · 5 = 202, is the 5,5 axis.
        for (int level = 0; level < 11; ++level)
            for (int x = 35; x <= 45; ++x)
                expectBlack(x, 372 - 34 * level, "scale tick");
        // The red line covers the axis where it crosses, so those pixels are left out of the
        // check.
        const QList<double> crossings = crossingsOfMiddleAxis(stens);
        for (int x = 35; x <= 500; ++x)
            if (!nearAny(x, crossings, 3))
                expectBlack(x, middleAxisY, "5,5 axis");
        // No exception is needed here: at a factor's column the red line is at its vertex, at 168
        // or higher up or at 236 or lower down, clear of rows 197 to 207.
        for (int k = 0; k < 16; ++k)
            for (int y = 197; y <= 207; ++y)
                expectBlack(factorX(k), y, "factor tick");
        QVERIFY2(notBlack.isEmpty(), qPrintable(notBlack.mid(0, 5).join(QStringLiteral(", "))));
        // The lines end where they should, give or take their rounded ends.
        QCOMPARE(picture.pixel(40, 398), white);
        QCOMPARE(picture.pixel(40, 8), white);
        QCOMPARE(picture.pixel(504, middleAxisY), white);
        QCOMPARE(picture.pixel(31, middleAxisY), white);
        QCOMPARE(picture.pixel(49, 32), white);
        QCOMPARE(picture.pixel(factorX(3), 212), white);
    }

    // Each text sits with the top-left corner of its character cell at its point, on an opaque white
    // cell: drawn onto a grey picture, the cell shows as a white box whose corner and height are exact.
    void textCellsAtTheirPoints_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("cellHeight");
        QTest::newRow("title") << 50 << 5 << 15;
        const char *scale[] = {"1", "2", "3", "4", "5", "5,5", "6", "7", "8", "9", "10"};
        // The wider labels start further left, "5,5" at 6 and "10" at 10. Each cell begins 10
        // pixels above its tick: 362 against 372 for sten 1.
        const int scaleX[] = {20, 20, 20, 20, 20, 6, 20, 20, 20, 20, 10};
        for (int i = 0; i < 11; ++i)
            QTest::addRow("scale %s", scale[i]) << scaleX[i] << 362 - 34 * i << 19;
        const char *factors[] = {"A", "B", "C", "E", "F", "G", "H", "I", "L", "M", "N", "O", "Q1", "Q2", "Q3", "Q4"};
        // One-letter labels start 4 pixels left of their column, 56 for 60, and the two-character
        // ones 9 pixels, 387 for 396.
        const int factorLabelX[] = {56, 84, 112, 140, 168, 196, 224, 252, 280, 308, 336, 364, 387, 415, 443, 471};
        for (int k = 0; k < 16; ++k)
            QTest::addRow("factor %s", factors[k]) << factorLabelX[k] << 175 << 19;
    }
    void textCellsAtTheirPoints()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, cellHeight);
        ProfilePicture picture;
        // On a white picture the white cells could not be told from the background.
        picture.fill(grey);
        drawProfile(picture, QStringLiteral("Петрова Анна"), filled(5));
        QCOMPARE(picture.pixel(x, y), white);
        QCOMPARE(picture.pixel(x - 1, y), grey);
        QCOMPARE(picture.pixel(x, y - 1), grey);
        // The cell's last row is y + cellHeight − 1: the label "1" starts at 362 and is 19 high,
        // so row 380 is still white and row 381 is grey again.
        QCOMPARE(picture.pixel(x, y + cellHeight - 1), white);
        QCOMPARE(picture.pixel(x, y + cellHeight), grey);
        // The drawing adds to the picture: away from every element it is as it was.
        QCOMPARE(picture.pixel(300, 440), grey);
    }

    void longNameCutAtTheRightEdge()
    {
        const auto inkIn = [](const QImage &picture, const QRect &area) {
            int ink = 0;
            // A comparison adds 1 or 0, so this counts the pixels darker than middle grey.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ink += qGray(picture.pixel(x, y)) < 128;
            return ink;
        };
        // The last 14 columns of the title's rows, which a short name leaves empty and an overlong
        // one has to reach.
        const QRect titleEnd(500, 5, 14, 15);
        // The rows right under the title, where a name wrapped onto a second line would show.
        const QRect belowTitle(50, 20, 464, 10);

        const ProfilePicture shortName = drawn(filled(5), QStringLiteral("Ли Ан"));
        QCOMPARE(inkIn(shortName, titleEnd), 0);
        const ProfilePicture longName = drawn(filled(5), QString(80, QChar(u'Ж')));
        QVERIFY(inkIn(longName, titleEnd) > 20);
        QCOMPARE(inkIn(longName, belowTitle), 0);
        // Everything from row 20 down has to be identical, so the length of the name affects the
        // title's rows alone.
        QCOMPARE(longName.copy(0, 20, 514, 443), shortName.copy(0, 20, 514, 443));
    }

    // Text sizes are in pixels: a picture that claims another resolution gets the same drawing.
    void independentOfTheResolution()
    {
        const ProfileStens stens{5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5};
        ProfilePicture dense;
        // A font sized in points would be scaled by this value and change the text; one sized in
        // pixels ignores it.
        dense.setDotsPerMeterX(7559); // 192 dots per inch
        dense.setDotsPerMeterY(7559);
        drawProfile(dense, QStringLiteral("Петрова Анна"), stens);
        QCOMPARE(dense.copy(), drawn(stens).copy());
    }

    void drawingAgainGivesTheSamePicture()
    {
        const ProfileStens stens{5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5};
        ProfilePicture twice = drawn(stens);
        // Half-covered edge pixels would darken if they were blended over the first drawing, so
        // equality shows that a repeat leaves no trace.
        drawProfile(twice, QStringLiteral("Петрова Анна"), stens);
        QCOMPARE(static_cast<const QImage &>(twice), static_cast<const QImage &>(drawn(stens)));
    }
};

QTEST_MAIN(TestProfileDrawing)
#include "TestProfileDrawing.moc"
