#include "StartupStyle.h"

#include "PlainPng.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>

#include <cstddef>
#include <functional>

namespace shell {

namespace {

// An icon that asks for its real icon when it is first used.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> load) : m_load(std::move(load)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("shellDeferred"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (m_load) {
            m_icon = m_load();
            m_load = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_load;
    QIcon m_icon;
};

// The picture the Fusion style draws every group box's frame from, one of Qt's own resources.
const QString groupBoxFramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// Qt's pixmap cache key for a picture QPixmap loads by file name: the path, the file's time and
// size, and the kind of pixmap, each number as its bytes in hexadecimal, low half-byte first.
template <class T>
QString hexBytes(T value)
{
    static constexpr char digits[] = "0123456789abcdef";
    QString text;
    const auto *byte = reinterpret_cast<const unsigned char *>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) {
        text += QLatin1Char(digits[byte[i] & 0xf]);
        text += QLatin1Char(digits[byte[i] >> 4]);
    }
    return text;
}

QString pixmapFileKey(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath()
        + hexBytes(uint(info.lastModified().toSecsSinceEpoch())) + hexBytes(quint64(info.size()))
        + hexBytes(uint(0)); // an ordinary pixmap, not a bitmap
}

// Fusion loads the group box frame by file name (QPixmap::load), and Qt's image reader then asks
// every image-format plugin whether it reads PNG before it takes its own PNG reader: each plugin
// is loaded from disk, several milliseconds between the respondent window's map and its first
// picture. The same file is read here without the image reader (readPlainPng, and Qt's built-in
// PNG reader alone should the picture ever take another form) and put in the pixmap cache under
// the key QPixmap::load looks for, so the style takes it from there: the same pixels. Were the key
// ever another, the style would load the file itself, as before.
void cacheGroupBoxFrame()
{
    static bool cached = false;
    if (cached)
        return;
    cached = true;
    const QString key = pixmapFileKey(groupBoxFramePicture);
    QPixmap frame;
    if (QPixmapCache::find(key, &frame))
        return;
    QImage image = readPlainPng(QResource(groupBoxFramePicture).uncompressedData());
    if (image.isNull()) {
        // Another form than Qt 6's: Qt's own PNG reader, told the format, so no plugin is asked.
        QImageReader reader(groupBoxFramePicture, "png");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
    }
    if (!image.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(image));
}

class StartupStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Only Fusion draws its group box frames from that picture (not, say, the Windows styles).
        if (element == PE_FrameGroupBox && baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0)
            cacheGroupBoxFrame();
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (option || (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton))
            return QProxyStyle::standardIcon(icon, option, widget);
        // Without a style option the icon depends on the style alone (and the application's
        // direction), so it can be asked for later.
        const QPointer<QStyle> base(baseStyle());
        return QIcon(new DeferredIconEngine([base, icon] {
            return base ? base->standardIcon(icon, nullptr, nullptr) : QIcon();
        }));
    }
};

} // namespace

void installStartupStyle()
{
    // Built on the style the application has chosen (the desktop's, or the one the environment
    // asks for), which the proxy then owns.
    QApplication::setStyle(new StartupStyle(QApplication::style()));
}

} // namespace shell
