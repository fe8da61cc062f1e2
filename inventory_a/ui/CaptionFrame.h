#pragma once

#include <QColor>
#include <QGroupBox>

namespace inventory_a {

// A frame whose caption is drawn in its own colour while the controls inside keep the window's
// colours. The colour goes only into the caption's drawing: a palette on the frame would pass on
// to every child, and a style sheet costs the start-up megabytes.
class CaptionFrame final : public QGroupBox
{
    Q_OBJECT

public:
    CaptionFrame(const QString &caption, QColor captionColour, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_captionColour;
};

} // namespace inventory_a
