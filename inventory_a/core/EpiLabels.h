#pragma once

#include <QString>

namespace inventory_a {

// The verbal label of a scale value, as the suffix written right behind the number:
// a space and the label in parentheses, " (Амбиверт)". Values outside the scale's range have none.
QString extraversionLabel(int value);
QString neuroticismLabel(int value);
QString sincerityLabel(int value);

} // namespace inventory_a
