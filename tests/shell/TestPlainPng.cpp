#include "PlainPng.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

// readPlainPng must give exactly what Qt's PNG reader gives for the PNGs of its form (the style's
// frame picture, the programs' icons, which use every row filter between them), and nothing for
// any other or damaged PNG, so that the caller falls back to Qt's reader.
class TestPlainPng : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void leavesOtherPngsToQt_data();
    void leavesOtherPngsToQt();
};

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString framePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
const QString iconPicture = QStringLiteral(ICON_PNG_DIR "/Sorvel187-256.png");

} // namespace

void TestPlainPng::readsAsQtDoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Fusion's group box frame") << framePicture;
    for (const char *program : {"DarmikEPI", "Sorvel187"}) {
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QTest::addRow("%s %d px", program, size)
                << QStringLiteral(ICON_PNG_DIR "/%1-%2.png").arg(QLatin1String(program)).arg(size);
        }
    }
}

void TestPlainPng::readsAsQtDoes()
{
    QFETCH(QString, path);
    const QByteArray bytes = bytesOf(path);
    QVERIFY(!bytes.isEmpty());
    QImageReader reader(path);
    const QImage expected = reader.read();
    QVERIFY(!expected.isNull());
    const QImage read = shell::readPlainPng(bytes);
    QCOMPARE(read.format(), expected.format());
    QCOMPARE(read, expected);
}

void TestPlainPng::leavesOtherPngsToQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray icon = bytesOf(iconPicture);
    // The header's fields after width and height: depth, colour type, compression, filter, interlace.
    const auto withHeaderByte = [&icon](int field, char value) {
        QByteArray changed = icon;
        changed[16 + 8 + field] = value;
        return changed;
    };
    QTest::newRow("16 bits a channel") << withHeaderByte(0, 16);
    QTest::newRow("palette") << withHeaderByte(1, 3);
    QTest::newRow("interlaced") << withHeaderByte(4, 1);
    QByteArray gamma = icon;
    gamma.insert(33, QByteArray("\0\0\0\x04gAMA\0\0\xb1\x8f\x0b\xfc\x61\x05", 16));
    QTest::newRow("gamma chunk") << gamma;
    QTest::newRow("cut short") << icon.left(icon.size() / 2);
    QByteArray damaged = icon;
    damaged[damaged.indexOf("IDAT") + 40] ^= 0x5a;
    QTest::newRow("damaged pixels") << damaged;
    QTest::newRow("not a PNG") << QByteArray("GIF89a");
}

void TestPlainPng::leavesOtherPngsToQt()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(shell::readPlainPng(bytes).isNull());
}

QTEST_MAIN(TestPlainPng)
#include "TestPlainPng.moc"
