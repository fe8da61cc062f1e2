/*
 * Saves profile pictures as JPEG and checks the bytes, the decoded image and what is left on disk
 * when saving fails. One sample picture, drawn once and shared, goes through saveProfileJpeg(),
 * and the file is then read back and taken apart by the testing helpers. Failures are produced
 * with locked folders, a file size limit, unusable paths and an empty image, and must come back as
 * a result with an error text while old files keep their content.
 */
#include "FileAccessGuard.h"
#include "JpegReader.h"
#include "ProfileDrawing.h"
#include "ProfileGeometry.h"
#include "ProfileJpeg.h"
#include "ProfilePicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <jpeglib.h>

using namespace questionnaire_b;

namespace {

// Kept apart from the picture because the pixel test needs the same values to work out where each
// vertex lies.
const ProfileStens sampleStens{5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5};

// Drawn at the first call, inside a running test when the application object exists, and not
// during static initialisation. It is handed out as const, so no test can change it for the
// others.
const ProfilePicture &samplePicture()
{
    static const ProfilePicture picture = [] {
        ProfilePicture p;
        drawProfile(p, QStringLiteral("Сидоров Олег"), sampleStens);
        return p;
    }();
    return picture;
}

// A file that cannot be opened reads as empty, which then fails the caller's comparison or
// decoding.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. Comparing the count returned by write() with the size catches a
// short write, so that a test does not start from a damaged file.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The example tables of the JPEG standard (Annex K), row by row, and libjpeg's scaling of them for a
// quality: below 50 the factor is 5000 / q, from 50 on 200 − 2q percent, rounded, kept within 1..255.
constexpr int standardLuminance[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr int standardChrominance[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// For quality 90 the factor is 200 − 180 = 20 percent: an entry of 16 gives (320 + 50) / 100 = 3,
// and 99 gives 2030 / 100 = 20. Adding 50 before the whole-number division rounds to the nearest,
// and the lower limit of 1 keeps a small entry from becoming a zero divisor. The quality itself
// must be at least 1.
std::array<int, 64> scaledForQuality(const int (&table)[64], int quality)
{
    const int percent = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> scaled{};
    for (int i = 0; i < 64; ++i)
        scaled[i] = std::clamp((table[i] * percent + 50) / 100, 1, 255);
    return scaled;
}

} // namespace

class TestProfileJpeg : public QObject
{
    Q_OBJECT

private slots:
    // Checks the format twice: first the raw segments, which show how the file is laid out, then
    // the decoder's view of it, which shows the sampling and the quantisation tables.
    void baselineJfifAtQualityNinety()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("профиль.jpg"));
        const shell::WriteResult result = saveProfileJpeg(samplePicture(), path);
        QVERIFY2(result.ok, qPrintable(result.error));
        const QByteArray bytes = readAll(path);

        // The file is exactly one JPEG stream: SOI first, EOI last, JFIF's APP0 right after SOI.
        QVERIFY(bytes.endsWith("\xFF\xD9"));
        const QList<testing::JpegSegment> segments = testing::jpegSegments(bytes);
        QVERIFY(!segments.isEmpty());
        QCOMPARE(segments.first().marker, quint8(0xE0));
        // The length is given because the identifier includes its closing zero byte, which a plain
        // string literal would drop in the conversion.
        QVERIFY(segments.first().payload.startsWith(QByteArray("JFIF\0", 5)));

        // One frame, baseline sequential Huffman (SOF0), 8 bits, 514 × 463, three components.
        QList<testing::JpegSegment> frames;
        for (const auto &segment : segments) {
            // Markers C0 to CF are frame headers except three: C4 defines Huffman tables, C8 is
            // reserved and CC defines arithmetic coding conditions. Counting those would find more
            // than one frame in an ordinary file.
            const bool startOfFrame = segment.marker >= 0xC0 && segment.marker <= 0xCF && segment.marker != 0xC4
                                      && segment.marker != 0xC8 && segment.marker != 0xCC;
            if (startOfFrame)
                frames.append(segment);
        }
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().marker, quint8(0xC0));
        // The header holds the precision 08, then height before width, high byte first: 01 CF is
        // 256 + 207 = 463 and 02 02 is 512 + 2 = 514. The last byte is the number of components.
        QCOMPARE(frames.first().payload.left(6), QByteArray("\x08\x01\xCF\x02\x02\x03", 6));

