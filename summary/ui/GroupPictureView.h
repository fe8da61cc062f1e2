#pragma once

#include "GroupPictureData.h"

#include <QWidget>

namespace summary {

// Shows a group picture drawn straight onto the widget at its size, so that it follows the window
// and stays sharp at any display scale. The picture's title and count are its accessible name.
class GroupPictureView final : public QWidget
{
    Q_OBJECT

public:
    explicit GroupPictureView(QWidget *parent = nullptr);

    void showProfile(const GroupProfileData &data);
    void showScatter(const ScatterData &points);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_scatter = true;
    GroupProfileData m_profile;
    ScatterData m_points;
};

} // namespace summary
