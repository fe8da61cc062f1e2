#include "PointPatterns.h"

#include "ItemBank.h"

#include <array>

namespace questionnaire_b {

namespace {

// A statement with two poles and a middle answer, the first pole scoring 2.
constexpr int highA[] = {
    3, 4, 7, 10, 12, 17, 18, 20, 30, 33, 36, 37, 38, 39, 40, 42, 43, 46, 47, 48, 49, 50, 52, 55,
    56, 58, 65, 69, 70, 71, 72, 73, 74, 83, 88, 91, 94, 98, 99, 101, 104, 105, 109, 110, 111, 112,
    113, 114, 115, 116, 117, 118, 119, 124, 126, 130, 131, 132, 133, 134, 135, 136, 138, 140, 142,
    143, 145, 146, 148, 149, 155, 156, 160, 163, 164, 167, 169, 171, 173, 174, 176, 179, 180, 181,
    182, 183, 184, 185, 186,
};
// The same with the last pole scoring 2.
constexpr int highC[] = {
    5, 6, 8, 9, 11, 13, 14, 15, 16, 19, 21, 22, 23, 24, 25, 26, 27, 29, 31, 32, 34, 35, 41, 44,
    45, 51, 57, 59, 60, 61, 62, 63, 64, 66, 67, 68, 75, 76, 79, 80, 81, 82, 84, 85, 86, 87, 89, 90,
    92, 93, 95, 96, 97, 100, 106, 107, 108, 120, 121, 122, 123, 125, 129, 137, 139, 141, 144, 147,
    150, 151, 154, 157, 158, 159, 161, 162, 165, 166, 168, 170, 172, 175,
};
// Reasoning problems: the one right option scores 1.
constexpr int rightA[] = {152, 177, 178};
constexpr int rightB[] = {28, 53, 54, 78, 103, 128};
constexpr int rightC[] = {77, 102, 127, 153};
// The confirmations at the start and the end score nothing.
constexpr int scoreless[] = {1, 2, 187};

constexpr PointPattern patterns[] = {
    {{2, 1, 0}, highA},
    {{0, 1, 2}, highC},
    {{1, 0, 0}, rightA},
    {{0, 1, 0}, rightB},
    {{0, 0, 1}, rightC},
    {{0, 0, 0}, scoreless},
};

constexpr auto pointsByItem = [] {
    std::array<ItemPoints, ItemCount + 1> table{};
    for (const PointPattern &pattern : patterns) {
        for (int item : pattern.items)
            table[item] = pattern.points;
    }
    return table;
}();

} // namespace

std::span<const PointPattern> pointPatterns()
{
    return patterns;
}

ItemPoints pointsOfItem(int item)
{
    if (item < 1 || item > ItemCount)
        return {};
    return pointsByItem[item];
}

} // namespace questionnaire_b
