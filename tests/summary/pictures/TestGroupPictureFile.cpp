/*
 * Renders group pictures in memory, saves them with saveGroupPicture() and reads the bytes back
 * from disk to judge them. Each saving test has a temporary folder of its own, so none depends on
 * another's files. The suffix of the path chooses the format, and both kinds of failure, a refused
 * suffix and a failed write, come back in the result with a message.
 */
#include "GroupPictureFile.h"
#include "JpegDecoder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace summary;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ScatterData somePoints()
{
    return {{3, 17, false}, {9, 5, true}, {21, 14, false}};
}

} // namespace

class TestGroupPictureFile : public QObject
{
    Q_OBJECT

private slots:
    // In the picture's own units these are 600 × 690 and 600 × 560. Empty profile data will do,
    // since the size does not depend on the respondents.
    void savedAtItsOwnSizeWhateverTheScreen()
    {
        // The command line and every window save the same picture: twice the picture's own units.
        QCOMPARE(renderScatter(somePoints()).size(), QSize(1200, 1380));
        QCOMPARE(renderGroupProfile(GroupProfileData{}).size(), QSize(1200, 1120));
    }

    void pngHoldsThePictureExactly()
    {
        QTemporaryDir dir;
        const QImage picture = renderScatter(somePoints());
        const QString path = dir.filePath(QStringLiteral("группа.png"));
        const shell::WriteResult result = saveGroupPicture(picture, path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QImage read;
        QVERIFY(read.loadFromData(contentsOf(path), "png"));
        // Comparing images takes their pixel format into account, and the PNG reader picks its
        // own, so the read picture is converted first.
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    }

    void jpegByItsSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("jpg") << QStringLiteral("профиль.jpg");
        // An ending in capitals must choose JPEG as well.
        QTest::newRow("JPEG") << QStringLiteral("профиль.JPEG");
    }
    void jpegByItsSuffix()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        GroupProfileData data;
        data.respondents = 4;
        data.meanStens.fill(6);
        const QImage picture = renderGroupProfile(data);
        const QString path = dir.filePath(name);
        QVERIFY(saveGroupPicture(picture, path).ok);
        const shell::DecodedJpeg decoded = shell::decodeJpeg(contentsOf(path));
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        // JPEG does not keep pixels exactly, so decoding without an error and the right size are
        // what can be checked.
        QCOMPARE(QSize(decoded.width, decoded.height), picture.size());
    }

    // Another ending is refused and the file it names, if any, keeps its bytes.
    void otherSuffixRefusedAndNothingWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("рисунок.gif"));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old");
        // Closed so that "old" is on disk before the save is tried.
        existing.close();
        const shell::WriteResult result = saveGroupPicture(renderScatter({}), path);
        QVERIFY(!result.ok);
        QVERIFY(result.error.contains(u".png"));
        QCOMPARE(contentsOf(path), QByteArray("old"));
        // The old file is the only entry: the refusal leaves no temporary file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
    }

    void failedWriteReportsItsReason()
    {
        QTemporaryDir dir;
        // The suffix is a good one, so the failure comes from the folders that do not exist.
        const shell::WriteResult result =
            saveGroupPicture(renderScatter({}), dir.filePath(QStringLiteral("нет/такой/папки.png")));
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_MAIN(TestGroupPictureFile)
#include "TestGroupPictureFile.moc"
