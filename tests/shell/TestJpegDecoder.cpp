/*
 * Checks that decodeJpeg turns JPEG bytes into packed RGB, and that jpegHeaderError gives a
 * matching verdict on the header. The input is either a small image encoded in memory or the
 * picture at ABOUT_PICTURE, used whole, cut or altered. The altered forms are built in the data
 * functions, and each of those rows then goes through both decodeJpeg and jpegHeaderError. An
 * empty header message means that the header reads; it promises a picture only where the data
 * after the header is whole.
 */
#include "JpegDecoder.h"
#include "JpegHeader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <functional>

using shell::decodeJpeg;

namespace {

// A JPEG made by Qt's own writer, so the decoder is checked against an independent encoder.
QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 keeps the loss small. The tolerances below depend on it: under 12 per colour
    // channel and under 4 for grey.
    image.save(&buffer, "JPEG", 100);
    return bytes;
}

QByteArray aboutPicture()
{
    QFile file(QStringLiteral(ABOUT_PICTURE));
    // An unreadable file gives an empty array, so the data functions check the size before they
    // build rows from it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only fills the
// table for the slot it is named after.
class TestJpegDecoder : public QObject
{
    Q_OBJECT

private slots:
    void decodesColoursInPlace();
    void decodesGreyscaleAsRgb();
    void aboutPictureHasItsSize();
    void damagedDataIsAnError_data();
    void damagedDataIsAnError();
    void headerCheckAgreesWithTheDecoder_data();
    void headerCheckAgreesWithTheDecoder();
};

// Four quadrants of distinct colours: a swapped channel or a flipped row order shows.
void TestJpegDecoder::decodesColoursInPlace()
{
    QImage image(32, 24, QImage::Format_RGB32);
    const QColor colours[] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(20, 40, 210), QColor(240, 230, 20)};
    // Each quadrant is 16 by 12 pixels. Pixel (20, 15) gives 1 * 2 + 1 = 3, the yellow one; the
    // samples below follow the same order.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixelColor(x, y, colours[(y >= 12) * 2 + (x >= 16)]);

    const shell::DecodedJpeg decoded = decodeJpeg(jpegOf(image));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(decoded.width, 32);
    QCOMPARE(decoded.height, 24);
    QCOMPARE(decoded.rgb.size(), 32 * 24 * 3);
    // The points lie well inside their quadrants, because JPEG blurs colours across an edge.
    const QPoint samples[] = {{4, 4}, {28, 4}, {4, 20}, {28, 20}};
    for (int i = 0; i < 4; ++i) {
        // Rows are packed without padding, 3 bytes a pixel: sample (28, 20) starts at (20 * 32 +
        // 28) * 3 = 2004. The cast to uchar matters where char is signed, as 220 would read as
        // -36.
        const auto *pixel = reinterpret_cast<const uchar *>(decoded.rgb.constData())
                            + (samples[i].y() * 32 + samples[i].x()) * 3;
        QVERIFY2(qAbs(pixel[0] - colours[i].red()) < 12 && qAbs(pixel[1] - colours[i].green()) < 12
                     && qAbs(pixel[2] - colours[i].blue()) < 12,
                 qPrintable(QStringLiteral("quadrant %1: %2 %3 %4").arg(i).arg(pixel[0]).arg(pixel[1]).arg(pixel[2])));
    }
}

void TestJpegDecoder::decodesGreyscaleAsRgb()
{
    // Neither side is a multiple of JPEG's 8-pixel block, so the padding of the last blocks must
    // not reach the result: 10 * 6 * 3 = 180 bytes.
    QImage grey(10, 6, QImage::Format_Grayscale8);
    grey.fill(128);
    const shell::DecodedJpeg decoded = decodeJpeg(jpegOf(grey));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(decoded.rgb.size(), 10 * 6 * 3);
    // Byte 31 is 10 * 3 + 1, the green of the first pixel in the second row.
    QVERIFY(qAbs(static_cast<uchar>(decoded.rgb.at(31)) - 128) < 4);
}

void TestJpegDecoder::aboutPictureHasItsSize()
{
    const shell::DecodedJpeg decoded = decodeJpeg(aboutPicture());
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(decoded.width, 220);
    QCOMPARE(decoded.height, 506);
    QCOMPARE(shell::jpegHeaderError(aboutPicture()), QString());
}

void TestJpegDecoder::damagedDataIsAnError_data()
{
    const QByteArray good = aboutPicture();
    // Stops here if the picture could not be read. The size also guarantees that the offsets 300
    // and 700 used below lie inside it.
    QVERIFY(good.size() > 1000);
    QByteArray scrambled = good;
    // In the compressed data 0xFF announces a marker, so these bytes break the stream. The first
    // 700 bytes stay intact, which is why the header is still expected to read, and the last two
    // are kept too.
    for (qsizetype i = 700; i < scrambled.size() - 2; i += 3)
        scrambled[i] = static_cast<char>(0xFF);

    // Whether the header alone reads: the check made at start-up of a picture decoded later.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("headerReads");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n and more") << false;
    QTest::newRow("header only") << good.left(300) << false;
    QTest::newRow("cut in the middle") << good.left(good.size() / 2) << true;
    QTest::newRow("scrambled data") << scrambled << true;
    QTest::newRow("start marker and nothing") << QByteArray("\xFF\xD8", 2) << false;
}

