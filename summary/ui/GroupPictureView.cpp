/*
 * A widget that shows one of the two group pictures, whichever was given last. showProfile and
 * showScatter store the data and set m_scatter, which then decides the proportions and what
 * paintEvent draws.
 */
#include "GroupPictureView.h"

#include "GroupProfileDrawing.h"
#include "PictureText.h"
#include "ScatterDrawing.h"

#include <QPainter>

namespace summary {

GroupPictureView::GroupPictureView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumSize(240, 220);
}

void GroupPictureView::showProfile(const GroupProfileData &data)
{
    m_scatter = false;
    m_profile = data;
    // The picture is only painted, so screen readers learn its title and count from this name.
    setAccessibleName(groupProfileTitle() + QStringLiteral(". ") + respondentCountText(data.respondents));
    update();
}

void GroupPictureView::showScatter(const ScatterData &points)
{
    m_scatter = true;
    m_points = points;
    setAccessibleName(scatterTitle() + QStringLiteral(". ") + respondentCountText(static_cast<int>(points.size())));
    update();
}

QSize GroupPictureView::sizeHint() const
{
    const QSizeF size = m_scatter ? scatterSize() : groupProfileSize();
    // Suggests 70% of the picture's own size; the layout may give more or less.
    return (size * 0.7).toSize();
}

int GroupPictureView::heightForWidth(int width) const
{
    const QSizeF size = m_scatter ? scatterSize() : groupProfileSize();
    // Keeps the proportions: a picture of 800 × 600 asks for a height of 300 at a width of 400.
    return qRound(width * size.height() / size.width());
}

void GroupPictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_scatter)
        paintScatter(painter, rect(), m_points);
    else
        paintGroupProfile(painter, rect(), m_profile);
}

} // namespace summary
