/*
 * Decides which scale an answer earns a point on by looking the item up in fixed lists, one per
 * scale and scoring answer. The three scores functions are independent and keep no state, so a
 * caller adding up a scale asks about each item in turn.
 */
#include "EpiKey.h"

#include <algorithm>
#include <array>

namespace inventory_a::EpiKey {

namespace {

// With the next list this makes 15 + 9 = 24 items, the highest extraversion score.
constexpr std::array kExtraversionYes{1, 3, 8, 10, 13, 17, 22, 25, 27, 39, 44, 46, 49, 53, 56};
constexpr std::array kExtraversionNo{5, 15, 20, 29, 32, 34, 37, 41, 51};
constexpr std::array kNeuroticismYes{2,  4,  7,  9,  11, 14, 16, 19, 21, 23, 26, 28,
                                     31, 33, 35, 38, 40, 43, 45, 47, 50, 52, 55, 57};
constexpr std::array kSincerityYes{6, 24, 36};
constexpr std::array kSincerityNo{12, 18, 30, 42, 48, 54};

bool holds(std::span<const int> items, int item)
{
    // An item outside 1..57 is in no list and so earns nothing.
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

std::span<const int> extraversionYes() { return kExtraversionYes; }
std::span<const int> extraversionNo() { return kExtraversionNo; }
std::span<const int> neuroticismYes() { return kNeuroticismYes; }
std::span<const int> sincerityYes() { return kSincerityYes; }
std::span<const int> sincerityNo() { return kSincerityNo; }

bool scoresExtraversion(int item, EpiAnswer answer)
{
    // Item 5 scores on No only, item 1 on Yes only.
    return (answer == EpiAnswer::No && holds(kExtraversionNo, item))
           || (answer == EpiAnswer::Yes && holds(kExtraversionYes, item));
}

bool scoresNeuroticism(int item, EpiAnswer answer)
{
    return answer == EpiAnswer::Yes && holds(kNeuroticismYes, item);
}

bool scoresSincerity(int item, EpiAnswer answer)
{
    return (answer == EpiAnswer::No && holds(kSincerityNo, item))
           || (answer == EpiAnswer::Yes && holds(kSincerityYes, item));
}

} // namespace inventory_a::EpiKey
