#pragma once

#include "AnswerOption.h"

#include <QString>

#include <array>

namespace questionnaire_b {

inline constexpr int ItemCount = 187;

// One item: its texts as shown (each option text begins with its letter, "a) " …) and the points
// of its three options.
struct TVopros
{
    QString question;
    QString textA;
    QString textB;
    QString textC;
    int pointsA = 0;
    int pointsB = 0;
    int pointsC = 0;
};

int pointsOf(const TVopros &item, AnswerOption option);

// The 187 items; record k is item k. Written once by FillItemBank, only read afterwards.
class ItemBank
{
public:
    // number 1..187; any other number is an error of the caller and throws std::out_of_range.
    const TVopros &item(int number) const { return m_items.at(static_cast<std::size_t>(number - 1)); }
    TVopros &item(int number) { return m_items.at(static_cast<std::size_t>(number - 1)); }

private:
    std::array<TVopros, ItemCount> m_items;
};

// Fills all 187 records: the texts from the compiled-in item content, the points from the point
// patterns. Returns an empty text on success; otherwise a message for the user, and the bank is
// left as it was.
[[nodiscard]] QString FillItemBank(ItemBank &bank);
// The same from another content file (tests use fixtures).
[[nodiscard]] QString FillItemBank(ItemBank &bank, const QString &contentPath);

} // namespace questionnaire_b
