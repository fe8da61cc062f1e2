// ScreenShot FILE [WINDOW]: writes what the X server shows of a window (by its id, decimal or 0x
// hex) or of the whole screen as a PNG file, so that a failed end-to-end run leaves pictures of
// the states it went through.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: ScreenShot FILE [WINDOW]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    bool ok = true;
    const WId window = argc == 3 ? QString::fromLatin1(argv[2]).toULongLong(&ok, 0) : 0;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!ok || !screen) {
        std::fprintf(stderr, "ScreenShot: no screen or a bad window id\n");
        return 1;
    }
    const QPixmap picture = screen->grabWindow(window);
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "ScreenShot: could not grab or write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
