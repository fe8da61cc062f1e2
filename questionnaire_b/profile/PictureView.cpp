/*
 * Paints a borrowed QImage unscaled; only a reference is kept, so the image must outlive the
 * widget.
 */
#include "PictureView.h"

#include <QImage>
#include <QPainter>

namespace questionnaire_b {

PictureView::PictureView(const QImage &image, QSize size, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    setFixedSize(size);
    // Qt then skips erasing the background, so the image has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace questionnaire_b