        const testing::DecodedJpeg decoded = testing::decodeJpeg(bytes);
        QVERIFY2(decoded.ok, qPrintable(decoded.error));
        QCOMPARE(decoded.width, 514);
        QCOMPARE(decoded.height, 463);
        QCOMPARE(decoded.components, 3);
        QCOMPARE(decoded.colourSpace, int(JCS_YCbCr));
        QVERIFY(decoded.jfif);
        QVERIFY(!decoded.progressive);
        QVERIFY(!decoded.arithmetic);
        // Luminance at full resolution, both chroma components halved each way.
        const QList<QPair<int, int>> sampling{{2, 2}, {1, 1}, {1, 1}};
        QCOMPARE(decoded.sampling, sampling);
        // Luminance uses table 0 and both chroma components share table 1, which is why two tables
        // are expected. The extra parentheses keep the commas of the list from splitting the
        // macro's arguments.
        QCOMPARE(decoded.quantTableOfComponent, (QList<int>{0, 1, 1}));
        QCOMPARE(decoded.quantTables.size(), 2);
        // Matching all 64 entries is what proves the quality setting, since the file does not
        // record the number 90 itself.
        QCOMPARE(decoded.quantTables[0], scaledForQuality(standardLuminance, 90));
        QCOMPARE(decoded.quantTables[1], scaledForQuality(standardChrominance, 90));
    }

    // The decoded file is the picture, up to the losses of the encoding.
    void fileShowsThePicture()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        QVERIFY(saveProfileJpeg(samplePicture(), path).ok);
        const QImage decoded = testing::decodeJpeg(readAll(path)).image;
        // Has to hold before the loops, which read both images at the same coordinates.
        QCOMPARE(decoded.size(), samplePicture().size());

        qint64 difference = 0;
        for (int y = 0; y < decoded.height(); ++y) {
            for (int x = 0; x < decoded.width(); ++x) {
                const QRgb a = decoded.pixel(x, y), b = samplePicture().pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                              + std::abs(qBlue(a) - qBlue(b));
            }
        }
        // The sum runs over 514 × 463 × 3 = 713946 channel values, so a mean below 2 allows a
        // total difference of just under 1427892.
        const double meanPerChannel = double(difference) / (3.0 * decoded.width() * decoded.height());
        QVERIFY2(meanPerChannel < 2.0, qPrintable(QString::number(meanPerChannel)));
        // Thin lines weigh little in the mean, so the curve could vanish without exceeding it. The
        // vertices of the 16 factors are therefore looked at one by one, at places worked out by
        // the geometry functions.
        for (int k = 0; k < 16; ++k) {
            const QRgb vertex = decoded.pixel(factorX(k), stenY(sampleStens[k]));
            // A two-pixel line loses much of its colour to the halved chroma, but stays clearly red.
            QVERIFY2(qRed(vertex) - qGreen(vertex) > 50 && qRed(vertex) - qBlue(vertex) > 50,
                     qPrintable(QString::number(k)));
        }
        QVERIFY(qGray(decoded.pixel(40, 300)) < 60);
    }

    // Each save encodes the picture as it is now and replaces the file whole.
    void replacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        // A large filler file shows whether old content is really dropped: a save that merely
        // overwrote the beginning would leave filler behind a shorter stream.
        writeRaw(path, QByteArray(200000, 'x'));
        ProfilePicture picture;
        // The picture is saved before anything is drawn on it, which gives a second, different
        // file to compare with the drawn one.
        QVERIFY(saveProfileJpeg(picture, path).ok);
        const QByteArray blank = readAll(path);
        QVERIFY(testing::decodeJpeg(blank).ok);

        drawProfile(picture, QStringLiteral("Сидоров Олег"), sampleStens);
        QVERIFY(saveProfileJpeg(picture, path).ok);
        const QByteArray profile = readAll(path);
        QVERIFY(testing::decodeJpeg(profile).ok);
        QVERIFY(profile != blank);
        // The list must match exactly, so a temporary or backup file beside the picture would fail
        // here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.jpg")});
    }

    void failureKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder without write access") << QStringLiteral("locked") << QStringLiteral("Доступ запрещён");
        // The value in angle brackets is a marker: the test puts the path being saved in its
        // place, as the expected text is not known until the folder exists.
        QTest::newRow("a path that is a folder") << QStringLiteral("folder") << QStringLiteral("<path>");
        QTest::newRow("full disk") << QStringLiteral("full") << QStringLiteral("Файл слишком велик");
        QTest::newRow("folder that does not exist") << QStringLiteral("missing") << QStringLiteral("Нет такого файла или папки");
    }
    void failureKeepsWhatWasThere()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        // In the locked row the old file lies inside the locked folder, in the others beside it.
        // The file counts at the end rest on this.
        const QString existing = (kind == u"locked" ? locked : dir.path()) + QStringLiteral("/old.jpg");
        const QString fresh = (kind == u"locked" ? locked : dir.path()) + QStringLiteral("/new.jpg");
        writeRaw(existing, "old bytes");

        // The locked and full rows try both a new name and an existing file, since creating and
        // replacing can fail in different ways. The other two rows have a single path that cannot
        // work.
        QStringList paths;
        if (kind == u"folder")
            paths = {locked};
        else if (kind == u"missing")
            paths = {dir.filePath(QStringLiteral("nowhere/new.jpg"))};
        else
            paths = {fresh, existing};

        // Results are collected under the guards and judged after these are lifted, so the limits
        // cannot disturb the checks or their output.
        QList<shell::WriteResult> results;
        {
            std::optional<testing::PermissionsEnforced> enforced;
            std::optional<testing::FileSizeLimit> limit;
            if (kind == u"locked") {
                // A writable file there would be written in place: this one is read-only.
                QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner));
                QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
                enforced.emplace();
            }
            if (kind == u"full")
                limit.emplace(1000);
            for (const QString &path : paths)
                results.append(saveProfileJpeg(samplePicture(), path));
        }
        // Without write access the temporary folder could not be emptied, so it comes back before
        // any check can end the test.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        for (qsizetype i = 0; i < paths.size(); ++i) {
            QVERIFY2(!results[i].ok, qPrintable(paths[i]));
            const QString expected = reason == u"<path>" ? paths[i] : reason;
            QVERIFY2(results[i].error.contains(expected, Qt::CaseInsensitive), qPrintable(results[i].error));
        }
        // A failed save must not leave a partial file under the new name.
        QVERIFY(!QFile::exists(fresh));
        QCOMPARE(readAll(existing), QByteArray("old bytes"));
        QVERIFY(QFileInfo(locked).isDir());
        // No temporary file is left behind.
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden).size(), kind == u"locked" ? 1 : 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kind == u"locked" ? 0 : 1);
    }

    // The encoder's own errors come back as a failure; by default libjpeg would end the process.
    void encoderErrorIsReportedNotFatal()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        // A null image has no width or height, which libjpeg refuses with the message looked for
        // below. This error comes from the encoder, not from the file system.
        const shell::WriteResult result = saveProfileJpeg(QImage(), path);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("Empty JPEG image")), qPrintable(result.error));
        // The error must leave no empty file at the chosen path.
        QVERIFY(!QFile::exists(path));
        // The encoder still works afterwards.
        QVERIFY(saveProfileJpeg(samplePicture(), path).ok);
    }
};

// Provides main() and the application object. The class is declared in this source file, so its
// moc output is included below.
QTEST_MAIN(TestProfileJpeg)
#include "TestProfileJpeg.moc"
