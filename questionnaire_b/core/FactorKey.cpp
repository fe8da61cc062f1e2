/*
 * Holds the scoring key as constant item lists and answers lookups in both directions. The lists
 * are grouped into one row per factor, which rows() hands out as a view. From the same rows a
 * table indexed by item number is built at compile time, and factorOf reads it, so the two
 * directions cannot disagree.
 */
#include "FactorKey.h"

#include "ItemBank.h"

#include <array>

namespace questionnaire_b {

namespace {

using F = PrimaryFactor;

// The first letter of an array name is the option that scores most, the rest is the factor: item 3
// in aA gives factor A its 2 points for option a, item 26 in cA for option c.
constexpr int aA[] = {3, 52, 101, 126, 176};
constexpr int cA[] = {26, 27, 51, 76, 151};
// B alone has a list for option b. Its 13 items score 0 or 1 each, so its raw score runs from 0 to
// 13.
constexpr int aB[] = {152, 177, 178};
constexpr int bB[] = {28, 53, 54, 78, 103, 128};
constexpr int cB[] = {77, 102, 127, 153};
constexpr int aC[] = {4, 30, 55, 104, 105, 130, 179};
constexpr int cC[] = {5, 29, 79, 80, 129, 154};
constexpr int aE[] = {7, 56, 131, 155, 156, 180, 181};
constexpr int cE[] = {6, 31, 32, 57, 81, 106};
constexpr int aF[] = {33, 58, 83, 132, 133, 182, 183};
constexpr int cF[] = {8, 82, 107, 108, 157, 158};
constexpr int aG[] = {109, 134, 160, 184, 185};
constexpr int cG[] = {9, 34, 59, 84, 159};
constexpr int aH[] = {10, 36, 110, 111, 135, 136, 186};
constexpr int cH[] = {35, 60, 61, 85, 86, 161};
constexpr int aI[] = {12, 37, 112, 138, 163};
constexpr int cI[] = {11, 62, 87, 137, 162};
constexpr int aL[] = {38, 88, 113, 114, 164};
constexpr int cL[] = {13, 63, 64, 89, 139};
constexpr int aM[] = {39, 40, 65, 91, 115, 116, 140};
constexpr int cM[] = {14, 15, 90, 141, 165, 166};
constexpr int aN[] = {17, 42, 117, 142, 167};
constexpr int cN[] = {16, 41, 66, 67, 92};
constexpr int aO[] = {18, 43, 69, 94, 118, 119, 143};
constexpr int cO[] = {19, 44, 68, 93, 144, 168};
constexpr int aQ1[] = {20, 46, 70, 145, 169};
constexpr int cQ1[] = {21, 45, 95, 120, 170};
constexpr int aQ2[] = {47, 71, 72, 146, 171};
constexpr int cQ2[] = {22, 96, 97, 121, 122};
constexpr int aQ3[] = {48, 73, 98, 148, 173};
constexpr int cQ3[] = {23, 24, 123, 147, 172};
constexpr int aQ4[] = {49, 50, 74, 99, 124, 149, 174};
constexpr int cQ4[] = {25, 75, 100, 125, 150, 175};

constexpr FactorKeyRow key[] = {
    {F::A, aA, {}, cA},     {F::B, aB, bB, cB},     {F::C, aC, {}, cC},     {F::E, aE, {}, cE},
    {F::F, aF, {}, cF},     {F::G, aG, {}, cG},     {F::H, aH, {}, cH},     {F::I, aI, {}, cI},
    {F::L, aL, {}, cL},     {F::M, aM, {}, cM},     {F::N, aN, {}, cN},     {F::O, aO, {}, cO},
    {F::Q1, aQ1, {}, cQ1},  {F::Q2, aQ2, {}, cQ2},  {F::Q3, aQ3, {}, cQ3},  {F::Q4, aQ4, {}, cQ4},
};

constexpr int NoFactor = -1;

// Slot 0 stays unused so that an item number is its own index. The fill is needed because a zeroed
// slot would read as factor A, whose index is 0. An item listed under two factors would silently
// keep the later one, while a number above 187 would stop compilation.
constexpr auto factorByItem = [] {
    std::array<int, ItemCount + 1> table{};
    table.fill(NoFactor);
    for (const FactorKeyRow &row : key) {
        for (const auto &items : {row.topA, row.topB, row.topC}) {
            for (int item : items)
                table[item] = factorIndex(row.factor);
        }
    }
    return table;
}();

} // namespace

std::span<const FactorKeyRow> FactorKey::rows()
{
    return key;
}

std::optional<PrimaryFactor> FactorKey::factorOf(int item)
{
    // The range tests stand before the table access, which has no bounds check of its own.
    if (item < 1 || item > ItemCount || factorByItem[item] == NoFactor)
        return std::nullopt;
    return static_cast<PrimaryFactor>(factorByItem[item]);
}

} // namespace questionnaire_b
