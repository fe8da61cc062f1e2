/*
 * Joins each item's texts, read from content, with its points, fixed in code, into one record of
 * the bank.
 */
#include "ItemBank.h"

#include "ItemContent.h"
#include "PointPatterns.h"

namespace questionnaire_b {

int pointsOf(const TVopros &item, AnswerOption option)
{
    switch (option) {
    case AnswerOption::A:
        return item.pointsA;
    case AnswerOption::B:
        return item.pointsB;
    case AnswerOption::C:
        return item.pointsC;
    }
    // Reached only by a value outside the three enumerators.
    return 0;
}

QString FillItemBank(ItemBank &bank)
{
    return FillItemBank(bank, itemsResourcePath());
}

QString FillItemBank(ItemBank &bank, const QString &contentPath)
{
    const ItemTexts texts = loadItemTexts(contentPath);
    // Returning before the first write is what leaves the bank untouched on failure.
    if (!texts.ok())
        return texts.error;

    for (int number = 1; number <= ItemCount; ++number) {
        // The text list counts from 0, while the points and the bank take the item number itself.
        const ItemText &text = texts.items[number - 1];
        const ItemPoints points = pointsOfItem(number);
        bank.item(number) = TVopros{text.question, text.textA, text.textB, text.textC,
                                    points.a, points.b, points.c};
    }
    return {};
}

} // namespace questionnaire_b
