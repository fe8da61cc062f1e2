/*
 * Paints a radio button by hand so that its text can wrap. The style still supplies the indicator,
 * spacing and focus frame, but the indicator is moved up to the first text line, and the text
 * takes the remaining width from the top down.
 */
#include "OptionButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace questionnaire_b {

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The indicator sits beside the first line of the text.
    const QFontMetrics metrics(font());
    QStyleOptionButton indicator = option;
    indicator.text.clear();
    const QRect indicatorRect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &indicator, this);
    const int firstLineMiddle = metrics.height() / 2;
    indicator.rect = indicatorRect.translated(0, firstLineMiddle - indicatorRect.center().y());
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    // QRect::right() is the last pixel inside the rectangle, hence the + 1.
    const int textLeft = indicatorRect.right() + 1
                         + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    const QRect textRect(textLeft, 0, width() - textLeft, height());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    painter.drawItemText(textRect, flags, option.palette, isEnabled(), option.text, QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->itemTextRect(metrics, textRect, flags, isEnabled(), option.text);
        focus.rect.adjust(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    // The whole button, wrapped lines included, takes the click.
    return rect().contains(pos);
}

} // namespace questionnaire_b
