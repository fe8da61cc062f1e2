/*
 * Maps a scale's score to its Russian label through tables of upper bounds, which one shared
 * search walks from the lowest band up. A score outside the table gives an empty string.
 */
#include "EpiLabels.h"

#include <span>

namespace inventory_a {

namespace {

// Bands must stand in ascending order of last, because the first match wins.
struct Band
{
    int last; // the band holds the values from the previous band's last + 1 up to this one
    const char16_t *suffix;
};

// Extraversion and neuroticism share their boundaries: 0-2, 3-6, 7-10, 11-14, 15-18, 19-22, 23-24.
constexpr Band kExtraversion[] = {
    {2, u" (Сверх интроверт)"},  {6, u" (Интроверт)"},           {10, u" (Потенциальный интроверт)"},
    {14, u" (Амбиверт)"},        {18, u" (Потенциальный экстраверт)"}, {22, u" (Экстраверт)"},
    {24, u" (Сверх экстраверт)"},
};
constexpr Band kNeuroticism[] = {
    {2, u" (Сверх конкордант)"}, {6, u" (Конкордант)"},  {10, u" (Потенциальный конкордант)"},
    {14, u" (Нормостеник)"},     {18, u" (Потенциальный дискордант)"}, {22, u" (Дискордант)"},
    {24, u" (Сверх дискордант)"},
};
// Ends at 9, the number of sincerity items in the key.
constexpr Band kSincerity[] = {
    {3, u" (Откровенный)"},
    {6, u" (Ситуативный)"},
    {9, u" (Лживый)"},
};

QString labelOf(std::span<const Band> bands, int value)
{
    // Without this check -1 would pass as the first band, since -1 <= 2.
    if (value < 0)
        return {};
    // Extraversion 11 fails 2, 6 and 10, then stops at 14.
    for (const Band &band : bands) {
        if (value <= band.last)
            return QString::fromUtf16(band.suffix);
    }
    return {};
}

} // namespace

QString extraversionLabel(int value) { return labelOf(kExtraversion, value); }
QString neuroticismLabel(int value) { return labelOf(kNeuroticism, value); }
QString sincerityLabel(int value) { return labelOf(kSincerity, value); }

} // namespace inventory_a
