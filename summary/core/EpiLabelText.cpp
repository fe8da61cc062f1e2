/*
 * Strips a label to its bare words and collects a scale's labels by walking its values upward.
 */
#include "EpiLabelText.h"

namespace summary {

QString epiLabelText(const QString &suffix)
{
    QString text = suffix.trimmed();
    if (text.startsWith(u'(') && text.endsWith(u')'))
        text = text.sliced(1, text.size() - 2);
    return text;
}

QStringList epiLabelsOf(QString (*label)(int), int max)
{
    QStringList labels;
    for (int value = 0; value <= max; ++value) {
        // Only neighbours are compared, so each unbroken run of values sharing a label gives one
        // entry.
        const QString text = epiLabelText(label(value));
        if (labels.isEmpty() || labels.back() != text)
            labels << text;
    }
    return labels;
}

} // namespace summary
