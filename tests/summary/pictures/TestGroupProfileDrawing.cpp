/*
 * Draws group profiles from made-up means and deviations and checks single pixels of the result.
 * Positions start as a factor's x and a sten's y on the respondent's grid, onGrid() moves them
 * into the group picture, and pixelAt() applies the scale last. Solid grid lines and white paper
 * are compared exactly, while the mean line and the translucent band get a small tolerance for
 * smoothing.
 */
#include "GroupPictureFile.h"
#include "GroupProfileDrawing.h"
#include "PixelChecks.h"
#include "ProfileDrawing.h"
#include "ProfileGeometry.h"
#include "ProfilePicture.h"

#include <QPainter>
#include <QTest>

using namespace summary;
using namespace testing;
using questionnaire_b::factorX;
using questionnaire_b::stenY;

// Lets the struct travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(GroupProfileData)

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// The same mean and deviation for every factor, so a check can use one height all along the
// picture. The respondents matter even where a test does not name them: with none, neither line
// nor band is drawn.
GroupProfileData flat(double mean, double deviation, int respondents = 20)
{
    GroupProfileData data;
    data.respondents = respondents;
    data.meanStens.fill(mean);
    data.stenDeviations.fill(deviation);
    return data;
}

// A point of the respondent's grid in the group picture's units.
QPointF onGrid(double x, double y)
{
    // The result is in units, not pixels, and must not be scaled before pixelAt() does it.
    return groupProfileGridOrigin() + QPointF(x, y);
}

} // namespace

class TestGroupProfileDrawing : public QObject
{
    Q_OBJECT

private slots:
    void meanStensBetweenTheLevels()
    {
        for (int s = 1; s <= 10; ++s)
            QCOMPARE(meanStenY(s), double(stenY(s)));
        QCOMPARE(meanStenY(5.5), double(questionnaire_b::middleAxisY));
        // Between two levels the height is interpolated: 7.25 lies a quarter of the way from sten
        // 7 to sten 8.
        QCOMPARE(meanStenY(7.25), stenY(7) + 0.25 * (stenY(8) - stenY(7)));
        // Means outside 1 to 10 are held at the nearest end, so 0.2 is drawn at 1 and 11 at 10.
        QCOMPARE(meanStenY(0.2), double(stenY(1)));
        QCOMPARE(meanStenY(11), double(stenY(10)));
    }

    // The grid is the respondent's, pixel for pixel: drawn at its own size, every pixel of the grid's
    // part of a respondent's picture that is not the red line is the same in the group's picture.
    void gridIsTheRespondentsGrid()
    {
        questionnaire_b::ProfilePicture personal;
        questionnaire_b::drawProfile(personal, QString(), questionnaire_b::ProfileStens{1, 1, 1, 1, 1, 1, 1, 1,
                                                                                        1, 1, 1, 1, 1, 1, 1, 1});
        // No respondents, so no mean line covers the grid, and scale 1, so that one pixel here
        // answers to one pixel of the respondent's picture.
        const QImage group = renderGroupProfile(flat(5, 0, 0), 1);
        const QPoint origin = groupProfileGridOrigin().toPoint();
        int inked = 0;
        for (int y = 22; y < 400; ++y) {
            for (int x = 0; x < personal.width(); ++x) {
                const QRgb expected = personal.pixel(x, y);
                // The red line belongs to the respondent alone and hides the grid under it, so
                // there is nothing to compare at these pixels.
                if (expected == qRgb(255, 0, 0))
                    continue;
                const QRgb actual = group.pixel(origin.x() + x, origin.y() + y);
                QVERIFY2(actual == expected, qPrintable(describe(QPointF(x, y), actual)));
                inked += expected == black;
            }
        }
        // Guards against an empty success: two blank pictures would match everywhere, so over 2000
        // black pixels must have been compared.
        QVERIFY2(inked > 2000, qPrintable(QString::number(inked)));
    }

    void meanLineThroughEveryFactor_data()
    {
        QTest::addColumn<GroupProfileData>("data");
        QTest::addColumn<double>("scale");
        GroupProfileData varied;
        varied.respondents = 25;
        for (std::size_t k = 0; k < 16; ++k) {
            // The means climb from 1 at the first factor to 10 at the last, while the deviations
            // go round 0, 0.7 and 1.4. Factor 5, for one, gets a mean of 1 + 9 × 5 / 15 = 4 and a
            // deviation of 1.4.
            varied.meanStens[k] = 1 + 9.0 * double(k) / 15;
            varied.stenDeviations[k] = k % 3 * 0.7;
        }
        QTest::newRow("rising, scale 1") << varied << 1.0;
        QTest::newRow("rising, scale 2") << varied << 2.0;
        QTest::newRow("flat, scale 1.5") << flat(7.5, 1) << 1.5;
        QTest::newRow("one respondent") << flat(3, 0, 1) << 1.0;
    }
    void meanLineThroughEveryFactor()
    {
        QFETCH(GroupProfileData, data);
        QFETCH(double, scale);
        const QImage picture = renderGroupProfile(data, scale);
        for (int k = 0; k < 16; ++k) {
            // The line must show its own colour at the vertex even where there is a band, so it
            // has to be painted over the band, not under it.
            const QPointF vertex = onGrid(factorX(k), meanStenY(data.meanStens[std::size_t(k)]));
            const QRgb colour = pixelAt(picture, vertex, scale);
            QVERIFY2(near(colour, groupMeanLineColour), qPrintable(QStringLiteral("factor %1 ").arg(k)
                                                                   + describe(vertex, colour)));
        }
    }

