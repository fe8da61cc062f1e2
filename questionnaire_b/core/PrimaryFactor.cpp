/*
 * Gives each factor its label by position, so the label list must keep the order of the
 * enumerators.
 */
#include "PrimaryFactor.h"

namespace questionnaire_b {

QString factorLabel(PrimaryFactor factor)
{
    static constexpr std::array<const char *, PrimaryFactorCount> labels = {
        "A", "B", "C", "E", "F", "G", "H", "I", "L", "M", "N", "O", "Q1", "Q2", "Q3", "Q4",
    };
    return QString::fromLatin1(labels[factorIndex(factor)]);
}

} // namespace questionnaire_b
