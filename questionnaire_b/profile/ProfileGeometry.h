#pragma once

namespace questionnaire_b {

// Where the profile puts things: the column of factor k (0 = A … 15 = Q4) and the height of a sten.
// The scale has eleven levels 34 pixels apart; the one between sten 5 and sten 6 is the 5,5 axis and
// carries no sten, so stens 5 and 6 lie 68 pixels apart.
constexpr int factorX(int k)
{
    return 60 + 28 * k;
}

constexpr int stenY(int sten)
{
    return sten <= 5 ? 406 - 34 * sten : 372 - 34 * sten;
}

// The height of the 5,5 axis.
constexpr int middleAxisY = 202;

} // namespace questionnaire_b
