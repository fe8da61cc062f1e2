#pragma once

#include "EpiAnswer.h"

#include <QString>

namespace inventory_a {

// The run of one respondent through the 57 statements. Only the three counters are kept, not the
// single answers; the run moves forward one item per answer and is never reset.
class EpiSession
{
public:
    static constexpr int ItemCount = 57;

    // Scores the current item and moves to the next. Only called while the run is not finished.
    void answer(EpiAnswer answer);

    bool isFinished() const { return m_currentItem > ItemCount; }
    // 1..57 while the run goes on, 58 once the last answer is in.
    int currentItem() const { return m_currentItem; }
    int extraversion() const { return m_extraversion; }
    int neuroticism() const { return m_neuroticism; }
    int sincerity() const { return m_sincerity; }

    // "12/57": the caption of the statement frame.
    QString progressCaption() const;

private:
    int m_currentItem = 1;
    int m_extraversion = 0;
    int m_neuroticism = 0;
    int m_sincerity = 0;
};

} // namespace inventory_a
