#include "ProgramIcons.h"

#include <QIcon>
#include <QImage>
#include <QTest>

// The icons reach the windows through a static library's resources; these checks fail when the
// resources are not registered in the program that links it, or when one program gets the other's drawing.
class TestProgramIcons : public QObject
{
    Q_OBJECT

private slots:
    void iconHasEveryRenderedSize_data();
    void iconHasEveryRenderedSize();
    void programsShowDifferentDrawings();
};

void TestProgramIcons::iconHasEveryRenderedSize_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("DarmikEPI") << QStringLiteral("DarmikEPI");
    QTest::newRow("Sorvel187") << QStringLiteral("Sorvel187");
}

void TestProgramIcons::iconHasEveryRenderedSize()
{
    QFETCH(QString, program);

    const QImage single(QStringLiteral(":/icons/%1.png").arg(program));
    QCOMPARE(single.size(), QSize(128, 128));

    const QIcon icon = program_icons::programIcon(program);
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(icon.availableSizes(), expected);
    // The 128 px size of the icon is the very picture of the single resource.
    QCOMPARE(icon.pixmap(QSize(128, 128)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             single.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestProgramIcons::programsShowDifferentDrawings()
{
    const QImage darmik(QStringLiteral(":/icons/DarmikEPI.png"));
    const QImage sorvel(QStringLiteral(":/icons/Sorvel187.png"));
    QVERIFY(!darmik.isNull());
    QVERIFY(!sorvel.isNull());
    QVERIFY(darmik.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            != sorvel.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestProgramIcons)
#include "TestProgramIcons.moc"
