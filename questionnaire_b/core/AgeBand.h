#pragma once

#include <optional>

namespace questionnaire_b {

// The age bands of the norms, bounds included; together they span exactly MinAge..MaxAge.
enum class AgeBand { Band16to18, Band19to28, Band29to70 };

inline constexpr int AgeBandCount = 3;

// None below 16 or above 70.
std::optional<AgeBand> ageBandOf(int age);

} // namespace questionnaire_b
