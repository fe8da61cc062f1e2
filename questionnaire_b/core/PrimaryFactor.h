#pragma once

#include <QString>

#include <array>

namespace questionnaire_b {

// The sixteen primary factors. Their order is that of the factor table, of the results rows and of
// the profile's columns, so the enumerators double as indices 0..15.
enum class PrimaryFactor {
    A, B, C, E, F, G, H, I, L, M, N, O, Q1, Q2, Q3, Q4
};

inline constexpr int PrimaryFactorCount = 16;

inline constexpr std::array<PrimaryFactor, PrimaryFactorCount> AllPrimaryFactors = {
    PrimaryFactor::A,  PrimaryFactor::B,  PrimaryFactor::C,  PrimaryFactor::E,
    PrimaryFactor::F,  PrimaryFactor::G,  PrimaryFactor::H,  PrimaryFactor::I,
    PrimaryFactor::L,  PrimaryFactor::M,  PrimaryFactor::N,  PrimaryFactor::O,
    PrimaryFactor::Q1, PrimaryFactor::Q2, PrimaryFactor::Q3, PrimaryFactor::Q4,
};

constexpr int factorIndex(PrimaryFactor factor)
{
    return static_cast<int>(factor);
}

// The label the results show: "A" … "Q4".
QString factorLabel(PrimaryFactor factor);

} // namespace questionnaire_b
