// JpegInfo FILE [X,Y ...]: what a JPEG file is, read two ways, for the end-to-end tests.
//   line 1  "jfif=<yes|no> sof=<hex marker> width=<w> height=<h> components=<n>" from the markers
//           themselves (SOI, APP0, the first start-of-frame), without a decoder
//   line 2  "decoded=<w>x<h>" from Qt's own JPEG reader, or "decoded=none"
//   then    "X,Y R G B" for each point asked, from the decoded picture
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

struct Markers
{
    bool jfif = false;
    int sof = -1;
    int width = 0;
    int height = 0;
    int components = 0;
};

int be16(const QByteArray &bytes, qsizetype at)
{
    return (static_cast<unsigned char>(bytes.at(at)) << 8) | static_cast<unsigned char>(bytes.at(at + 1));
}

// Walks the marker segments from SOI to the first frame header.
Markers readMarkers(const QByteArray &bytes)
{
    Markers found;
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes.at(0)) != 0xFF
        || static_cast<unsigned char>(bytes.at(1)) != 0xD8)
        return found;
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes.at(at)) == 0xFF) {
        const int marker = static_cast<unsigned char>(bytes.at(at + 1));
        const int length = be16(bytes, at + 2);
        const qsizetype payload = at + 4;
        if (length < 2 || payload + length - 2 > bytes.size())
            break;
        if (marker == 0xE0 && length >= 7 && bytes.mid(payload, 5) == QByteArray("JFIF\0", 5))
            found.jfif = true;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && length >= 8) {
            found.sof = marker;
            found.height = be16(bytes, payload + 1);
            found.width = be16(bytes, payload + 3);
            found.components = static_cast<unsigned char>(bytes.at(payload + 5));
            break;
        }
        at = payload + length - 2;
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: JpegInfo FILE [X,Y ...]\n");
        return 2;
    }
    QCoreApplication app(argc, argv); // Qt finds its JPEG reader through the application's plugin paths
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "JpegInfo: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const Markers markers = readMarkers(bytes);
    std::printf("jfif=%s sof=%02x width=%d height=%d components=%d\n", markers.jfif ? "yes" : "no",
                markers.sof < 0 ? 0 : markers.sof, markers.width, markers.height, markers.components);

    const QImage image = QImage::fromData(bytes, "JPEG");
    if (image.isNull()) {
        std::printf("decoded=none\n");
        return 0;
    }
    std::printf("decoded=%dx%d\n", image.width(), image.height());
    for (int i = 2; i < argc; ++i) {
        int x = -1;
        int y = -1;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || !image.valid(x, y)) {
            std::printf("%s outside\n", argv[i]);
            continue;
        }
        const QColor colour = image.pixelColor(x, y);
        std::printf("%d,%d %d %d %d\n", x, y, colour.red(), colour.green(), colour.blue());
    }
    return 0;
}
