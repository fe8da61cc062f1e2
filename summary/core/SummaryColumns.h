#pragma once

#include "Program.h"
#include "PrimaryFactor.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace summary {

enum class ColumnKind {
    Text,   // the respondent's name
    Date,   // the date as written; sorted by Row::date where it reads as a date
    Number, // a whole number: a score or the age
    Label,  // the verbal label of the score in the column before it
};

struct Column
{
    QString title; // the header in the table and in the exports
    ColumnKind kind;
    // Label columns: every label the score can have, in the scale's order; the group figures
    // count the respondents of each.
    QStringList labels;
};

// The columns of one program's table, the same in the window, the workbook and the CSV file.
const std::vector<Column> &columnsOf(Program program);

// Where each value of a DarmikEPI result stands in its row.
namespace EpiColumn {
enum : int {
    Name,
    Date,
    Extraversion,
    ExtraversionLabel,
    Neuroticism,
    NeuroticismLabel,
    Sincerity,
    SincerityLabel,
    Count
};
} // namespace EpiColumn

// Where each value of a Sorvel187 report stands in its row: name, date, age, then raw score, sten
// and level of every factor in PrimaryFactor order, then F1..F4.
namespace FactorColumn {
enum : int { Name, Date, Age, FirstFactor };
constexpr int raw(questionnaire_b::PrimaryFactor factor) { return FirstFactor + 3 * questionnaire_b::factorIndex(factor); }
constexpr int sten(questionnaire_b::PrimaryFactor factor) { return raw(factor) + 1; }
constexpr int level(questionnaire_b::PrimaryFactor factor) { return raw(factor) + 2; }
inline constexpr int FirstSecondOrder = FirstFactor + 3 * questionnaire_b::PrimaryFactorCount;
constexpr int secondOrder(int k) { return FirstSecondOrder + k; } // k = 0..3 for F1..F4
inline constexpr int Count = FirstSecondOrder + 4;
} // namespace FactorColumn

} // namespace summary
