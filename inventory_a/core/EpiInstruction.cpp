/*
 * Loads the advice lines from the compiled-in resource and hands them out only as a complete set,
 * otherwise returning nothing with a translated reason.
 */
#include "EpiInstruction.h"

#include "ContentResource.h"

#include <QCoreApplication>

#include <algorithm>

namespace inventory_a::EpiInstruction {

std::optional<QStringList> load(QString &error)
{
    const shell::ContentLines content = shell::loadContentLines(ResourcePath);
    if (!content.ok()) {
        error = content.error;
        return std::nullopt;
    }
    const bool blankLine = std::any_of(content.lines.begin(), content.lines.end(),
                                       [](const QString &line) { return line.trimmed().isEmpty(); });
    // An empty list has no blank line, so the count check is what rejects it.
    if (content.lines.size() != LineCount || blankLine) {
        error = QCoreApplication::translate("inventory_a",
                                            "Ошибка в инструкции теста (%1): нужно %2 непустых строк")
                    .arg(ResourcePath)
                    .arg(LineCount);
        return std::nullopt;
    }
    // Clears whatever message the caller's string held before.
    error.clear();
    return content.lines;
}

} // namespace inventory_a::EpiInstruction
