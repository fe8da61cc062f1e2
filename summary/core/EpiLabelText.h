#pragma once

#include <QString>
#include <QStringList>

namespace summary {

// A DarmikEPI label as the summary shows it: the label's words without the space and the
// parentheses that the result line puts around them (" (Амбиверт)" is "Амбиверт").
QString epiLabelText(const QString &suffix);

// Every label of a scale 0..max in the scale's order.
QStringList epiLabelsOf(QString (*label)(int), int max);

} // namespace summary
