/*
 * Renders scatter pictures at several scales and looks up pixels where scatterPointAt() places a
 * pair of scores. Positions stay in the picture's own units until pixelAt() multiplies them by the
 * scale. Points are checked both for being there and for being absent elsewhere, and the
 * tolerances differ accordingly: narrow for a filled centre, wide when no trace of a point may be
 * found.
 */
#include "GroupPictureFile.h"
#include "PixelChecks.h"
#include "ScatterDrawing.h"

#include <QSet>
#include <QTest>

using namespace summary;
using namespace testing;

Q_DECLARE_METATYPE(ScatterData)

namespace {

const QRgb white = qRgb(255, 255, 255);

// Deliberately wide, because it is used to prove absence: even a paler, smoothed edge of a point
// counts as ink.
bool inkOfAPoint(QRgb colour)
{
    return near(colour, scatterPointColour, 40) || near(colour, scatterHollowColour, 40);
}

} // namespace

class TestScatterDrawing : public QObject
{
    Q_OBJECT

private slots:
    // Every respondent is a point where their scores are, filled or hollow by their sincerity, and
    // no spot of the 25 × 25 without a respondent has a point.
    void pointsWhereTheRespondentsAre_data()
    {
        QTest::addColumn<ScatterData>("points");
        QTest::addColumn<double>("scale");
        const ScatterData corners{{0, 0, false}, {24, 24, false}, {0, 24, true}, {24, 0, true}};
        // Two sincere respondents share one spot, and a sincere and an insincere one share
        // another, where both marks have to be visible.
        const ScatterData mixed{{3, 17, false}, {3, 17, false}, {9, 5, true}, {21, 14, false}, {21, 14, true}};
        QTest::newRow("the scales' ends") << corners << 1.0;
        QTest::newRow("the scales' ends, scale 2") << corners << 2.0;
        QTest::newRow("shared spots, scale 1.5") << mixed << 1.5;
        QTest::newRow("shared spots, scale 3") << mixed << 3.0;
        QTest::newRow("nobody") << ScatterData{} << 1.0;
    }
    void pointsWhereTheRespondentsAre()
    {
        QFETCH(ScatterData, points);
        QFETCH(double, scale);
        const QImage picture = renderScatter(points, scale);
        // Respondents with equal scores fall together here, as their points do in the picture.
        QSet<QPoint> sincere, insincere;
        for (const ScatterPoint &p : points)
            (p.insincere ? insincere : sincere).insert(QPoint(p.extraversion, p.neuroticism));

        for (int e = 0; e <= 24; ++e) {
            for (int n = 0; n <= 24; ++n) {
                const QPointF centre = scatterPointAt(e, n);
                const QRgb atCentre = pixelAt(picture, centre, scale);
                // Half a unit inside the outer radius, to land on the ring's stroke and not on its
                // smoothed edge.
                const QPointF onRing = centre + QPointF(scatterHollowRadius - 0.5, 0);
                const QRgb atRing = pixelAt(picture, onRing, scale);
                const QString where = QStringLiteral("E %1, N %2: ").arg(e).arg(n);
                if (sincere.contains({e, n}))
                    QVERIFY2(near(atCentre, scatterPointColour), qPrintable(where + describe(centre, atCentre)));
                if (insincere.contains({e, n}))
                    QVERIFY2(near(atRing, scatterHollowColour, 30), qPrintable(where + describe(onRing, atRing)));
                // Only a spot with no sincere respondent must have an empty centre. At E 21, N 14
                // in the mixed data the centre is filled and the ring still shows around it.
                if (insincere.contains({e, n}) && !sincere.contains({e, n}))
                    QVERIFY2(!inkOfAPoint(atCentre), qPrintable(where + "hollow, " + describe(centre, atCentre)));
                if (!sincere.contains({e, n}) && !insincere.contains({e, n})) {
                    QVERIFY2(!inkOfAPoint(atCentre), qPrintable(where + describe(centre, atCentre)));
                    QVERIFY2(!inkOfAPoint(atRing), qPrintable(where + describe(onRing, atRing)));
                }
            }
        }
    }

