#pragma once

#include "AnswerOption.h"
#include "FactorTable.h"
#include "ItemBank.h"

namespace questionnaire_b {

// One administration of the questionnaire. The window calls selectOption on every option click and
// advance on the Next button; on the last item the Next button runs the result step instead, so
// the answer to item 187 is never added. The single answers are not kept: only the raw scores grow.
class FactorSession
{
public:
    static constexpr int LastItem = ItemCount;

    // Zeroes every raw score and second-order value of the table. The bank must be filled
    // already (FillItemBank), because filling can fail and the failure belongs to start-up.
    FactorSession(const ItemBank &bank, FactorTable &table);

    // Back to item 1 with no choice; run when the test window is shown.
    void startRun();

    // The last choice for the current item counts.
    void selectOption(AnswerOption option);

    bool isLastItem() const { return m_currentItem == LastItem; }

    // Adds the chosen points to the current item's factor and moves to the next item. Allowed only
    // with a choice made and before the last item; otherwise nothing changes and it returns false.
    bool advance();

    int currentItem() const { return m_currentItem; }
    const TVopros &currentRecord() const { return m_bank.item(m_currentItem); }
    bool hasChoice() const { return m_hasChoice; }
    int selectedPoints() const { return m_selectedPoints; }

private:
    const ItemBank &m_bank;
    FactorTable &m_table;
    int m_currentItem = 1;
    int m_selectedPoints = 0;
    bool m_hasChoice = false;
};

} // namespace questionnaire_b
