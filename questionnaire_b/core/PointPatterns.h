#pragma once

#include <span>

namespace questionnaire_b {

// The points of options a, b and c of one item.
struct ItemPoints
{
    int a = 0;
    int b = 0;
    int c = 0;

    friend constexpr bool operator==(const ItemPoints &, const ItemPoints &) = default;
};

// Every item has one of six point patterns. The patterns are code, not content, so rewording an
// item can never change a score.
struct PointPattern
{
    ItemPoints points;
    std::span<const int> items; // item numbers, ascending
};

std::span<const PointPattern> pointPatterns();

// The points of item 1..187; item numbers outside the bank have none (0, 0, 0).
ItemPoints pointsOfItem(int item);

} // namespace questionnaire_b
