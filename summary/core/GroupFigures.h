#pragma once

#include "Program.h"
#include "SummaryRow.h"

#include <QString>

#include <optional>
#include <vector>

namespace summary {

// The group's figures of one Number column (a score, or the age).
struct ScoreFigures
{
    int column = 0;
    int count = 0;
    // None without rows.
    std::optional<double> mean;
    std::optional<double> median; // the middle value, or the mean of the two middle ones
    std::optional<int> minimum;
    std::optional<int> maximum;
    // The sample standard deviation (divided by count − 1); none for fewer than two rows.
    std::optional<double> standardDeviation;
};

struct LabelCount
{
    QString label;
    int count = 0;
};

// The respondents of each label of one Label column, every label of the scale in its order,
// those that nobody has included.
struct LabelFigures
{
    int column = 0;
    std::vector<LabelCount> counts;
};

struct GroupFigures
{
    int count = 0;                      // respondents
    std::vector<ScoreFigures> scores;   // every Number column in column order
    std::vector<LabelFigures> labels;   // every Label column in column order
};

GroupFigures groupFigures(Program program, const std::vector<const Row *> &rows);
GroupFigures groupFigures(Program program, const std::vector<Row> &rows);

} // namespace summary
