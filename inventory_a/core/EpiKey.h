#pragma once

#include "EpiAnswer.h"

#include <span>

namespace inventory_a {

// The scoring key: which items count towards which scale, and with which answer. The five sets are
// disjoint and together hold every item 1..57 once, so every item scores exactly one scale.
namespace EpiKey {

std::span<const int> extraversionYes();
std::span<const int> extraversionNo();
std::span<const int> neuroticismYes();
std::span<const int> sincerityYes();
std::span<const int> sincerityNo();

// True when the answer to this item earns a point on extraversion (and likewise for the others).
bool scoresExtraversion(int item, EpiAnswer answer);
bool scoresNeuroticism(int item, EpiAnswer answer);
bool scoresSincerity(int item, EpiAnswer answer);

} // namespace EpiKey

} // namespace inventory_a