// None of these may end the process (libjpeg's default error handler calls exit), and none may
// come back as a picture.
void TestJpegDecoder::damagedDataIsAnError()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, headerReads);
    const shell::DecodedJpeg decoded = decodeJpeg(bytes);
    QVERIFY(!decoded.ok());
    QVERIFY(decoded.rgb.isEmpty());
    // Rows with headerReads true pass the header check although decodeJpeg has just refused them,
    // since the damage lies beyond the header.
    QCOMPARE(shell::jpegHeaderError(bytes).isEmpty(), headerReads);
}

namespace {

// The about picture with the segment of the given marker changed by `change`, or left out.
QByteArray withSegment(unsigned char marker, const std::function<void(QByteArray &)> &change)
{
    QByteArray bytes = aboutPicture();
    // The walk starts after the two-byte start marker. A segment is 0xFF, a code and a big-endian
    // length that counts its own two bytes but not the marker: length bytes 00 11 mean 17, so the
    // next segment begins 19 bytes on.
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        const auto code = static_cast<unsigned char>(bytes[at + 1]);
        const int length = static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]);
        if (code == marker) {
            // The copy starts at the marker, so `change` sees the length at [2] and [3]. In a
            // frame header the sample precision follows at [4], the height at [5] and [6], the
            // width at [7] and [8]. The length is not recomputed afterwards, which lets a row
            // falsify it.
            QByteArray segment = bytes.mid(at, 2 + length);
            change(segment);
            return bytes.replace(at, 2 + length, segment);
        }
        // Compressed data follows the scan header and has no segment lengths to step by, so the
        // search ends here.
        if (code == 0xDA)
            break;
        at += 2 + length;
    }
    // With no such segment the result is empty, and the row then fails because its expected
    // message is not the one for an empty file.
    return {};
}

} // namespace

// The header check made at start-up reads the header itself, without libjpeg: what it lets through
// libjpeg decodes, and what it refuses libjpeg refuses too.
void TestJpegDecoder::headerCheckAgreesWithTheDecoder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QImage colour(40, 30, QImage::Format_RGB32);
    colour.fill(QColor(90, 160, 40));
    QImage grey(7, 5, QImage::Format_Grayscale8);
    grey.fill(200);
    const QByteArray about = aboutPicture();
    QVERIFY(about.size() > 1000);
    const int sosAt = about.indexOf(QByteArray("\xFF\xDA", 2));
    QVERIFY(sosAt > 100);

    QTest::newRow("the about picture") << about << QString();
    QTest::newRow("colour, made by Qt") << jpegOf(colour) << QString();
    QTest::newRow("greyscale, made by Qt") << jpegOf(grey) << QString();
    // The copy is needed because insert changes the array in place. The standard allows extra 0xFF
    // bytes before a marker.
    QTest::newRow("fill bytes before a marker") << QByteArray(about).insert(2, "\xFF\xFF", 2) << QString();
    QTest::newRow("empty") << QByteArray() << QStringLiteral("пустой файл рисунка");
    QTest::newRow("not a JPEG") << QByteArray("GIF89a and more") << QStringLiteral("это не рисунок JPEG");
    QTest::newRow("cut before the data") << about.left(sosAt) << QStringLiteral("рисунок обрывается");
    QTest::newRow("cut in a segment") << about.left(sosAt / 2) << QStringLiteral("рисунок обрывается");
    QTest::newRow("end marker before the data") << about.left(sosAt) + QByteArray("\xFF\xD9", 2)
                                                << QStringLiteral("в рисунке нет изображения");
    // The rows that change 0xC0 need a baseline picture, since a progressive one keeps its frame
    // header under 0xC2.
    QTest::newRow("no frame") << withSegment(0xC0, [](QByteArray &segment) { segment.clear(); })
                              << QStringLiteral("рисунок повреждён");
    QTest::newRow("height 0") << withSegment(0xC0, [](QByteArray &segment) { segment[5] = segment[6] = 0; })
                              << QStringLiteral("у рисунка нет размеров");
    QTest::newRow("width 0") << withSegment(0xC0, [](QByteArray &segment) { segment[7] = segment[8] = 0; })
                             << QStringLiteral("у рисунка нет размеров");
    QTest::newRow("12-bit samples") << withSegment(0xC0, [](QByteArray &segment) { segment[4] = 12; })
                                    << QStringLiteral("рисунок записан в неподдерживаемом виде");
    // A high byte of 0x7F claims at least 32,512 bytes, more than the row expects the picture to
    // have left.
    QTest::newRow("segment past the end") << withSegment(0xC4, [](QByteArray &segment) { segment[2] = '\x7F'; })
                                          << QStringLiteral("рисунок обрывается");
    // A length below 2 is impossible, as the two length bytes count themselves.
    QTest::newRow("segment length 1") << withSegment(0xC4, [](QByteArray &segment) { segment[2] = 0; segment[3] = 1; })
                                      << QStringLiteral("рисунок повреждён");
    QTest::newRow("garbage between segments") << QByteArray(about).insert(2, "xy", 2)
                                              << QStringLiteral("рисунок повреждён");
}

void TestJpegDecoder::headerCheckAgreesWithTheDecoder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QCOMPARE(shell::jpegHeaderError(bytes), error);
    const shell::DecodedJpeg decoded = decodeJpeg(bytes);
    // Holds in both directions: a header without an error must decode, and one with an error must
    // not.
    QVERIFY2(decoded.ok() == error.isEmpty(), qPrintable(decoded.error));
}

// QImage needs no window system, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "TestJpegDecoder.moc"
