#pragma once

#include <QList>

#include <array>

namespace summary {

// What the group profile shows: for each of the sixteen factors (A … Q4, the profile's order) the
// group's mean sten and the standard deviation of its stens.
struct GroupProfileData
{
    int respondents = 0;
    std::array<double, 16> meanStens{};
    std::array<double, 16> stenDeviations{};
};

// One respondent of DarmikEPI on the scatter: the two scores, and whether the sincerity line reads
// «Лживый», which puts the point apart.
struct ScatterPoint
{
    int extraversion = 0;
    int neuroticism = 0;
    bool insincere = false;

    friend bool operator==(const ScatterPoint &, const ScatterPoint &) = default;
};

using ScatterData = QList<ScatterPoint>;

} // namespace summary
