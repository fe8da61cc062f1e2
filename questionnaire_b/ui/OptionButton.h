#pragma once

#include <QRadioButton>

namespace questionnaire_b {

// An answer option of the test window: a radio button whose text wraps onto further lines within
// the button's fixed width (a plain QRadioButton keeps its text on one line), and which carries the
// points of its option for the item on screen as its tag.
class OptionButton final : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int m_tag = 0;
};

} // namespace questionnaire_b
