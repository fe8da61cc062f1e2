#include "CaptionFrame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace inventory_a {

CaptionFrame::CaptionFrame(const QString &caption, QColor captionColour, QWidget *parent)
    : QGroupBox(caption, parent), m_captionColour(captionColour)
{
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Styles differ in where they take the caption's colour from; all of them are given it.
    option.textColor = m_captionColour;
    option.palette.setColor(QPalette::WindowText, m_captionColour);
    option.palette.setColor(QPalette::Text, m_captionColour);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace inventory_a
