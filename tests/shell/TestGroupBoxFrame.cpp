#include "StartupStyle.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// The Fusion style draws a group box's frame from a picture among Qt's resources. Under the
// start-up style the first group box painted must look as the style draws it, and must not make
// Qt load its image-format plugins for that picture (what the respondent windows' first paint
// would otherwise wait for).
class TestGroupBoxFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstFrameLoadsNoImagePlugin();
    void frameLooksAsTheStyleDrawsIt();
};

namespace {

QImage paintedBox(QStyle *style)
{
    QGroupBox box(QStringLiteral("Ваш пол?"));
    box.resize(279, 49);
    if (style)
        box.setStyle(style);
    return box.grab().toImage();
}

} // namespace

void TestGroupBoxFrame::initTestCase()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    shell::installStartupStyle();
}

void TestGroupBoxFrame::firstFrameLoadsNoImagePlugin()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("the process's mappings cannot be read here");
    maps.close();
    QVERIFY(!paintedBox(nullptr).isNull());
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"), "an image-format plugin was loaded for the frame");
}

void TestGroupBoxFrame::frameLooksAsTheStyleDrawsIt()
{
    const QImage drawn = paintedBox(nullptr);
    // The style on its own, loading the picture the way it does without the start-up style.
    QPixmapCache::clear();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QCOMPARE(drawn, paintedBox(fusion.get()));
}

int main(int argc, char **argv)
{
    qputenv("QT_STYLE_OVERRIDE", "fusion");
    QApplication app(argc, argv);
    TestGroupBoxFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestGroupBoxFrame.moc"
