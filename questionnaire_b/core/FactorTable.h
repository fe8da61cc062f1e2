#pragma once

#include "PrimaryFactor.h"

#include <QString>

#include <array>

namespace questionnaire_b {

// The result of one primary factor.
struct TOtvet
{
    int raw = 0;   // sum of the points of the factor's items
    int sten = 0;  // 1..10 once converted; 0 until then
    QString level; // "Низкий", "Средний" or "Высокий" once converted; empty until then
};

inline constexpr int SecondOrderCount = 4;

// The results of one run. The answer flow fills raw, the sten conversion sten and level, and the
// second-order step secondOrder (F1..F4); the results table, the report and the profile read them.
struct FactorTable
{
    std::array<TOtvet, PrimaryFactorCount> factors;
    std::array<int, SecondOrderCount> secondOrder{};

    TOtvet &operator[](PrimaryFactor factor) { return factors[factorIndex(factor)]; }
    const TOtvet &operator[](PrimaryFactor factor) const { return factors[factorIndex(factor)]; }
};

} // namespace questionnaire_b
