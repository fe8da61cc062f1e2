#pragma once

namespace questionnaire_b {

// The three option buttons from top to bottom; each stands for one points field of the item.
enum class AnswerOption { A, B, C };

} // namespace questionnaire_b
