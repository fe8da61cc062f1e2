#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace inventory_a {

// The eight lines of advice shown on the respondent window before the test.
namespace EpiInstruction {

constexpr int LineCount = 8;
inline const QString ResourcePath = QStringLiteral(":/content/inventory_a/instruction.txt");

// The compiled-in instruction, or nothing with the reason in `error`.
std::optional<QStringList> load(QString &error);

} // namespace EpiInstruction

} // namespace inventory_a
