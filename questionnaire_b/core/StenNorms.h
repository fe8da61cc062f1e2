#pragma once

#include "AgeBand.h"
#include "PrimaryFactor.h"
#include "RespondentInfo.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace questionnaire_b {

inline constexpr int MinSten = 1;
inline constexpr int MaxSten = 10;

// The raw scores low..high inclusive; a sten that no raw score receives has low > high.
struct RawInterval
{
    int low;
    int high;

    constexpr bool isEmpty() const { return low > high; }
    constexpr bool contains(int raw) const { return low <= raw && raw <= high; }
};

// One norm row: for each sten 1..10 (index 0..9) the raw scores that receive it. The intervals
// ascend with the sten, touch without gap or overlap, and run from 0 to the factor's tableBound.
struct StenNormRow
{
    AgeBand band;
    Sex sex;
    PrimaryFactor factor;
    std::array<RawInterval, MaxSten> stens;
};

// The 96 norm rows, one per age band, sex and factor. The rows are data, not a formula.
struct StenNorms
{
    static std::span<const StenNormRow> rows();
    static const StenNormRow &row(AgeBand band, Sex sex, PrimaryFactor factor);
};

// The highest raw score the norm rows cover; 20 or 26 (20 for B, whose key reaches only 13).
int tableBound(PrimaryFactor factor);

// The sten of raw in its norm row, or none when raw is below 0 or above the factor's tableBound.
std::optional<int> stenFor(AgeBand band, Sex sex, PrimaryFactor factor, int raw);

// "Низкий" for stens 1..3, "Средний" for 4..6, "Высокий" for 7..10; empty for anything else.
QString levelOf(int sten);

} // namespace questionnaire_b