    // The band covers one deviation on either side of the mean and nothing beyond it.
    void bandOfOneDeviation_data()
    {
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<double>("scale");
        QTest::newRow("high") << 7.5 << 1.0 << 1.0;
        QTest::newRow("high, scale 2") << 7.5 << 1.0 << 2.0;
        QTest::newRow("low, narrow") << 3.0 << 0.8 << 1.0;
        QTest::newRow("low, scale 1.5") << 3.0 << 0.8 << 1.5;
    }
    void bandOfOneDeviation()
    {
        QFETCH(double, mean);
        QFETCH(double, deviation);
        QFETCH(double, scale);
        const QImage picture = renderGroupProfile(flat(mean, deviation), scale);
        // The band is translucent, so the colour to look for is its mix with the white paper.
        const QRgb tint = overWhite(groupBandColour, groupBandOpacity);
        // y grows downwards, so the higher sten, mean + deviation, is the band's top edge and has
        // the smaller y.
        const double top = meanStenY(mean + deviation), middle = meanStenY(mean), bottom = meanStenY(mean - deviation);
        // Half-way between neighbouring factors, where neither the line nor a tick is.
        for (int k = 0; k < 15; ++k) {
            const double x = (factorX(k) + factorX(k + 1)) / 2.0;
            // The middle of both halves, and two units inside either edge to keep clear of
            // smoothing.
            for (const double y : {(top + middle) / 2, (middle + bottom) / 2, top + 2, bottom - 2}) {
                const QPointF inside = onGrid(x, y);
                QVERIFY2(near(pixelAt(picture, inside, scale), tint),
                         qPrintable(describe(inside, pixelAt(picture, inside, scale))));
            }
            // Four units beyond the edges the paper must be exactly white, so a mean or deviation
            // added to the data must not put these points on the grid's own lines.
            for (const double y : {top - 4, bottom + 4}) {
                const QPointF outside = onGrid(x, y);
                QVERIFY2(pixelAt(picture, outside, scale) == white,
                         qPrintable(describe(outside, pixelAt(picture, outside, scale))));
            }
        }
    }

    void noBandWithoutSpreadNorLineWithoutRespondents()
    {
        // Ten units below the mean, off the line itself, to look for a tint beside it. The last
        // check of the loop looks on the line's own height.
        const double y = meanStenY(7.5) + 10;
        const QImage noSpread = renderGroupProfile(flat(7.5, 0), 1);
        // The deviation of 1 is still there: having no respondents is what has to suppress both
        // band and line.
        const QImage nobody = renderGroupProfile(flat(7.5, 1, 0), 1);
        for (int k = 0; k < 16; ++k) {
            QCOMPARE(pixelAt(noSpread, onGrid(factorX(k), y), 1), white);
            QCOMPARE(pixelAt(nobody, onGrid(factorX(k), y), 1), white);
            QCOMPARE(pixelAt(nobody, onGrid(factorX(k), meanStenY(7.5)), 1), white);
        }
    }

    // The picture's lines stay solid at any scale: the sten scale's axis is black all through its
    // width, with nothing grey beside it.
    void crispAtAnyScale_data()
    {
        QTest::addColumn<double>("scale");
        for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QString::number(scale))) << scale;
    }
    void crispAtAnyScale()
    {
        QFETCH(double, scale);
        const QImage picture = renderGroupProfile(flat(7.5, 1), scale);
        // One row of pixels, read from 30 to 50 units across the grid, which takes in the axis and
        // white on both sides of it.
        const int row = qFloor(onGrid(0, 300).y() * scale);
        int blackRun = 0;
        for (int x = qFloor(onGrid(30, 0).x() * scale); x < qCeil(onGrid(50, 0).x() * scale); ++x) {
            const QRgb colour = picture.pixel(x, row);
            QVERIFY2(colour == white || colour == black, qPrintable(describe(QPointF(x, row), colour)));
            blackRun += colour == black;
        }
        // The axis is two units wide. At scale 1.25 that is 2.5 pixels, so a run of 2 or 3 passes;
        // a whole number of pixels is what keeps its edges free of grey.
        QVERIFY2(std::abs(blackRun - 2 * scale) <= 1, qPrintable(QString::number(blackRun)));
    }

    void picturesFollowTheirTarget()
    {
        // Drawn into a wide target, the picture keeps its proportions and stands in the middle.
        QImage wide(1200, 560, QImage::Format_RGB32);
        // Black to begin with, so the white found near both sides below shows that the painting
        // fills the whole target and not just the picture's place.
        wide.fill(Qt::black);
        QPainter painter(&wide);
        paintGroupProfile(painter, QRectF(0, 0, 1200, 560), flat(7.5, 1));
        painter.end();
        // At this height the picture is 600 units wide at scale 1. The 600 left over are split
        // evenly, which moves it 300 to the right.
        const QPointF vertex = onGrid(factorX(0), meanStenY(7.5)) + QPointF(300, 0);
        QVERIFY(near(wide.pixel(vertex.toPoint()), groupMeanLineColour));
        QCOMPARE(wide.pixel(10, 280), white);
        QCOMPARE(wide.pixel(1190, 280), white);
    }
};

QTEST_MAIN(TestGroupProfileDrawing)
#include "TestGroupProfileDrawing.moc"
