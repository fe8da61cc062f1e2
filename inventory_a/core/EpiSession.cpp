#include "EpiSession.h"

#include "EpiKey.h"

namespace inventory_a {

void EpiSession::answer(EpiAnswer answer)
{
    // A finished run takes no more answers: counters past the last item would be scores of nothing.
    if (isFinished())
        return;
    const int item = m_currentItem;
    if (EpiKey::scoresExtraversion(item, answer))
        ++m_extraversion;
    else if (EpiKey::scoresNeuroticism(item, answer))
        ++m_neuroticism;
    else if (EpiKey::scoresSincerity(item, answer))
        ++m_sincerity;
    ++m_currentItem;
}

QString EpiSession::progressCaption() const
{
    return QString::number(m_currentItem) + u'/' + QString::number(ItemCount);
}

} // namespace inventory_a
