/*
 * Turns the group drawings into images and images into files. Both render functions share one
 * helper that makes a white image of the drawing's logical size times the scale and lets the paint
 * function fill it. Saving picks the encoder by the file name's ending, and the PNG is encoded in
 * memory before the destination is touched.
 */
#include "GroupPictureFile.h"

#include "GroupProfileDrawing.h"
#include "ProfileJpeg.h"
#include "ScatterDrawing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>


namespace summary {

namespace {

// With a logical size of 600 by 560 and a scale of 2 the image is 1200 by 1120 pixels. The paint
// function gets the whole image as its target and does the scaling itself.
template <typename Paint>
QImage render(QSizeF logicalSize, qreal scale, Paint paint)
{
    QImage picture(qRound(logicalSize.width() * scale), qRound(logicalSize.height() * scale),
                   QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    return picture;
}

} // namespace

QImage renderGroupProfile(const GroupProfileData &data, qreal scale)
{
    return render(groupProfileSize(), scale,
                  [&](QPainter &painter, const QRectF &target) { paintGroupProfile(painter, target, data); });
}

QImage renderScatter(const ScatterData &points, qreal scale)
{
    return render(scatterSize(), scale,
                  [&](QPainter &painter, const QRectF &target) { paintScatter(painter, target, points); });
}

shell::WriteResult saveGroupPicture(const QImage &picture, const QString &path)
{
    // Lower case, so that .PNG and .JPG are accepted too.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg")
        return questionnaire_b::saveProfileJpeg(picture, path);
    if (suffix != u"png") {
        return shell::WriteResult::failure(QCoreApplication::translate(
            "summary", "Рисунок сохраняется в файл PNG или JPEG: имя файла должно оканчиваться на .png, .jpg или .jpeg."));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        return shell::WriteResult::failure(
            QCoreApplication::translate("summary", "Не удаётся создать рисунок PNG: %1").arg(writer.errorString()));
    }
    return shell::writeFileAtomically(path, bytes);
}

} // namespace summary
