/*
 * Compares the installed start-up style with a fresh instance of the style it wraps, by name and
 * by the pixels of its icons. main() forces a style through the environment before the application
 * exists, initTestCase() notes its name and then installs the start-up style, and the tests build
 * their reference from that noted name. The order matters, since after the installation the
 * application's style is the proxy.
 */
#include "StartupStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

// The start-up style must be the style the application had chosen, drawing the same icons: the
// one it puts off, a menu bar's extension button, included.
class TestStartupStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsTheChosenStyle();
    void iconsAreTheStylesOwn_data();
    void iconsAreTheStylesOwn();
    void menuBarExtensionShowsTheStylesIcon();

private:
    // Written once in initTestCase() and read by the tests that follow.
    QString m_chosen;
};

namespace {

QImage imageOf(const QIcon &icon)
{
    // One size and one pixel format for both sides, because images of different formats do not
    // compare equal. An icon without a picture gives a null image.
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void TestStartupStyle::initTestCase()
{
    m_chosen = QApplication::style()->name();
    shell::installStartupStyle();
}

void TestStartupStyle::keepsTheChosenStyle()
{
    // main() asks for the Windows style through the environment, as a user may: not the default.
    QCOMPARE(m_chosen, QStringLiteral("windows"));
    auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name(), m_chosen);
}

void TestStartupStyle::iconsAreTheStylesOwn_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("extension, horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("extension, vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning);
}

void TestStartupStyle::iconsAreTheStylesOwn()
{
    QFETCH(int, icon);
    const auto pixmap = QStyle::StandardPixmap(icon);
    const std::unique_ptr<QStyle> reference(QStyleFactory::create(m_chosen));
    const QImage expected = imageOf(reference->standardIcon(pixmap, nullptr, nullptr));
    // Without this check two null images would compare equal and the test would pass with no icon
    // at all.
    QVERIFY(!expected.isNull());
    QCOMPARE(imageOf(QApplication::style()->standardIcon(pixmap, nullptr, nullptr)), expected);
}

void TestStartupStyle::menuBarExtensionShowsTheStylesIcon()
{
    // The bar is built after the start-up style is in force and makes its extension button in its
    // constructor, so the button can be found and its icon read without showing the bar.
    QMenuBar bar;
    auto *extension = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    const std::unique_ptr<QStyle> reference(QStyleFactory::create(m_chosen));
    const QImage expected =
        imageOf(reference->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr));
    QCOMPARE(imageOf(extension->icon()), expected);
}

int main(int argc, char **argv)
{
    // Must come before the QApplication, which reads the variable when it picks its style.
    qputenv("QT_STYLE_OVERRIDE", "windows");
    QApplication app(argc, argv);
    TestStartupStyle test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestStartupStyle.moc"