    // The midlines of both scales are drawn through the whole plot, and no other line has their colour.
    void midlinesAtTwelve_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.5") << 1.5;
    }
    void midlinesAtTwelve()
    {
        QFETCH(double, scale);
        const QImage picture = renderScatter({}, scale);
        // Along a line of the plot, leaving out where it crosses the other scale's midline.
        const auto share = [&](auto pointOf) {
            int marked = 0, all = 0;
            // Starts a quarter of a score in, away from the end of the scale.
            for (double v = 0.25; v < 24; v += 0.05) {
                if (std::abs(v - 12) < 0.3)
                    continue;
                marked += near(pixelAt(picture, pointOf(v), scale), scatterMidlineColour, 20);
                ++all;
            }
            return double(marked) / all;
        };
        const QPointF middle = scatterPointAt(12, 12);
        // A dashed line: about half of it is ink.
        QVERIFY(share([&](double v) { return QPointF(middle.x(), scatterPointAt(0, 0).y() - v * 20); }) > 0.4);
        QVERIFY(share([&](double v) { return QPointF(scatterPointAt(0, 0).x() + v * 20, middle.y()); }) > 0.4);
        for (const int other : {2, 8, 10, 15, 22}) {
            const QPointF p = scatterPointAt(other, other);
            // Exactly zero is a fair demand: no sample may match, and the crossing with the real
            // midline at 12 was left out of the walk.
            QCOMPARE(share([&](double v) { return QPointF(p.x(), scatterPointAt(0, 0).y() - v * 20); }), 0.0);
            QCOMPARE(share([&](double v) { return QPointF(scatterPointAt(0, 0).x() + v * 20, p.y()); }), 0.0);
        }
    }

    // The scales' ends lie just inside the plot's frame: half a point from its black edges.
    void scaleEndsAtTheFrame()
    {
        const double scale = 2;
        const QImage picture = renderScatter({}, scale);
        // Walks outwards from a point and returns the distance in units to the first nearly black
        // pixel. The factor 0.5 holds only for steps half a unit long, one pixel at this scale.
        // After 19.5 units without black it returns -1, which fails the range check below.
        const auto distanceToBlack = [&](QPointF from, QPointF step) {
            for (int i = 1; i < 40; ++i) {
                const QRgb colour = pixelAt(picture, from + i * step, scale);
                if (qRed(colour) < 60 && qGreen(colour) < 60 && qBlue(colour) < 60)
                    return i * 0.5;
            }
            return -1.0;
        };
        // Scores 0, 0 are the lower left corner and 24, 24 the upper right, so two directions from
        // each cover the four sides of the frame.
        for (const auto &[corner, step] :
             {std::pair{scatterPointAt(0, 0), QPointF(-0.5, 0)}, std::pair{scatterPointAt(0, 0), QPointF(0, 0.5)},
              std::pair{scatterPointAt(24, 24), QPointF(0.5, 0)}, std::pair{scatterPointAt(24, 24), QPointF(0, -0.5)}}) {
            const double d = distanceToBlack(corner, step);
            // A score is 20 units, so half a point is 10; two units either way allow for the
            // frame's thickness and rounding.
            QVERIFY2(d >= 8 && d <= 12, qPrintable(QString::number(d)));
        }
    }

    void hollowPointsShownInTheLegend()
    {
        // With nobody in the plot, the legend still shows both kinds of point, below the plot.
        const QImage picture = renderScatter({}, 1);
        int hollowInk = 0, filledInk = 0;
        // Ten units below the zero line is the plot's frame, so ink counted from here on belongs
        // to the legend.
        const int plotBottom = qCeil(scatterPointAt(0, 0).y() + 10);
        for (int y = plotBottom; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                hollowInk += near(picture.pixel(x, y), scatterHollowColour, 10);
                filledInk += near(picture.pixel(x, y), scatterPointColour, 10);
            }
        }
        QVERIFY2(hollowInk > 20 && filledInk > 40, qPrintable(QStringLiteral("%1 %2").arg(hollowInk).arg(filledInk)));
        QCOMPARE(picture.pixel(5, 5), white);
    }
};

QTEST_MAIN(TestScatterDrawing)
#include "TestScatterDrawing.moc"
