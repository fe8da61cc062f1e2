// Draws the picture of the About window (content/shell/about.jpg): 220 × 506, a calm abstract
// landscape of layered green waves under a pale sky, in the programs' pale green family.
// It is drawn once and the JPEG is committed; run again only to change the picture:
//
//   g++ -std=c++20 -fPIC tools/MakeAboutPicture.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make-about-picture
//   QT_QPA_PLATFORM=offscreen /tmp/make-about-picture content/shell/about.jpg
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

constexpr int width = 220;
constexpr int height = 506;

double waveY(int x, double baseline, double amplitude, double length, double phase)
{
    return baseline + amplitude * std::sin(x / length + phase)
           + amplitude * 0.35 * std::sin(x / (length * 0.43) + phase * 1.7);
}

// A smooth wave across the picture; as a band of hills it is filled down to the bottom edge.
QPainterPath wave(double baseline, double amplitude, double length, double phase, bool filled = true)
{
    QPainterPath path(QPointF(0, filled ? height : waveY(0, baseline, amplitude, length, phase)));
    for (int x = 0; x <= width; x += 2)
        path.lineTo(x, waveY(x, baseline, amplitude, length, phase));
    if (filled) {
        path.lineTo(width, height);
        path.closeSubpath();
    }
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-about-picture OUTPUT.jpg\n");
        return 2;
    }

    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, height * 0.55);
    sky.setColorAt(0.0, QColor(214, 232, 236));
    sky.setColorAt(1.0, QColor(236, 242, 226));
    painter.fillRect(image.rect(), sky);

    QRadialGradient sun(QPointF(150, 92), 46);
    sun.setColorAt(0.0, QColor(255, 248, 222, 235));
    sun.setColorAt(0.55, QColor(252, 240, 204, 150));
    sun.setColorAt(1.0, QColor(252, 240, 204, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(150, 92), 46, 46);

    struct Band { double baseline, amplitude, length, phase; QColor top, bottom; };
    const Band bands[] = {
        {200, 10, 34, 0.4, QColor(198, 218, 200), QColor(184, 208, 190)},
        {250, 13, 29, 2.1, QColor(176, 206, 180), QColor(160, 196, 168)},
        {305, 15, 26, 4.0, QColor(150, 190, 156), QColor(134, 178, 142)},
        {362, 16, 31, 1.2, QColor(122, 170, 130), QColor(106, 156, 116)},
        {420, 18, 24, 3.3, QColor(92, 146, 104), QColor(76, 130, 90)},
        {472, 14, 28, 5.1, QColor(66, 118, 82), QColor(54, 102, 70)},
    };
    for (const Band &band : bands) {
        QLinearGradient fill(0, band.baseline - band.amplitude, 0, height);
        fill.setColorAt(0.0, band.top);
        fill.setColorAt(1.0, band.bottom);
        painter.setBrush(fill);
        painter.drawPath(wave(band.baseline, band.amplitude, band.length, band.phase));
    }

    // A few thin light lines, like wind over the grass.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
    for (int i = 0; i < 5; ++i) {
        const double y = 330 + i * 34;
        painter.drawPath(wave(y, 5, 21 + i * 3, i * 1.3, false));
    }
    painter.end();

    return image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 90) ? 0 : 1;
}
