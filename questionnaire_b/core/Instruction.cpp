/*
 * Loads the instruction text and accepts it only if its line structure is exactly as expected. The
 * shape check walks the lines once and returns the first problem as text, or an empty string. The
 * loader puts the resource path in front of that problem, while a reading error is passed on as it
 * came.
 */
#include "Instruction.h"

namespace questionnaire_b {

namespace {

const QString AdvicePrefix = QStringLiteral("- ");

QString atLine(qsizetype index, const QString &reason)
{
    return QStringLiteral("строка %1: %2").arg(index + 1).arg(reason);
}

} // namespace

QString instructionResourcePath()
{
    return QStringLiteral(":/content/questionnaire_b/instruction.txt");
}

QString instructionShapeProblem(const QStringList &lines)
{
    // Checked first, because the loops below index the opening lines without testing that they
    // exist.
    if (lines.size() != InstructionLineCount)
        return QStringLiteral("строк %1 вместо %2").arg(lines.size()).arg(InstructionLineCount);
    for (qsizetype i = 0; i < InstructionOpeningLines; ++i) {
        if (lines[i].trimmed().isEmpty())
            return atLine(i, QStringLiteral("пустая строка во вводной части"));
    }

    // After the opening part every empty line starts a new advice item.
    int adviceItems = 0;
    // Remembers whether the line just before was empty; it carries the whole state between two
    // passes of the loop.
    bool afterEmptyLine = false;
    for (qsizetype i = InstructionOpeningLines; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty()) {
            if (afterEmptyLine)
                return atLine(i, QStringLiteral("две пустые строки подряд"));
            afterEmptyLine = true;
            continue;
        }
        if (i == InstructionOpeningLines)
            return atLine(i, QStringLiteral("после вводной части должна быть пустая строка"));
        if (line.trimmed().isEmpty())
            return atLine(i, QStringLiteral("строка из одних пробелов"));
        // The two conditions must agree: a line starts with "- " exactly when an empty line
        // precedes it. A continuation line that starts with "- " is therefore rejected too.
        if (afterEmptyLine != line.startsWith(AdvicePrefix)) {
            return atLine(i, afterEmptyLine ? QStringLiteral("совет должен начинаться с «- »")
                                            : QStringLiteral("новый совет без пустой строки перед ним"));
        }
        if (afterEmptyLine)
            ++adviceItems;
        afterEmptyLine = false;
    }
    // An empty last line has no following text to be checked against, so the loop itself cannot
    // catch it.
    if (afterEmptyLine)
        return atLine(lines.size() - 1, QStringLiteral("пустая строка в конце"));
    if (adviceItems != InstructionAdviceItems)
        return QStringLiteral("советов %1 вместо %2").arg(adviceItems).arg(InstructionAdviceItems);
    return {};
}

shell::ContentLines loadInstruction()
{
    return loadInstruction(instructionResourcePath());
}

shell::ContentLines loadInstruction(const QString &resourcePath)
{
    shell::ContentLines content = shell::loadContentLines(resourcePath);
    if (!content.ok())
        return content;
    const QString problem = instructionShapeProblem(content.lines);
    if (!problem.isEmpty())
        return {{}, QStringLiteral("Ошибка в содержимом программы (%1): %2").arg(resourcePath, problem)};
    return content;
}

} // namespace questionnaire_b
