#pragma once

#include "PrimaryFactor.h"

#include <optional>
#include <span>

namespace questionnaire_b {

// One factor's items, grouped by the option that scores most: the pole scoring 2 for the
// two-pole statements (option b scores 1 there), the one right option for the reasoning problems.
struct FactorKeyRow
{
    PrimaryFactor factor;
    std::span<const int> topA;
    std::span<const int> topB;
    std::span<const int> topC;
};

// Which factor the points of each item feed. Items 1, 2 and 187 feed none.
struct FactorKey
{
    // Sixteen rows in PrimaryFactor order.
    static std::span<const FactorKeyRow> rows();
    static std::optional<PrimaryFactor> factorOf(int item);
};

} // namespace questionnaire_b
