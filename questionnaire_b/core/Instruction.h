#pragma once

#include "ContentResource.h"

#include <QString>
#include <QStringList>

namespace questionnaire_b {

// The instruction shown before the test: 39 lines, an opening part of 12 lines, an empty line,
// then six advice items, each beginning "- ", separated by single empty lines.
inline constexpr int InstructionLineCount = 39;
inline constexpr int InstructionOpeningLines = 12;
inline constexpr int InstructionAdviceItems = 6;

QString instructionResourcePath();

// Empty when the lines have the instruction's shape; otherwise what is wrong.
QString instructionShapeProblem(const QStringList &lines);

// The instruction lines, or a message for the user when the content is faulty.
shell::ContentLines loadInstruction();
shell::ContentLines loadInstruction(const QString &resourcePath);

} // namespace questionnaire_b
