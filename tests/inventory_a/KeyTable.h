#pragma once

#include <QString>

namespace inventory_a_testing {

// The scoring key written out by hand from the inventory's table, independently of the code: for
// item k, character k - 1 names its scale (Extraversion, Neuroticism, Sincerity) and the answer
// that earns its point (Y = "Да", N = "Нет").
inline const QString ScaleOf = QStringLiteral("ENENESNENENSENENESNENENSENENESNENENSENENESNENENSENENESNEN");
inline const QString KeyedAnswer = QStringLiteral("YYYYNYYYYYYNYYNYYNYNYYYYYYYYNNYNYNYYNYYYNNYYYYYNYYNYYNYYY");

// Every item answered the other way.
inline QString againstKey()
{
    QString pattern = KeyedAnswer;
    for (QChar &c : pattern)
        c = c == u'Y' ? u'N' : u'Y';
    return pattern;
}

} // namespace inventory_a_testing
