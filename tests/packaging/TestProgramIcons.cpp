#include "ProgramIcons.h"

#include <QIcon>
#include <QImage>
#include <QResource>
#include <QSysInfo>
#include <QTest>

// The icons reach the windows through a static library's resources; these checks fail when the
// resources are not registered in the program that links it, when a size's pixels are not those of
// the PNG the menu shows (render.sh not run to the end), or when one program gets the other's drawing.
class TestProgramIcons : public QObject
{
    Q_OBJECT

private slots:
    void iconIsTheMenuDrawingAtEverySize_data();
    void iconIsTheMenuDrawingAtEverySize();
    void programsShowDifferentDrawings();
    void unknownProgramHasNoIcon();
};

namespace {

QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage menuPicture(const QString &program, int size)
{
    return QImage(QStringLiteral(ICON_PNG_DIR "/%1-%2.png").arg(program).arg(size));
}

} // namespace

void TestProgramIcons::iconIsTheMenuDrawingAtEverySize_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("DarmikEPI") << QStringLiteral("DarmikEPI");
    QTest::newRow("Sorvel187") << QStringLiteral("Sorvel187");
    QTest::newRow("ResultsSummary") << QStringLiteral("ResultsSummary");
}

void TestProgramIcons::iconIsTheMenuDrawingAtEverySize()
{
    QFETCH(QString, program);

    const QIcon icon = program_icons::programIcon(program);
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize &size : expected) {
        const QImage png = menuPicture(program, size.width());
        QVERIFY2(!png.isNull(), qPrintable(QStringLiteral("no PNG of %1 px").arg(size.width())));
        const QImage pixels = icon.pixmap(size).toImage();
        QVERIFY2(comparable(pixels) == comparable(png),
                 qPrintable(QStringLiteral("the %1 px icon is not the menu's PNG").arg(size.width())));
        // Kept where it lies in the executable, in the pixmap's own format: no copy, no conversion.
        QCOMPARE(pixels.format(), QImage::Format_ARGB32_Premultiplied);
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            const QResource resource(QStringLiteral(":/icons/%1/%2.bgra").arg(program).arg(size.width()));
            QCOMPARE(static_cast<const void *>(pixels.constBits()), static_cast<const void *>(resource.data()));
        }
    }
}

void TestProgramIcons::programsShowDifferentDrawings()
{
    const QImage darmik = program_icons::programIcon(QStringLiteral("DarmikEPI")).pixmap(QSize(128, 128)).toImage();
    const QImage sorvel = program_icons::programIcon(QStringLiteral("Sorvel187")).pixmap(QSize(128, 128)).toImage();
    const QImage summary = program_icons::programIcon(QStringLiteral("ResultsSummary")).pixmap(QSize(128, 128)).toImage();
    QVERIFY(!darmik.isNull());
    QVERIFY(!sorvel.isNull());
    QVERIFY(!summary.isNull());
    QVERIFY(comparable(darmik) != comparable(sorvel));
    QVERIFY(comparable(summary) != comparable(darmik));
    QVERIFY(comparable(summary) != comparable(sorvel));
}

void TestProgramIcons::unknownProgramHasNoIcon()
{
    QVERIFY(program_icons::programIcon(QStringLiteral("Other")).isNull());
}

QTEST_MAIN(TestProgramIcons)
#include "TestProgramIcons.moc"
