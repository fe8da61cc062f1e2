/*
 * Reads the item texts and turns them into records, refusing the whole content at the first fault.
 * The parser moves one index through the lines, block by block, checking number, question and
 * options before it keeps an item. Only a complete set goes on to the check for repeated
 * questions. Every failure returns an empty list with a message, so callers need to test only
 * ok().
 */
#include "ItemContent.h"

#include "ContentResource.h"
#include "ItemBank.h"

#include <QHash>

#include <array>
#include <utility>

namespace questionnaire_b {

namespace {

// Items 152 and 177 share one question wording and differ in their options.
constexpr int TwinQuestionFirst = 152;
constexpr int TwinQuestionSecond = 177;

// An error always comes with an empty list, so no partly read items get out.
ItemTexts failure(const QString &reason)
{
    return {{}, reason};
}

QString atLine(qsizetype index, const QString &reason)
{
    return QStringLiteral("строка %1: %2").arg(index + 1).arg(reason);
}

// Empty when the option text is well formed.
QString optionProblem(const QString &text, QChar letter)
{
    // The prefix is three characters, such as "a) ". An option made of the prefix alone is
    // rejected, and the length limit counts the prefix, leaving 85 characters for the text.
    const QString prefix = QString(letter) + QStringLiteral(") ");
    if (!text.startsWith(prefix) || text.size() == prefix.size())
        return QStringLiteral("ответ должен начинаться с «%1» и иметь текст").arg(prefix);
    if (text.size() > MaxOptionLength)
        return QStringLiteral("ответ длиннее %1 знаков").arg(MaxOptionLength);
    return {};
}

// Needs the full set of items, since it reads items 152 and 177 directly; the parser checks the
// count before calling it.
QString duplicateProblem(const QList<ItemText> &items)
{
    QHash<QString, int> firstItemOf;
    for (int number = 1; number <= items.size(); ++number) {
        const QString &question = items[number - 1].question;
        const auto found = firstItemOf.constFind(question);
        // Only the first item with a given wording is stored, so every later copy is compared with
        // that one.
        if (found == firstItemOf.constEnd()) {
            firstItemOf.insert(question, number);
            continue;
        }
        // Only the pair 152 and 177 passes. A third copy of that wording, say at item 180, would
        // still find 152 and be rejected.
        if (found.value() != TwinQuestionFirst || number != TwinQuestionSecond)
            return QStringLiteral("вопрос %1 повторяет вопрос %2").arg(number).arg(found.value());
    }
    // The loop permits the twins to match but does not require it; this test does.
    if (items[TwinQuestionFirst - 1].question != items[TwinQuestionSecond - 1].question) {
        return QStringLiteral("у вопросов %1 и %2 должен быть один текст")
            .arg(TwinQuestionFirst)
            .arg(TwinQuestionSecond);
    }
    return {};
}

} // namespace

QString itemsResourcePath()
{
    return QStringLiteral(":/content/questionnaire_b/items.txt");
}

ItemTexts parseItemTexts(const QStringList &lines)
{
    QList<ItemText> items;
    items.reserve(ItemCount);
    qsizetype i = 0;
    for (int number = 1; number <= ItemCount; ++number) {
        // Lines that end cleanly between two blocks are reported below, with the number of items
        // found.
        if (i >= lines.size())
            break;
        if (number > 1) {
            if (!lines[i].isEmpty())
                return failure(atLine(i, QStringLiteral("ожидалась пустая строка перед вопросом %1").arg(number)));
            ++i;
        }
        // A block is five lines: number, question and three options. This guards the reads up to
        // lines[i + 4].
        if (i + 5 > lines.size())
            return failure(QStringLiteral("вопрос %1 не полон: файл кончился").arg(number));

        // Compared as text, so "07" or a trailing space is refused. A missing or swapped block is
        // caught here, before its texts could land on another item.
        if (lines[i] != QString::number(number))
            return failure(atLine(i, QStringLiteral("ожидался номер вопроса %1").arg(number)));
        ItemText item{lines[i + 1], lines[i + 2], lines[i + 3], lines[i + 4]};
        if (item.question.isEmpty())
            return failure(atLine(i + 1, QStringLiteral("у вопроса %1 нет текста").arg(number)));
        if (item.question.size() > MaxQuestionLength) {
            return failure(atLine(i + 1, QStringLiteral("вопрос %1 длиннее %2 знаков")
                                             .arg(number)
                                             .arg(MaxQuestionLength)));
        }
        const std::array<std::pair<const QString *, QChar>, 3> options = {
            {{&item.textA, u'a'}, {&item.textB, u'b'}, {&item.textC, u'c'}}};
        // Option k stands at index i + 2 + k, after the number and the question.
        for (qsizetype k = 0; k < 3; ++k) {
            const QString problem = optionProblem(*options[k].first, options[k].second);
            if (!problem.isEmpty())
                return failure(atLine(i + 2 + k, QStringLiteral("вопрос %1: %2").arg(number).arg(problem)));
        }
        items.append(item);
        // Leaves the index on the separator before the next item. Item 1 starts at index 0, its
        // separator is at 5 and item 2 starts at 6; all 187 items take 1121 lines.
        i += 5;
    }
    if (items.size() < ItemCount)
        return failure(QStringLiteral("вопросов %1 вместо %2").arg(items.size()).arg(ItemCount));
    // Even a single empty line after the last option counts as extra.
    if (i < lines.size())
        return failure(atLine(i, QStringLiteral("лишние строки после вопроса %1").arg(ItemCount)));

    const QString duplicate = duplicateProblem(items);
    if (!duplicate.isEmpty())
        return failure(duplicate);
    return {items, {}};
}

ItemTexts loadItemTexts(const QString &resourcePath)
{
    const shell::ContentLines content = shell::loadContentLines(resourcePath);
    if (!content.ok())
        return failure(content.error);
    ItemTexts texts = parseItemTexts(content.lines);
    if (!texts.ok()) {
        // Both arguments go in with one call, so a percent sign and digit inside the error text is
        // not taken for a placeholder.
        texts.error = QStringLiteral("Ошибка в содержимом программы (%1): %2").arg(resourcePath, texts.error);
    }
    return texts;
}

} // namespace questionnaire_b
