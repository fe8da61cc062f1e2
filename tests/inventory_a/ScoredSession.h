#pragma once

#include "EpiSession.h"
#include "KeyTable.h"

namespace inventory_a_testing {

// A run answered so that it scores exactly these values: the first `e` extraversion items, the
// first `n` neuroticism items and the first `s` sincerity items by their key, every other item
// against it.
inline inventory_a::EpiSession sessionScoring(int e, int n, int s)
{
    inventory_a::EpiSession session;
    int left[3] = {e, n, s};
    for (int item = 0; item < inventory_a::EpiSession::ItemCount; ++item) {
        const int scale = QStringLiteral("ENS").indexOf(ScaleOf[item]);
        const bool keyed = left[scale] > 0;
        if (keyed)
            --left[scale];
        const bool yes = (KeyedAnswer[item] == u'Y') == keyed;
        session.answer(yes ? inventory_a::EpiAnswer::Yes : inventory_a::EpiAnswer::No);
    }
    return session;
}

} // namespace inventory_a_testing
