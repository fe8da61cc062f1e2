/*
 * Steps through the items and adds the chosen points to the factor table owned by the caller.
 */
#include "FactorSession.h"

#include "FactorKey.h"

namespace questionnaire_b {

FactorSession::FactorSession(const ItemBank &bank, FactorTable &table)
    : m_bank(bank)
    , m_table(table)
{
    // Scores grow by addition in advance, so they must start at zero.
    for (TOtvet &factor : m_table.factors)
        factor.raw = 0;
    m_table.secondOrder.fill(0);
}

void FactorSession::startRun()
{
    m_currentItem = 1;
    m_hasChoice = false;
}

void FactorSession::selectOption(AnswerOption option)
{
    m_selectedPoints = pointsOf(currentRecord(), option);
    m_hasChoice = true;
}

bool FactorSession::advance()
{
    if (!m_hasChoice || isLastItem())
        return false;
    // Items 1 and 2 have no factor: they still need a choice, but add nothing.
    if (const std::optional<PrimaryFactor> factor = FactorKey::factorOf(m_currentItem))
        m_table[*factor].raw += m_selectedPoints;
    ++m_currentItem;
    // Without this, the previous item's points could be counted again for the next one.
    m_hasChoice = false;
    return true;
}

} // namespace questionnaire_b
