/*
 * Turns summary rows and group figures into the plain data that the two group pictures draw. Both
 * groupProfileData overloads end in the one taking figures, and scatterData reads the rows' cells
 * directly.
 */
#include "PictureInputs.h"

#include "EpiLabelText.h"
#include "EpiLabels.h"
#include "EpiReportReader.h"
#include "GroupFigures.h"
#include "SummaryColumns.h"

namespace summary {

GroupProfileData groupProfileData(const std::vector<Row> &sorvelRows)
{
    return groupProfileData(groupFigures(Program::Sorvel187, sorvelRows));
}

GroupProfileData groupProfileData(const GroupFigures &figures)
{
    GroupProfileData data;
    data.respondents = figures.count;
    for (const questionnaire_b::PrimaryFactor factor : questionnaire_b::AllPrimaryFactors) {
        // k is the factor's place in the picture's arrays; the score is found by its column, so
        // the order of figures.scores does not matter.
        const auto k = static_cast<std::size_t>(questionnaire_b::factorIndex(factor));
        for (const ScoreFigures &score : figures.scores) {
            if (score.column != FactorColumn::sten(factor))
                continue;
            // A score without a mean is put at 0 here.
            data.meanStens[k] = score.mean.value_or(0);
            // One respondent has no spread: no band.
            data.stenDeviations[k] = score.standardDeviation.value_or(0);
        }
    }
    return data;
}

ScatterData scatterData(const std::vector<Row> &darmikRows)
{
    // The label the sincerity line gives at the top of its scale, as the row holds it.
    static const QString insincere = epiLabelText(inventory_a::sincerityLabel(inventory_a::MaxSincerity));
    ScatterData points;
    points.reserve(static_cast<qsizetype>(darmikRows.size()));
    for (const Row &row : darmikRows) {
        const std::optional<int> e = cellNumber(row.cells.at(EpiColumn::Extraversion));
        const std::optional<int> n = cellNumber(row.cells.at(EpiColumn::Neuroticism));
        // A respondent lacking either score has no place on the picture and is skipped, so there
        // may be fewer points than rows.
        if (!e || !n)
            continue;
        // The label is compared as displayed text, so both sides must come from the same wording.
        points.append({*e, *n, cellText(row.cells.at(EpiColumn::SincerityLabel)) == insincere});
    }
    return points;
}

} // namespace summary
