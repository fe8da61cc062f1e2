#pragma once

#include <QWidget>

class QImage;

namespace questionnaire_b {

// Shows an image that someone else owns and draws on, pixel for pixel at its top-left corner; the
// widget is exactly the image's size. Call update() after drawing on the image.
class PictureView final : public QWidget
{
    Q_OBJECT

public:
    // Shows `image` at `size`, the size the image has once it is made.
    PictureView(const QImage &image, QSize size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &m_image;
};

} // namespace questionnaire_b
